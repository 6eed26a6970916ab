/*
 * Checks the encoders of messages 6, 7, 8, 10, 12 to 15, 25 and 26 in three ways: whole sentences
 * against real ones, payload lengths with their fill bits, and single fields at their bit
 * positions. The tests are tables whose rows hold a function that fills an AISObject and, for
 * lengths and fields, another that encodes it. The loop under the table runs every row on a record
 * of its own. The last test covers a change that the encoders make to the record itself.
 */
#include "encode/addressed_broadcast.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/global_module.h"
#include "encode_test_util.h"
#include "message_test_util.h"
#include "support/recording_host.h"

namespace kw {
namespace {

using test::FieldValue;
using test::PayloadBits;

using RecordSetUp = std::function<void(AISObject&)>;

// The setter fills the record, and the number after it is the destination handed over as an
// argument; types 14 and 15 leave it out.
TEST(AddressedBroadcast, RebuildRealSentencesCharacterForCharacter) {
    Global_Module g;
    test::RecordingHost host;
    g.host = &host;
    const std::vector<test::RebuildCase> cases = {
        {"type7", 7, [](AISObject& v) { v.MMSI = 2655651; }, 265538450},
        // Message 10 takes its destination from the record, not from the argument.
        {"type10", 10,
         [](AISObject& v) {
             // The argument of this case is 1, so an encoder that used it instead of DestMMSI1
             // would give a different sentence.
             v.MMSI = 366814480;
             v.DestMMSI1 = 366832740;
         },
         1},
        {"type12", 12,
         [](AISObject& v) {
             v.MMSI = 351853000;
             v.Text = "GOOD";
         },
         316123456},
        {"type13", 13,
         [](AISObject& v) {
             v.MMSI = 211378120;
             v.AckSeqNo = 2;
         },
         211217560},
        {"type14", 14,
         [](AISObject& v) {
             v.MMSI = 351809000;
             v.Text = "RCVD YR TEST MSG";
         }},
        {"type15", 15,
         [](AISObject& v) {
             v.MMSI = 368578000;
             v.DestMMSI1 = 5158;
             v.Msg15MsgId11 = 5;
         }},
    };
    test::ExpectRealSentencesRebuilt(g, cases);
}

// Characters and fill bits together give the length: 6 x characters - fill. Message 12 with its
// text cut at 156 takes 72 + 156 x 6 = 1008 bits, which is 168 characters with no fill.
TEST(AddressedBroadcast, LengthsAndFillBits) {
    // Longer than every limit in the table, the highest being 162, so the cut itself is tested.
    const std::string longText(200, 'X');
    struct Case {
        const char* what;
        RecordSetUp setUp;
        std::function<AISPayload(AISObject&)> encode;
        std::size_t chars;
        Integer fill;
    };
    const auto msg6 = [](AISObject& v) { return Encode_Msg6(v, 366000001); };
    const auto msg8 = [](AISObject& v) { return Encode_Msg8(v); };
    const auto msg25 = [](AISObject& v) { return Encode_Msg25(v, 366000001); };
    // The destination is handed over in every case, but the record's Msg25Addressed decides
    // whether it is sent: with the text "A", message 26 grows from 96 to 128 bits.
    const auto msg26 = [](AISObject& v) { return Encode_Msg26(v, 366000001); };
    // The returned setter runs later, in the loop, so it holds its own copy of the text. The flag
    // switches message 26 as well as 25.
    const auto text = [](std::string t, Integer addressed = 0) {
        return [t, addressed](AISObject& v) {
            v.Text = t;
            v.Msg25Addressed = addressed;
        };
    };
    // FI chooses what messages 6 and 8 contain. FI 24 in message 6 and FI 1 in message 8 give an
    // empty payload with no fill bits, not a header alone.
    const auto fi = [](Integer f) { return [f](AISObject& v) { v.FI = f; }; };
    // Message 26 worked through: a broadcast has 67 bits before the text and 20 bits of selector
    // and state at the end. "AB" needs 67 + 12 + 20 = 99 bits, padded to 104, so 18 characters
    // with 4 fill bits. "ABC" needs 105 and "ABCD" 111, both padded to 112, which is why the two
    // rows agree.
    const Case cases[] = {
        // Messages 6 and 8 are padded to whole bytes.
        {"6, text of 1", text("A"), msg6, 19, 2},  // 106 bits, padded to 112
        {"8, text of 1", text("A"), msg8, 14, 4},  // 74 bits, padded to 80
        {"6, text cut at 151", text(longText), msg6, 168, 0},
        {"8, text cut at 154", text(longText), msg8, 166, 4},
        {"6, FI 15", fi(15), msg6, 18, 4},
        {"6, FI 16", fi(16), msg6, 18, 4},
        {"6, FI 19", fi(19), msg6, 18, 4},
        {"6, FI 40", fi(40), msg6, 18, 4},
        {"8, FI 15", fi(15), msg8, 12, 0},
        {"8, FI 19", fi(19), msg8, 12, 0},
        {"8, FI 40", fi(40), msg8, 12, 0},
        {"6, FI 24: nothing", fi(24), msg6, 0, 0},
        {"8, FI 1: nothing", fi(1), msg8, 0, 0},
        {"7", RecordSetUp([](AISObject&) {}), [](AISObject& v) { return Encode_Msg7(v, 1); }, 12, 0},
        {"10", RecordSetUp([](AISObject&) {}), [](AISObject& v) { return Encode_Msg10(v); }, 12, 0},
        {"13", RecordSetUp([](AISObject&) {}), [](AISObject& v) { return Encode_Msg13(v, 1); }, 12, 0},
        {"12, empty", text(""), [](AISObject& v) { return Encode_Msg12(v, 1); }, 12, 0},
        {"12, text of 5", text("HELLO"), [](AISObject& v) { return Encode_Msg12(v, 1); }, 17, 0},
        {"12, text cut at 156", text(longText), [](AISObject& v) { return Encode_Msg12(v, 1); }, 168, 0},
        {"14, empty", text(""), [](AISObject& v) { return Encode_Msg14(v); }, 7, 2},
        {"14, text of 5", text("HELLO"), [](AISObject& v) { return Encode_Msg14(v); }, 12, 2},
        {"14, text cut at 161", text(longText), [](AISObject& v) { return Encode_Msg14(v); }, 168, 2},
        // Message 15: one station one message, one station two messages, two stations.
        {"15, form 1", RecordSetUp([](AISObject& v) { v.Msg15MsgId11 = 5; }),
         [](AISObject& v) { return Encode_Msg15(v); }, 15, 2},
        {"15, form 2", RecordSetUp([](AISObject& v) { v.Msg15MsgId12 = 5; }),
         [](AISObject& v) { return Encode_Msg15(v); }, 19, 4},
        {"15, form 3", RecordSetUp([](AISObject& v) { v.DestMMSI2 = 1; }),
         [](AISObject& v) { return Encode_Msg15(v); }, 27, 2},
        // Message 25: the text and zeros to a whole character.
        {"25 broadcast, empty", text(""), msg25, 13, 0},
        {"25 broadcast, 16", text(std::string(16, 'X')), msg25, 28, 0},
        {"25 broadcast, cut at 16", text(longText), msg25, 28, 0},
        {"25 addressed, 1", text("A", 1), msg25, 18, 0},
        {"25 addressed, 11", text(std::string(11, 'X'), 1), msg25, 28, 0},
        {"25 addressed, cut at 11", text(longText, 1), msg25, 28, 0},
        // Message 26: whole bytes, then as many characters as the bits need.
        {"26 broadcast, 1", text("A"), msg26, 16, 0},                    // 96 bits
        {"26 broadcast, 2", text("AB"), msg26, 18, 4},                   // 104 bits
        {"26 broadcast, 3", text("ABC"), msg26, 19, 2},                  // 112 bits
        {"26 broadcast, 4", text("ABCD"), msg26, 19, 2},                 // 112 bits
        {"26 broadcast, 8", text("ABCDEFGH"), msg26, 23, 2},             // 136 bits
        {"26 addressed, 1", text("A", 1), msg26, 22, 4},                 // 128 bits
        {"26 addressed, 2", text("AB", 1), msg26, 23, 2},                // 136 bits
        {"26 addressed, 3", text("ABC", 1), msg26, 24, 0},               // 144 bits
        {"26 addressed, 4", text("ABCD", 1), msg26, 24, 0},              // 144 bits
        {"26 broadcast, cut at 162", text(longText), msg26, 178, 4},     // 1064 bits
        {"26 addressed, cut at 157", text(longText, 1), msg26, 178, 4},  // 1064 bits
    };
    for (const Case& c : cases) {
        // A new record for each case, since an encoder may change it: 25 and 26 replace an empty
        // text. DAC is set before setUp, so a case can still override it.
        AISObject v;
        v.DAC = 1;
        c.setUp(v);
        const AISPayload p = c.encode(v);
        EXPECT_EQ(p.Payload.size(), c.chars) << c.what;
        EXPECT_EQ(p.FillBits, c.fill) << c.what;
    }
}

// Positions count from 1 and include both ends: {90, 100} is 11 bits, which hold at most 2047, and
// a sequence number of 5000 is sent as that limit rather than losing its upper bits.
TEST(AddressedBroadcast, FieldPositions) {
    struct Case {
        const char* what;
        RecordSetUp setUp;
        std::function<AISPayload(AISObject&)> encode;
        BitField field;
        std::int64_t expected;
    };
    const auto msg6 = [](AISObject& v) { return Encode_Msg6(v, 366000001); };
    const auto msg8 = [](AISObject& v) { return Encode_Msg8(v); };
    const auto msg26 = [](AISObject& v) { return Encode_Msg26(v, 366000001); };
    // "A" is 1 in the six-bit character set, hence the value expected for the first character. In
    // message 8 the same fields stand 32 bits earlier, as it carries no destination.
    const RecordSetUp textA = [](AISObject& v) {
        v.FI = 0;
        v.AckRequired = 1;
        v.TextSeqNo = 1234;
        v.Text = "A";
    };
    // The number of persons takes 13 bits; the three spare bits after it bring message 6 to 104
    // bits, which is 13 whole bytes.
    const RecordSetUp persons = [](AISObject& v) {
        v.FI = 16;
        v.PersonsOnBoard = 25;
    };
    const Case cases[] = {
        {"6 text: acknowledge flag", textA, msg6, {89, 89}, 1},
        {"6 text: sequence number", textA, msg6, {90, 100}, 1234},
        {"6 text: first character", textA, msg6, {101, 106}, 1},
        {"8 text: acknowledge flag", textA, msg8, {57, 57}, 1},
        {"8 text: sequence number", textA, msg8, {58, 68}, 1234},
        {"8 text: first character", textA, msg8, {69, 74}, 1},
        {"6 text: sequence number above 2047",
         [](AISObject& v) { v.TextSeqNo = 5000; },
         msg6,
         {90, 100},
         2047},
        {"6 header: destination", textA, msg6, {41, 70}, 366000001},
        {"6 header: DAC", [](AISObject& v) { v.DAC = 235; }, msg6, {73, 82}, 235},
        {"6 header: FI", persons, msg6, {83, 88}, 16},
        {"8 header: DAC", [](AISObject& v) { v.DAC = 235; }, msg8, {41, 50}, 235},
        {"8 header: FI", persons, msg8, {51, 56}, 16},
        {"6 persons on board", persons, msg6, {89, 101}, 25},
        {"6 persons on board, spare", persons, msg6, {102, 104}, 0},
        {"8 persons on board", persons, msg8, {57, 69}, 25},
        {"6 persons on board not available",
         [](AISObject& v) {
             // -9999 in the record means not available and goes out as 0. FI 40 has the number in
             // the same bits as FI 16.
             v.FI = 40;
             v.PersonsOnBoard = -9999;
         },
         msg6,
         {89, 101},
         0},
        // The air draught in 0.1 m, rounded half to even.
        {"6 air draught 12.25 m",
         [](AISObject& v) {
             // 122.5 tenths lies halfway and goes to the even 122, where rounding halves up would
             // give 123. 12.25 is exact in single precision, so the tie is a real one.
             v.FI = 15;
             v.AirDraught = 12.25f;
         },
         msg6,
         {89, 99},
         122},
        {"8 air draught 12.75 m",
         [](AISObject& v) {
             // 127.5 tenths goes up to the even 128, so halves are not simply cut off either.
             v.FI = 19;
             v.AirDraught = 12.75f;
         },
         msg8,
         {57, 67},
         128},
        // Sequence numbers 3-9 of the record go out as 3.
        {"6 sequence number 2", [](AISObject& v) { v.SeqMsgId = 2; }, msg6, {39, 40}, 2},
        {"6 sequence number 5", [](AISObject& v) { v.SeqMsgId = 5; }, msg6, {39, 40}, 3},
        {"12 sequence number 7",
         [](AISObject& v) { v.SeqMsgId = 7; },
         [](AISObject& v) { return Encode_Msg12(v, 1); },
         {39, 40},
         3},
        {"7 acknowledged sequence number",
         [](AISObject& v) { v.AckSeqNo = 2; },
         [](AISObject& v) { return Encode_Msg7(v, 7); },
         {71, 72},
         2},
        // Message 26 broadcast "A": text 68-73, spare 74-76, selector 77, state 78-96.
        {"26 text", [](AISObject& v) { v.Text = "A"; }, msg26, {68, 73}, 1},
        {"26 spare",
         [](AISObject& v) {
             // Selector and state are all ones, and the code of "A" ends in a one, so a
             // neighbouring field shifted into the spare bits would show.
             v.Text = "A";
             v.CommStateSelector = 1;
             v.Msg26CommState = 0x7FFFF;
         },
         msg26,
         {74, 76},
         0},
        {"26 selector",
         [](AISObject& v) {
             v.Text = "A";
             v.CommStateSelector = 1;
         },
         msg26,
         {77, 77},
         1},
        {"26 communication state",
         [](AISObject& v) {
             v.Text = "A";
             v.Msg26CommState = 12345;
         },
         msg26,
         {78, 96},
         12345},
        // Addressed "ABC": text ends at 117, spare 118-124, selector 125, state 126-144.
        {"26 addressed communication state",
         [](AISObject& v) {
             // One reading covers the selector and the 19-bit state behind it: 524288 + 12345 =
             // 536633. The text ends at 117 and 20 bits have to follow, 137 in all, so 7 spare
             // bits fill the message up to 144.
             v.Msg25Addressed = 1;
             v.Text = "ABC";
             v.CommStateSelector = 1;
             v.Msg26CommState = 12345;
         },
         msg26,
         {125, 144},
         (1 << 19) | 12345},
        {"26 addressed DAC",
         [](AISObject& v) {
             // With a destination in front, the DAC stands in the same bits as in message 6.
             v.Msg25Addressed = 1;
             v.DAC = 235;
         },
         msg26,
         {73, 82},
         235},
    };
    for (const Case& c : cases) {
        // Unlike in the length test, no DAC is set for all cases; those that look at it set their
        // own.
        AISObject v;
        c.setUp(v);
        EXPECT_EQ(FieldValue(PayloadBits(c.encode(v).Payload), c.field), c.expected) << c.what;
    }
}

// The encoders write the "@" into the caller's record, so the text is no longer empty after the
// call. The payload has room for that one character: 16 characters for message 26, the same as for
// "A" in the length table.
TEST(AddressedBroadcast, EmptyTextOfMessages25And26BecomesAt) {
    for (Integer code : {25, 26}) {
        AISObject v;
        const AISPayload p = code == 25 ? Encode_Msg25(v, 0) : Encode_Msg26(v, 0);
        EXPECT_EQ(v.Text, "@");
        EXPECT_EQ(p.Payload.size(), code == 25 ? 13u : 16u);
    }
}

}  // namespace
}  // namespace kw
