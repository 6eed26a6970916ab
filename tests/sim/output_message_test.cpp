#include "sim/output_message.h"

#include <gtest/gtest.h>

#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw {
namespace {

class OutputMessageTest : public ::testing::Test {
  protected:
    OutputMessageTest() : host(&g.hub) {
        g.host = &host;
        g.CommType = CommKind::TCPServer;
    }
    // Sends a message of n sentences "S1".."Sn" and returns the framed array.
    AISMessageArray Send(int n, int type = TypeOfTarget::NoObject) {
        AISMessageArray m;
        for (int i = 1; i <= n; ++i) m[i] = "S" + std::to_string(i);
        Output_Message(g, 99, type, m, n);
        return m;
    }

    Global_Module g;
    test::RecordingHost host;
};

TEST_F(OutputMessageTest, PlainSentencesGetCrLfAndAnEcho) {
    g.MonitorOutput = true;
    Send(3);
    EXPECT_EQ(host.written, (std::vector<std::string>{"S1\r\n", "S2\r\n", "S3\r\n"}));
    EXPECT_EQ(host.echoed, host.written);
    // No monitor in output mode: no echo.
    g.MonitorOutput = false;
    host.echoed.clear();
    Send(1);
    EXPECT_TRUE(host.echoed.empty());
}

TEST_F(OutputMessageTest, TagBlocksAreByteExact) {
    g.IEC450.Enabled = true;
    g.IEC450.SourceOn = true;
    g.IEC450.Source = "Kelpwind";
    g.IEC450.LineCountOn = true;
    EXPECT_EQ(Send(1)[1], "\\s:Kelpwind,n:1*26\\S1");

    g.IEC450 = {};
    g.IEC450.Enabled = true;
    g.IEC450.GroupOn = true;
    g.IEC450GroupID = 4;
    auto m = Send(2);
    EXPECT_EQ(m[1], "\\g:1-2-5*6B\\S1");
    EXPECT_EQ(m[2], "\\g:2-2-5*68\\S2");
    // Grouping applies only to messages of more than one sentence: with no
    // other field there is no tag block at all.
    EXPECT_EQ(Send(1)[1], "S1");
    EXPECT_EQ(g.IEC450GroupID, 5);
}

TEST_F(OutputMessageTest, EveryFieldInOrder) {
    host.SetClock(25569.5);  // 1970-01-01 12:00 local
    g.UTCOffset = -600;      // UTC+10: UTC is ten hours earlier
    g.IEC450 = {true, false, true, "SI0001", true, "D1", true, "D2", true, true, true, true, "hello"};
    auto m = Send(2);
    EXPECT_EQ(m[1], "\\s:SI0001,d:D1,d:D2,n:1,g:1-2-1,c:7200,t:hello*2B\\S1");
    EXPECT_EQ(m[2].substr(0, 44), "\\s:SI0001,d:D1,d:D2,n:2,g:2-2-1,c:7200,t:hel");
}

TEST_F(OutputMessageTest, CountersWrapAround) {
    g.IEC450.Enabled = true;
    g.IEC450.LineCountOn = true;
    g.IEC450.GroupOn = true;
    g.IEC450LineCount = 998;
    g.IEC450GroupID = 99;
    auto m = Send(3);
    EXPECT_EQ(m[1].substr(0, 15), "\\n:999,g:1-3-1*");
    EXPECT_EQ(m[2].substr(0, 13), "\\n:1,g:2-3-1*");
    EXPECT_EQ(m[3].substr(0, 13), "\\n:2,g:3-3-1*");
    EXPECT_EQ(g.IEC450LineCount, 2);
    EXPECT_EQ(g.IEC450GroupID, 1);
}

TEST_F(OutputMessageTest, UdPbCHeaderGoesOutWithItsNulAndIsShownAsABlank) {
    g.MonitorOutput = true;
    g.IEC450.Enabled = true;
    g.IEC450.UdPbC = true;
    Send(2);
    ASSERT_EQ(host.written.size(), 2u);
    // Every field off: the header goes out without a tag block.
    EXPECT_EQ(host.written[0], std::string("UdPbC\0S1\r\n", 10));
    EXPECT_EQ(host.echoed[0], "UdPbC S1\r\n");
    EXPECT_EQ(host.echoed[1], "UdPbC S2\r\n");
    g.IEC450.LineCountOn = true;
    Send(1);
    EXPECT_EQ(host.written[2], std::string("UdPbC\0\\n:1*65\\S1\r\n", 18));
}

TEST_F(OutputMessageTest, NoChannelSendsNothingButStillFrames) {
    g.CommType = CommKind::None;
    g.MonitorOutput = true;
    g.IEC450.Enabled = true;
    g.IEC450.LineCountOn = true;
    EXPECT_EQ(Send(1)[1], "\\n:1*65\\S1");
    EXPECT_TRUE(host.written.empty());
    EXPECT_TRUE(host.echoed.empty());
}

TEST_F(OutputMessageTest, NothingFramedWhenTargetOrTypeIsZero) {
    g.IEC450.Enabled = true;
    AISMessageArray m;
    m[1] = "S1";
    Output_Message(g, 0, 99, m, 1);
    Output_Message(g, 99, 0, m, 1);
    EXPECT_EQ(m[1], "S1");
}

TEST_F(OutputMessageTest, MergedMessagesDropCrLfOnlyForTheObjectTransmitters) {
    g.MonitorOutput = true;
    g.MergedMsgs = true;
    Send(2, TypeOfTarget::UserObject);
    Send(1, TypeOfTarget::RandomObject);
    EXPECT_EQ(host.written, (std::vector<std::string>{"S1", "S2", "S1\r\n"}));
    EXPECT_EQ(host.echoed, (std::vector<std::string>{"S1\r\n", "S2\r\n", "S1\r\n"}));
}

TEST_F(OutputMessageTest, NoOfSplitIsKeptWithinTheArray) {
    Send(0);
    EXPECT_TRUE(host.written.empty());
    AISMessageArray m;
    m[1] = m[2] = m[3] = "S";
    Output_Message(g, 99, 99, m, 7);
    EXPECT_EQ(host.written.size(), 3u);
}

TEST_F(OutputMessageTest, HeartbeatSentence) {
    g.IEC450.Enabled = true;
    g.IEC450.LineCountOn = true;
    g.IEC450LineCount = 41;
    Send_Heartbeat(g);
    EXPECT_EQ(host.written, std::vector<std::string>{"\\n:42*52\\$PSHI,010,\r\n"});
}

}  // namespace
}  // namespace kw
