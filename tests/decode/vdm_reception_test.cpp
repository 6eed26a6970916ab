#include "decode/vdm_reception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_module.h"
#include "decode/decoded_msg.h"
#include "decode/input_dispatch.h"
#include "encode/position_reports.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// ---- ExtractVDM

TEST(ExtractVDM, Fields) {
    const struct {
        std::string sentence;
        Integer total, number, seq;
        char channel;
        std::string payload;
        Integer fill;
    } cases[] = {
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A\r\n", 1, 1, -9999, 'A',
         "15RTgt0PAso;90TKcjM8h6g208CQ", 0},
        {"!AIVDO,2,2,7,B,1CQ1A83PCAH0,2*61", 2, 2, 7, 'B', "1CQ1A83PCAH0", 2},
        {"!AIVDM,1,1,,,15RT,0*00", 1, 1, -9999, ' ', "15RT", 0},  // empty channel: a blank
        {"!AIVDM,,,,A,15RT,0", -9999, -9999, -9999, 'A', "15RT", 0},
        {"!AIVDM,1,1,,2,15RT,", 1, 1, -9999, '2', "15RT", -9999},
        {"!AIVDM,1,1,,A,15RT*00", 1, 1, -9999, 'A', "15RT", -9999},  // no fill-bit field
        {"!AIVDM,1,1", 1, 1, -9999, ' ', "", -9999},
        {"!AIVDM", -9999, -9999, -9999, ' ', "", -9999},
        {"!AIVDM,1.5,2.5,x,AB,p,3x*00", 2, 2, 0, 'A', "p", 3},
        // Seven commas or more: nothing is written.
        {"!AIVDM,1,1,,A,15RT,0,extra*00", 0, 0, 0, ' ', "", 0},
        // What follows the checksum is not a field (gpsd's sample has such lines).
        {"!AIVDM,2,2,6,A,3OLc=UCRp,0*4A,b003660465", 2, 2, 6, 'A', "3OLc=UCRp", 0},
    };
    Global_Module g;
    test::RecordingHost host(&g.hub);
    g.host = &host;
    for (const auto& c : cases) {
        VDMRecord f;
        ExtractVDM(g, c.sentence, f);
        EXPECT_EQ(f.TotalSentences, c.total) << c.sentence;
        EXPECT_EQ(f.SentenceNo, c.number) << c.sentence;
        EXPECT_EQ(f.SeqMsgId, c.seq) << c.sentence;
        EXPECT_EQ(f.Channel, c.channel) << c.sentence;
        EXPECT_EQ(f.Payload, c.payload) << c.sentence;
        EXPECT_EQ(f.FillBits, c.fill) << c.sentence;
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST(ExtractVDM, OverflowKeepsTheFieldAndShowsOneBox) {
    Global_Module g;
    test::RecordingHost host(&g.hub);
    g.host = &host;
    VDMRecord f;
    ExtractVDM(g, "!AIVDM,40000,1,70000,A,15RT,0*00", f);
    EXPECT_EQ(f.TotalSentences, 0);
    EXPECT_EQ(f.SentenceNo, 1);
    EXPECT_EQ(f.SeqMsgId, 0);
    EXPECT_EQ(f.Payload, "15RT");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Error ExtractVDM");
    EXPECT_EQ(host.boxes[0].text, "Error  6 : Overflow  VDM-message : !AIVDM,40000,1,70000,A,15RT,0*00");
}

// ---- Reassembly

struct Assembled {
    bool complete;
    std::string payload;
    int chars;
};

struct ReassemblyFixture : ::testing::Test {
    ReceiveState rx;
    std::int64_t now = 0;
    Assembled Take(int total, int number, int seq, char channel, const std::string& payload) {
        VDMRecord f;
        f.TotalSentences = static_cast<Integer>(total);
        f.SentenceNo = static_cast<Integer>(number);
        f.SeqMsgId = static_cast<Integer>(seq);
        f.Channel = channel;
        f.Payload = payload;
        Assembled a{};
        a.complete = Assemble_VDM(rx, f, now, a.payload, a.chars);
        return a;
    }
    int Live() const {
        int n = 0;
        for (const auto& p : rx.VDM.Partials) n += p.Used ? 1 : 0;
        return n;
    }
};

TEST_F(ReassemblyFixture, SingleSentences) {
    auto a = Take(1, 1, -9999, 'A', "15RT");
    EXPECT_TRUE(a.complete);
    EXPECT_EQ(a.payload, "15RT");
    EXPECT_EQ(a.chars, 4);
    EXPECT_TRUE(Take(-9999, -9999, -9999, 'A', "1").complete);  // both counts empty
    EXPECT_TRUE(Take(0, 0, 0, ' ', "").complete);               // the untouched record
    EXPECT_EQ(Live(), 0);
}

TEST_F(ReassemblyFixture, TwoAndThreeSentences) {
    EXPECT_FALSE(Take(2, 1, 3, 'A', "55P5").complete);
    auto a = Take(2, 2, 3, 'A', "1CQ1");
    EXPECT_TRUE(a.complete);
    EXPECT_EQ(a.payload, "55P51CQ1");
    EXPECT_FALSE(Take(3, 1, 4, 'B', "a").complete);
    EXPECT_FALSE(Take(3, 2, 4, 'B', "b").complete);
    a = Take(3, 3, 4, 'B', "c");
    EXPECT_TRUE(a.complete);
    EXPECT_EQ(a.payload, "abc");
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(rx.DroppedPartialMessages + rx.DroppedSentences, 0);
}

TEST_F(ReassemblyFixture, LostMiddleSentenceDropsTheMessage) {
    EXPECT_FALSE(Take(3, 1, 4, 'A', "a").complete);
    EXPECT_FALSE(Take(3, 3, 4, 'A', "c").complete);  // sentence 2 was lost
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(rx.DroppedPartialMessages, 1);
    EXPECT_EQ(rx.DroppedSentences, 1);
    // The next message is not spoilt by the lost one.
    EXPECT_FALSE(Take(2, 1, 5, 'A', "x").complete);
    auto a = Take(2, 2, 5, 'A', "y");
    EXPECT_TRUE(a.complete);
    EXPECT_EQ(a.payload, "xy");
}

TEST_F(ReassemblyFixture, InterleavedOnTwoChannelsAndIdentifiers) {
    EXPECT_FALSE(Take(2, 1, 1, 'A', "A1").complete);
    EXPECT_FALSE(Take(2, 1, 1, 'B', "B1").complete);
    EXPECT_FALSE(Take(3, 1, 2, 'A', "C1").complete);
    EXPECT_TRUE(Take(1, 1, -9999, 'A', "S").complete);  // a single sentence between them
    EXPECT_FALSE(Take(3, 2, 2, 'A', "C2").complete);
    auto b = Take(2, 2, 1, 'B', "B2");
    EXPECT_TRUE(b.complete);
    EXPECT_EQ(b.payload, "B1B2");
    auto a = Take(2, 2, 1, 'A', "A2");
    EXPECT_TRUE(a.complete);
    EXPECT_EQ(a.payload, "A1A2");
    auto c = Take(3, 3, 2, 'A', "C3");
    EXPECT_TRUE(c.complete);
    EXPECT_EQ(c.payload, "C1C2C3");
}

TEST_F(ReassemblyFixture, PartsFromTwoSourcesAreNeverJoined) {
    // Two senders use the same channel and identifier at once: each gets
    // its own message, and a second part alone belongs to nobody.
    rx.Source = 1;
    EXPECT_FALSE(Take(2, 1, 7, 'A', "X1").complete);
    rx.Source = 2;
    EXPECT_FALSE(Take(2, 2, 7, 'A', "Y2").complete);
    EXPECT_EQ(rx.DroppedSentences, 1);
    EXPECT_FALSE(Take(2, 1, 7, 'A', "Y1").complete);
    rx.Source = 1;
    auto x = Take(2, 2, 7, 'A', "X2");
    EXPECT_TRUE(x.complete);
    EXPECT_EQ(x.payload, "X1X2");
    rx.Source = 2;
    auto y = Take(2, 2, 7, 'A', "Y2");
    EXPECT_TRUE(y.complete);
    EXPECT_EQ(y.payload, "Y1Y2");
    EXPECT_EQ(Live(), 0);
}

TEST_F(ReassemblyFixture, NewFirstSentenceDropsTheOldOne) {
    EXPECT_FALSE(Take(2, 1, 1, 'A', "old").complete);
    EXPECT_FALSE(Take(2, 1, 1, 'A', "new").complete);
    auto a = Take(2, 2, 1, 'A', "2");
    EXPECT_EQ(a.payload, "new2");
    EXPECT_EQ(rx.DroppedPartialMessages, 1);
}

TEST_F(ReassemblyFixture, NumbersThatDoNotFit) {
    // A last sentence without its first.
    EXPECT_FALSE(Take(2, 2, 1, 'A', "x").complete);
    // A second sentence of another total drops the partial message.
    EXPECT_FALSE(Take(2, 1, 1, 'A', "a").complete);
    EXPECT_FALSE(Take(3, 2, 1, 'A', "b").complete);
    EXPECT_EQ(Live(), 0);
    // More than three sentences, numbers past the total, zero or negative numbers.
    EXPECT_FALSE(Take(4, 1, 1, 'A', "a").complete);
    EXPECT_FALSE(Take(2, 3, 1, 'A', "a").complete);
    EXPECT_FALSE(Take(2, 0, 1, 'A', "a").complete);
    EXPECT_FALSE(Take(2, -1, 1, 'A', "a").complete);
    EXPECT_EQ(Live(), 0);
    // A repeated sentence 1... 2: the repeat starts the message again.
    EXPECT_FALSE(Take(3, 1, 1, 'A', "a").complete);
    EXPECT_FALSE(Take(3, 2, 1, 'A', "b").complete);
    EXPECT_FALSE(Take(3, 2, 1, 'A', "b").complete);  // duplicate: does not fit
    EXPECT_EQ(Live(), 0);
}

TEST_F(ReassemblyFixture, TimeOut) {
    EXPECT_FALSE(Take(2, 1, 1, 'A', "a").complete);
    now += VDMReassembly::kTimeoutMs;
    EXPECT_TRUE(Take(2, 2, 1, 'A', "b").complete);  // just in time
    EXPECT_FALSE(Take(2, 1, 1, 'A', "a").complete);
    now += VDMReassembly::kTimeoutMs + 1;
    EXPECT_FALSE(Take(2, 2, 1, 'A', "b").complete);
    EXPECT_EQ(rx.DroppedPartialMessages, 1);
    EXPECT_EQ(Live(), 0);
}

TEST_F(ReassemblyFixture, OneSourceHoldsAtMostItsBound) {
    // Another sender's message under way from before.
    rx.Source = 2;
    EXPECT_FALSE(Take(2, 1, 0, 'B', "other").complete);
    rx.Source = 1;
    const int count = VDMReassembly::kPerSource + 5;
    for (int i = 0; i < count; ++i) {
        now += 1;
        EXPECT_FALSE(Take(2, 1, static_cast<Integer>(i), 'A', "p" + std::to_string(i)).complete);
    }
    EXPECT_EQ(Live(), VDMReassembly::kPerSource + 1);
    EXPECT_EQ(rx.DroppedPartialMessages, 5);
    // The source's oldest went first; its newest are still there.
    EXPECT_FALSE(Take(2, 2, 4, 'A', "x").complete);
    auto a = Take(2, 2, static_cast<Integer>(count - 1), 'A', "x");
    EXPECT_TRUE(a.complete);
    EXPECT_EQ(a.payload, "p" + std::to_string(count - 1) + "x");
    a = Take(2, 2, 5, 'A', "x");
    EXPECT_TRUE(a.complete);
    EXPECT_EQ(a.payload, "p5x");
    // The other sender's message was not touched.
    rx.Source = 2;
    EXPECT_TRUE(Take(2, 2, 0, 'B', "2").complete);
}

TEST_F(ReassemblyFixture, AllSourcesTogetherHoldAtMostTheTotal) {
    // Source 1 starts the first message of all; source 2 holds its bound;
    // one message each from further sources fills every slot.
    rx.Source = 1;
    EXPECT_FALSE(Take(2, 1, 0, 'A', "one").complete);
    rx.Source = 2;
    for (int i = 0; i < VDMReassembly::kPerSource; ++i)
        EXPECT_FALSE(Take(2, 1, static_cast<Integer>(i), 'A', "busy" + std::to_string(i)).complete);
    int source = 3;
    const auto fill = [&] {
        for (int n = Live(); n < VDMReassembly::kSlots; ++n) {
            rx.Source = source++;
            EXPECT_FALSE(Take(2, 1, 0, 'A', "single").complete);
        }
    };
    fill();
    EXPECT_EQ(Live(), VDMReassembly::kSlots);
    EXPECT_EQ(rx.DroppedPartialMessages, 0);
    // Two more senders: each takes the place of the busiest source's oldest.
    for (int more = 0; more < 2; ++more) {
        rx.Source = source++;
        EXPECT_FALSE(Take(2, 1, 0, 'A', "late").complete);
    }
    EXPECT_EQ(Live(), VDMReassembly::kSlots);
    EXPECT_EQ(rx.DroppedPartialMessages, 2);
    rx.Source = 2;
    EXPECT_FALSE(Take(2, 2, 1, 'A', "x").complete);
    EXPECT_TRUE(Take(2, 2, 2, 'A', "x").complete);
    rx.Source = 1;
    auto one = Take(2, 2, 0, 'A', "x");
    EXPECT_TRUE(one.complete);
    EXPECT_EQ(one.payload, "onex");
    rx.Source = source - 1;
    EXPECT_TRUE(Take(2, 2, 0, 'A', "x").complete);

    // When every source holds one, the oldest of all goes: source 3's.
    rx.Source = 2;
    for (int i = 3; i < VDMReassembly::kPerSource; ++i)
        EXPECT_TRUE(Take(2, 2, static_cast<Integer>(i), 'A', "x").complete);
    fill();
    const long dropped = rx.DroppedPartialMessages;
    rx.Source = source++;
    EXPECT_FALSE(Take(2, 1, 0, 'A', "late").complete);
    EXPECT_EQ(rx.DroppedPartialMessages, dropped + 1);
    EXPECT_EQ(Live(), VDMReassembly::kSlots);
    rx.Source = 3;
    EXPECT_FALSE(Take(2, 2, 0, 'A', "x").complete);
    rx.Source = 4;
    EXPECT_TRUE(Take(2, 2, 0, 'A', "x").complete);
}

TEST_F(ReassemblyFixture, LongPayloadsAreCutButCounted) {
    const std::string part(100, '1');
    EXPECT_FALSE(Take(3, 1, 1, 'A', part).complete);
    EXPECT_FALSE(Take(3, 2, 1, 'A', part).complete);
    auto a = Take(3, 3, 1, 'A', part);
    EXPECT_TRUE(a.complete);
    EXPECT_EQ(a.payload.size(), static_cast<std::size_t>(kRxMaxChars));
    EXPECT_EQ(a.chars, 300);
}

// ---- De-armouring and bit readers

TEST(ArmourToSixBit, Table) {
    for (int v = 0; v < 64; ++v) {
        const char c = static_cast<char>(v < 40 ? v + 48 : v + 56);
        EXPECT_EQ(Armour_To_SixBit(c), v) << c;
        EXPECT_EQ(Armour_To_SixBit(SixBit_To_Char(v)), v);  // the encoder's armouring
    }
    const struct {
        int code;
        int value;
    } others[] = {{0, 16},  {' ', 48}, {'/', 63}, {'X', 40}, {'_', 39}, {'x', 0},
                  {127, 7}, {128, 8},  {183, 63}, {184, 63}, {255, 63}};
    for (const auto& o : others) EXPECT_EQ(Armour_To_SixBit(static_cast<char>(o.code)), o.value) << o.code;
}

BitArray BitsOf(const std::string& ones) {  // "1" and "0", from bit 1
    BitArray b(kRxBits);
    for (std::size_t i = 0; i < ones.size(); ++i) b.Set(static_cast<int>(i) + 1, ones[i] == '1');
    return b;
}

TEST(BitsToValue, SignedAndNotAvailable) {
    const BitArray b = BitsOf(
        "10000000"
        "11111111"
        "01111111"
        "0000000000");
    EXPECT_EQ(Bits_To_Value(b, 1, 8), 128);
    EXPECT_EQ(Bits_To_Value(b, 1, 8, true), -128);  // true two's complement (not +128)
    EXPECT_EQ(Bits_To_Value(b, 9, 16, true), -1);
    EXPECT_EQ(Bits_To_Value(b, 9, 16, true, true), -9999);
    EXPECT_EQ(Bits_To_Value(b, 9, 16, false, true), -9999);
    EXPECT_EQ(Bits_To_Value(b, 9, 16), 255);
    EXPECT_EQ(Bits_To_Value(b, 17, 24, true), 127);
    EXPECT_EQ(Bits_To_Value(b, 17, 24, true, true), 127);
    EXPECT_EQ(Bits_To_Value(b, 5, 4), 0);
    EXPECT_EQ(Bits_To_Value(b, 9, 9, true), -1);
    EXPECT_EQ(Bits_To_Value(b, 1, 1), 1);
    // Outside the array: zeros, no failure.
    EXPECT_EQ(Bits_To_Value(b, -3, 2), 2);
    EXPECT_EQ(Bits_To_Value(b, kRxBits - 1, kRxBits + 10), 0);
}

TEST(BitsToValue, WideFieldsExactTo53Bits) {
    BitArray b(kRxBits);
    const std::uint64_t v = (std::uint64_t{1} << 53) - 12345;
    b.Put(100, 152, v);
    EXPECT_EQ(Bits_To_Value(b, 100, 152), static_cast<double>(v));
    EXPECT_EQ(Bits_To_Value(b, 100, 152, true), static_cast<double>(v) - std::ldexp(1.0, 53));
    // Through the encoder's writer, with its field constants.
    BitArray m(kRxBits);
    Value_To_Bits(-127, Msg1to3Layout::ROT, m);
    Value_To_Bits(-1234567, Msg1to3Layout::Lon, m);
    EXPECT_EQ(Bits_To_Value(m, Msg1to3Layout::ROT, true), -127);
    EXPECT_EQ(Bits_To_Value(m, Msg1to3Layout::Lon, true), -1234567);
}

TEST(BitsToText, CallSignAndEdges) {
    BitArray b(kRxBits);
    Text_To_Bits("AB", 71, 112, b);  // the rest of the field stays "@"
    EXPECT_EQ(Bits_To_Text(b, 71, 112), "AB     ");
    Text_To_Bits("HELLO 123?", 200, 259, b);
    EXPECT_EQ(Bits_To_Text(b, 200, 259), "HELLO 123?");
    EXPECT_EQ(Bits_To_Text(b, 200, 201), "H");  // a last group reads on past EndBit
    EXPECT_EQ(Bits_To_Text(b, 10, 9), "");
    // Outside the array every bit is a one: "?".
    EXPECT_EQ(Bits_To_Text(b, kRxBits + 1, kRxBits + 12), "??");
    EXPECT_EQ(Bits_To_Text(b, -5, 0), "?");
    EXPECT_EQ(SixBit_To_Text(0), ' ');
    EXPECT_EQ(SixBit_To_Text(1), 'A');
    EXPECT_EQ(SixBit_To_Text(31), '_');
    EXPECT_EQ(SixBit_To_Text(32), ' ');
    EXPECT_EQ(SixBit_To_Text(63), '?');
}

TEST(DearmourPayload, OnlyTheFirst168Characters) {
    std::string payload(200, 'w');  // all ones
    BitArray b(kRxBits);
    Dearmour_Payload(payload, b, 3);
    EXPECT_EQ(Bits_To_Value(b, 1003, 1008), 63);  // the fill bits were in the part cut off
    EXPECT_EQ(Bits_To_Value(b, 1009, kRxBits), 0);
    BitArray whole(kRxBits);
    Dearmour_Payload(payload.substr(0, 2), whole, 3);
    EXPECT_EQ(Bits_To_Value(whole, 1, 12), 07770);
}

// ---- Receive_VDM and Decode_AISPayload

struct ReceiveFixture : ::testing::Test {
    Global_Module g;
    test::RecordingHost host{&g.hub};
    ReceiveFixture() { g.host = &host; }
    Integer Receive(const std::string& sentence, DecodedMsgRecord& d) {
        VDMRecord f;
        Integer id = 0;
        Receive_VDM(g, sentence, f, d, id);
        return id;
    }
};

TEST_F(ReceiveFixture, MessageNumbers) {
    DecodedMsgRecord d;
    EXPECT_EQ(Receive("!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A", d), 1);
    EXPECT_EQ(Receive("!AIVDM,2,1,3,A,55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E53,0*3D", d),
              -99);
    EXPECT_EQ(Receive("!AIVDM,2,2,3,A,1CQ1A83PCAH0,0*67", d), 5);
    EXPECT_EQ(Receive("!AIVDM,1,1,,A,,0", d), 0);          // an empty payload is message 0
    EXPECT_EQ(Receive("!AIVDM,1,1,,A,15RT,0,x,y", d), 0);  // seven commas: an empty message
    // Message 7: only the time of reception.
    EXPECT_EQ(d.Msg7, 0);
    EXPECT_EQ(Receive("!AIVDM,1,1,,A,702R5`hwCjq8,0*6B", d), 7);
    EXPECT_EQ(d.Msg7, host.Now());
    EXPECT_NE(d.Msg7, 0);
}

// A message 1 of 163 bits: its last five bits are fill, and the slot number
// at the end of its communication state reads them as 0. gpsd's sample,
// "13aIkM@P00PJ@qPNL=e@0?wJ28JO" ends in "O" (011111).
TEST_F(ReceiveFixture, FillBitsAreNoData) {
    const struct {
        const char* sentence;
        Integer slot;
    } cases[] = {
        {"!AIVDM,1,1,,A,13aIkM@P00PJ@qPNL=e@0?wJ28JO,5*63", 1664},
        {"!AIVDM,1,1,,A,13aIkM@P00PJ@qPNL=e@0?wJ28JO,0", 1695},  // no fill: all 168 bits are data
        {"!AIVDM,1,1,,A,13aIkM@P00PJ@qPNL=e@0?wJ28JO,", 1695},   // empty field
        {"!AIVDM,1,1,,A,13aIkM@P00PJ@qPNL=e@0?wJ28JO,9", 1695},  // no fill count of six bits
        {"!AIVDM,1,1,,A,13aIkM@P00PJ@qPNL=e@0?wJ28JO,6", 1695},  // a whole character of fill is none
        {"!AIVDM,1,1,,A,13aIkM@P00PJ@qPNL=e@0?wJ28JO,2", 1692},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        DecodedMsgRecord d;
        ASSERT_EQ(Receive(c.sentence, d), 1);
        EXPECT_EQ(d.Msg1.MMSI, 244740981);
        EXPECT_EQ(d.Msg1.SlotTimeout, 2);
        EXPECT_EQ(d.Msg1.SlotNumber, c.slot);
    }
    // Across two sentences the fill bits are those of the last one.
    DecodedMsgRecord d;
    EXPECT_EQ(Receive("!AIVDM,2,1,1,A,13aIkM@P00PJ@q,0", d), -99);
    EXPECT_EQ(Receive("!AIVDM,2,2,1,A,PNL=e@0?wJ28JO,5", d), 1);
    EXPECT_EQ(d.Msg1.SlotNumber, 1664);
}

TEST_F(ReceiveFixture, ReassemblyTimesOutOnTheVirtualClock) {
    DecodedMsgRecord d;
    EXPECT_EQ(Receive("!AIVDM,2,1,3,A,55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E53,0", d), -99);
    g.hub.Advance(VDMReassembly::kTimeoutMs + 1);
    EXPECT_EQ(Receive("!AIVDM,2,2,3,A,1CQ1A83PCAH0,0", d), -99);
    EXPECT_EQ(g.Rx.DroppedPartialMessages, 1);
}

}  // namespace
}  // namespace kw
