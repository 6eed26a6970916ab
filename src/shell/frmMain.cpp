#include "shell/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "core/global_module.h"
#include "core/startup.h"
#include "shell/channels.h"
#include "shell/frmMonitor.h"
#include "shell/on_screen.h"
#include "shell/program.h"
#include "shell/text_1252.h"
#include "shell/twips.h"

namespace kw {

namespace {

QString Q(const std::string& s) { return FromWin1252(s); }

QAction* Item(QMenu* menu, const char* caption, const char* name, bool checkable = false) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(checkable);
    return a;
}

}  // namespace

// A status-bar panel: a label in a holder of its own. A label placed in the
// status bar itself has the whole bar laid out and drawn again at each new
// text, which the clock's panel gets every second; the holder has the bar laid
// out again only when the label needs another size.
class StatusPanel : public QWidget {
  public:
    // A panel that yields gives up its room first when the bar is short.
    StatusPanel(const QString& text, bool yields, QWidget* parent)
        : QWidget(parent), label_(new QLabel(text, this)), yields_(yields) {
        setSizePolicy(label_->sizePolicy());
    }
    QString Text() const { return label_->text(); }
    void SetText(const QString& text) {
        label_->setText(text);
        Follow();
    }
    QSize sizeHint() const override {
        Read();
        return hint_;
    }
    QSize minimumSizeHint() const override {
        Read();
        return yields_ ? QSize(0, minimum_.height()) : minimum_;
    }

  protected:
    bool event(QEvent* e) override {
        // The label asks its parent (the holder, without a layout) for one
        // when its text, font or style changes, though not while hidden. New
        // texts are followed in SetText, the rest here and when shown.
        if (e->type() == QEvent::LayoutRequest) {
            Follow();
            return true;
        }
        if (e->type() == QEvent::Show) Follow();
        return QWidget::event(e);
    }
    void resizeEvent(QResizeEvent*) override { label_->setGeometry(rect()); }

  private:
    // The sizes the status bar's layout is given: the label's when first asked.
    void Read() const {
        if (hint_.isValid()) return;
        hint_ = label_->sizeHint();
        minimum_ = label_->minimumSizeHint();
    }
    void Follow() {
        if (!hint_.isValid()) return;  // not laid out yet
        const QSize hint = label_->sizeHint(), minimum = label_->minimumSizeHint();
        if (hint == hint_ && minimum == minimum_) return;
        hint_ = hint;
        minimum_ = minimum;
        updateGeometry();
    }

    QLabel* label_;
    bool yields_;
    mutable QSize hint_, minimum_;
};

frmMain::frmMain(Global_Module& gm, Program& program) : g(gm), program_(program) {
    setObjectName("frmMain");
    mdiArea_ = new QMdiArea(this);
    // Object windows stand below the object table, often below the bottom of
    // a small screen: scroll bars reach them.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    // Before the menus, which listen to the channels.
    channels_ = new Channels(g, this);
    channels_->echoInput = [this](const std::string& text) { EchoInput(text); };
    CreateMenus();
    const char* initial[3] = {"No comm established", "Options : None", ""};
    for (int i = 0; i < 3; ++i) {
        // When the bar is too short for all three, the layout cuts the
        // widest text first; the channel's state and its failures are read
        // whole, and the reports of the second panel make room for them.
        sbStatusBar_[static_cast<std::size_t>(i)] = new StatusPanel(initial[i], i == 1, this);
        statusBar()->addWidget(sbStatusBar_[static_cast<std::size_t>(i)], i == 2 ? 0 : 1);
    }
}

frmMain::~frmMain() {
    if (loaded_) Unload();
}

