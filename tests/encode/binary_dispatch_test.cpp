/*
 * Exercises the encoding of binary contents, picked by a record's FI, into addressed message 6 and
 * broadcast message 8, which the encoder entry knows as codes 66 and 88. Header fields, lengths
 * and the catalogue of FI rows are compared with fixed numbers, then finished sentences go to
 * gpsdecode and libais so that independent decoders confirm the bits. The fixture's record is the
 * common starting point: tests change it in place, or copy it where cases must not affect each
 * other. A content that a message does not carry has to give no sentence at all.
 */
#include "encode/binary_dispatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/global_module.h"
#include "encode_test_util.h"
#include "message_test_util.h"
#include "support/gpsdecode.h"
#include "support/libais.h"
#include "support/recording_host.h"

namespace kw {
namespace {

using test::FieldValue;
using test::PayloadBits;

// Passed along for code 88 too, although the header of message 8 has no room for a destination.
constexpr Long kDest = 366000001;

class BinaryDispatch : public ::testing::Test {
  protected:
    BinaryDispatch() {
        g.host = &host;
        v.MMSI = 244123456;
        v.DAC = 1;
    }
    // Encodes v as it stands, so FI and contents must be set before the call. An empty result
    // means that no message was built.
    std::vector<std::string> Build(Integer code) { return test::BuildSentences(g, v, code, "A", kDest); }

