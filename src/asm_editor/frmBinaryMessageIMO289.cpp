/*
 * Builds the modal window in which one message is edited, and carries values between its widgets
 * and engine_, which keeps the state. The constructor lays out the header, creates the panel for
 * the FI, fills both and only then connects the header's signals and buttons. A destination
 * reaches the engine when its box is left, a DAC when it is picked or typed, and SEND hands over
 * the channel index. The caller tells SEND from Cancel by sendPressed_, which only cmdSend_Click
 * sets.
 */
#include "asm_editor/frmBinaryMessageIMO289.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "asm_editor/frmEditorWidgets.h"
#include "asm_editor/frmFiPanel.h"
#include "core/global_module.h"
#include "shell/focus_check.h"
#include "shell/frmMain.h"
#include "sim/main_window.h"

namespace kw {

using namespace asm_widgets;

namespace {

constexpr int kOffsetFromTable = 2000;  // twips right of and below the table

}  // namespace

// The Qt parent is main; owner only gives the position further down, and with a null owner that is
// left to the system.
frmBinaryMessageIMO289::frmBinaryMessageIMO289(Global_Module& gm, frmMain& main, int record, Integer FI,
                                               const std::string& FIName, QWidget* owner)
    : QDialog(&main), g(gm), main_(main), engine_(gm, record, FI, FIName) {
    setObjectName("frmBinaryMessageIMO289");
    setWindowTitle(" ASM - Application-Specific Message  (IMO SN/Circ.289)");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    lblMessageType = Label(this, "lblMessageType", engine_.Caption(), 240, 120, 4125, 300);
    QFont big = lblMessageType->font();
    big.setPointSize(12);
    big.setBold(true);
    lblMessageType->setFont(big);
    // Label() sized this for the normal font. Growing it to the bold 12 point text makes
    // geometry().right() below measure the real width of the caption.
    lblMessageType->adjustSize();
    Label(this, "Label1(0)", "Sent from MMSI :", 360, 480, 1230);
    lblMMSI_Sender = Label(this, "lblMMSI_Sender", "", 1680, 480, 810);
    lblVesselName = Label(this, "lblVesselName", "", 2760, 480, 3600);

    frmMsg6 = Place(new QGroupBox("Msg 6 addressed message", this), "frmMsg6", 240, 720, 2655, 855);
    Label(frmMsg6, "Label1(1)", "Send to MMSI :", 120, 360, 1110);
    txtMMSI_Target = Box(frmMsg6, "txtMMSI_Target", 1320, 360, 1095);
    SetLargestValues(txtMMSI_Target, {"999999999"});
    lblMsg8 = Label(this, "lblMsg8", "Msg 8 Broadcast message", 360, 720, 1875);
    const bool broadcast = FIBroadcast(FI);
    // The frame and the broadcast label occupy the same corner, so exactly one is visible. Both
    // are built for every FI, which lets ShowHeader fill txtMMSI_Target even while its frame is
    // hidden.
    frmMsg6->setVisible(!broadcast);
    lblMsg8->setVisible(broadcast);

    Label(this, "Label1(6)", "DAC - Designated Area Code ", 3000, 840, 2115);
    cmbDAC = List(this, "cmbDAC", 3000, 1080, 1575, true);
    for (const char* item : DACItems) cmbDAC->addItem(item);
    Label(this, "Label1(9)", "Default = 1", 4680, 1080, 780);

    const EditorLayout l = Layout_Editor(FI);
    cmdCancel = Button(this, "cmdCancel", "Cancel", 720, l.ButtonTop, 1215);
    cmdSend[0] = Button(this, "cmdSend(0)", "SEND Ch A", 2280, l.ButtonTop, 1215);
    cmdSend[1] = Button(this, "cmdSend(1)", "SEND Ch B", 3600, l.ButtonTop, 1215);

    frmFi = MakeFiPanel(FIPanelIndex(FI), *this, this);
    frmFi->move(Px(l.PanelLeft), Px(l.PanelTop));
    // A long FI name over a small panel widens the window to show it whole.
    setFixedSize(std::max(Px(l.Width), lblMessageType->geometry().right() + Px(l.PanelLeft)), Px(l.Height));
    if (owner) move(owner->pos() + QPoint(Px(kOffsetFromTable), Px(kOffsetFromTable)));

    ShowHeader();
    frmFi->SetUp();

    WatchFocus(txtMMSI_Target, [this] {
        // An empty result leaves the box and the menu alone. Otherwise the box takes the engine's
        // text, and the main window's menu caption is rebuilt from g.ApplicationMMSI.
        const auto shown = engine_.txtMMSI_Target_LostFocus(ToWin1252(txtMMSI_Target->text()));
        if (!shown) return false;
        txtMMSI_Target->setText(Q(*shown));
        main_.mnuSetupApplicationMMSI->setText(Q(ApplicationMMSICaption(g.ApplicationMMSI)));
        return true;
    });
    // activated is emitted for a user's choice only, so the setCurrentIndex calls in this class
    // don't come back as picks.
    connect(cmbDAC, &QComboBox::activated, this, [this](int i) { engine_.cmbDAC_Click(i); });
    connect(cmbDAC->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // When the engine answers true to the typed text, the list returns to its default item;
        // the blocker keeps that reset from emitting the list's signals.
        if (!engine_.cmbDAC_Change(ToWin1252(text))) return;
        const QSignalBlocker block(cmbDAC);
        cmbDAC->setCurrentIndex(DefaultDACIndex);
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(cmdSend[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdSend_Click(i); });
}

// The panel's boxes talk to this window: they go before it is taken down.
frmBinaryMessageIMO289::~frmBinaryMessageIMO289() {
    // Focus checks end first, so that deleting the boxes can't run a callback on this window. The
    // panel is deleted by hand because members such as engine_ are destroyed before QWidget
    // deletes its children.
    EndFocusChecks(this);
    delete frmFi;
}

void frmBinaryMessageIMO289::ShowHeader() {
    lblMMSI_Sender->setText(Q(engine_.SenderMMSIText()));
    lblVesselName->setText(Q(engine_.SenderName()));
    txtMMSI_Target->setText(Q(engine_.DestinationText()));
    // The default is shown; the engine stores it with SEND unless the user picks another.
    const QSignalBlocker block(cmbDAC);
    cmbDAC->setCurrentIndex(DefaultDACIndex);
}

// Index is 0 for channel A and 1 for channel B. VTSSender stays as it is until the engine has run,
// and accept() comes last because it ends the caller's exec().
void frmBinaryMessageIMO289::cmdSend_Click(int Index) {
    sendPressed_ = true;
    engine_.cmdSend_Click(Index);
    g.VTSSender = false;
    accept();
}

void frmBinaryMessageIMO289::cmdCancel_Click() {
    g.VTSSender = false;
    reject();
}

// The title bar's close button arrives here without passing cmdCancel_Click, so the flag is
// cleared here as well; with sendPressed_ still false the caller treats it like Cancel.
void frmBinaryMessageIMO289::closeEvent(QCloseEvent* e) {
    g.VTSSender = false;
    QDialog::closeEvent(e);
}

}  // namespace kw
