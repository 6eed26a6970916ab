#include "msg_dialogs/frmMessage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "core/global_module.h"
#include "msg_dialogs/frmDialogCommon.h"
#include "shell/qt_host.h"

namespace kw {

using namespace msg_dialogs;

namespace {

constexpr int kLeft = 120;
constexpr int kInner = 3660;  // width inside the margins

QRadioButton* Option(QWidget* parent, QButtonGroup* group, const QString& name, const char* caption, int id,
                     int left, int top, int width) {
    auto* o = Place(new QRadioButton(QString::fromLatin1(caption), parent), name, left, top, width, 240);
    group->addButton(o, id);
    return o;
}

}  // namespace

frmMessage::frmMessage(Global_Module& g, QWidget* owner, int slot) : QDialog(owner), engine_(g, slot) {
    MakeMessageDialog(this, "frmMessage", "Message Composer");

    Label(this, "lblSender", "Sent from MMSI :", kLeft, 120, 1560);
    lblMMSI_Sender = Label(this, "lblMMSI_Sender", engine_.lblMMSI_Sender, 1800, 120, 1980);
    lblVesselName = Label(this, "lblVesselName", engine_.lblVesselName, kLeft, 360, kInner);
    Label(this, "lblTarget", "Send to MMSI :", kLeft, 690, 1560);
    txtMMSI_Target = Box(this, "txtMMSI_Target", 1800, 660, 1440);
    txtMMSI_Target->setAlignment(Qt::AlignCenter);
    SetLargestValues(txtMMSI_Target, {"999999999", "Broadcast"});
    WatchBox(txtMMSI_Target, true, [this] {
        const bool ok = engine_.txtMMSI_Target_LostFocus(ToWin1252(txtMMSI_Target->text()));
        ShowState();
        return ok;
    });

    txtMessage = Place(new QPlainTextEdit(this), "txtMessage", kLeft, 1020, kInner, 1560);
    txtMessage->setTabChangesFocus(true);
    WatchBox(txtMessage, true, nullptr);
    connect(txtMessage, &QPlainTextEdit::textChanged, this, [this] { txtMessage_Change(); });

    Label(this, "lblMax", "Max no of characters :", kLeft, 2640, 1800);
    lblMaxCharacters = Label(this, "lblMaxCharacters", "", 1980, 2640, 480);
    Label(this, "lblUsed", "Used :", 2520, 2640, 600);
    lblCharacters = Label(this, "lblCharacters", "", 3120, 2640, 600);

    auto* types = Place(new QGroupBox("Select message type", this), "fraMsgType", kLeft, 2940, kInner, 2280);
    auto* typeGroup = new QButtonGroup(this);
    for (int i = 0; i < ComposerTypeCount; ++i) {
        optMsgType[static_cast<std::size_t>(i)] =
            Option(types, typeGroup, Indexed("optMsgType", i),
                   ComposerTypes[static_cast<std::size_t>(i)].Caption, i, 120, 240 + 240 * i, kInner - 180);
    }
    connect(typeGroup, &QButtonGroup::idClicked, this, [this](int i) {
        engine_.optMsgType_Click(i);
        ShowState();
    });

    chkReplyRequired =
        Place(new QCheckBox("Acknowledge required", this), "chkReplyRequired", kLeft, 5280, kInner, 255);
    connect(chkReplyRequired, &QCheckBox::clicked, this, [this](bool on) { engine_.chkReplyRequired = on; });

    auto* schedule =
        Place(new QGroupBox("Msg 26 Schedule", this), "fraMsg26Schedule", kLeft, 5580, kInner, 1080);
    auto* stateGroup = new QButtonGroup(this);
    optCommStateFlag[0] = Option(schedule, stateGroup, "optCommStateFlag(0)", "0=SOTDMA", 0, 120, 270, 1320);
    optCommStateFlag[1] = Option(schedule, stateGroup, "optCommStateFlag(1)", "1=ITDMA", 1, 120, 570, 1320);
    connect(stateGroup, &QButtonGroup::idClicked, this, [this](int i) { engine_.optCommStateFlag_Click(i); });
    cmbMsg26Schedule = List(schedule, "cmbMsg26Schedule", 1560, 270, 780, false);
    {
        const QSignalBlocker block(cmbMsg26Schedule);
        for (int m = 1; m <= MessageComposer::MaxInterval; ++m) cmbMsg26Schedule->addItem(QString::number(m));
    }
    connect(cmbMsg26Schedule, &QComboBox::activated, this, [this](int e) { engine_.cmbMsg26Schedule = e; });
    Label(schedule, "lblMin", "min", 2400, 300, 480);
    lblMsg26Active = Label(schedule, "lblMsg26Active", "Msg 26 active", 1560, 660, 1800);
    lblMsg26Active->setStyleSheet("color: red; font-weight: bold");

    cmdCeaseMsg26 = Button(this, "cmdCeaseMsg26", "Cease Msg 26", kLeft, 6780, kInner);
    connect(cmdCeaseMsg26, &QPushButton::clicked, this, [this] {
        engine_.cmdCeaseMsg26_Click();
        ShowState();
    });
    cmdSend = ChannelButtons(this, "cmdSend", kLeft, 7320, 1740, 180);
    for (int i = 0; i <= 1; ++i) {
        connect(cmdSend[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
            engine_.cmdSend_Click(i);
            accept();
        });
    }
    setFixedSize(Px(3915), Px(7890));
    PlaceByObjectWindow(this, owner, slot, 2000, 2000);
    ShowState();
}

// The box's line break is the platform's CR LF to the text rule, so Enter
// gives two characters, as the rule expects.
void frmMessage::txtMessage_Change() {
    const QString shown = txtMessage->toPlainText();
    const int caret = txtMessage->textCursor().position();
    QString typed = shown;
    typed.replace('\n', "\r\n");
    engine_.txtMessage_Change(ToWin1252(typed));
    const QString checked = Q(engine_.txtMessage);
    if (checked != shown) {
        const QSignalBlocker block(txtMessage);
        txtMessage->setPlainText(checked);
        QTextCursor c = txtMessage->textCursor();
        const int grown = static_cast<int>(shown.left(caret).count('\n'));
        c.setPosition(std::min(caret + grown, static_cast<int>(checked.size())));
        txtMessage->setTextCursor(c);
    }
    lblCharacters->setText(QString::number(checked.size()));
}

void frmMessage::ShowState() {
    const MessageComposer& e = engine_;
    {
        const QSignalBlocker block(txtMessage);
        if (txtMessage->toPlainText() != Q(e.txtMessage)) txtMessage->setPlainText(Q(e.txtMessage));
    }
    txtMMSI_Target->setText(Q(e.txtMMSI_Target));
    txtMMSI_Target->setEnabled(e.TargetEnabled);
    optMsgType[static_cast<std::size_t>(e.optMsgType)]->setChecked(true);
    lblMaxCharacters->setText(QString::number(e.MaxChars));
    lblCharacters->setText(QString::number(e.txtMessage.size()));
    chkReplyRequired->setChecked(e.chkReplyRequired);
    chkReplyRequired->setEnabled(e.ReplyEnabled);
    optCommStateFlag[static_cast<std::size_t>(e.optCommStateFlag)]->setChecked(true);
    {
        const QSignalBlocker block(cmbMsg26Schedule);
        cmbMsg26Schedule->setCurrentIndex(e.cmbMsg26Schedule);
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{optCommStateFlag[0], optCommStateFlag[1], cmbMsg26Schedule})
        w->setEnabled(e.ScheduleEnabled);
    lblMsg26Active->setVisible(e.Msg26Active);
    cmdCeaseMsg26->setEnabled(e.Msg26Active);
}

void Show_frmMessage(Global_Module& g, QWidget* owner, int slot) {
    g.CurrentObjectNo = slot;
    frmMessage dialog(g, owner, slot);
    ExecFocused(dialog);
}

}  // namespace kw
