/*
 * Tests how a payload becomes numbered VDM or VDO sentences. Frame_AISPayload is called directly
 * with made-up payloads to pin down splitting, sequential identifier, fill bits and checksum; the
 * BuildAISMessage tests start one step earlier, from a message number and its encoder. Both
 * functions fill an array counted from 1 and set the number of sentences. Framing may step
 * SeqMsgId in the record, so where a test reuses a record the order of its calls matters.
 */
#include "encode/ais_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_module.h"
#include "encode/sentences.h"
#include "encode_test_util.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// Keeps empty fields, since the identifier of a single sentence is one. At the last field comma is
// npos, and the huge length npos - start makes substr take all that remains.
std::vector<std::string> Fields(const std::string& sentence) {
    std::vector<std::string> f;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = sentence.find(',', start);
        f.push_back(sentence.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return f;
}

// Runs through 64 different characters and starts again. As a part has 60, neighbouring parts
// differ, and parts in the wrong order show once they are joined.
std::string PayloadOfLength(std::size_t n) {
    const std::string alphabet = "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVW`abcdefghijklmnopqrstuvw";
    std::string p;
    for (std::size_t i = 0; i < n; ++i) p += alphabet[i % alphabet.size()];
    return p;
}

TEST(FrameAISPayload, SplitsAtSixtyAndOneHundredTwentyCharacters) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> parts;
    };
    // There are at most three sentences: the first two take up to 60 characters each and the third
    // takes all the rest, so 300 splits into 60, 60 and 180.
    const Case cases[] = {{1, {1}},        {28, {28}},         {60, {60}},          {61, {60, 1}},
                          {120, {60, 60}}, {121, {60, 60, 1}}, {178, {60, 60, 58}}, {300, {60, 60, 180}}};
    for (const Case& c : cases) {
        AISObject v;
        v.SeqMsgId = 4;
        AISMessageArray msg;
        // Starts at a value that framing cannot give, so the check on n proves that it was set.
        Integer n = -1;
        const std::string payload = PayloadOfLength(c.length);
        Frame_AISPayload("AI", "B", v, AISPayload{payload, 2}, msg, n, false);
        ASSERT_EQ(n, static_cast<Integer>(c.parts.size())) << c.length;
        std::string joined;
        for (int i = 1; i <= n; ++i) {
            const std::string& s = msg[i];
            // Without the cut at '*' the last field would hold the checksum as well as the fill
            // bits.
            const std::string body = s.substr(0, s.find('*'));
            EXPECT_EQ(s.substr(s.find('*') + 1), NMEA_Checksum(s)) << s;
            const auto f = Fields(body);
            ASSERT_EQ(f.size(), 7u) << s;
            EXPECT_EQ(f[0], "!AIVDM");
            EXPECT_EQ(f[1], std::to_string(n));
            EXPECT_EQ(f[2], std::to_string(i));
            // One sentence: empty identifier and no stepping; several: the stepped one.
            EXPECT_EQ(f[3], n == 1 ? "" : "5") << s;
            EXPECT_EQ(f[4], "B");
            EXPECT_EQ(f[5].size(), c.parts[static_cast<std::size_t>(i - 1)]) << s;
            // The padding lies at the end of the whole payload, so the sentences before the last
            // one carry 0.
            EXPECT_EQ(f[6], i == n ? "2" : "0") << s;
            joined += f[5];
        }
        EXPECT_EQ(joined, payload);
        EXPECT_EQ(v.SeqMsgId, n == 1 ? 4 : 5);
    }
}

TEST(FrameAISPayload, RebuildsARealTwoSentenceMessage) {
    const auto fixture = test::LoadLabelledSentences("position_reports.aivdm");
    AISObject v;  // SeqMsgId 0: its first message of several sentences carries 1
    AISMessageArray msg;
    Integer n = 0;
    Frame_AISPayload("AI", "A", v,
                     AISPayload{"55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp888888888880", 2},
                     msg, n, false);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(msg[1], fixture.at("type5").at(0));
    EXPECT_EQ(msg[2], fixture.at("type5").at(1));
}

TEST(FrameAISPayload, SequentialIdentifierCountsMessagesOfSeveralSentences) {
    AISObject v;
    // 71 characters split into 60 and 11, so each long message adds its identifier to ids twice.
    const AISPayload longOne{PayloadOfLength(71), 2};
    const AISPayload shortOne{PayloadOfLength(28), 0};
    std::string ids;
    for (int k = 0; k < 11; ++k) {
        AISMessageArray msg;
        Integer n = 0;
        Frame_AISPayload("AI", "A", v, longOne, msg, n, true);
        ids += Fields(msg[1])[3];
        ids += Fields(msg[2])[3];
        Frame_AISPayload("AI", "A", v, shortOne, msg, n, true);  // changes nothing
        EXPECT_EQ(Fields(msg[1])[3], "");
    }
    // Eleven messages show the whole cycle: 1 to 9, then 0, then 1 again. The short messages in
    // between leave no gap.
    EXPECT_EQ(ids, "1122334455667788990011");
}

