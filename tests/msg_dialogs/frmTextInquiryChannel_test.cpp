// The message composer and the interrogation dialog of the running program,
// opened as the object window's buttons open them, on a real TCP channel:
// gpsd's decoder reads the composed message 12, and the interrogation with
// the interrogated station's answer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "msg_dialogs/dialog_channel.h"
#include "msg_dialogs/frmMessage.h"
#include "msg_dialogs/frmMsg15.h"
#include "support/gpsdecode.h"

namespace kw {
namespace {

TEST(TextInquiryDialogsOnTheChannel, ComposedMessage12DecodesInGpsd) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    test::DialogChannel channel;
    Global_Module& g = channel.g;
    ASSERT_TRUE(channel.Open());
    g.PopupMsgDisabled = true;      // the "Message sent" box would wait for a click
    g.ApplicationMMSI = 366000001;  // the connected application
    constexpr int slot = 2;
    test::WhenShown<frmMessage>([](frmMessage& d) {
        QTest::mouseClick(d.optMsgType[0], Qt::LeftButton);
        EXPECT_EQ(d.txtMMSI_Target->text(), "366000001");
        d.txtMessage->setFocus(Qt::TabFocusReason);
        d.txtMessage->selectAll();
        QTest::keyClicks(d.txtMessage, "Fairway clear, proceed");
        QTest::mouseClick(d.cmdSend[1], Qt::LeftButton);
    });
    Show_frmMessage(g, &channel.stage.Main(), slot);

    ASSERT_TRUE(test::WaitFor([&] { return !channel.Messages('<').empty(); }));
    const auto decoded = test::GpsDecode(channel.Messages('<'));
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].at("type"), "12");
    EXPECT_EQ(decoded[0].at("mmsi"), std::to_string(g.AISObjects[slot].MMSI));
    EXPECT_EQ(decoded[0].at("dest_mmsi"), "366000001");
    EXPECT_EQ(decoded[0].at("text"), "FAIRWAY CLEAR, PROCEED");
    EXPECT_EQ(channel.Messages('<')[0].substr(0, 14), "!AIVDM,1,1,,B,");
}

TEST(TextInquiryDialogsOnTheChannel, InterrogatedStationAnswersAndGpsdReadsBoth) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    test::DialogChannel channel;
    Global_Module& g = channel.g;
    ASSERT_TRUE(channel.Open());
    constexpr int sender = 1;
    constexpr int station = 3;
    ASSERT_TRUE(SlotActive(g, station));
    test::WhenShown<frmMsg15>([](frmMsg15& d) {
        d.cmbMMSI_RX[0]->setCurrentIndex(station - 1);
        emit d.cmbMMSI_RX[0]->activated(station - 1);
        QTest::mouseClick(d.cmdSend[0], Qt::LeftButton);
    });
    Show_frmMsg15(g, &channel.stage.Main(), sender);

    ASSERT_TRUE(test::WaitFor([&] { return !channel.Messages('3').empty(); }));
    const auto interrogation = test::GpsDecode(channel.Messages('?'));
    ASSERT_EQ(interrogation.size(), 1u);
    EXPECT_EQ(interrogation[0].at("mmsi"), std::to_string(g.AISObjects[sender].MMSI));
    EXPECT_EQ(interrogation[0].at("mmsi1"), std::to_string(g.AISObjects[station].MMSI));
    EXPECT_EQ(interrogation[0].at("type1_1"), "3");
    const auto answer = test::GpsDecode(channel.Messages('3'));
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].at("type"), "3");
    EXPECT_EQ(answer[0].at("mmsi"), std::to_string(g.AISObjects[station].MMSI));
}

}  // namespace
}  // namespace kw
