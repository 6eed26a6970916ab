// The main window's menu commands, and the windows they open that live with
// the main window: the TCP connection list, the IEC 61162-450 settings and
// the Tidewell link with its dialog.
#include <QAction>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "core/global_module.h"
#include "core/menu_rules.h"
#include "core/program_info.h"
#include "shell/channels.h"
#include "shell/frmAbout.h"
#include "shell/frmCommSetup.h"
#include "shell/frmDisplayFormat.h"
#include "shell/frmIEC61162.h"
#include "shell/frmMain.h"
#include "shell/frmMonitor.h"
#include "shell/frmNMEA_Connect.h"
#include "shell/frmTCPIPConnections.h"
#include "shell/on_screen.h"
#include "shell/program.h"
#include "shell/text_1252.h"
#include "shell/tidewell_link.h"
#include "shell/twips.h"
#include "sim/main_window.h"
#include "sim/tidewell.h"
#include "table/frmIEC62388.h"
#include "table/frmRandomObjectsSetup.h"

namespace kw {

namespace {

QString Q(const std::string& s) { return FromWin1252(s); }

// A checkable item's click has already inverted its check mark; commands
// that decide the mark themselves put it back first.
void Untoggle(QAction* a) { a->setChecked(!a->isChecked()); }

// A format dialog, loaded and shown modal over the main window.
template <class W>
void ShowFormatDialog(Global_Module& g, QWidget* main) {
    // The dialog lives on the stack: exec blocks until the user closes it and it is destroyed on
    // return, so its choices must have reached g by then. Load runs first because exec shows the
    // dialog at once.
    W dlg(g, main);
    dlg.Load();
    dlg.exec();
}

}  // namespace

frmNMEA_Connect* frmMain::nmeaConnect() const { return nmeaConnect_; }
frmTCPIPConnections* frmMain::tcpList() const { return tcpList_; }
frmIEC61162* frmMain::iec450Settings() const { return iec450_; }
frmIEC62388* frmMain::iec62388Scenario() const { return iec62388_; }

// Runs after the menu items and the channel have been created, since it uses both. The handlers
// hang on triggered, which Qt emits when an item is activated but not on setChecked, so commands
// can correct check marks without calling themselves again.
void frmMain::ConnectMenus() {
    // Replaces whatever fileDialog held, so an answer of a test's own has to be set after this
    // point.
    fileDialog = [this](const FileDialogSetup& s) { return ShowFileDialog(s); };
    tidewell_ = new TidewellLink(g, this);
    connect(tidewell_, &TidewellLink::stateChanged, this, [this] { ShowTidewellState(); });

    connect(mnuFileOpen, &QAction::triggered, this, [this] { mnuFileOpen_Click(); });
    connect(mnuFileSave, &QAction::triggered, this, [this] { mnuFileSave_Click(); });
    connect(mnuFileSaveAs, &QAction::triggered, this, [this] { mnuFileSaveAs_Click(); });
    connect(mnuFileImport, &QAction::triggered, this, [this] { mnuFileImport_Click(); });
    connect(mnuSetupComm, &QAction::triggered, this, [this] { mnuSetupComm_Click(); });
    connect(mnuSetupTalkerAI, &QAction::triggered, this, [this] { mnuSetupTalkerAI_Click(); });
    connect(mnuSetupTalkerBS, &QAction::triggered, this, [this] { mnuSetupTalkerBS_Click(); });
    connect(mnuSetupTalkerUserDef, &QAction::triggered, this, [this] { mnuSetupTalkerUserDef_Click(); });
    connect(mnuSetupApplicationMMSI, &QAction::triggered, this, [this] { mnuSetupApplicationMMSI_Click(); });
    connect(mnuSetupRandomMMSI, &QAction::triggered, this, [this] { mnuSetupRandomMMSI_Click(); });
    connect(mnuSetupPopupMsg, &QAction::triggered, this, [this] { mnuSetupPopupMsg_Click(); });
    connect(mnuSetupUTCAdjusted, &QAction::triggered, this, [this] { mnuSetupUTCAdjusted_Click(); });
    // The index is captured by value; a reference to i would dangle once the loop ends.
    for (int i = 0; i < 4; ++i)
        connect(mnuSetupAcknowledgementMode[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { mnuSetupAcknowledgementMode_Click(i); });
    connect(mnuSetupGeoFormat, &QAction::triggered, this, [this] { mnuSetupGeoFormat_Click(); });
    connect(mnuSetupDistFormat, &QAction::triggered, this, [this] { mnuSetupDistFormat_Click(); });
    connect(mnuSetupBrgFormat, &QAction::triggered, this, [this] { mnuSetupBrgFormat_Click(); });
    connect(mnuViewTCPIPList, &QAction::triggered, this, [this] { mnuViewTCPIPList_Click(); });
    connect(mnuWindowCascade, &QAction::triggered, this, [this] { mnuWindowCascade_Click(); });
    connect(mnuWindowArrangeIcons, &QAction::triggered, this, [this] { mnuWindowArrangeIcons_Click(); });
    // Marks the end of the fixed items. FillWindowList deletes what follows it each time the menu
    // opens, so a permanent item must be added before this line.
    windowListSeparator_ = mnuWindow->addSeparator();
    connect(mnuWindow, &QMenu::aboutToShow, this, [this] { FillWindowList(); });
    connect(mnuOptionsIEC450, &QAction::triggered, this, [this] { mnuOptionsIEC450_Click(); });
    connect(mnuOptionsConnectNMEA, &QAction::triggered, this, [this] { mnuOptionsConnectNMEA_Click(); });
    connect(mnuOptionsIEC62388Test, &QAction::triggered, this, [this] { mnuOptionsIEC62388Test_Click(); });
    const auto faults = FaultItems();
    for (int i = 0; i < 4; ++i)
        connect(faults[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { mnuOptionsFault_Click(i); });
    connect(mnuHelpReleaseNotes, &QAction::triggered, this, [this] { mnuHelpReleaseNotes_Click(); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { mnuHelpAbout_Click(); });

    // The channel writes to the connection list, which exists from then on.
    connect(channels_, &Channels::connectionAdded, this, [this] { TCPList(); });
}

void frmMain::LoadMenus() {
    // The fault options are the settings; after a re-initialisation their
    // marks show what is still in force.
    const auto faults = FaultItems();
    // i is both the position in FaultItems and the fault number given to FaultOption. Setting the
    // mark emits no triggered, so nothing is written back to the settings here.
    for (int i = 0; i < 4; ++i) faults[static_cast<std::size_t>(i)]->setChecked(FaultOption(g, i));
    Update_Statusbar();
    ShowTidewellState();
}

// Needs ConnectMenus to have run, because tidewell_ is used without a check. The connection list
// is created on demand and may not exist, hence the test on its pointer.
void frmMain::UnloadMenus() {
    if (tcpList_) {
        tcpList_->Unload();
        mnuViewTCPIPList->setChecked(false);
    }
    // The link's socket goes with the window that holds it.
    tidewell_->Disconnect();
}

// ---- File ---------------------------------------------------------------------

std::optional<std::string> frmMain::ShowFileDialog(const FileDialogSetup& setup) {
    // Takes the part before the first bar: "Text (*.txt)|*.txt" becomes "Text (*.txt)", from which
    // Qt reads the pattern in the brackets. Without a bar, find gives npos and the whole string is
    // kept.
    const QString filter = Q(setup.Filter.substr(0, setup.Filter.find('|')));
    // Title and filter are converted from Windows-1252, but the directory is read as UTF-8,
    // matching the UTF-8 path returned at the end.
    QFileDialog dlg(this, Q(setup.Title), QString::fromStdString(setup.InitDir), filter);
    // Drops a leading dot: ".txt" gives "txt", while "txt" stays as it is.
    dlg.setDefaultSuffix(Q(setup.DefaultExt).remove(0, setup.DefaultExt.starts_with('.') ? 1 : 0));
    if (setup.Save) {
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        // An existing file is accepted here without a question, so any warning about overwriting
        // is up to the caller.
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        // AnyFile also accepts a name that does not exist, so the caller has to cope with a file
        // that cannot be opened.
        dlg.setFileMode(QFileDialog::AnyFile);
    }
    // Open, Save As and Import share this name. As it is a full path, it also takes the dialog to
    // that file's folder in place of InitDir.
    if (!lastFileName_.isEmpty()) dlg.selectFile(lastFileName_);
    // Cancelling returns no value and leaves the remembered name as it was.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    lastFileName_ = dlg.selectedFiles().front();
    return lastFileName_.toStdString();
}

void frmMain::mnuFileOpen_Click() {
    // The main window is restarted only when the command reports true; after a cancelled dialog or
    // a failure reported as false, the running system is left alone.
    if (mnuFileOpen_Command(g, fileDialog)) program_.Restart_MainWindow();
}

void frmMain::mnuFileSave_Click() { mnuFileSave_Command(g); }

void frmMain::mnuFileSaveAs_Click() { mnuFileSaveAs_Command(g, fileDialog); }

void frmMain::mnuFileImport_Click() {
    if (mnuFileImport_Command(g, fileDialog)) program_.Restart_MainWindow();
}

// ---- Setup --------------------------------------------------------------------

void frmMain::mnuSetupComm_Click() {
    frmCommSetup dlg(g, *this);
    dlg.Load();
    dlg.exec();
}

// The three talker items act as one choice, but the marks move only if Select_Talker accepts. With
// BS marked, a click on AI marks AI, Untoggle clears it, and a refusal leaves BS as the only mark.
// A click on the item already marked is likewise undone first, so it cannot end up with no mark.
void frmMain::mnuSetupTalkerAI_Click() {
    Untoggle(mnuSetupTalkerAI);
    if (Select_Talker(g, "AI")) {
        mnuSetupTalkerAI->setChecked(true);
        mnuSetupTalkerBS->setChecked(false);
        mnuSetupTalkerUserDef->setChecked(false);
    }
}

void frmMain::mnuSetupTalkerBS_Click() {
    Untoggle(mnuSetupTalkerBS);
    if (Select_Talker(g, "BS")) {
        mnuSetupTalkerAI->setChecked(false);
        mnuSetupTalkerBS->setChecked(true);
        mnuSetupTalkerUserDef->setChecked(false);
    }
}

// Same scheme as the two fixed talkers, with a question in between. The caption is built last,
// from the TalkerID in force after the answer was accepted.
void frmMain::mnuSetupTalkerUserDef_Click() {
    Untoggle(mnuSetupTalkerUserDef);
    if (!Ask_UserTalker(g)) return;
    mnuSetupTalkerUserDef->setChecked(true);
    mnuSetupTalkerAI->setChecked(false);
    mnuSetupTalkerBS->setChecked(false);
    mnuSetupTalkerUserDef->setText(Q(UserTalkerCaption(g.TalkerID)));
}

void frmMain::mnuSetupApplicationMMSI_Click() {
    if (Ask_ApplicationMMSI(g))
        mnuSetupApplicationMMSI->setText(Q(ApplicationMMSICaption(g.ApplicationMMSI)));
}

// The mark means that messages are shown, the setting that they are suppressed, hence the
// inversion. The click has already changed the mark, so it is read as the new state.
void frmMain::mnuSetupPopupMsg_Click() { g.PopupMsgDisabled = !mnuSetupPopupMsg->isChecked(); }

void frmMain::mnuSetupRandomMMSI_Click() {
    frmRandomObjectsSetup dialog(g, this);
    dialog.exec();
}

// The setting is changed before the caption is built, because the caption is derived from g.
void frmMain::mnuSetupUTCAdjusted_Click() {
    Set_UTCAdjusted(g, mnuSetupUTCAdjusted->isChecked());
    mnuSetupUTCAdjusted->setText(Q(UTCAdjustedMenuCaption(g)));
}

// Makes four independent check marks behave like option buttons. Index 2 gives off, off, on, off;
// clicking the mode already in force, which Qt has just unmarked, marks it again.
void frmMain::mnuSetupAcknowledgementMode_Click(int Index) {
    for (int i = 0; i < 4; ++i)
        mnuSetupAcknowledgementMode[static_cast<std::size_t>(i)]->setChecked(i == Index);
    Set_AcknowledgementMode(g, Index);
}

void frmMain::mnuSetupGeoFormat_Click() { ShowFormatDialog<frmGeoFormat>(g, this); }

void frmMain::mnuSetupDistFormat_Click() { ShowFormatDialog<frmDistFormat>(g, this); }

void frmMain::mnuSetupBrgFormat_Click() { ShowFormatDialog<frmBrgFormat>(g, this); }

// ---- View ---------------------------------------------------------------------

frmTCPIPConnections& frmMain::TCPList() {
    // Created on first need, either by the channel's connectionAdded or by the View command, and
    // reused while it exists. If the window is destroyed, the guarded pointer turns null and the
    // next call builds a new one.
    if (!tcpList_) {
        auto* w = new frmTCPIPConnections(g, *channels_);
        tcpList_ = w;
        // These flags leave a title bar without a close button, so the list is shown and hidden
        // through its menu item and the mark there stays true.
        QMdiSubWindow* frame =
            mdiArea_->addSubWindow(w, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Hidden before loading, so that a new connection does not make the list pop up by itself.
        frame->hide();
        w->Load(frame);
        w->SetShown(false);
    }
    return *tcpList_;
}

void frmMain::mnuViewTCPIPList_Click() {
    // The click has inverted the mark: it now says whether to show the list.
    TCPList().SetShown(mnuViewTCPIPList->isChecked());
}

// ---- Window -------------------------------------------------------------------

void frmMain::mnuWindowCascade_Click() {
    for (const CascadePlacement& p : Cascade_Placements(g, monitor_ != nullptr)) {
        // Slot 0 is the monitor, whose parent is its MDI frame; other slots are object windows. A
        // slot without a window is skipped.
        QWidget* w = p.Slot == 0 ? (monitor_ ? monitor_->parentWidget() : nullptr)
                                 : program_.VesselForm(p.Slot).SubWindow();
        if (!w) continue;
        // The same distance is used across and down, which puts the windows on a diagonal.
        w->move(Px(p.Twips), Px(p.Twips));
        w->setFocus();
        // Each window is activated in turn, so the last placement ends up in front.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) mdiArea_->setActiveSubWindow(sub);
    }
}

void frmMain::mnuWindowArrangeIcons_Click() {
    // Minimised child windows in a row along the bottom of the area.
    int x = 0;
    for (QMdiSubWindow* w : mdiArea_->subWindowList()) {
        if (!w->isMinimized()) continue;
        // With frames 160 wide and 30 high in an area 600 high, the windows go to (0, 570), (160,
        // 570), (320, 570).
        w->move(x, mdiArea_->viewport()->height() - w->height());
        x += w->width();
    }
}

void frmMain::FillWindowList() {
    // A copy of the list, so items can be removed from the menu while walking through it.
    const QList<QAction*> actions = mnuWindow->actions();
    bool after = false;
    for (QAction* a : actions) {
        // The flag is tested before it is set, so the separator itself survives and only the items
        // behind it go. removeAction merely detaches an item; without deleteLater the old ones
        // would pile up with each opening.
        if (after) {
            mnuWindow->removeAction(a);
            a->deleteLater();
        }
        if (a == windowListSeparator_) after = true;
    }
    int n = 0;
    for (QMdiSubWindow* w : mdiArea_->subWindowList()) {
        // The object table has no caption and is not listed.
        if (!w->isVisible() || w->windowTitle().isEmpty()) continue;
        // The ampersand makes the number the item's access key: the first window reads "1 Comport
        // Monitor" with 1 underlined.
        QAction* a = mnuWindow->addAction(QString("&%1 %2").arg(++n).arg(w->windowTitle()));
        a->setCheckable(true);
        a->setChecked(w == mdiArea_->activeSubWindow());
        // The item outlives this call and its window may be closed before it is clicked; the
        // guarded pointer then is null and the click does nothing.
        connect(a, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(w)] {
            if (sub) mdiArea_->setActiveSubWindow(sub);
        });
    }
    windowListSeparator_->setVisible(n > 0);
}

// ---- Options ------------------------------------------------------------------

void frmMain::mnuOptionsIEC450_Click() {
    // The mark is set by the window's OK.
    Untoggle(mnuOptionsIEC450);
    // One settings window at a time: a second click brings the open one forward.
    if (iec450_) {
        mdiArea_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(iec450_->parentWidget()));
        return;
    }
    auto* w = new frmIEC61162(g, *this);
    iec450_ = w;
    QMdiSubWindow* frame = mdiArea_->addSubWindow(w);
    // Closing destroys the frame together with the form inside, which resets iec450_ to null, so
    // the next click builds and loads a fresh form.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    w->Load(frame);
    frame->show();
    // Below the table's middle: brought whole into view.
    KeepInView(frame);
    mdiArea_->setActiveSubWindow(frame);
}

void frmMain::mnuOptionsIEC62388Test_Click() {
    // Same life cycle as the IEC 61162-450 settings: activate the open window, otherwise create
    // one that is deleted on closing.
    if (iec62388_) {
        mdiArea_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(iec62388_->parentWidget()));
        return;
    }
    auto* w = new frmIEC62388(g, *this);
    iec62388_ = w;
    QMdiSubWindow* frame = mdiArea_->addSubWindow(w);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    w->Load(frame);
    frame->show();
    // Below the table's middle: its buttons and close box brought into view.
    KeepInView(frame);
}

// The connection state decides, not the check mark: connected means disconnect, otherwise the
// dialog is opened. Both paths end in ShowTidewellState, because the click has inverted the mark
// although opening the dialog does not yet connect.
void frmMain::mnuOptionsConnectNMEA_Click() {
    if (g.TidewellConnected) {
        tidewell_->Disconnect();
        // Only hidden, not closed, so the dialog is kept and shown again by the next click.
        if (nmeaConnect_ && nmeaConnect_->parentWidget()) nmeaConnect_->parentWidget()->hide();
        ShowTidewellState();
        return;
    }
    if (!nmeaConnect_) {
        auto* w = new frmNMEA_Connect(g, *tidewell_);
        nmeaConnect_ = w;
        QMdiSubWindow* frame = mdiArea_->addSubWindow(w);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        w->Load(frame);
    }
    // The dialog may have been hidden since its last use, so its display is brought up to date
    // before it appears.
    nmeaConnect_->ShowState();
    nmeaConnect_->parentWidget()->show();
    KeepInView(qobject_cast<QMdiSubWindow*>(nmeaConnect_->parentWidget()));
    mdiArea_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(nmeaConnect_->parentWidget()));
    ShowTidewellState();
}

// Caption and mark are derived from g alone, so calling this again is harmless. It runs at load,
// after the menu command and on the link's stateChanged.
void frmMain::ShowTidewellState() {
    mnuOptionsConnectNMEA->setText(Q(TidewellMenuCaption(g)));
    mnuOptionsConnectNMEA->setChecked(g.TidewellConnected);
}

// The position is passed as the fault number to FaultOption and Set_FaultOption, 1 being
// mnuOptionsFaultyChecksum for instance. Moving an entry would tie a menu item to another setting.
std::array<QAction*, 4> frmMain::FaultItems() const {
    return {mnuOptionsChecksumDisabled, mnuOptionsFaultyChecksum, mnuOptionsCrLfDisabled,
            mnuOptionsCuttedMsg};
}

void frmMain::mnuOptionsFault_Click(int fault) {
    Set_FaultOption(g, fault, FaultItems()[static_cast<std::size_t>(fault)]->isChecked());
    Update_Statusbar();
}

// ---- Help ---------------------------------------------------------------------

void frmMain::mnuHelpReleaseNotes_Click() {
    frmReleaseNotes dlg(this);
    dlg.exec();
}

void frmMain::mnuHelpAbout_Click() {
    frmAbout dlg(this);
    dlg.exec();
}

}  // namespace kw