// A fixed identifier is written even in a single sentence, where the field is otherwise empty. 130
// characters go out as 60, 60 and 10, and all three sentences carry the same 7.
TEST(FrameAISPayload, FixedIdentifierIsWrittenAndNotStepped) {
    AISObject v;
    v.SeqIdFixed = true;
    v.SeqMsgId = 7;
    AISMessageArray msg;
    Integer n = 0;
    Frame_AISPayload("AI", "A", v, AISPayload{PayloadOfLength(28), 0}, msg, n, true);
    EXPECT_EQ(msg[1], "!AIVDM,1,1,7,A," + PayloadOfLength(28) + ",0");
    Frame_AISPayload("AI", "A", v, AISPayload{PayloadOfLength(130), 4}, msg, n, true);
    ASSERT_EQ(n, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Fields(msg[i])[3], "7");
    EXPECT_EQ(v.SeqMsgId, 7);
}

// VDO needs OwnShip set and ForceVDM clear; the four cases go through every combination of the
// two.
TEST(FrameAISPayload, OwnShipSendsVDOUnlessForcedAndChecksumCanBeLeftOut) {
    const std::string p = PayloadOfLength(28);
    struct Case {
        bool ownShip, forceVDM, checksumDisabled;
        std::string expected;
    };
    const Case cases[] = {
        {false, false, true, "!AIVDM,1,1,,A," + p + ",0"},
        {true, false, true, "!AIVDO,1,1,,A," + p + ",0"},
        {true, true, true, "!AIVDM,1,1,,A," + p + ",0"},
        {false, true, true, "!AIVDM,1,1,,A," + p + ",0"},
    };
    for (const Case& c : cases) {
        AISObject v;
        v.OwnShip = c.ownShip;
        v.ForceVDM = c.forceVDM;
        AISMessageArray msg;
        Integer n = 0;
        Frame_AISPayload("AI", "A", v, AISPayload{p, 0}, msg, n, c.checksumDisabled);
        EXPECT_EQ(msg[1], c.expected);
        // The same record can be framed again, since a single sentence does not step the
        // identifier.
        Frame_AISPayload("AI", "A", v, AISPayload{p, 0}, msg, n, false);
        EXPECT_EQ(msg[1], c.expected + "*" + NMEA_Checksum(c.expected));
    }
}

// msg and n start with values that no build gives, so a test can tell what was written from what
// was left alone.
class BuildAISMessage : public ::testing::Test {
  protected:
    BuildAISMessage() {
        g.host = &host;
        for (int i = 1; i <= 3; ++i) msg[i] = "untouched";
    }
    Global_Module g;
    test::RecordingHost host;
    AISMessageArray msg;
    Integer n = -1;
};

TEST_F(BuildAISMessage, CodeWithoutEncoderGivesNoSentence) {
    // 24 is always sent as its parts 240 and 241; the others are no message at all.
    for (Integer code : {0, 24, 28, 99, -1, 1000}) {
        AISObject v;
        v.SeqMsgId = 3;
        // Set again for each code, as the pass before left 0 here.
        n = -1;
        Build_AISMessage(g, "AI", "A", v, code, 0, {}, 0, msg, n, false);
        EXPECT_EQ(n, 0) << code;
        EXPECT_EQ(msg[1], "untouched") << code;
        EXPECT_EQ(v.SeqMsgId, 3);
    }
    EXPECT_EQ(Find_Encoder(24), nullptr);
}

TEST_F(BuildAISMessage, EveryPositionReportHasItsRow) {
    for (Integer code : {1, 2, 3, 9, 18, 19, 27}) EXPECT_NE(Find_Encoder(code), nullptr) << code;
}

TEST_F(BuildAISMessage, FillsOnlyTheSentencesItBuilds) {
    AISObject v;
    v.OwnShip = true;
    Build_AISMessage(g, "GP", "B", v, 1, 0, {}, 0, msg, n, false);
    ASSERT_EQ(n, 1);
    // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
    // payload open. GP comes from the argument, VDO from OwnShip.
    EXPECT_EQ(msg[1].rfind("!GPVDO,1,1,,B,", 0), 0u) << msg[1];
    EXPECT_EQ(msg[2], "untouched");
    EXPECT_EQ(msg[3], "untouched");
}

}  // namespace
}  // namespace kw
