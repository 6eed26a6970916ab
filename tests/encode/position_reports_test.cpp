/*
 * Checks AIS position reports bit by bit. A record and the global module go into Build_AISMessage,
 * the payload is cut out of the resulting sentence and unpacked into a string of bits, and single
 * fields are read from it by their layout positions. Other tests compare whole sentences with a
 * fixture file or call the scaling functions directly. The encoder reads the clock through the
 * host and writes the second and the sub-message it used back into the record, so a record used
 * twice carries values over from the first message.
 */
#include "encode/position_reports.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/global_module.h"
#include "encode/ais_message.h"
#include "encode_test_util.h"
#include "support/recording_host.h"

namespace kw {
namespace {

using test::FieldValue;
using test::PayloadBits;

// Local clock time of the test day as a date value.
VBDate ClockAt(int h, int m, double s) { return 46370.0 + (h * 3600 + m * 60 + s) / 86400.0; }

// Degrees whose 1/10000-minute code truncates to exactly `code`.
double DegreesOf(long code) { return (static_cast<double>(code) + (code < 0 ? -0.5 : 0.5)) / 600000.0; }

// Holds one global module and a host whose clock the tests move with SetClock before they encode.
class PositionReports : public ::testing::Test {
  protected:
    PositionReports() { g.host = &host; }

    // Encodes one message and returns the bits of its payload.
    std::string EncodeBits(AISObject& v, Integer code) {
        // The record comes in by non-const reference because encoding changes it, and several
        // tests inspect those changes afterwards.
        AISMessageArray msg;
        Integer n = 0;
        Build_AISMessage(g, "AI", "A", v, code, 0, {}, 0, msg, n, false);
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a string.
        EXPECT_EQ(n, 1);
        const std::string& s = msg[1];
        // "!AIVDM,1,1,,A," payload "," fill "*" checksum
        const std::size_t start = 14, end = s.find(',', start);
        // The fixed start of 14 holds for a single sentence with an empty sequence number and a
        // one-letter channel. It fits VDM and VDO alike, as both headers have the same length.
        return PayloadBits(s.substr(start, end - start));
    }

