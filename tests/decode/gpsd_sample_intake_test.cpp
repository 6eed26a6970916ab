// Intake of real sentences: every sentence of gpsd's sample file (every
// message type) is routed, checked, reassembled and de-armoured, and yields
// the message number and MMSI of gpsd's own decode.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/global_module.h"
#include "decode/input_dispatch.h"
#include "decode/nmea_fields.h"
#include "decode/vdm_reception.h"
#include "encode/position_reports.h"
#include "encode/sentences.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"

namespace kw {
namespace {

struct Msg {
    long type;
    long mmsi;
    std::string sentence;  // the last sentence of the message
};

TEST(GpsdSampleIntake, MessageNumbersAndMMSI) {
    const auto lines = test::TestDataLines("gpsd-sample.aivdm");
    ASSERT_GT(lines.size(), 1000u);
    ReceiveState rx;
    std::vector<Msg> msgs;
    int routed = 0;
    for (const auto& line : lines) {
        if (line.empty() || line[0] == '#') continue;  // the file's comments
        const InputRouteRow* row = Find_InputRoute(line);
        if (!row) continue;
        ASSERT_TRUE(row->Route == InputRoute::VDM || row->Route == InputRoute::VDO) << line;
        ++routed;
        EXPECT_EQ(Check_SentenceChecksum(line), ChecksumState::Good) << line;
        VDMRecord f;
        ASSERT_TRUE(Split_VDMFields(line, f)) << line;
        std::string payload;
        int chars = 0;
        if (!Assemble_VDM(rx, f, 0, payload, chars)) continue;
        BitArray bits(kRxBits);
        Dearmour_Payload(payload, bits);
        msgs.push_back({static_cast<long>(Bits_To_Value(bits, Msg1to3Layout::MessageID)),
                        static_cast<long>(Bits_To_Value(bits, Msg1to3Layout::UserID)), line});
    }
    EXPECT_EQ(routed, 118);  // every "!" line; the fragment without "!" is not a sentence
    EXPECT_EQ(rx.DroppedPartialMessages, 0);
    EXPECT_EQ(rx.DroppedSentences, 0);
    EXPECT_EQ(msgs.size(), 102u);

    // gpsd's decode in order. gpsd merges the parts A and B of a message 24
    // into one object (and drops parts it cannot pair), so extra messages on
    // our side may only be message 24 parts.
    const auto expected = test::GpsdSampleDecode();
    ASSERT_EQ(expected.size(), 97u);
    std::size_t k = 0;
    for (const auto& e : expected) {
        const long type = std::stol(e.at("type"));
        const long mmsi = std::stol(e.at("mmsi"));
        while (k < msgs.size() && !(msgs[k].type == type && msgs[k].mmsi == mmsi)) {
            EXPECT_EQ(msgs[k].type, 24) << "not in gpsd's decode: " << msgs[k].sentence;
            ++k;
        }
        ASSERT_LT(k, msgs.size()) << "type " << type << " mmsi " << mmsi << " not found";
        ++k;
    }
    for (; k < msgs.size(); ++k) EXPECT_EQ(msgs[k].type, 24) << msgs[k].sentence;
}

TEST(GpsdSampleIntake, WholeFileThroughTheDispatcher) {
    Global_Module g;
    test::RecordingHost host(&g.hub);
    g.host = &host;
    for (auto line : test::TestDataLines("gpsd-sample.aivdm")) {
        line += "\r\n";
        Handle_InputSentence(g, line);
    }
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(g.Rx.ChecksumErrors, 0);
    EXPECT_EQ(g.Rx.DroppedPartialMessages, 0);
    EXPECT_EQ(g.Rx.DroppedSentences, 0);
}

// One talker may have 20 messages under way at once: sequential identifiers
// 0 to 9 on channels A and B. Twenty real two-sentence messages of the sample,
// given those identifiers, come from one source with every first sentence
// before any second one: each is joined to the payload of its two sentences.
TEST(GpsdSampleIntake, TwentyMessagesUnderWayFromOneTalkerAreAllJoined) {
    // The sample's two-sentence messages: the payloads and fill bits of their sentences.
    struct Part {
        std::string payload;
        Integer fill;
    };
    std::vector<std::pair<Part, Part>> messages;
    std::optional<Part> first;
    for (const auto& line : test::TestDataLines("gpsd-sample.aivdm")) {
        VDMRecord f;
        if (line.rfind("!AIVDM,2,", 0) != 0 || !Split_VDMFields(line, f)) continue;
        if (f.SentenceNo == 1) first = Part{f.Payload, f.FillBits};
        if (f.SentenceNo == 2 && first) messages.emplace_back(*first, Part{f.Payload, f.FillBits});
    }
    ASSERT_GE(messages.size(), 10u);

    constexpr int kUnderWay = 20;
    const auto sentence = [](int number, int k, const Part& part) {
        std::string s = "!AIVDM,2," + std::to_string(number) + "," + std::to_string(k % 10) + "," +
                        (k < 10 ? "A" : "B") + "," + part.payload + "," + std::to_string(part.fill);
        AppendChecksum(s);
        return s;
    };
    ReceiveState rx;
    rx.Source = 1;
    const auto take = [&](const std::string& s, std::string& payload) {
        EXPECT_EQ(Check_SentenceChecksum(s), ChecksumState::Good) << s;
        VDMRecord f;
        EXPECT_TRUE(Split_VDMFields(s, f)) << s;
        int chars = 0;
        return Assemble_VDM(rx, f, 0, payload, chars);
    };
    for (int k = 0; k < kUnderWay; ++k) {
        std::string payload;
        EXPECT_FALSE(
            take(sentence(1, k, messages[static_cast<std::size_t>(k) % messages.size()].first), payload));
    }
    for (int k = 0; k < kUnderWay; ++k) {
        const auto& [one, two] = messages[static_cast<std::size_t>(k) % messages.size()];
        std::string payload;
        EXPECT_TRUE(take(sentence(2, k, two), payload)) << "message " << k;
        EXPECT_EQ(payload, (one.payload + two.payload).substr(0, kRxMaxChars)) << "message " << k;
    }
    EXPECT_EQ(rx.DroppedPartialMessages, 0);
    EXPECT_EQ(rx.DroppedSentences, 0);
}

}  // namespace
}  // namespace kw
