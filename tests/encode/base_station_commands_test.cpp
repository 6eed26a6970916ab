/*
 * Tests the encoders of messages 16, 17, 20, 22 and 23 against real sentences, expected lengths
 * and bit fields. Message 17 differs from the others: besides the record it takes the global
 * module and a Msg17Record, into which it writes the number of words, the sequence number and the
 * Z count. These stay there from one call to the next, so the order of calls matters in the
 * message 17 tests. The last test also reads built sentences back through gpsdecode, then goes
 * through all steps of a correction with the encoder alone.
 */
#include "encode/base_station_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/global_module.h"
#include "core/vb.h"
#include "encode/ais_message.h"
#include "encode_test_util.h"
#include "message_test_util.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"

namespace kw {
namespace {

using test::FieldValue;
using test::PayloadBits;

class BaseStationCommands : public ::testing::Test {
  protected:
    BaseStationCommands() { g.host = &host; }
    Global_Module g;
    test::RecordingHost host;
};

TEST_F(BaseStationCommands, RebuildRealSentencesCharacterForCharacter) {
    // The record holds area corners in degrees, while the message carries tenths of a minute, 600
    // to a degree. Starting from the code in the message, -44100 stands for -73.5 degrees.
    const auto tenths = [](long code) { return test::DegreesOfCode(code, 10); };
    const std::vector<test::RebuildCase> cases = {
        {"type16", 16,
         [](AISObject& v) {
             // DestMMSI2 is left unset, which gives the form for one station.
             v.MMSI = 2053501;
             v.DestMMSI1 = 224251000;
             v.Msg16OffsetA = 200;
         }},
        {"type22", 22,
         [&](AISObject& v) {
             v.MMSI = 3160048;
             v.Msg22ChannelA = 2087;
             v.Msg22ChannelB = 2088;
             v.AreaLon1 = tenths(-44100);
             v.AreaLat1 = tenths(27330);
             v.AreaLon2 = tenths(-48100);
             v.AreaLat2 = tenths(25400);
             v.Msg22ZoneSize = 4;
         }},
        {"type23", 23,
         [&](AISObject& v) {
             v.MMSI = 2268120;
             v.AreaLon1 = tenths(1578);
             v.AreaLat1 = tenths(30642);
             v.AreaLon2 = tenths(1096);
             v.AreaLat2 = tenths(30408);
             v.Msg23StationType = 6;
             v.Msg23ReportInterval = 9;
         }},
    };
    test::ExpectRealSentencesRebuilt(g, cases);
}

TEST_F(BaseStationCommands, LengthsAndFields) {
    AISObject v;
    v.DestMMSI1 = 211000001;
    struct Case {
        const char* what;
        std::function<void(AISObject&)> setUp;
        std::function<AISPayload(const AISObject&)> encode;
        std::size_t chars;
        Integer fill;
        BitField field;
        std::int64_t expected;
    };
    // 10.5 degrees is 10.5 x 600 = 6300. The fields are read as unsigned in this test, so a
    // western -9.5 degrees, or -5700, appears as 262144 - 5700 = 256444 in its 18 bits.
    const Case cases[] = {
        {"16, one station", [](AISObject&) {}, Encode_Msg16, 16, 0, {41, 70}, 211000001},
        {"16, two stations",
         [](AISObject& v) {
             // A second destination lengthens the message from 96 to 144 bits, and its increment
             // is the last ten of them.
             v.DestMMSI2 = 366000002;
             v.Msg16IncrementB = 1000;
         },
         Encode_Msg16,
         24,
         0,
         {135, 144},
         1000},
        // Four reservations always; those left at zero go as zeros.
        {"20, reservation 1",
         [](AISObject& v) {
             // A reservation has 30 bits: offset 12, slots 4, timeout 3 and increment 11, hence
             // the shifts by 18, 14 and 11 when they are read as one number. Four of them behind
             // the first 40 bits make 160, which is 27 characters with 2 fill bits.
             v.Msg20Offset[1] = 2182;
             v.Msg20Slots[1] = 5;
             v.Msg20Timeout[1] = 7;
             v.Msg20Increment[1] = 225;
         },
         Encode_Msg20,
         27,
         2,
         {41, 70},
         (2182LL << 18) | (5 << 14) | (7 << 11) | 225},
        {"20, reservations 2-4 zero",
         [](AISObject& v) { v.Msg20Offset[1] = 2182; },
         Encode_Msg20,
         27,
         2,
         {71, 160},
         0},
        {"20, reservation 4",
         [](AISObject& v) { v.Msg20Increment[4] = 1296; },
         Encode_Msg20,
         27,
         2,
         {150, 160},
         1296},
        // Corners in 1/10 minute, two's complement.
        {"22, longitude 1", [](AISObject& v) { v.AreaLon1 = 10.5; }, Encode_Msg22, 28, 0, {70, 87}, 6300},
        {"22, latitude 1", [](AISObject& v) { v.AreaLat1 = 55.5; }, Encode_Msg22, 28, 0, {88, 104}, 33300},
        {"22, longitude 2", [](AISObject& v) { v.AreaLon2 = 9.5; }, Encode_Msg22, 28, 0, {105, 122}, 5700},
        {"22, latitude 2", [](AISObject& v) { v.AreaLat2 = 54.5; }, Encode_Msg22, 28, 0, {123, 139}, 32700},
        {"22, western longitude",
         [](AISObject& v) { v.AreaLon1 = -9.5; },
         Encode_Msg22,
         28,
         0,
         {70, 87},
         (1 << 18) - 5700},
        {"22, flags and zone",
         [](AISObject& v) {
             // Six bits read as one number: 1 for addressed, a 0 that this case leaves unset, 1
             // for Msg22BandwidthB, then 100 for zone size 4.
             v.Msg22Addressed = 1;
             v.Msg22BandwidthB = 1;
             v.Msg22ZoneSize = 4;
         },
         Encode_Msg22,
         28,
         0,
         {140, 145},
         0b101100},
        {"23, western longitude 2",
         [](AISObject& v) { v.AreaLon2 = -9.5; },
         Encode_Msg23,
         27,
         2,
         {76, 93},
         (1 << 18) - 5700},
        {"23, station and ship type",
         [](AISObject& v) {
             // Four bits of station type and eight of ship type: 6 x 256 + 37 = 1573.
             v.Msg23StationType = 6;
             v.ShipType = 37;
         },
         Encode_Msg23,
         27,
         2,
         {111, 122},
         (6 << 8) | 37},
        {"23, Tx/Rx, interval, quiet time",
         [](AISObject& v) {
             // Fields of two, four and four bits: 2 x 256 + 9 x 16 + 15 = 671. The three values
             // differ, so a changed order shows.
             v.TxRxMode = 2;
             v.Msg23ReportInterval = 9;
             v.Msg23QuietTime = 15;
         },
         Encode_Msg23,
         27,
         2,
         {145, 154},
         (2 << 8) | (9 << 4) | 15},
    };
    for (const Case& c : cases) {
        // Works on a copy, so the shared DestMMSI1 is there for every case and what one case sets
        // does not reach the next.
        AISObject r = v;
        c.setUp(r);
        const AISPayload p = c.encode(r);
        EXPECT_EQ(p.Payload.size(), c.chars) << c.what;
        EXPECT_EQ(p.FillBits, c.fill) << c.what;
        EXPECT_EQ(FieldValue(PayloadBits(p.Payload), c.field), c.expected) << c.what;
    }
}

// A satellite's correction takes 40 bits and a word has 24, so types 1, 9, 31 and 34 need 5/3
// words per satellite, rounded up: 17 satellites give 28.33 and so 29. Types 3 and 32 take 4 words
// whatever the number of satellites. The payload is 20 characters plus 4 for each word: 20 + 4 x
// 29 = 136.
TEST_F(BaseStationCommands, DGNSSNumberOfWords) {
    struct Case {
        Integer msgType;
        Integer satellites;
        Integer words;
        std::size_t chars;
    };
    const Case cases[] = {
        {1, 1, 2, 28},     {1, 2, 4, 36},  {1, 3, 5, 40},  {1, 4, 7, 48},
        {31, 17, 29, 136},  // fills the whole message
        {9, 0, 0, 20},     {34, 5, 9, 56}, {3, 17, 4, 36}, {32, 0, 4, 36},
    };
    for (const Case& c : cases) {
        // A reference into g, so the number of words written by one case is still there after the
        // loop.
        Msg17Record& d = g.Msg17Data;
        d.MsgType = c.msgType;
        d.NoOfSat = c.satellites;
        AISObject v;
        const AISPayload p = Encode_Msg17(g, v, d);
        EXPECT_EQ(d.NoOfWords, c.words) << c.msgType << "/" << c.satellites;
        EXPECT_EQ(p.Payload.size(), c.chars) << c.msgType << "/" << c.satellites;
        EXPECT_EQ(p.FillBits, 0);
        EXPECT_EQ(FieldValue(PayloadBits(p.Payload), Msg17Layout::NoOfWords), c.words);
    }
    // Another type writes no data and keeps the number of words.
    g.Msg17Data.MsgType = 5;
    // The 4 words come from the last row of the table, so a new last row would change what is
    // expected here: 20 + 4 x 4 = 36 characters.
    AISObject v;
    EXPECT_EQ(Encode_Msg17(g, v, g.Msg17Data).Payload.size(), 36u);
    EXPECT_EQ(g.Msg17Data.NoOfWords, 4);
}

TEST_F(BaseStationCommands, DGNSSZCountAndSequence) {
    AISObject v;
    Msg17Record& d = g.Msg17Data;
    d.MsgType = 1;
    // Minute and second of the computer clock as they are, whatever the UTC offset.
    g.UTCOffset = -30;
    // 59 minutes and 59 seconds are 3599 s into the hour; the 14 does not enter the count.
    host.SetClock(DateSerial(2026, 1, 1) + TimeSerial(14, 59, 59));
    std::string sequence;
    // The sequence number is stepped before it is written, so the first message carries 1, and its
    // three bits make it wrap from 7 to 0.
    for (int i = 0; i < 10; ++i) {
        const std::string bits = PayloadBits(Encode_Msg17(g, v, d).Payload);
        EXPECT_EQ(FieldValue(bits, {97, 109}), 5998);  // 3599 / 0.6 = 5998.33
        sequence += std::to_string(FieldValue(bits, {110, 112}));
        EXPECT_EQ(d.SeqNo, sequence.back() - '0');
    }
    EXPECT_EQ(sequence, "1234567012");
    // The record keeps the fraction, though the message carries a whole number.
    EXPECT_FLOAT_EQ(d.ZCount, 5998.3333f);
    // A full hour starts the count again at 0.
    host.SetClock(DateSerial(2026, 1, 1) + TimeSerial(15, 0, 0));
    Encode_Msg17(g, v, d);
    EXPECT_EQ(d.ZCount, 0);
}

TEST_F(BaseStationCommands, DGNSSCorrectionsAndStationAsNumbers) {
    AISObject v;
    Msg17Record& d = g.Msg17Data;
    test::SetTwoSatelliteCorrections(v, d);
    std::string bits = PayloadBits(Encode_Msg17(g, v, d).Payload);
    // isSigned asks for a two's complement reading, needed where a position or a correction can be
    // negative. The second satellite repeats the layout of the first 40 bits further on, from 161.
    const struct {
        BitField field;
        std::int64_t value;
        bool isSigned;
    } fields[] = {
        {{1, 6}, 17, false},      {{9, 38}, 2734450, false}, {{41, 58}, 17460, true},
        {{59, 75}, -36030, true}, {{81, 86}, 1, false},      {{87, 96}, 1023, false},
        {{118, 120}, 5, false},   {{121, 121}, 0, false},    {{122, 123}, 3, false},
        {{124, 128}, 1, false},   {{129, 144}, -75, true},   {{145, 152}, -62, true},
        {{153, 160}, 200, false}, {{161, 161}, 1, false},    {{164, 168}, 2, false},
        {{169, 184}, 32, true},   {{185, 192}, 7, true},     {{193, 200}, 7, false},
    };
    for (const auto& f : fields)
        EXPECT_EQ(FieldValue(bits, f.field, f.isSigned), f.value) << f.field.First << "-" << f.field.Last;

    // Values that happen to equal -9999 (or -9999 x 10) after scaling are sent as
    // the numbers they are, not as all ones.
    d.MsgType = 3;
    // The coordinates are given in metres and sent in centimetres, as three 32-bit numbers in bits
    // 121 to 216. These 96 bits are the four words of type 3.
    d.X = -99.99;  // -9999 cm
    d.Y = -999.9;  // -99990 cm
    d.Z = 6378137.0;
    bits = PayloadBits(Encode_Msg17(g, v, d).Payload);
    EXPECT_EQ(FieldValue(bits, {121, 152}, true), -9999);
    EXPECT_EQ(FieldValue(bits, {153, 184}, true), -99990);
    EXPECT_EQ(FieldValue(bits, {185, 216}, true), 637813700);
    d.MsgType = 1;
    d.NoOfSat = 1;
    d.PRC[1] = -199.98f;  // -9999 steps of 0.02 m
    d.RRC[1] = 0;
    bits = PayloadBits(Encode_Msg17(g, v, d).Payload);
    EXPECT_EQ(FieldValue(bits, {129, 144}, true), -9999);
}

// A correction typed as a whole number of steps goes out as that number,
// read back by gpsdecode from the message's data words (its "data": the bits
// from 81 on in hexadecimal; satellite 1's PRC is data bits 49-64, its RRC
// 65-72). The single-precision value of a typed 0.10 m lies below 0.1, and
// divided by 0.02 in double it gave 4.9999999 and so 4 steps.
TEST_F(BaseStationCommands, DGNSSCorrectionsKeepEveryExactStep) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    AISObject v;
    Msg17Record& d = g.Msg17Data;
    test::SetTwoSatelliteCorrections(v, d);
    // Leaves satellite 1 alone in the message, so its correction is all the data that varies
    // below.
    d.NoOfSat = 1;
    // Worked through: -655.30 / 0.02 = -32765, close to the lower end of 16 bits, and -0.254 /
    // 0.002 = -127, close to that of 8 bits. Scale factor 1 makes the steps 16 times as coarse, so
    // 0.96 m is 3 steps and not 48.
    const struct {
        Single prc;
        Single rrc;
        Integer scale;
        int prcCode;
        int rrcCode;
    } known[] = {
        {0.02f, 0.010f, 0, 1, 5},
        {-655.30f, -0.254f, 0, -32765, -127},
        {0.10f, 0.002f, 0, 5, 1},
        {0.96f, 0.096f, 1, 3, 3},  // steps of 0.32 m and 0.032 m/s
    };
    for (const auto& c : known) {
        d.PRC[1] = c.prc;
        d.RRC[1] = c.rrc;
        d.ScaleFactor[1] = c.scale;
        AISMessageArray msg;
        Integer n = 0;
        // No Msg17Record is passed here: the corrections set through d reach the encoder because d
        // refers to g.Msg17Data.
        Build_AISMessage(g, "AI", "A", v, 17, 0, {}, 0, msg, n, false);
        ASSERT_EQ(n, 1);
        const auto decoded = test::GpsDecode({msg[1]});
        ASSERT_EQ(decoded.size(), 1u);
        const std::string data = decoded[0].at("data");  // "bits:hex"
        const std::string hex = data.substr(data.find(':') + 1);
        // A hexadecimal digit is 4 bits, so data bits 49-64 start at digit 12, counted from 0, and
        // bits 65-72 at digit 16. A value with its top bit set is negative: 0x8003 is 32771, and
        // less 65536 that gives -32765.
        const auto word = [&](std::size_t firstDigit, std::size_t digits, int bits) {
            const long raw = std::stol(hex.substr(firstDigit, digits), nullptr, 16);
            return raw >= (1L << (bits - 1)) ? raw - (1L << bits) : raw;
        };
        EXPECT_EQ(word(12, 4, 16), c.prcCode) << c.prc;
        EXPECT_EQ(word(16, 2, 8), c.rrcCode) << c.rrc;
    }

