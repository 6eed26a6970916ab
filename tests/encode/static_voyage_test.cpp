/*
 * Checks the encoders of message 5 and of both parts of message 24 from three sides: real
 * sentences rebuilt from a filled record, payload lengths with their fill bits, and single fields
 * read back by bit position. The last two call Encode_Msg5, Encode_Msg24A and Encode_Msg24B
 * directly. Whole sentences go through a Global_Module whose host is set to a RecordingHost before
 * the first message is built. Bit positions count from 1, with both ends included.
 */
#include "encode/static_voyage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/global_module.h"
#include "core/vb.h"
#include "encode_test_util.h"
#include "message_test_util.h"
#include "support/recording_host.h"

namespace kw {
namespace {

using test::FieldValue;
using test::PayloadBits;

TEST(StaticVoyage, RebuildRealSentencesCharacterForCharacter) {
    Global_Module g;
    test::RecordingHost host;
    g.host = &host;
    const std::vector<test::RebuildCase> cases = {
        {"type5", 5,
         [](AISObject& v) {
             v.MMSI = 351759000;
             v.IMONumber = 9134270;
             // The two trailing spaces belong to the text: a space has a six-bit code of its own
             // (32), while a missing character goes out as 0, so a trimmed call sign would change
             // the payload.
             v.CallSign = "3FOF8  ";
             v.Name = "EVER DIADEM         ";
             v.ShipType = 70;
             v.DimA = 225;
             v.DimB = 70;
             v.DimC = 1;
             v.DimD = 31;
             v.EPFDType = 1;
             // Message 5 carries the month, day, hour and minute of this value but no year, so
             // 2009 leaves no trace in the payload.
             v.ETA = DateSerial(2009, 5, 15) + TimeSerial(14, 0, 0);
             v.Draught = 12.2f;
             v.Destination = "NEW YORK            ";
         }},
        {"type24A", 240,
         [](AISObject& v) {
             v.MMSI = 271041815;
             v.Name24A = "PROGUY";
         }},
        {"type24B", 241,
         [](AISObject& v) {
             v.MMSI = 271041815;
             v.ShipType = 60;
             v.ManufacturerId = "1D0";
             v.UnitModelCode = 12;
             v.SerialNumber = 199796;
             v.CallSign = "TC6163";
             v.DimB = 15;
             v.DimD = 5;
         }},
    };
    test::ExpectRealSentencesRebuilt(g, cases);
}

TEST(StaticVoyage, LengthsAndSentences) {
    AISObject v;
    v.Name = std::string(20, 'X');
    struct Case {
        AISPayload payload;
        std::size_t chars;
        Integer fill;
    };
    // Characters times six, less the fill bits, is the message length: 71 x 6 - 2 = 424 bits for
    // message 5, 27 x 6 - 2 = 160 for part A and 28 x 6 = 168 for part B.
    const Case cases[] = {{Encode_Msg5(v), 71, 2}, {Encode_Msg24A(v), 27, 2}, {Encode_Msg24B(v), 28, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.payload.Payload.size(), c.chars);
        EXPECT_EQ(c.payload.FillBits, c.fill);
    }

    // Message 5 always takes two sentences, and steps the record's identifier once each.
    Global_Module g;
    test::RecordingHost host;
    g.host = &host;
    for (int seq = 1; seq <= 2; ++seq) {
        const auto s = test::BuildSentences(g, v, 5);
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(s[0].substr(0, 15), "!AIVDM,2,1," + std::to_string(seq) + ",A,");
        // The header has 15 characters while the identifier is a single digit. The first sentence
        // takes 60 of the 71 payload characters and leaves 11 to the second, which alone carries
        // the 2 fill bits.
        EXPECT_EQ(s[0].find(",0*"), 15 + 60u);
        EXPECT_EQ(s[1].substr(0, 15), "!AIVDM,2,2," + std::to_string(seq) + ",A,");
        EXPECT_EQ(s[1].find(",2*"), 15 + 11u);
        EXPECT_EQ(v.SeqMsgId, seq);
    }
}

TEST(StaticVoyage, FieldRules) {
    namespace L5 = Msg5Layout;
    namespace LB = Msg24BLayout;
    struct Case {
        const char* what;
        std::function<void(AISObject&)> setUp;
        std::function<AISPayload(const AISObject&)> encode;
        BitField field;
        std::int64_t expected;
    };
    // An ETA of 0 stands for no time. The codes expected for it, 0, 0, 24 and 60, are no real
    // month, day, hour or minute.
    const auto eta0 = [](AISObject& v) { v.ETA = 0; };
    const auto eta = [](AISObject& v) { v.ETA = DateSerial(2031, 3, 14) + TimeSerial(8, 5, 0); };
    const Case cases[] = {
        {"ETA not available: month", eta0, Encode_Msg5, L5::ETAMonth, 0},
        {"ETA not available: day", eta0, Encode_Msg5, L5::ETADay, 0},
        {"ETA not available: hour", eta0, Encode_Msg5, L5::ETAHour, 24},
        {"ETA not available: minute", eta0, Encode_Msg5, L5::ETAMinute, 60},
        {"ETA month", eta, Encode_Msg5, L5::ETAMonth, 3},
        {"ETA day", eta, Encode_Msg5, L5::ETADay, 14},
        {"ETA hour", eta, Encode_Msg5, L5::ETAHour, 8},
        {"ETA minute", eta, Encode_Msg5, L5::ETAMinute, 5},
        {"draught 7.3 m", [](AISObject& v) { v.Draught = 7.3f; }, Encode_Msg5, L5::Draught, 73},
        {"draught 25.5 m", [](AISObject& v) { v.Draught = 25.5f; }, Encode_Msg5, L5::Draught, 255},
        {"draught 0 (not available)", [](AISObject&) {}, Encode_Msg5, L5::Draught, 0},
        // A call sign of 5 characters leaves the last two zero ("@").
        {"short call sign", [](AISObject& v) { v.CallSign = "AB123"; }, Encode_Msg5, {101, 112}, 0},
        {"short call sign, first character",
         [](AISObject& v) { v.CallSign = "AB123"; },
         Encode_Msg5,
         {71, 76},
         1},
        // A text longer than its field never spills into the next one.
        {"long name", [](AISObject& v) { v.Name = std::string(25, 'Z'); }, Encode_Msg5, L5::ShipType, 0},
        {"serial number all ones", [](AISObject& v) { v.SerialNumber = 1048575; }, Encode_Msg24B,
         LB::SerialNumber, 1048575},
        {"part A number", [](AISObject&) {}, Encode_Msg24A, Msg24ALayout::PartNumber, 0},
        {"part B number", [](AISObject&) {}, Encode_Msg24B, LB::PartNumber, 1},
        // Part A sends Name24A, not Name.
        {"part A name",
         [](AISObject& v) {
             // Both names are set, to different letters, so that a mix-up shows: the first
             // character reads 1 for "A" and would read 2 for "B".
             v.Name = "B";
             v.Name24A = "A";
         },
         Encode_Msg24A,
         {41, 46},
         1},
    };
    for (const Case& c : cases) {
        AISObject v;
        c.setUp(v);
        EXPECT_EQ(FieldValue(PayloadBits(c.encode(v).Payload), c.field), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace kw
