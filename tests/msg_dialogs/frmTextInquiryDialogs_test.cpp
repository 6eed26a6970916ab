// The interrogation, UTC inquiry and message composer dialogs as windows
// over the running program (default scenario: three Class A vessels, one
// base station, SAR aircraft, Class B vessel and aid): each opened modally by
// its opener and driven through its main path and its refusals with real
// widgets.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "msg_dialogs/frmMessage.h"
#include "msg_dialogs/frmMsg10.h"
#include "msg_dialogs/frmMsg15.h"
#include "shell/menus_fixture.h"

namespace kw {
namespace {

constexpr int kSender = 1;

class TextInquiryWindowTest : public test::MenuTest {
  protected:
    std::vector<QString> TakeTexts() {
        std::vector<QString> t = Texts();
        host.boxes.clear();
        return t;
    }
};

// Types into a box (a list's or a plain one), replacing its text.
void Type(QWidget* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    if (auto* list = qobject_cast<QComboBox*>(box)) list->lineEdit()->selectAll();
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
    QTest::keyClicks(box, text);
}

void Choose(QComboBox* list, int entry) {
    list->setCurrentIndex(entry);
    emit list->activated(entry);
}

TEST_F(TextInquiryWindowTest, InterrogationRefusesThenTheStationAnswers) {
    const AISObject& sender = g.AISObjects[kSender];
    const Long sarReports = g.AISObjects[16].TxCount[9];
    const auto open = [&] { Show_frmMsg15(g, &Main(), kSender); };
    ASSERT_TRUE(OnModal<frmMsg15>(open, [&](frmMsg15& d) {
        EXPECT_EQ(d.parentWidget(), &Main());
        EXPECT_EQ(d.windowTitle(), "Send a Msg 15 - Interrogation");
        EXPECT_FALSE(d.cmbMsgType[1]->isEnabled());
        EXPECT_FALSE(d.cmbMMSI_RX[1]->isEnabled());
        EXPECT_EQ(d.cmbMMSI_RX[0]->itemText(3), "n/a");

        Choose(d.cmbMMSI_RX[0], 3);
        d.cmdSend[0]->click();
        EXPECT_TRUE(d.isVisible());
        Choose(d.cmbMMSI_RX[0], 15);  // the SAR aircraft
        Choose(d.cmbMsgType[0], 2);   // 4: not for an aircraft
        d.cmdSend[0]->click();
        EXPECT_EQ(TakeTexts(),
                  (std::vector<QString>{"A valid MMSI No has to be selected. No Action!",
                                        "Msg type  4 is not relevant for a SAR Aircraft. No Action!"}));
        Choose(d.cmbMsgType[0], 3);  // 9
        Type(d.txtSlotOffset[0], "5000");
        d.chkTwoMMSI->setFocus(Qt::TabFocusReason);
        d.chkTwoMMSI->click();
        EXPECT_EQ(d.txtSlotOffset[0]->text(), " 4095");
        EXPECT_TRUE(d.cmbMMSI_RX[1]->isEnabled());
        Type(d.cmbMMSI_RX[1], "0");
        d.chkTwoMMSI->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(TakeTexts(), std::vector<QString>{"Illegal MMSI no. Has to be within range 0-999999999"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.cmbMMSI_RX[1]->hasFocus(); }));
        // Unticking takes the focus from the box, which is checked again.
        d.chkTwoMMSI->click();
        EXPECT_EQ(TakeTexts(), std::vector<QString>{"Illegal MMSI no. Has to be within range 0-999999999"});
        d.cmdSend[1]->click();
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(g.CurrentObjectNo, kSender);
    EXPECT_EQ(sender.DestMMSI1, g.AISObjects[16].MMSI);
    EXPECT_EQ(sender.Msg15SlotOffset11, 4095);
    EXPECT_EQ(sender.DestMMSI2, 0);
    EXPECT_EQ(g.AISObjects[16].TxCount[9], sarReports + 1);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(TextInquiryWindowTest, UTCInquiryGoesToTheChosenStation) {
    const auto open = [&] { Show_frmMsg10(g, &Main(), kSender); };
    ASSERT_TRUE(OnModal<frmMsg10>(open, [&](frmMsg10& d) {
        EXPECT_EQ(d.windowTitle(), " Send a Msg 10 - UTC & Date inquiry");
        EXPECT_EQ(d.cmbMMSI_RX->count(), 24);  // every kind has an active object
        EXPECT_EQ(g.ApplicationMMSI, g.AISObjects[1].MMSI);
        Type(d.cmbMMSI_RX, "12345");
        d.cmdSend[0]->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(d.cmbMMSI_RX->currentText(), "000012345");
        EXPECT_EQ(g.ApplicationMMSI, 12345);
        Choose(d.cmbMMSI_RX, 3);
        d.cmdSend[0]->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(TakeTexts(), std::vector<QString>{"A valid MMSI No has to be selected. No Action!"});
        Choose(d.cmbMMSI_RX, 10);  // the base station
        d.cmdSend[1]->click();
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(g.ApplicationMMSI, g.AISObjects[11].MMSI);
    // The answer comes last.
    EXPECT_TRUE(Main().PanelText(2).endsWith(" - Msg 11, UTC/Date response, sent from " +
                                             QString::fromStdString(g.AISObjects[11].Name) +
                                             " as a reply to a received Msg 10, UTC/Date inquiry"))
        << Main().PanelText(2).toStdString();
}

TEST_F(TextInquiryWindowTest, ComposerFiltersTheTextAndSendsMessage26) {
    AISObject& sender = g.AISObjects[kSender];
    sender.Text.clear();
    const auto open = [&] { Show_frmMessage(g, &Main(), kSender); };
    // Closed from the frame: nothing stored but the target.
    ASSERT_TRUE(OnModal<frmMessage>(open, [&](frmMessage& d) {
        EXPECT_EQ(d.windowTitle(), "Message Composer");
        EXPECT_TRUE(d.optMsgType[1]->isChecked());
        EXPECT_FALSE(d.txtMMSI_Target->isEnabled());
        EXPECT_FALSE(d.cmdCeaseMsg26->isEnabled());
        QTest::mouseClick(d.optMsgType[0], Qt::LeftButton);
        EXPECT_TRUE(d.txtMMSI_Target->isEnabled());
        Type(d.txtMMSI_Target, "-1");
        d.txtMessage->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(TakeTexts(), std::vector<QString>{"Illegal MMSI no. Has to be within range 0-999999999"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.txtMMSI_Target->hasFocus(); }));
        Type(d.txtMMSI_Target, "366000001");
        d.txtMessage->setFocus(Qt::TabFocusReason);
    }));
    EXPECT_EQ(g.ApplicationMMSI, 366000001);
    EXPECT_TRUE(sender.Text.empty());

    ASSERT_TRUE(OnModal<frmMessage>(open, [&](frmMessage& d) {
        d.txtMessage->setFocus(Qt::TabFocusReason);
        d.txtMessage->selectAll();
        QTest::keyClicks(d.txtMessage, "hi {");
        QTest::keyClick(d.txtMessage, Qt::Key_Return);
        QTest::keyClicks(d.txtMessage, "x");
        EXPECT_EQ(d.txtMessage->toPlainText(), "HI ***X");
        EXPECT_EQ(d.lblCharacters->text(), "7");
        EXPECT_EQ(d.lblMaxCharacters->text(), "161");
        QTest::mouseClick(d.optMsgType[7], Qt::LeftButton);
        EXPECT_TRUE(d.cmbMsg26Schedule->isEnabled());
        EXPECT_EQ(d.cmbMsg26Schedule->currentText(), "10");
        Choose(d.cmbMsg26Schedule, 4);
        QTest::mouseClick(d.optCommStateFlag[1], Qt::LeftButton);
        d.cmdSend[0]->click();
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(TakeTexts(), (std::vector<QString>{"Character '{' is not allowed! Will be replaced by a '*'",
                                                 "Character '\r' is not allowed! Will be replaced by a '*'",
                                                 "Character '\n' is not allowed! Will be replaced by a '*'",
                                                 "Comport has to be opened to send message !"}));
    EXPECT_EQ(sender.Text, "HI ***X");
    EXPECT_EQ(sender.CommStateSelector, 1);
    EXPECT_TRUE(sender.Msg26Scheduled);
    EXPECT_EQ(sender.Msg26IntervalMinutes, 5);
    EXPECT_TRUE(g.VesselForm[kSender].Timer26->Enabled());

    // Reopened: the schedule is shown running, and ceased.
    ASSERT_TRUE(OnModal<frmMessage>(open, [&](frmMessage& d) {
        EXPECT_TRUE(d.lblMsg26Active->isVisible());
        EXPECT_EQ(d.cmbMsg26Schedule->currentText(), "5");
        d.cmdCeaseMsg26->click();
        EXPECT_FALSE(d.lblMsg26Active->isVisible());
        EXPECT_FALSE(d.cmdCeaseMsg26->isEnabled());
        EXPECT_TRUE(d.isVisible());
    }));
    EXPECT_FALSE(sender.Msg26Scheduled);
    EXPECT_TRUE(Main().PanelText(2).contains(" - Sceduled message 26 from "));
}

}  // namespace
}  // namespace kw