void frmMain::CreateMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    mnuFileNew = Item(file, "&New", "mnuFileNew");
    mnuFileNew->setShortcut(QKeySequence("Ctrl+N"));
    mnuFileNew->setEnabled(false);
    mnuFileOpen = Item(file, "&Open...", "mnuFileOpen");
    mnuFileOpen->setShortcut(QKeySequence("Ctrl+O"));
    file->addSeparator();
    mnuFileSave = Item(file, "&Save", "mnuFileSave");
    mnuFileSaveAs = Item(file, "Save &As...", "mnuFileSaveAs");
    file->addSeparator();
    mnuFileImport = Item(file, "Import config file from old version (Pre v10)", "mnuFileImport");
    file->addSeparator();
    mnuFileExit = Item(file, "E&xit", "mnuFileExit");
    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);

    QMenu* setup = menuBar()->addMenu("&Setup");
    mnuSetupComm = Item(setup, "&Communication", "mnuSetupComm");
    setup->addSeparator();
    mnuSetupTalker = setup->addMenu("Talker ID");
    mnuSetupTalkerAI = Item(mnuSetupTalker, "AI - AIS transponder", "mnuSetupTalkerAI", true);
    mnuSetupTalkerAI->setChecked(true);
    mnuSetupTalkerBS = Item(mnuSetupTalker, "BS - Base Station", "mnuSetupTalkerBS", true);
    mnuSetupTalkerUserDef = Item(mnuSetupTalker, "User Defined", "mnuSetupTalkerUserDef", true);
    mnuSetupApplicationMMSI = Item(setup, "Application MMSI", "mnuSetupApplicationMMSI");
    mnuSetupRandomMMSI = Item(setup, "Random AIS Objects MMSI", "mnuSetupRandomMMSI");
    mnuSetupPopupMsg = Item(setup, "Popup Info for Sent/Received Msgs", "mnuSetupPopupMsg", true);
    mnuSetupPopupMsg->setChecked(true);
    mnuSetupUTCAdjusted = Item(setup, "Use computer time manually adjusted to UTC (Default automatic)",
                               "mnuSetupUTCAdjusted", true);
    mnuSetupAcknowledgement = setup->addMenu("Acknowledgement handling");
    mnuSetupAcknowledgement->menuAction()->setVisible(false);
    const char* ackModes[4] = {"None", "No Transmit", "Transmit", "Transmit and Receive"};
    for (std::size_t i = 0; i < 4; ++i)
        mnuSetupAcknowledgementMode[i] =
            Item(mnuSetupAcknowledgement, ackModes[i], "mnuSetupAcknowledgementMode", true);
    setup->addSeparator();
    mnuSetupFormat = setup->addMenu("Format");
    mnuSetupGeoFormat = Item(mnuSetupFormat, "Lat/Lon Format", "mnuSetupGeoFormat");
    mnuSetupDistFormat = Item(mnuSetupFormat, "Distance Format", "mnuSetupDistFormat");
    mnuSetupBrgFormat = Item(mnuSetupFormat, "Bearing Format", "mnuSetupBrgFormat");
    QMenu* heartbeat = setup->addMenu("Heartbeat");
    heartbeat->menuAction()->setVisible(false);
    const char* rates[3] = {"Off", "Interval 15 sec", "Interval 30 sec"};
    for (std::size_t i = 0; i < 3; ++i)
        mnuSetupHeartbeatInterval[i] = Item(heartbeat, rates[i], "mnuSetupHeartbeatInterval", true);
    QMenu* standard = setup->addMenu("Binary Message Standard");
    standard->menuAction()->setVisible(false);
    const char* standards[4] = {"IMO SN/Circ.236", "IALA Proposal (Disabled)", "ITU-R M.1371-1 (Disabled)",
                                "IMO SN/Circ.289 (Default-To replace 236 from 01.01.2013 )"};
    for (std::size_t i = 0; i < 4; ++i)
        mnuSetupBinaryMsgStandard[i] = Item(standard, standards[i], "mnuSetupBinaryMsgStandard", true);

    QMenu* view = menuBar()->addMenu("&View");
    mnuViewMonitor = Item(view, "Comport Monitor", "mnuViewMonitor", true);
    connect(mnuViewMonitor, &QAction::triggered, this, [this] { mnuViewMonitor_Click(); });
    mnuViewTCPIPList = Item(view, "TCP/IP connection list", "mnuViewTCPIPList", true);
    mnuViewTCPIPList->setEnabled(false);

    mnuWindow = menuBar()->addMenu("&Window");
    mnuWindowCascade = Item(mnuWindow, "&Cascade", "mnuWindowCascade");
    mnuWindowArrangeIcons = Item(mnuWindow, "&Arrange Icons", "mnuWindowArrangeIcons");

    QMenu* options = menuBar()->addMenu("&Options");
    mnuOptionsIEC450 = Item(options, "IEC 61162-450 enabled", "mnuOptionsIEC450", true);
    options->addSeparator();
    mnuOptionsConnectNMEA = Item(options, "Connect to Tidewell", "mnuOptionsConnectNMEA", true);
    options->addSeparator();
    mnuOptionsIEC62388Test = Item(options, "Create IEC 62388 Ed.2 test - Scenario", "mnuOptionsIEC62388Test");
    options->addSeparator();
    mnuOptionsChecksumDisabled = Item(options, "Checksum Disabled", "mnuOptionsChecksumDisabled", true);
    options->addSeparator();
    mnuOptionsFaultyChecksum = Item(options, "Simulate faulty checksum", "mnuOptionsFaultyChecksum", true);
    mnuOptionsCrLfDisabled =
        Item(options, "Simulate merged msgs (No CarriageReturn/LineFeed)", "mnuOptionsCrLfDisabled", true);
    mnuOptionsCuttedMsg = Item(options, "Simulate cutted messages", "mnuOptionsCuttedMsg", true);

    QMenu* help = menuBar()->addMenu("&Help");
    mnuHelpReleaseNotes = Item(help, "&Release Notes", "mnuHelpReleaseNotes");
    help->addSeparator();
    mnuHelpAbout = Item(help, "&About ", "mnuHelpAbout");
    ConnectMenus();
}