    Global_Module g;
    test::RecordingHost host;
    AISObject v;
};

TEST_F(BinaryDispatch, HeadersAndInlineContents) {
    // Message 6, FI 16: 136 bits, already whole bytes: 23 characters, fill bits 2.
    v.FI = 16;
    v.PersonsOnBoard = 25;
    // The field has two bits, and a value too large for it saturates to all ones instead of
    // wrapping round to 1.
    v.SeqMsgId = 5;  // goes out as 3
    v.RepeatIndicator = 1;
    AISPayload p = Encode_Msg6FI(g, v, kDest);
    EXPECT_EQ(p.Payload.size(), 23u);
    EXPECT_EQ(p.FillBits, 2);
    std::string bits = PayloadBits(p.Payload);
    EXPECT_EQ(FieldValue(bits, {1, 6}), 6);
    EXPECT_EQ(FieldValue(bits, {7, 8}), 1);
    EXPECT_EQ(FieldValue(bits, {9, 38}), 244123456);
    EXPECT_EQ(FieldValue(bits, {39, 40}), 3);
    EXPECT_EQ(FieldValue(bits, {41, 70}), kDest);
    EXPECT_EQ(FieldValue(bits, {71, 72}), 0);
    EXPECT_EQ(FieldValue(bits, {73, 82}), 1);
    EXPECT_EQ(FieldValue(bits, {83, 88}), 16);
    EXPECT_EQ(FieldValue(bits, {89, 101}), 25);
    // substr counts from zero, so 101 is bit 102, the first one after the persons on board.
    EXPECT_EQ(bits.substr(101), std::string(37, '0')) << "35 spare bits and 2 fill bits";

    // Message 8, FI 15: 72 bits, 12 characters, no fill bits; the air draught
    // in tenths, halves to the even neighbour.
    struct AirDraught {
        Single metres;
        int code;
    };
    // 12.25 and 12.75 are exact in binary, so the products 122.5 and 127.5 are true ties and show
    // the rounding to even: down to 122, up to 128.
    for (const AirDraught& c : {AirDraught{12.25f, 122}, AirDraught{12.75f, 128}, AirDraught{0, 0}}) {
        v.FI = 15;
        v.AirDraught = c.metres;
        p = Encode_Msg8FI(g, v);
        EXPECT_EQ(p.Payload.size(), 12u);
        EXPECT_EQ(p.FillBits, 0);
        bits = PayloadBits(p.Payload);
        EXPECT_EQ(FieldValue(bits, {1, 6}), 8);
        EXPECT_EQ(FieldValue(bits, {9, 38}), 244123456);
        EXPECT_EQ(FieldValue(bits, {39, 40}), 0);
        // Without a destination the DAC follows directly after the two spare bits, at bit 41 where
        // message 6 has it at 73.
        EXPECT_EQ(FieldValue(bits, {41, 50}), 1);
        EXPECT_EQ(FieldValue(bits, {51, 56}), 15);
        EXPECT_EQ(FieldValue(bits, {57, 67}), c.code) << c.metres;
        EXPECT_EQ(FieldValue(bits, {68, 72}), 0);
    }
}

// Characters and fill bits of the Part's examples. Where the writer of a
// content is not there yet the message is not sent at all; the row's length
// is then checked through the same padding and armouring as a built message.
TEST_F(BinaryDispatch, LengthsByFI) {
    struct Case {
        const char* what;
        Integer fi, code;
        // Null where the default record already gives the wanted length.
        std::function<void(Global_Module&, AISObject&)> setUp;
        std::size_t chars;
        int fill;
    };
    const std::string text161(161, 'A');
    // Two roundings lie behind each row, first to whole bytes and then to whole characters: 361
    // bits become 368, 62 characters hold 372, and the difference of 4 is the fill count.
    const Case cases[] = {
        {"FI 31 in message 8: 360 bits", 31, 88, nullptr, 60, 0},
        {"FI 32 in message 6: 361 bits padded to 368", 32, 66, nullptr, 62, 4},
        {"FI 22, no additional sub-area: 198 bits padded to 200", 22, 88, nullptr, 34, 4},
        {"FI 23, no additional sub-area: 230 bits padded to 232", 23, 66, nullptr, 39, 2},
        {"FI 29, empty text: 66 bits padded to 72", 29, 88, nullptr, 12, 0},
        {"FI 29, 161 characters: 1032 bits", 29, 88,
         [&](Global_Module&, AISObject& o) { o.TextDescription = text161; }, 172, 0},
        {"FI 26, one report: 168 bits", 26, 88,
         [](Global_Module&, AISObject& o) { o.Sensor.ReportSelected[2] = true; }, 28, 0},
        // The length follows the selection, whatever count a record holds.
        {"FI 26, one report selected, 5 counted: 168 bits", 26, 88,
         [](Global_Module&, AISObject& o) {
             o.Sensor.ReportSelected[9] = true;
             o.Sensor.ReportCount = 5;
         },
         28, 0},
        {"FI 11 in message 6: 378 bits padded to 384", 11, 66, nullptr, 64, 0},
        {"FI 13 in message 8: 472 bits", 13, 88, nullptr, 79, 2},
        {"FI 25, 28 cargo rows: 576 bits", 25, 66,
         [](Global_Module&, AISObject& o) { o.DGCargo25.CargoCount = 28; }, 96, 0},
        {"FI 28, 16 waypoints: 1029 bits padded to 1032", 28, 66,
         [](Global_Module&, AISObject& o) { o.Route.WaypointCount = 16; }, 172, 0},
        {"FI 16 in message 8: 72 bits", 16, 88, nullptr, 12, 0},
        {"FI 15 in message 6: 104 bits", 15, 66, nullptr, 18, 4},
        // Counts beyond the editor's limits are kept to them, so the message
        // never outgrows its bit array.
        {"FI 23, 20 sub-areas counted as 9: 1013 bits padded to 1016", 23, 66,
         [](Global_Module& gm, AISObject&) { gm.NoOfSubAreas = 20; }, 170, 4},
        {"FI 30, 200 characters counted as 155: 1028 bits padded to 1032", 30, 66,
         [](Global_Module&, AISObject& o) { o.TextDescription = std::string(200, 'A'); }, 172, 0},
        {"FI 27, -3 waypoints counted as 0: 117 bits padded to 120", 27, 88,
         [](Global_Module&, AISObject& o) { o.Route.WaypointCount = -3; }, 20, 0},
    };
    for (const Case& c : cases) {
        // New globals and a copied record for each row, so that a count such as the 20 sub-areas
        // does not reach the rows after it.
        Global_Module gm;
        gm.host = &host;
        AISObject o = v;
        o.FI = c.fi;
        // An empty std::function tests as false; calling it would throw.
        if (c.setUp) c.setUp(gm, o);
        const BinaryFIEntry* entry = Find_BinaryFI(c.fi);
        // Stops the test here, since the row is dereferenced below.
        ASSERT_NE(entry, nullptr) << c.what;
        const AISPayload p = c.code == 66 ? Encode_Msg6FI(gm, o, kDest) : Encode_Msg8FI(gm, o);
        if (entry->Write == nullptr) {
            EXPECT_TRUE(p.Payload.empty()) << c.what << ": no writer, no message";
            // Each row has separate lengths for the two messages, because their headers differ in
            // size.
            const int n = BinaryFI_Length(gm, o, c.code == 66 ? entry->Msg6 : entry->Msg8);
            // Only the length matters here, so an array with no contents is enough. For n = 1013
            // the padding is 3, and the 1016 bits take 170 characters with 4 fill bits.
            const AISPayload length = Armour_Bits(BitArray(MsgFINoOfBits), n + Calc_BytePadding(n));
            EXPECT_EQ(length.Payload.size(), c.chars) << c.what;
            EXPECT_EQ(length.FillBits, c.fill) << c.what;
        } else {
            EXPECT_EQ(p.Payload.size(), c.chars) << c.what;
            EXPECT_EQ(p.FillBits, c.fill) << c.what;
        }
    }
}

TEST_F(BinaryDispatch, ContentsAMessageDoesNotCarryGiveNoSentence) {
    // FI 5 and 17 are tried with both codes because neither message carries them, while FI 31
    // fails only with 66. -1 and 99 lie outside the 0 to 63 that the six-bit field can hold.
    struct Case {
        Integer fi, code;
    };
    // Not in the catalogue, in no message, or only in the other message.
    const Case cases[] = {{0, 66},  {1, 88},  {5, 66},  {5, 88}, {10, 66}, {17, 66}, {17, 88},
                          {40, 88}, {18, 88}, {31, 66}, {2, 88}, {63, 66}, {-1, 88}, {99, 66}};
    for (const Case& c : cases) {
        v.FI = c.fi;
        EXPECT_TRUE(Build(c.code).empty()) << "FI " << c.fi << " code " << c.code;
    }
    // What is carried goes out in one sentence, through the encoder entry.
    v.FI = 16;
    v.PersonsOnBoard = 25;
    const std::vector<std::string> s = Build(88);
    ASSERT_EQ(s.size(), 1u);
    // The last of these 15 characters is the message ID: it fills the first six bits of the
    // payload, and 8 is armoured as the digit 8.
    EXPECT_EQ(s[0].substr(0, 15), "!AIVDM,1,1,,A,8");
}

TEST_F(BinaryDispatch, MessageChoiceOfTheEditor) {
    const std::set<Integer> broadcast = {19, 21, 22, 24, 26, 27, 29, 31};
    // Every FI gets an answer, with 66 as the fallback. That answer does not promise a message: 5
    // and 17 give 66 too, though it does not carry them.
    for (Integer fi = 0; fi <= 63; ++fi)
        EXPECT_EQ(BinaryFI_MsgType(fi), broadcast.count(fi) ? 88 : 66) << "FI " << fi;
    EXPECT_EQ(BinaryFI_MsgType(-1), 66);
}

TEST_F(BinaryDispatch, CatalogueRows) {
    // Starts below the lowest FI, so that a row for FI 0 would pass the ascending check.
    Integer last = -1;
    for (const BinaryFIEntry& e : BinaryFICatalogue()) {
        EXPECT_GT(e.FI, last) << "ascending, one row per FI";
        last = e.FI;
        EXPECT_NE(std::string(e.Title), "") << e.FI;
        // Compared by address: the lookup has to return the catalogue's own row and not a copy of
        // it.
        EXPECT_EQ(Find_BinaryFI(e.FI), &e);
        // Only the two contents sent elsewhere are in no message.
        EXPECT_EQ(!e.Msg6.Carried() && !e.Msg8.Carried(), e.FI == 5 || e.FI == 17) << e.FI;
        // At the largest count a content stays within the bit array.
        for (const FILength* l : {&e.Msg6, &e.Msg8}) {
            // For FI 23 in message 6 this is 230 + 87 * 9 = 1013 bits. The padding must be counted
            // in, because it is written out with the contents.
            const int longest = l->Base + l->PerItem * l->MaxCount;
            EXPECT_LE(longest + Calc_BytePadding(longest), MsgFINoOfBits) << e.FI;
            // Holds in both directions: a row that counts nothing has no size per item, and a row
            // that counts has one, or its length would not follow the count.
            EXPECT_EQ(l->Count == FICount::None, l->PerItem == 0) << e.FI;
        }
    }
    EXPECT_EQ(Find_BinaryFI(21)->Title, std::string("Weather observation report from ship"));
    EXPECT_EQ(Find_BinaryFI(6), nullptr);
}

TEST_F(BinaryDispatch, DecodedByGpsdecode) {
    // A missing decoder fails the test rather than skipping it.
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    v.SeqMsgId = 2;
    v.FI = 16;
    v.PersonsOnBoard = 25;
    std::vector<std::string> s = Build(66);
    v.FI = 15;
    v.AirDraught = 12.25f;
    const std::vector<std::string> s8 = Build(88);
    // Both sentences go through one gpsdecode run, and the results are read in the order sent:
    // message 6 first, then message 8.
    s.insert(s.end(), s8.begin(), s8.end());
    const auto decoded = test::GpsDecode(s);
    ASSERT_EQ(decoded.size(), 2u);
    const test::GpsdObject expected6 = {
        {"type", "6"},           {"mmsi", "244123456"}, {"seqno", "2"}, {"dest_mmsi", "366000001"},
        {"retransmit", "false"}, {"dac", "1"},          {"fid", "16"}};
    // Only the listed keys are compared, so further fields in the decoder's output do no harm.
    for (const auto& [key, value] : expected6) EXPECT_EQ(decoded[0].at(key), value) << key;
    const test::GpsdObject expected8 = {
        {"type", "8"}, {"mmsi", "244123456"}, {"dac", "1"}, {"fid", "15"}, {"airdraught", "122"}};
    for (const auto& [key, value] : expected8) EXPECT_EQ(decoded[1].at(key), value) << key;
}

// Typed values whose scaled product falls a hair short of its step in single
// precision, and so used to go out one step low: read back by gpsdecode
// (raw codes) and libais (values; this libais reads the FI 24 air draught and
// the FI 26 air gap in tenths, so 0.53 m reads 5.3).
TEST_F(BinaryDispatch, ScaledFieldsKeepTheirLastStep) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    ASSERT_TRUE(test::LibaisAvailable()) << "libais (python3-ais) is not installed";
    // Tells where the value is found: as a raw code from gpsdecode, as a top-level value from
    // libais, or inside the single entry of libais's report list.
    enum Reader { Gpsd, Libais, LibaisReport };
    struct Case {
        const char* what;
        Integer fi;
        std::function<void(AISObject&)> set;
        Reader reader;
        const char* key;
        double expected;  // the raw code (gpsdecode) or the value (libais)
    };
    // Makes a setter that selects one sensor report type and fills one of its fields through a
    // member pointer. The inner lambda captures by value because it outlives these parameters.
    auto sensor = [](int type, Single SensorReportData::*field, Single value) {
        return [=](AISObject& o) {
            SetSensorReportSelected(o.Sensor, type, true);
            o.Sensor.*field = value;
        };
    };
    using S = SensorReportData;
    // The raw codes follow from offset and step: water level -0.10 m in FI 31 is (-0.10 + 10) *
    // 100 = 990, and air temperature -59.9 in FI 11 is (-59.9 + 60) * 10 = 1. Dropping the
    // fraction of 989.99994 would give 989.
    const Case cases[] = {
        {"FI 31 water level -0.10 m: 989.99994", 31, [](AISObject& o) { o.Met.WaterLevel = -0.1f; }, Gpsd,
         "waterlevel", 990},
        {"FI 31 water level 0.23 m", 31, [](AISObject& o) { o.Met.WaterLevel = 0.23f; }, Gpsd, "waterlevel",
         1023},
        {"FI 31 water level 6.05 m", 31, [](AISObject& o) { o.Met.WaterLevel = 6.05f; }, Gpsd, "waterlevel",
         1605},
        {"FI 11 air temperature -59.9: 0.99998", 11, [](AISObject& o) { o.Met.AirTemperature = -59.9f; },
         Gpsd, "airtemp", 1},
        {"FI 11 dew point -19.7", 11, [](AISObject& o) { o.Met.DewPoint = -19.7f; }, Gpsd, "dewpoint", 3},
        {"FI 11 water level -9.8 m", 11, [](AISObject& o) { o.Met.WaterLevel = -9.8f; }, Gpsd, "waterlevel",
         2},
        {"FI 11 water temperature -9.3", 11, [](AISObject& o) { o.Met.WaterTemperature = -9.3f; }, Gpsd,
         "watertemp", 7},
        {"FI 24 air draught 0.53 m: 52.999996", 24, [](AISObject& o) { o.ExtShip.AirDraught = 0.53f; },
         Libais, "air_draught", 5.3},
        {"FI 26 water level 1.05 m", 26, sensor(SensorReportType::WaterLevel, &S::WaterLevel, 1.05f),
         LibaisReport, "level", 1.05},
        {"FI 26 conductivity 2.09", 26, sensor(SensorReportType::Salinity, &S::Conductivity, 2.09f),
         LibaisReport, "conductivity", 2.09},
        {"FI 26 air draught 0.59 m", 26, sensor(SensorReportType::AirGap, &S::AirDraught, 0.59f),
         LibaisReport, "draught", 0.59},
        {"FI 26 air gap 1.17 m", 26, sensor(SensorReportType::AirGap, &S::AirGap, 1.17f), LibaisReport, "gap",
         11.7},
    };
    // Build reads the fixture's own v, so the untouched record is put back before each row;
    // otherwise values and report selections would pile up.
    const AISObject sender = v;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        v = sender;
        v.FI = c.fi;
        c.set(v);
        const std::vector<std::string> s = Build(88);
        if (c.reader == Gpsd) {
            const auto decoded = test::GpsDecode(s);
            ASSERT_EQ(decoded.size(), 1u);
            // The cast gives the text "990"; std::to_string of a double would give "990.000000".
            EXPECT_EQ(decoded[0].at(c.key), std::to_string(static_cast<long>(c.expected)));
            continue;
        }
        const auto decoded = test::LibaisDecode(s);
        ASSERT_EQ(decoded.size(), 1u);
        test::GpsdObject fields = decoded[0];
        if (c.reader == LibaisReport) {
            const auto reports = test::ParseJsonObjects(decoded[0].at("reports"));
            // Exactly one report was selected, so exactly one must come back. The check also
            // guards the front() below.
            ASSERT_TRUE(reports.has_value() && reports->size() == 1u) << decoded[0].at("reports");
            fields = reports->front();
        }
        // Makes a missing key an ordinary test failure instead of an exception from at().
        ASSERT_EQ(fields.count(c.key), 1u);
        // The tolerance covers the decimal text but is far below one step: 2.08 in place of 2.09
        // still fails.
        EXPECT_NEAR(std::stod(fields.at(c.key)), c.expected, 1e-4);
    }
}

}  // namespace
}  // namespace kw
