#pragma once
// The program's entry procedure and its re-initialisation: prepares the
// shared state, creates the thirty object windows, shows the main window and
// drives the engine's timers.
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

#include "shell/hub_driver.h"
#include "shell/object_window_slot.h"

namespace kw {

struct Global_Module;
class QtHost;
class frmMain;

class Program : public QObject {
    Q_OBJECT
  public:
    // programDir: where the configuration file lives (the program's directory
    // unless a test or the command line gives another).
    Program(Global_Module& g, QtHost& host, QString programDir, ChildWindowFactory factory = {});
    ~Program() override;

    // The start-up, in order: shared state (configuration file or default
    // scenario, tables, UTC offset), the object windows, the main window.
    void Start();

    // Tears the main window down and shows it again with the settings as
    // they now stand. Runs after the handler that asks for it has returned,
    // so that no window is destroyed inside its own event.
    void Restart_MainWindow();

    // Closes the main window as File Exit does, with its exit save, once
    // that can be done: an open dialog or box is closed first as its close
    // box closes it, and the main window closes after the dialog's own event
    // loop has returned and the start-up or a restart is over. For a request
    // from outside the program (a signal). Boxes shown from then on are also
    // written on standard error. A further request while the close is under
    // way ends the program: every box or menu that holds the close up, the
    // exit save's failure box among them, is closed as its close box would
    // close it, until the program has ended.
    void RequestClose();

    frmMain* MainWindow() const;
    ObjectWindowSlot& VesselForm(int slot) { return *vesselForm_[static_cast<std::size_t>(slot - 1)]; }
    const ChildWindowFactory& Factory() const { return factory_; }

  private:
    void ShowMainWindow();
    void DoRestart();
    void CloseWhenFree();
    // Closes the active modal dialog or box as its close box would; false
    // when none is open.
    static bool CloseActiveModal();
    void CloseEverythingInTheWay();

    Global_Module& g;
    QtHost& host_;
    QString programDir_;
    ChildWindowFactory factory_;
    std::array<std::unique_ptr<ObjectWindowSlot>, 30> vesselForm_;
    QPointer<frmMain> main_;
    HubDriver driver_;
    bool restartPending_ = false;
    bool started_ = false;
    bool closeRequested_ = false;
    bool closeInsisted_ = false;
};

}  // namespace kw