void frmMain::Load() {
    g.MainLoading = true;
    setWindowTitle(Q(Main_Caption()));
    const QRect placement = ReadPlacement("Main", QRect(1000, 1000, 14000, 11500));
    move(placement.topLeft());
    resize(placement.size());
    // A placement kept on another screen or by a maximised session may reach
    // past this screen: as every window, it is brought within the screen when
    // shown, the whole frame, title bar included (BringOntoScreen).
    // Takes the stick's centre; without a joystick nothing more happens.
    Init_Joystick(g, 0);

    Create_MainTimers(g, timers_);
    loaded_ = true;
    channels_->OpenConfigured();
    if (g.CommType == CommKind::TCPServer) mnuViewTCPIPList->setEnabled(true);

    if (g.TalkerID != "AI") {
        mnuSetupTalkerAI->setChecked(false);
        if (g.TalkerID == "BS") {
            mnuSetupTalkerBS->setChecked(true);
        } else {
            mnuSetupTalkerUserDef->setChecked(true);
            mnuSetupTalkerUserDef->setText(Q(UserTalkerCaption(g.TalkerID)));
        }
    }
    mnuSetupApplicationMMSI->setText(Q(ApplicationMMSICaption(g.ApplicationMMSI)));
    mnuSetupAcknowledgement->menuAction()->setVisible(true);
    if (g.AcknowledgementMode >= 0 && g.AcknowledgementMode <= 3)
        mnuSetupAcknowledgementMode[static_cast<std::size_t>(g.AcknowledgementMode)]->setChecked(true);
    if (g.PopupMsgDisabled) mnuSetupPopupMsg->setChecked(false);
    if (g.UseLocalComputerTime) {
        mnuSetupUTCAdjusted->setChecked(true);
        mnuSetupUTCAdjusted->setText(Q(UTCAdjustedCaption(g.UTCOffset)));
    }

    frmTable_ = program_.Factory().objectTable(
        g, mdiArea_, [this](int slot) -> ObjectWindowSlot& { return program_.VesselForm(slot); });

    Main_LoadSimulation(g, timers_, [this](int slot) { program_.VesselForm(slot).Load(mdiArea_); });
    mnuSetupBinaryMsgStandard_Click(g.BinaryMsgStandard);
    if (g.HeartbeatInterval != HeartbeatRate::Off) mnuSetupHeartbeatInterval_Click(g.HeartbeatInterval);
    g.MainClosing = false;
    if (g.IEC450.Enabled) mnuOptionsIEC450->setChecked(true);
    LoadMenus();
    g.MainLoading = false;
}

