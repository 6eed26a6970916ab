#pragma once
// The program's frame: an MDI main window with the menus, the status bar,
// the channel and the central timers. Its load turns the settings into a
// running system; closing it writes the configuration and ends the program.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <string>

#include "sim/main_window.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace kw {

struct Global_Module;
class Channels;
class Program;
class frmMonitor;

class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    frmMain(Global_Module& g, Program& program);
    ~frmMain() override;

    // The load, in order: caption, placement, channel, menus, object table,
    // slot time-out, object windows, random MMSI bases, binary message
    // standard, heartbeat.
    void Load();
    // The close handling without ending the program: child windows, the
    // configuration file, the placement (unless minimised), channel, timers.
    void Unload();

    Channels* channels() const { return channels_; }
    frmMonitor* monitor() const;
    QMdiArea* mdiArea() const { return mdiArea_; }
    QWidget* frmTable() const;
    MainTimers& timers() { return timers_; }

    void SetPanelText(int panel, const QString& text);
    QString PanelText(int panel) const;
    // Output echo: shown while the monitor is open and not frozen (the
    // output path has checked that it is in output mode).
    void EchoToMonitor(const std::string& text);

    void Update_Statusbar();
    void Open_NewWindow() {}

    // Menu commands the load runs, and the monitor's.
    void mnuViewMonitor_Click();
    void mnuSetupHeartbeatInterval_Click(int Index);
    void mnuSetupBinaryMsgStandard_Click(int Index);

    // The menu items, by control name.
    QAction *mnuFileNew, *mnuFileOpen, *mnuFileSave, *mnuFileSaveAs, *mnuFileImport, *mnuFileExit;
    QAction* mnuSetupComm;
    QMenu* mnuSetupTalker;
    QAction *mnuSetupTalkerAI, *mnuSetupTalkerBS, *mnuSetupTalkerUserDef;
    QAction *mnuSetupApplicationMMSI, *mnuSetupRandomMMSI, *mnuSetupPopupMsg, *mnuSetupUTCAdjusted;
    QMenu* mnuSetupAcknowledgement;
    std::array<QAction*, 4> mnuSetupAcknowledgementMode;
    QMenu* mnuSetupFormat;
    QAction *mnuSetupGeoFormat, *mnuSetupDistFormat, *mnuSetupBrgFormat;
    std::array<QAction*, 3> mnuSetupHeartbeatInterval;  // its sub-menu is never shown
    std::array<QAction*, 4> mnuSetupBinaryMsgStandard;  // its sub-menu is never shown
    QAction *mnuViewMonitor, *mnuViewTCPIPList;
    QMenu* mnuWindow;
    QAction *mnuWindowCascade, *mnuWindowArrangeIcons;
    QAction *mnuOptionsIEC450, *mnuOptionsConnectNMEA, *mnuOptionsIEC62388Test;
    QAction *mnuOptionsChecksumDisabled, *mnuOptionsFaultyChecksum, *mnuOptionsCrLfDisabled,
        *mnuOptionsCuttedMsg;
    QAction *mnuHelpReleaseNotes, *mnuHelpAbout;

  signals:
    // The user closed the window: the program ends.
    void closed();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void CreateMenus();
    void EchoInput(const std::string& text);

    Global_Module& g;
    Program& program_;
    QMdiArea* mdiArea_ = nullptr;
    std::array<QLabel*, 3> sbStatusBar_{};
    Channels* channels_ = nullptr;
    QPointer<frmMonitor> monitor_;
    QPointer<QWidget> frmTable_;
    MainTimers timers_;
    bool loaded_ = false;
};

}  // namespace kw
