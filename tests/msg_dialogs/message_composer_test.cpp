// The message composer: opening from the sender's record, the type and text
// rules, the target box, and SEND of each kind of message (read by
// gpsdecode), its fields, comment blocks, pop-ups and the message 26
// schedule.
#include "msg_dialogs/message_composer.h"

#include "msg_dialogs/dialog_test_fixture.h"
#include "object_window/vessel_form.h"
#include "support/gpsdecode.h"

namespace kw {
namespace {

constexpr int kSender = 3;

class ComposerTest : public test::DialogTest {
  protected:
    ComposerTest() {
        Sender().Name = "KELP ONE";
        g.ApplicationMMSI = 366000001;
        g.UTCOffset = -60;  // local 12:00:00 is 11:00:00 UTC
    }
    AISObject& Sender() { return g.AISObjects[kSender]; }
    std::string Status() const { return host.statusTexts.empty() ? "" : host.statusTexts.back().second; }
};

TEST_F(ComposerTest, OpensFromTheSendersRecord) {
    MessageComposer fresh(g, kSender);
    EXPECT_EQ(fresh.lblMMSI_Sender, "211000003");
    EXPECT_EQ(fresh.lblVesselName, "KELP ONE");
    EXPECT_EQ(fresh.txtMessage, "WRITE YOUR MESSAGE HERE");
    EXPECT_EQ(fresh.optMsgType, 1);
    EXPECT_EQ(fresh.txtMMSI_Target, "Broadcast");
    EXPECT_EQ(fresh.cmbMsg26Schedule, 9);  // "10"
    EXPECT_FALSE(fresh.chkReplyRequired || fresh.Msg26Active || fresh.TargetEnabled);

    Sender().Text = std::string(162, 'A');
    Sender().AckRequired = 1;
    Sender().CommStateSelector = 1;
    Sender().Msg26IntervalMinutes = 5;
    Sender().Msg26Scheduled = true;
    MessageComposer d(g, kSender);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Text message cutted to  161 characters"});
    EXPECT_EQ(d.txtMessage.size(), 161u);
    EXPECT_EQ(Sender().Text.size(), 162u);  // until the next send
    EXPECT_TRUE(d.chkReplyRequired);
    EXPECT_EQ(d.optCommStateFlag, 1);
    EXPECT_EQ(d.cmbMsg26Schedule, 4);
    EXPECT_TRUE(d.Msg26Active);
}

TEST_F(ComposerTest, EachTypeSetsItsLimitTargetAndControls) {
    const struct {
        int maxChars;
        const char* target;
        bool ack, schedule;
    } types[] = {
        {156, "366000001", false, false}, {161, "Broadcast", false, false}, {151, "366000001", true, false},
        {154, "Broadcast", false, false}, {16, "Broadcast", false, false},  {11, "366000001", false, false},
        {162, "Broadcast", false, true},  {157, "366000001", false, true},
    };
    MessageComposer d(g, kSender);
    d.txtMessage = "";
    for (int i = 0; i < ComposerTypeCount; ++i) {
        d.optMsgType_Click(i);
        EXPECT_EQ(d.MaxChars, types[i].maxChars) << i;
        EXPECT_EQ(d.txtMMSI_Target, types[i].target) << i;
        EXPECT_EQ(d.TargetEnabled, d.txtMMSI_Target != "Broadcast") << i;
        EXPECT_EQ(d.ReplyEnabled, types[i].ack) << i;
        EXPECT_EQ(d.ScheduleEnabled, types[i].schedule) << i;
    }
    EXPECT_TRUE(host.boxes.empty());
    d.optMsgType_Click(1);
    d.txtMessage_Change(std::string(40, 'B'));
    d.optMsgType_Click(5);
    EXPECT_EQ(d.txtMessage, std::string(11, 'B'));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Text message cutted to  11 characters"});
}

TEST_F(ComposerTest, TextRuleCapitalisesReplacesAndLimits) {
    MessageComposer d(g, kSender);
    d.optMsgType_Click(0);
    d.txtMessage_Change("ab{c\r\nd\xe9");
    EXPECT_EQ(d.txtMessage, "AB*C**D*");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Character '{' is not allowed! Will be replaced by a '*'",
                              "Character '\r' is not allowed! Will be replaced by a '*'",
                              "Character '\n' is not allowed! Will be replaced by a '*'",
                              "Character '\xe9' is not allowed! Will be replaced by a '*'",
                          }));
    host.boxes.clear();
    d.txtMessage_Change(std::string(155, 'X') + "y~");
    EXPECT_EQ(d.txtMessage, std::string(155, 'X') + "Y");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Max 156 characters allowed!"});
    EXPECT_EQ(host.boxes[0].style, vbInformation);
}

TEST_F(ComposerTest, TargetBoxSetsTheApplicationMMSI) {
    MessageComposer d(g, kSender);
    d.optMsgType_Click(0);
    const struct {
        const char* text;
        bool ok;
        const char* shown;
        Long mmsi;
    } cases[] = {
        {"0", true, "000000000", 0},   {"999999999", true, "999999999", 999999999},
        {"abc", true, "000000000", 0}, {"1234,5", true, "000001234", 1234},
        {"-1", false, "-1", 1234},     {"1000000000", false, "1000000000", 1234},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d.txtMMSI_Target_LostFocus(c.text), c.ok) << c.text;
        EXPECT_EQ(d.txtMMSI_Target, c.shown) << c.text;
        EXPECT_EQ(g.ApplicationMMSI, c.mmsi) << c.text;
    }
    EXPECT_EQ(BoxTexts(), std::vector<std::string>(2, "Illegal MMSI no. Has to be within range 0-999999999"));
    d.optCommStateFlag_Click(1);
    EXPECT_EQ(Sender().CommStateSelector, 1);  // at once
}