    Global_Module g;
    test::RecordingHost host;
};

// One recorded sentence, described by the record, channel and clock second that must reproduce it.
struct KnownReport {
    // Also the key under which the fixture file holds the expected sentence.
    const char* label;
    Integer code;
    const char* channel;
    double clockSecond;  // seconds past 12:34 of the local clock
    std::function<void(AISObject&, Global_Module&)> setUp;
};

TEST_F(PositionReports, RebuildRealSentencesCharacterForCharacter) {
    const auto fixture = test::LoadLabelledSentences("position_reports.aivdm");
    const KnownReport cases[] = {
        {"type1-a", 1, "A", 33.31,
         [](AISObject& v, Global_Module&) {
             v.MMSI = 371798000;
             // The negative turning-fast value gives code -127, turning to the other side from the
             // +127 of the type2 case.
             v.ROT = -AISObject::ROTTurningFast;
             v.SOG = 12.3f;
             v.PosAccuracy = 1;
             // DegreesOf adds half a unit away from zero, so a small floating-point error cannot
             // push the truncated code to its neighbour.
             v.Lon = DegreesOf(-74037230);
             v.Lat = DegreesOf(29028980);
             v.COG = 224;
             v.Heading = 215;
             // The slot number follows from the clock: 33.31 s x 37.5 slots a second = 1249.125,
             // cut to 1249. A changed clockSecond therefore changes the sentence.
             v.SlotTimeout = 2;  // slot number 1249 at 33.31 s
         }},
        {"type1-b", 1, "A", 13.5,
         [](AISObject& v, Global_Module&) {
             v.MMSI = 440348000;
             v.ROT = AISObject::ROTNotAvailable;
             v.Lon = DegreesOf(-42454920);
             v.Lat = DegreesOf(25848090);
             v.COG = 93.4f;
             v.Heading = 511;
             v.SlotTimeout = 2;  // slot number 506
         }},
        {"type2", 2, "B", 41,
         [](AISObject& v, Global_Module& g) {
             v.MMSI = 356302000;
             v.ROT = AISObject::ROTTurningFast;
             v.SOG = 13.9f;
             v.Lon = DegreesOf(-42975686);
             v.Lat = DegreesOf(24235415);
             v.COG = 87.7f;
             v.Heading = 91;
             v.SlotTimeout = 3;
             g.NoOfObjects = 7;  // 6 received stations
         }},
        {"type3", 3, "A", 35,
         [](AISObject& v, Global_Module&) {
             v.MMSI = 563808000;
             v.NavStatus = 5;
             v.PosAccuracy = 1;
             v.Lon = DegreesOf(-45796520);
             v.Lat = DegreesOf(22146000);
             v.COG = 252;
             v.Heading = 352;
             v.SlotTimeout = 0;
             // Without the manual flag a slot time-out of 0 would send the slot offset 2250 and
             // the sentence would not match.
             v.CommStateManual = true;  // slot offset 0 set by hand
             v.SubMessage = 0;
         }},
        {"type9", 9, "A", 28,
         [](AISObject& v, Global_Module& g) {
             v.MMSI = 111265591;
             v.Altitude = 15;
             v.Lon = DegreesOf(7128960);
             v.Lat = DegreesOf(34667073);
             v.SlotTimeout = 3;
             // Sent as 42, since the station count is one less than the number of objects.
             g.NoOfObjects = 43;
         }},
        {"type18-a", 18, "A", 49,
         [](AISObject& v, Global_Module&) {
             v.MMSI = 338087471;
             v.SOG = 0.1f;
             v.Lon = DegreesOf(-44443279);
             v.Lat = DegreesOf(24410724);
             v.COG = 79.6f;
             v.Heading = 511;
             // With the unit flag set the communication state is a fixed pattern, so this case
             // gives no sync state or slot time-out.
             v.ClassBUnitFlag = 1;
             v.ClassBDSCFlag = 1;
             v.ClassBBandFlag = 1;
             v.ClassBMsg22Flag = 1;
             v.RAIM = 1;
             v.CommStateSelector = 1;
         }},
        {"type18-b", 18, "A", 20,
         [](AISObject& v, Global_Module&) {
             v.MMSI = 338088483;
             v.Lon = DegreesOf(-42486718);
             v.Lat = DegreesOf(25869335);
             v.COG = 171.6f;
             v.Heading = 511;
             v.ClassBUnitFlag = 1;
             v.ClassBDSCFlag = 1;
             v.ClassBBandFlag = 1;
             v.ClassBMsg22Flag = 1;
             v.RAIM = 1;
             v.CommStateSelector = 1;
         }},
        {"type18-c", 18, "B", 17,
         [](AISObject& v, Global_Module&) {
             v.MMSI = 368161000;
             v.SOG = 5.1f;
             v.PosAccuracy = 1;
             v.Lon = DegreesOf(-43340309);
             v.Lat = DegreesOf(23688555);
             v.COG = 34.9f;
             v.Heading = 511;
             v.ClassBUnitFlag = 1;
             v.ClassBDSCFlag = 1;
             v.ClassBBandFlag = 1;
             v.RAIM = 1;
             v.CommStateSelector = 1;
         }},
    };
    for (const KnownReport& c : cases) {
        // Each case gets its own module, clock and record, so a NoOfObjects set by one case does
        // not reach the station count of the next.
        Global_Module state;
        test::RecordingHost clock(nullptr, ClockAt(12, 34, c.clockSecond));
        state.host = &clock;
        state.UTCOffset = -60;
        AISObject v;
        c.setUp(v, state);
        AISMessageArray msg;
        Integer n = 0;
        Build_AISMessage(state, "AI", c.channel, v, c.code, 0, {}, 0, msg, n, false);
        ASSERT_EQ(n, 1) << c.label;
        // Checked before at() is called, so a label missing from the file is reported by name
        // instead of as an exception.
        ASSERT_EQ(fixture.count(c.label), 1u) << c.label;
        EXPECT_EQ(msg[1], fixture.at(c.label)[0]) << c.label;
    }
}

// Rounds to the nearest code and keeps the sign. A rate of 1000 would give 149.67, rounded to 150,
// which does not fit into eight signed bits and would read back as -106; it is held at 127
// instead.
TEST_F(PositionReports, RateOfTurnLaw) {
    const std::pair<Single, int> cases[] = {
        {0.0f, 0},
        {AISObject::ROTNotAvailable, 128},  // sent as the pattern of -128
        {AISObject::ROTTurningFast, 127},
        {-AISObject::ROTTurningFast, -127},
        {10.0f, 15},    // 14.967
        {708.0f, 126},  // 125.937
        {-708.0f, -126},
        {-10.0f, -15},
        {1.0f, 5},       // 4.733
        {1000.0f, 127},  // beyond the law's range: turning fast, never a wrapped code
        {-1000.0f, -127},
    };
    for (auto [rot, code] : cases) EXPECT_EQ(AIS_ROT(rot), code) << rot;

    AISObject v;
    v.ROT = AISObject::ROTNotAvailable;
    // The function returns +128 for not available. In eight bits that is the same pattern as -128,
    // so the raw bits are compared here.
    EXPECT_EQ(EncodeBits(v, 1).substr(42, 8), "10000000");
    v.ROT = -AISObject::ROTTurningFast;
    // The third argument makes FieldValue read the field as a signed number.
    EXPECT_EQ(FieldValue(EncodeBits(v, 1), Msg1to3Layout::ROT, true), -127);
}

TEST_F(PositionReports, ScalingsInSinglePrecision) {
    // As a float, 12.7 is slightly less than 12.7. Multiplied by ten in double precision it gives
    // 126.999998, which truncates to 126, while the product rounded to single precision is 127.
    const std::pair<Single, int> tenths[] = {{12.7f, 127},   {2.3f, 23}, {12.3f, 123}, {102.3f, 1023},
                                             {360.0f, 3600}, {8.7f, 87}, {0.1f, 1}};
    for (auto [value, code] : tenths) EXPECT_EQ(static_cast<int>(AIS_Tenths(value)), code) << value;

    // Not-available positions give the not-available codes.
    EXPECT_EQ(static_cast<long>(AIS_Position(181)), 108600000);
    EXPECT_EQ(static_cast<long>(AIS_Position(91)), 54600000);
    EXPECT_EQ(static_cast<long>(AIS_Position(-0.5)), -300000);
}

// The same pair, 181 and 91 degrees, goes through each listed layout. Message 27 expects 181 x 600
// = 108600, the others 181 x 600000, so a wrong scale shows up as well as a wrong field position.
TEST_F(PositionReports, NotAvailablePositionInEveryReport) {
    struct Layout {
        Integer code;
        BitField lon, lat;
    };
    for (Layout l :
         {Layout{1, Msg1to3Layout::Lon, Msg1to3Layout::Lat},
          Layout{2, Msg1to3Layout::Lon, Msg1to3Layout::Lat},
          Layout{3, Msg1to3Layout::Lon, Msg1to3Layout::Lat}, Layout{9, Msg9Layout::Lon, Msg9Layout::Lat},
          Layout{18, Msg18Layout::Lon, Msg18Layout::Lat}, Layout{19, Msg19Layout::Lon, Msg19Layout::Lat},
          Layout{27, Msg27Layout::Lon, Msg27Layout::Lat}}) {
        AISObject v;
        v.Lon = AISObject::LonNotAvailable;
        v.Lat = AISObject::LatNotAvailable;
        AISMessageArray msg;
        Integer n = 0;
        Build_AISMessage(g, "AI", "A", v, l.code, 0, {}, 0, msg, n, false);
        ASSERT_EQ(n, 1);
        // Cuts out the payload as EncodeBits does: from character 14 up to the next comma.
        const std::string bits = PayloadBits(msg[1].substr(14, msg[1].find(',', 14) - 14));
        const bool longRange = l.code == 27;
        EXPECT_EQ(FieldValue(bits, l.lon, true), longRange ? 108600 : 108600000) << l.code;
        EXPECT_EQ(FieldValue(bits, l.lat, true), longRange ? 54600 : 54600000) << l.code;
    }
    // A fresh record is at 0/0, a valid position.
    AISObject fresh;
    const std::string bits = EncodeBits(fresh, 1);
    EXPECT_EQ(FieldValue(bits, Msg1to3Layout::Lon), 0);
    EXPECT_EQ(FieldValue(bits, Msg1to3Layout::Lat), 0);
    EXPECT_EQ(FieldValue(bits, Msg1to3Layout::UserID), 0);
}

// The two switches replace speed and course with the not-available codes 1023 and 3600 in messages
// 1 to 3. Messages 18 and 9 must go on sending the record's own values.
TEST_F(PositionReports, SOGAndCOGSwitchesActOnClassAOnly) {
    g.SOG_n_a = true;
    g.COG_n_a = true;
    AISObject v;
    v.SOG = 12.3f;
    v.COG = 45.6f;
    for (Integer code : {1, 2, 3}) {
        const std::string bits = EncodeBits(v, code);
        EXPECT_EQ(FieldValue(bits, Msg1to3Layout::SOG), 1023) << code;
        EXPECT_EQ(FieldValue(bits, Msg1to3Layout::COG), 3600) << code;
    }
    const std::string b18 = EncodeBits(v, 18);
    EXPECT_EQ(FieldValue(b18, Msg18Layout::SOG), 123);
    EXPECT_EQ(FieldValue(b18, Msg18Layout::COG), 456);
    const std::string b9 = EncodeBits(v, 9);
    EXPECT_EQ(FieldValue(b9, Msg9Layout::SOG), 12);  // whole knots
    EXPECT_EQ(FieldValue(b9, Msg9Layout::COG), 456);
}

// Values of 60 and 61 are special codes and go out unchanged. With 0 in the record the second of
// the clock is sent, cut and not rounded: 56.7 gives 56.
TEST_F(PositionReports, TimeStampRule) {
    host.SetClock(ClockAt(12, 34, 56.7));
    AISObject v;
    v.TimeStamp = 61;
    EXPECT_EQ(FieldValue(EncodeBits(v, 1), Msg1to3Layout::TimeStamp), 61);
    EXPECT_EQ(FieldValue(EncodeBits(v, 18), Msg18Layout::TimeStamp), 61);
    EXPECT_EQ(v.TimeStamp, 61);
    v.TimeStamp = 60;
    EXPECT_EQ(FieldValue(EncodeBits(v, 9), Msg9Layout::TimeStamp), 60);

    v.TimeStamp = 0;
    EXPECT_EQ(FieldValue(EncodeBits(v, 1), Msg1to3Layout::TimeStamp), 56);
    EXPECT_EQ(v.TimeStamp, 56);  // the record keeps the second it sent
    // The record now holds 56 from the last message. Expecting 3 shows that a stored second is
    // replaced by the clock again and is not taken for a fixed value.
    host.SetClock(ClockAt(12, 35, 3));
    EXPECT_EQ(FieldValue(EncodeBits(v, 19), Msg19Layout::TimeStamp), 3);
    EXPECT_EQ(v.TimeStamp, 3);
    // A second given in whole seconds is not read as the one before.
    host.SetClock(ClockAt(12, 35, 30));
    // A time of day is a binary fraction of a day and may lie a hair below the full second; plain
    // truncation could then give 29.
    EXPECT_EQ(FieldValue(EncodeBits(v, 18), Msg18Layout::TimeStamp), 30);
}

struct SOTDMACase {
    Integer code;
    Integer slotTimeout;
    // Matters for the station count: with "AIS-SART" messages 1 to 3 send 0, while 9 and 18 still
    // send the count.
    const char* kindText;
    bool manual;
    // With manual set this is also the input placed in the record; otherwise it is the value the
    // encoder must work out.
    Integer subMessage;  // expected in bits 155-168 and in the record afterwards
    // The default gives slot number 30.0 x 37.5 = 1125.
    double clockSecond = 30.0;  // seconds past 12:34 of the local clock
};

TEST_F(PositionReports, SOTDMASubMessages) {
    // Five objects make four received stations, the value expected for the odd time-outs 3, 5 and
    // 7 outside the AIS-SART rule.
    g.NoOfObjects = 5;
    const SOTDMACase cases[] = {
        {1, 0, "", false, 2250},                                 // slot offset
        {9, 0, "", false, 2250},       {1, 2, "", false, 1125},  // slot number at 30.0 s
        {18, 4, "", false, 1125},      {3, 6, "", false, 1125},
        {1, 3, "", false, 4},          // received stations: 5 objects in all
        {1, 5, "AIS-SART", false, 0},  // an AIS-SART reports none in messages 1-3
        {2, 7, "AIS-SART", false, 0},  {9, 3, "AIS-SART", false, 4},  // but not in 9 and 18
        {18, 3, "AIS-SART", false, 4}, {1, 0, "", true, 1234},        // set by hand: sent as it is
        {1, 2, "", true, 77},          {9, 7, "AIS-SART", true, 99},
        {1, 2, "", false, 2249, 59.99},  // the slot number is truncated: never 2250
    };
    for (const SOTDMACase& c : cases) {
        // At 59.99 s the slot number is 59.99 x 37.5 = 2249.625. Rounding would give 2250, one
        // past the last slot of the minute, as slots run from 0 to 2249.
        host.SetClock(ClockAt(12, 34, c.clockSecond));
        AISObject v;
        v.KindText = c.kindText;
        v.SlotTimeout = c.slotTimeout;
        v.SyncState = 3;
        v.CommStateManual = c.manual;
        // The automatic cases start from 9999, which matches no expected value, so the check on
        // the record below proves that the encoder wrote its own result there.
        v.SubMessage = c.manual ? c.subMessage : 9999;
        const std::string bits = EncodeBits(v, c.code);
        EXPECT_EQ(FieldValue(bits, SOTDMALayout::SyncState), 3);
        EXPECT_EQ(FieldValue(bits, SOTDMALayout::SlotTimeout), c.slotTimeout);
        EXPECT_EQ(FieldValue(bits, SOTDMALayout::SubMessage), c.subMessage) << c.code << "/" << c.slotTimeout;
        EXPECT_EQ(v.SubMessage, c.subMessage) << c.code << "/" << c.slotTimeout;
    }
}

TEST_F(PositionReports, SlotTimeoutOneSendsUTCHourAndMinute) {
    host.SetClock(ClockAt(0, 34, 59.9));
    g.UTCOffset = 90;  // local 00:34 is 02:04 UTC
    AISObject v;
    v.SlotTimeout = 1;
    // With a time-out of 1 the field carries the time, so this value is neither sent nor
    // overwritten.
    v.SubMessage = 321;
    const std::string bits = EncodeBits(v, 1);
    EXPECT_EQ(FieldValue(bits, SOTDMALayout::UTCHour), 2);
    EXPECT_EQ(FieldValue(bits, SOTDMALayout::UTCMinute), 4);
    // The last two bits are spare: five bits of hour and seven of minute fill 12 of the 14
    // sub-message bits. The string index counts from 0, so 166 is the 167th bit.
    EXPECT_EQ(bits.substr(166, 2), "00");
    EXPECT_EQ(v.SubMessage, 321);

    // Local 00:34 less one hour falls on the previous day, so the hour must wrap to 23 and not
    // turn negative.
    g.UTCOffset = -60;  // 23:34 the day before
    EXPECT_EQ(FieldValue(EncodeBits(v, 1), SOTDMALayout::UTCHour), 23);
}

// The four time-outs would each select a different kind of sub-message in a SOTDMA unit. Here they
// must all give the same 19 bits, and SubMessage keeps its 42 because nothing is worked out for
// it.
TEST_F(PositionReports, ClassBCarrierSenseUnitHasAFixedCommunicationState) {
    for (Integer timeout : {0, 1, 2, 3}) {
        AISObject v;
        v.ClassBUnitFlag = 1;
        v.SyncState = 2;
        v.SlotTimeout = timeout;
        v.CommStateSelector = 0;
        v.SubMessage = 42;
        const std::string bits = EncodeBits(v, 18);
        EXPECT_EQ(bits.substr(149, 19), "1100000000000000110") << timeout;
        EXPECT_EQ(v.SubMessage, 42);
    }
    // ClassBUnitFlag is left at its default here, and time-out 0 sends the slot offset again.
    AISObject so;  // a SOTDMA unit sends its own state
    so.SlotTimeout = 0;
    EXPECT_EQ(FieldValue(EncodeBits(so, 18), SOTDMALayout::SubMessage), 2250);
}

TEST_F(PositionReports, LongRangeReport) {
    AISObject v;
    v.MMSI = 123456789;
    // Set to 0 on purpose: the sentence must still carry 3.
    v.RepeatIndicator = 0;
    v.NavStatus = 3;
    // -154.2017 x 600 = -92521.02. The cut goes towards zero, so the code is -92521.
    v.Lon = -154.2017;
    v.Lat = 87.0651;
    v.SOG = 12.9f;
    v.COG = 359.9f;
    v.GNSSPosStatus = 1;
    AISMessageArray msg;
    Integer n = 0;
    Build_AISMessage(g, "AI", "B", v, 27, 0, {}, 0, msg, n, false);
    ASSERT_EQ(n, 1);
    const std::string payload = msg[1].substr(14, msg[1].find(',', 14) - 14);
    // Message 27 has 96 bits, which at six bits a character fill 16 characters exactly and leave
    // no fill bits.
    EXPECT_EQ(payload.size(), 16u);
    // The sentence ends in the fill digit, the asterisk and two checksum digits, so its last four
    // characters begin with "0*".
    EXPECT_EQ(msg[1].substr(msg[1].size() - 4, 2), "0*");  // fill bits 0
    const std::string bits = PayloadBits(payload);
    EXPECT_EQ(FieldValue(bits, Msg27Layout::RepeatIndicator), 3);
    EXPECT_EQ(FieldValue(bits, Msg27Layout::NavStatus), 3);
    EXPECT_EQ(FieldValue(bits, Msg27Layout::Lon, true), -92521);  // 1/10 minute, truncated
    EXPECT_EQ(FieldValue(bits, Msg27Layout::Lat, true), 52239);
    EXPECT_EQ(FieldValue(bits, Msg27Layout::SOG), 12);
    EXPECT_EQ(FieldValue(bits, Msg27Layout::COG), 359);
    // The record's GNSSPosStatus is what ends up in this field.
    EXPECT_EQ(FieldValue(bits, Msg27Layout::PositionLatency), 1);
}

TEST_F(PositionReports, ExtendedClassBNameIsPaddedWithAt) {
    AISObject v;
    v.Name = "CAPT.J.RIMES";  // 12 characters
    v.ShipType = 70;
    const std::string bits = EncodeBits(v, 19);
    // 312 bits are 52 payload characters, so the message needs no fill bits and the size is exact.
    ASSERT_EQ(bits.size(), 312u);
    std::string name;
    for (int k = 0; k < 20; ++k) {
        // BitField counts bits from 1 and includes both ends, so the first character takes bits
        // 144 to 149 and each further one starts six later.
        const int code = static_cast<int>(FieldValue(bits, BitField{144 + 6 * k, 149 + 6 * k}));
        // In the six-bit alphabet the codes below 32 stand for the characters from @ upwards, so 0
        // is @ and 1 is A. The codes from 32 equal their ASCII values, such as 46 for the full
        // stop.
        name += static_cast<char>(code < 32 ? code + 64 : code);
    }
    EXPECT_EQ(name, "CAPT.J.RIMES@@@@@@@@");
    // The ship type follows the name, so a name padded to the wrong length would shift it and
    // change this value.
    EXPECT_EQ(FieldValue(bits, Msg19Layout::ShipType), 70);

    v.Name = "A NAME LONGER THAN TWENTY CHARACTERS";  // cut at its field
    // Reading 70 again shows that the surplus characters did not run into the fields behind the
    // name.
    EXPECT_EQ(FieldValue(EncodeBits(v, 19), Msg19Layout::ShipType), 70);
}

}  // namespace
}  // namespace kw
