#include "decode/app_sentences.h"

#include <gtest/gtest.h>

#include "core/global_module.h"
#include "support/recording_host.h"

namespace kw {
namespace {

class AppSentencesTest : public ::testing::Test {
  protected:
    AppSentencesTest() { g.host = &host; }
    Global_Module g;
    test::RecordingHost host;
};

TEST_F(AppSentencesTest, AIRFieldsShortLongAndWithoutChecksum) {
    AIRRecord a;
    ExtractAIR(g, "$ECAIR,258000101,5,1,24,,258000111,4,,B,10,11,12*00\r\n", a);
    EXPECT_EQ(a.MMSI1, 258000101);
    EXPECT_EQ(a.MsgID1_1, 5);
    EXPECT_EQ(a.SubSection1_1, 1);
    EXPECT_EQ(a.MsgID1_2, 24);
    EXPECT_EQ(a.SubSection1_2, -9999);
    EXPECT_EQ(a.MMSI2, 258000111);
    EXPECT_EQ(a.MsgID2_1, 4);
    EXPECT_EQ(a.Channel, "B");
    EXPECT_EQ(a.ReplySlot2_1, 12);
    EXPECT_TRUE(host.boxes.empty());

    // Eight fields: the rest stays empty. No checksum: the last field runs to
    // the end of the line, without the line end.
    AIRRecord shortAIR;
    ExtractAIR(g, "$ECAIR,258000101,5.1,,,,,,\r\n", shortAIR);
    EXPECT_EQ(shortAIR.MsgID1_1, 5);
    EXPECT_EQ(shortAIR.Channel, "");
    EXPECT_EQ(shortAIR.ReplySlot1_1, -9999);
    AIRRecord noSum;
    ExtractAIR(g, "$ECAIR,1,2,,,,,,,B\r\n", noSum);
    EXPECT_EQ(noSum.Channel, "B");
    EXPECT_TRUE(host.boxes.empty());

    // Fourteen fields: an index error, and the first thirteen are used.
    AIRRecord longAIR;
    const std::string sentence = "$ECAIR,258000101,5,,,,,,,B,,,,99*00";
    ExtractAIR(g, sentence, longAIR);
    EXPECT_EQ(longAIR.MsgID1_1, 5);
    EXPECT_EQ(longAIR.Channel, "B");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Error ExtractAIR");
    EXPECT_EQ(host.boxes[0].text, "Error  9 : Subscript out of range  AIR-message : " + sentence);
}

TEST_F(AppSentencesTest, FieldErrorsLeaveTheirFieldAndReportTheFirst) {
    const struct {
        const char* sentence;
        const char* title;
        const char* error;
    } cases[] = {
        {"!AIABM,1,1,0,,0,12,D5CD,0*00", "Error ExtractABM", "Error  13 : Type mismatch  ABM-message : "},
        {"!AIABM,1,1,0,25800x101,0,12,D5CD,0", "Error ExtractABM",
         "Error  13 : Type mismatch  ABM-message : "},
        {"!AIABM,1,1,0,99999999999,0,12,D5CD,0", "Error ExtractABM", "Error  6 : Overflow  ABM-message : "},
        {"!AIBBM,1,1,0,0,99999,D5CD,0", "Error ExtractBBM", "Error  6 : Overflow  BBM-message : "},
    };
    for (const auto& c : cases) {
        host.boxes.clear();
        ABMRecord m;
        if (std::string(c.title) == "Error ExtractABM") {
            ExtractABM(g, c.sentence, m);
            EXPECT_EQ(m.DestMMSI, 0) << c.sentence;
        } else {
            ExtractBBM(g, c.sentence, m);
            EXPECT_EQ(m.MsgID, 0) << c.sentence;
        }
        EXPECT_EQ(m.Data, "D5CD") << c.sentence;  // the other fields are read all the same
        ASSERT_EQ(host.boxes.size(), 1u) << c.sentence;
        EXPECT_EQ(host.boxes[0].title, c.title);
        EXPECT_EQ(host.boxes[0].text, std::string(c.error) + c.sentence);
    }

    ABMRecord m;
    ExtractABM(g, "!AIABM,2,1,3, 258000101 ,3,6,04000PT,2*00", m);
    EXPECT_EQ(m.TotalSentences, 2);
    EXPECT_EQ(m.SentenceNo, 1);
    EXPECT_EQ(m.SeqMsgId, 3);
    EXPECT_EQ(m.DestMMSI, 258000101);
    EXPECT_EQ(m.Channel, "3");
    EXPECT_EQ(m.MsgID, 6);
    EXPECT_EQ(m.FillBits, 2);
}

}  // namespace
}  // namespace kw
