#pragma once
// The program's frame: an MDI main window with the menus, the status bar,
// the channel and the central timers. Its load turns the settings into a
// running system; closing it writes the configuration and ends the program.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/file_commands.h"
#include "sim/main_window.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace kw {

struct Global_Module;
class Channels;
class Program;
class frmMonitor;
class ObjectTableView;
class StatusPanel;
class frmIEC61162;
class frmIEC62388;
class frmNMEA_Connect;
class frmTCPIPConnections;
class TidewellLink;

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
    // The object table's view of the engine, while the table is loaded.
    ObjectTableView* tableView() const;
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

    // The other menu commands (frmMain_menus.cpp), as their items run them
    // after the item's own check mark has been inverted where it has one.
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileImport_Click();
    void mnuSetupComm_Click();
    void mnuSetupTalkerAI_Click();
    void mnuSetupTalkerBS_Click();
    void mnuSetupTalkerUserDef_Click();
    void mnuSetupApplicationMMSI_Click();
    void mnuSetupPopupMsg_Click();
    void mnuSetupUTCAdjusted_Click();
    void mnuSetupAcknowledgementMode_Click(int Index);
    void mnuSetupGeoFormat_Click();
    void mnuSetupDistFormat_Click();
    void mnuSetupBrgFormat_Click();
    void mnuViewTCPIPList_Click();
    void mnuWindowCascade_Click();
    void mnuWindowArrangeIcons_Click();
    void mnuOptionsIEC450_Click();
    void mnuSetupRandomMMSI_Click();
    void mnuOptionsIEC62388Test_Click();
    void mnuOptionsConnectNMEA_Click();
    void mnuOptionsFault_Click(int fault);
    void mnuHelpReleaseNotes_Click();
    void mnuHelpAbout_Click();

    // The file dialog of Open, Save As and Import (dlgCommonDialog); tests
    // replace it with an answer of their own.
    FileDialog fileDialog;
    // The link to Tidewell, its dialog, the TCP connection list and the
    // IEC 61162-450 settings, while they exist.
    TidewellLink& tidewell() const { return *tidewell_; }
    frmNMEA_Connect* nmeaConnect() const;
    frmTCPIPConnections* tcpList() const;
    frmIEC61162* iec450Settings() const;
    frmIEC62388* iec62388Scenario() const;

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
    // frmMain_menus.cpp: the commands connected to their items, the menu
    // state the load sets, and what the unload closes.
    void ConnectMenus();
    void LoadMenus();
    void UnloadMenus();
    std::optional<std::string> ShowFileDialog(const FileDialogSetup& setup);
    frmTCPIPConnections& TCPList();
    void FillWindowList();
    void ShowTidewellState();
    // The fault options' items, in the order of their numbers.
    std::array<QAction*, 4> FaultItems() const;
    void EchoInput(const std::string& text);

    Global_Module& g;
    Program& program_;
    QMdiArea* mdiArea_ = nullptr;
    std::array<StatusPanel*, 3> sbStatusBar_{};
    Channels* channels_ = nullptr;
    QPointer<frmMonitor> monitor_;
    QPointer<QWidget> frmTable_;
    MainTimers timers_;
    bool loaded_ = false;
    TidewellLink* tidewell_ = nullptr;
    QPointer<frmNMEA_Connect> nmeaConnect_;
    QPointer<frmTCPIPConnections> tcpList_;
    QPointer<frmIEC61162> iec450_;
    QPointer<frmIEC62388> iec62388_;
    QString lastFileName_;
    QAction* windowListSeparator_ = nullptr;
};

}  // namespace kw