    // Every exact value of both fields at the fine scale, as the dialog
    // stores a typed number: the single nearest to it.
    d.ScaleFactor[1] = 0;
    // Failures are counted, so a broken conversion gives one message instead of up to 65535.
    int wrong = 0;
    for (int k = -32767; k <= 32767; ++k) {
        d.PRC[1] = static_cast<Single>(k / 50.0);
        // The remainder keeps the sign of k, so the rate runs from -127 to 127 steps of 0.002 and
        // fits its 8 bits for every k.
        d.RRC[1] = static_cast<Single>((k % 128) / 500.0);
        const std::string bits = PayloadBits(Encode_Msg17(g, v, d).Payload);
        if (FieldValue(bits, {129, 144}, true) != k || FieldValue(bits, {145, 152}, true) != k % 128) ++wrong;
    }
    EXPECT_EQ(wrong, 0);

    // The station's position in centimetres, the same way.
    d.MsgType = 3;
    // The plain products fall just short of the whole number, so cutting them off would send 28,
    // -56 and 65530.
    d.X = 0.29;    // 28.999999999999996 as a plain product
    d.Y = -0.57;   // -56.99999999999999
    d.Z = 655.31;  // 65530.99999999999
    const std::string bits = PayloadBits(Encode_Msg17(g, v, d).Payload);
    EXPECT_EQ(FieldValue(bits, {121, 152}, true), 29);
    EXPECT_EQ(FieldValue(bits, {153, 184}, true), -57);
    EXPECT_EQ(FieldValue(bits, {185, 216}, true), 65531);
}

}  // namespace
}  // namespace kw
