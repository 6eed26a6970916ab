// Intake of real sentences: every sentence of gpsd's sample file (every
// message type) is routed, checked, reassembled and de-armoured, and yields
// the message number and MMSI of gpsd's own decode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_module.h"
#include "decode/input_dispatch.h"
#include "decode/nmea_fields.h"
#include "decode/vdm_reception.h"
#include "encode/position_reports.h"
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

}  // namespace
}  // namespace kw