void frmMain::closeEvent(QCloseEvent* e) {
    g.MainClosing = true;  // never cancels the close
    Unload();
    e->accept();
    emit closed();
}

void frmMain::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    g.MainClosing = true;
    UnloadMenus();
    for (int slot = 1; slot <= 30; ++slot) program_.VesselForm(slot).Unload();
    mdiArea_->closeAllSubWindows();

    Save_SetupFileAtExit(g);
    if (!isMinimized()) SavePlacement("Main", *this);
    channels_->CloseAll();
    Remove_MainTimers(g, timers_);
}

frmMonitor* frmMain::monitor() const { return monitor_; }
QWidget* frmMain::frmTable() const { return frmTable_; }
ObjectTableView* frmMain::tableView() const { return dynamic_cast<ObjectTableView*>(frmTable_.data()); }

void frmMain::SetPanelText(int panel, const QString& text) {
    if (panel >= 1 && panel <= 3) sbStatusBar_[static_cast<std::size_t>(panel - 1)]->SetText(text);
}

QString frmMain::PanelText(int panel) const {
    if (panel < 1 || panel > 3) return {};
    return sbStatusBar_[static_cast<std::size_t>(panel - 1)]->Text();
}

void frmMain::EchoToMonitor(const std::string& text) {
    if (monitor_ && !monitor_->Frozen()) monitor_->Append(text);
}

void frmMain::EchoInput(const std::string& text) {
    if (g.MonitorInput && monitor_ && !monitor_->Frozen()) monitor_->Append(text);
}

void frmMain::Update_Statusbar() {
    SetPanelText(2, Q(StatusbarOptionsText(
                        mnuOptionsChecksumDisabled->isChecked(), mnuOptionsFaultyChecksum->isChecked(),
                        mnuOptionsCrLfDisabled->isChecked(), mnuOptionsCuttedMsg->isChecked())));
}

void frmMain::mnuViewMonitor_Click() {
    if (monitor_) {
        if (QWidget* frame = monitor_->parentWidget()) frame->close();
        return;
    }
    g.MonitorOutput = true;
    mnuViewMonitor->setChecked(true);
    auto* m = new frmMonitor(g);
    m->channelNote = [this] { return channels_->AcceptFailure(); };
    monitor_ = m;
    QMdiSubWindow* frame = mdiArea_->addSubWindow(m);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    connect(m, &frmMonitor::unloaded, this, [this] { mnuViewMonitor->setChecked(false); });
    m->Load(frame);
    frame->show();
    // A stored place beyond a smaller main window's area is brought into view.
    KeepInView(frame);
}

void frmMain::mnuSetupHeartbeatInterval_Click(int Index) {
    Set_HeartbeatInterval(g, timers_, Index);
    if (Index < 0 || Index > 2) return;
    for (std::size_t i = 0; i < 3; ++i)
        mnuSetupHeartbeatInterval[i]->setChecked(static_cast<int>(i) == Index);
}

void frmMain::mnuSetupBinaryMsgStandard_Click(int Index) {
    g.BinaryMsgStandard = static_cast<Integer>(Index);
    for (std::size_t i = 0; i < 4; ++i)
        mnuSetupBinaryMsgStandard[i]->setChecked(static_cast<int>(i) == Index);
}

}  // namespace kw