TEST_F(ComposerTest, SendsEachTypeWithItsFieldsAndReport) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    Sender().TextSeqNo = 7;
    Sender().AckRequired = 0;
    const Long counted = Sender().TxCount[14];
    const struct {
        int type;
        const char* decodedType;
        const char* report;
    } sends[] = {
        {0, "12", " - Addressed Safety Related message sent from KELP ONE to MMSI 366000001"},
        {1, "14", " - Broadcast Safety Related message sent from KELP ONE"},
        {2, "6", " - Addressed text message sent from KELP ONE to MMSI 366000001"},
        {3, "8", " - Broadcast text message sent from KELP ONE"},
        {4, "25", " - Broadcast message 25 sent from KELP ONE"},
        {5, "25", " - Addressed message 25 sent from KELP ONE"},
    };
    for (const auto& s : sends) {
        host.written.clear();
        MessageComposer d(g, kSender);
        d.optMsgType_Click(s.type);
        d.txtMessage_Change("hello");
        d.chkReplyRequired = true;
        d.cmdSend_Click(s.type % 2);
        EXPECT_EQ(Status(), "11:00:00" + std::string(s.report)) << s.type;
        const auto m = test::GpsDecode(Written());
        ASSERT_EQ(m.size(), 1u) << s.type;
        EXPECT_EQ(m[0].at("type"), s.decodedType);
        EXPECT_EQ(m[0].at("mmsi"), "211000003");
        EXPECT_EQ(Written()[0].substr(12, 2), s.type % 2 ? "B," : "A,");
        if (s.type == 0) {
            EXPECT_EQ(m[0].at("dest_mmsi"), "366000001");
            EXPECT_EQ(m[0].at("text"), "HELLO");
        }
        if (s.type == 5) {
            EXPECT_EQ(m[0].at("addressed"), "true");
            EXPECT_EQ(m[0].at("dest_mmsi"), "366000001");
        }
        EXPECT_EQ(Sender().Text, "HELLO");
        EXPECT_EQ(Sender().DAC, 1);
        EXPECT_EQ(Sender().FI, 0);
    }
    // 6 raised the text sequence number and stored the tick, 8 raised it again.
    EXPECT_EQ(Sender().TextSeqNo, 9);
    EXPECT_EQ(Sender().AckRequired, 1);
    EXPECT_EQ(Sender().Msg25Addressed, 1);
    EXPECT_EQ(Sender().TxCount[14], counted);  // not the object's own sending
    EXPECT_EQ(BoxTexts(), std::vector<std::string>(6, "Message sent"));
    EXPECT_TRUE(host.boxes[0].own);
}

TEST_F(ComposerTest, PopUpsFollowTheChannelAndTheSwitch) {
    g.PopupMsgDisabled = true;
    MessageComposer(g, kSender).cmdSend_Click(0);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(Written().size(), 1u);
    g.PopupMsgDisabled = false;
    g.CommType = CommKind::None;
    MessageComposer(g, kSender).cmdSend_Click(0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Comport has to be opened to send message !"});
    EXPECT_EQ(Written().size(), 1u);
}

TEST_F(ComposerTest, SplitMessageCarriesOneSplitCommentBlockPerSentence) {
    g.CommentBlockOn = true;
    g.TagSourceOn = true;
    g.TagGroupCounter = 4;
    MessageComposer d(g, kSender);
    d.txtMessage_Change(std::string(100, 'T'));
    d.cmdSend_Click(0);
    const auto w = Written();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(g.TagGroupCounter, 5);
    EXPECT_EQ(w[0].substr(0, 9), "\\1G2: 5,s");
    EXPECT_EQ(w[1].substr(0, 9), "\\2G2: 5,s");
    EXPECT_EQ(Sender().CommentBlock.substr(0, 3), "\\s:");
}

TEST_F(ComposerTest, Message26StartsTheScheduleUntilCeased) {
    MessageComposer d(g, kSender);
    d.optMsgType_Click(7);
    d.cmbMsg26Schedule = 4;  // "5"
    d.cmdSend_Click(0);
    EXPECT_EQ(Status(),
              "11:00:00 - Addressed message 26 scheduled to be sent sent every 5minutes from KELP ONE");
    EXPECT_TRUE(Sender().Msg26Scheduled);
    EXPECT_EQ(Sender().Msg26IntervalMinutes, 5);
    EXPECT_EQ(g.VesselForm[kSender].lblMsg26sent.Caption, "Scheduled Msg 26 sent 11:00:00");
    EXPECT_TRUE(g.VesselForm[kSender].lblMsg26sent.Visible);
    g.hub.Advance(5 * 60000);
    EXPECT_EQ(Written().size(), 2u);  // composed, then the first scheduled one

    MessageComposer again(g, kSender);
    EXPECT_TRUE(again.Msg26Active);
    EXPECT_EQ(again.cmbMsg26Schedule, 4);
    again.cmdCeaseMsg26_Click();
    EXPECT_FALSE(again.Msg26Active);
    EXPECT_FALSE(Sender().Msg26Scheduled);
    EXPECT_FALSE(g.VesselForm[kSender].lblMsg26sent.Visible);
    EXPECT_EQ(Status(), "12:05:00 - Sceduled message 26 from KELP ONE ceased");
    g.hub.Advance(10 * 60000);
    EXPECT_EQ(Written().size(), 2u);
}

}  // namespace
}  // namespace kw
