/*
 * Known-answer checks for the writers of FI 27 (route), FI 29 (free text), FI 31 (met/hydro) and
 * FI 32 (tidal window). A test fills the record, lets the writer put its fields into bits from pos
 * on, and reads them back by data bit numbers counted from the same start. Where pos ends gives
 * the message length, which depends on the waypoint count, the text or the FI32UntilPos2 switch.
 * Writing twice in one test needs a Reset in between.
 */
#include "encode/fi_route_text_met.h"

#include <gtest/gtest.h>

#include <string>

#include "core/global_module.h"
#include "fi_test_util.h"

namespace kw {
namespace {

using test::DataBits;
using test::kMsg8DataStart;

// A message 6 has 88 bits ahead of its data, more than a message 8, so less room is left for the
// text. The writer and DataBits must be given the same start.
constexpr int kMsg6DataStart = 89;

struct WriterFixture : ::testing::Test {
    Global_Module g;
    AISObject v;
    BitArray bits{1032};
    Integer pos = kMsg8DataStart;

    // Renews the array and the position together, as the writers go on from wherever pos stands.
    // The record and g are left alone, so what a test has set there is still sent after a Reset.
    void Reset(int start = kMsg8DataStart) {
        bits = BitArray(1032);
        pos = static_cast<Integer>(start);
    }
};

TEST_F(WriterFixture, RouteInformationHeaderAndWaypoints) {
    v.LinkageId = 513;
    RouteInfoData& r = v.Route;
    r.SenderClass = 1;
    r.RouteType = 31;
    r.UTCMonth = 12;
    r.UTCDay = 31;
    // Hour 24 and minute 60 are the AIS codes for not available and go out unchanged.
    r.UTCHour = 24;
    r.UTCMinute = 60;
    r.Duration = 262143;
    r.WaypointCount = 2;
    r.WPLon[1] = 4.5f;
    r.WPLat[1] = 59.5f;
    r.WPLon[2] = -70.25f;
    r.WPLat[2] = -33.75f;
    r.WPLon[3] = 1;  // beyond the count: not sent
    Write_FI27(g, v, bits, pos);
    const DataBits d(bits, kMsg8DataStart);

    EXPECT_EQ(d(1, 10), 513);
    EXPECT_EQ(d(11, 13), 1);
    EXPECT_EQ(d(14, 18), 31);
    EXPECT_EQ(d(19, 22), 12);
    EXPECT_EQ(d(23, 27), 31);
    EXPECT_EQ(d(28, 32), 24);
    EXPECT_EQ(d(33, 38), 60);
    EXPECT_EQ(d(39, 56), 262143);
    EXPECT_EQ(d(57, 61), 2);
    // Waypoints are in 1/10000 minute, longitude first with 28 bits and latitude with 27: 4.5 x
    // 600000 = 2700000. Two of them after 61 header bits end at 171.
    EXPECT_EQ(d(62, 89, true), 2700000);
    EXPECT_EQ(d(90, 116, true), 35700000);  // 59° 30' N
    EXPECT_EQ(d(117, 144, true), -42150000);
    EXPECT_EQ(d(145, 171, true), -20250000);
    EXPECT_EQ(d.Raw(172, 226), std::string(55, '0'));
    EXPECT_EQ(pos, kMsg8DataStart + 171);
}

TEST_F(WriterFixture, WaypointPositionsAreTruncatedNotRounded) {
    struct Case {
        Single lat;
        std::int64_t code;
    };
    // The nearest float to 59° 20' lies slightly below it, so the exact product is about
    // 35599999.2 and the code is one less than 35600000. Floats of this size are four apart and
    // cannot hold 35599999, so multiplying in single precision would give another code.
    const Case cases[] = {
        {59.5f, 35700000},
        {59.0f + 20.0f / 60.0f, 35599999},  // 59° 20' held as the nearest float
        {91, 54600000},                     // not available
        {-0.25f, -150000},
    };
    for (const Case& c : cases) {
        Reset();
        v.Route.WaypointCount = 1;
        v.Route.WPLat[1] = c.lat;
        Write_FI27(g, v, bits, pos);
        EXPECT_EQ(DataBits(bits, kMsg8DataStart)(90, 116, true), c.code) << c.lat;
    }
}

TEST_F(WriterFixture, RouteHeaderSendsMinus9999AsAllOnes) {
    RouteInfoData& r = v.Route;
    r.SenderClass = r.RouteType = r.UTCMonth = r.UTCDay = r.UTCHour = r.UTCMinute = BlockNA::Value;
    r.Duration = BlockNA::Value;
    r.WaypointCount = BlockNA::Value;
    Write_FI27(g, v, bits, pos);
    const DataBits d(bits, kMsg8DataStart);
    // The linkage was left at its default, which is sent as 0; the run of ones starts behind it.
    EXPECT_EQ(d(1, 10), 0);
    EXPECT_EQ(d.Raw(11, 61), std::string(51, '1'));
    // The count's own five bits are all ones and would read as 31, yet the stored -9999 must not
    // start the waypoint loop, so the message ends with the header.
    EXPECT_EQ(pos, kMsg8DataStart + 61);  // no waypoints
}

TEST_F(WriterFixture, TextDescriptionTakesAsManyCharactersAsTheText) {
    v.LinkageId = 5;
    v.TextDescription = "TEST";
    Write_FI29(g, v, bits, pos);
    DataBits d(bits, kMsg8DataStart);
    EXPECT_EQ(d(1, 10), 5);
    EXPECT_EQ(d(11, 16), 20);  // T
    EXPECT_EQ(d(17, 22), 5);   // E
    EXPECT_EQ(d(23, 28), 19);  // S
    EXPECT_EQ(d(29, 34), 20);  // T
    // Ten bits of linkage plus 4 x 6 for the text; no "@" padding is added, and an empty text
    // leaves the linkage alone.
    EXPECT_EQ(pos, kMsg8DataStart + 34);

    Reset();
    v.TextDescription.clear();
    Write_FI29(g, v, bits, pos);
    EXPECT_EQ(pos, kMsg8DataStart + 10);

    // A text longer than the message holds stops at the end of the bit array:
    // 161 characters after the message 8 header, 155 after the message 6 one.
    v.TextDescription = std::string(300, 'X');
    for (int start : {kMsg8DataStart, kMsg6DataStart}) {
        Reset(start);
        Write_FI29(g, v, bits, pos);
        // After the message 6 header and the linkage, 1032 - 98 = 934 bits remain, room for 155
        // whole characters and four bits over. The character that does not fit is left out
        // entirely, so pos ends on a character boundary.
        const int chars = start == kMsg8DataStart ? 161 : 155;
        EXPECT_EQ(pos, start + 10 + 6 * chars);
        EXPECT_EQ(DataBits(bits, start).Text(11 + 6 * (chars - 1), 1), "X");
    }
}

TEST_F(WriterFixture, MetHydroPositionTimeAndScaledValues) {
    v.Lon = -4.5;
    v.Lat = 52.25;
    v.PosAccuracy = 1;
    // Unlike FI 11, the time comes from the record, so no host clock is set up here.
    v.MetUTCDay = 14;
    v.MetUTCHour = 9;
    v.MetUTCMinute = 30;
    MetHydroData& m = v.Met;
    m.AvgWindSpeed = 126;
    m.WindDirection = 359;
    m.AirTemperature = -5.5f;
    m.RelHumidity = 100;
    m.DewPoint = 12.7f;
    m.AirPressure = 1013;
    m.AirPressureTendency = 2;
    m.VisibilityMaxRange = true;
    m.Visibility = MetHydroData::VisibilityAboveRange;
    m.WaterLevel = -1.5f;
    m.CurrentSpeed = 2.3f;
    m.Current3Level = 30;
    m.WaterTemperature = -0.5f;
    m.Salinity = MetHydroData::SalinityMax;
    m.Ice = 1;
    Write_FI31(g, v, bits, pos);
    const DataBits d(bits, kMsg8DataStart);

    EXPECT_EQ(d(1, 25, true), -270000);
    EXPECT_EQ(d(26, 49, true), 3135000);
    EXPECT_EQ(d(50, 50), 1);
    EXPECT_EQ(d(51, 55), 14);
    EXPECT_EQ(d(56, 60), 9);
    EXPECT_EQ(d(61, 66), 30);
    EXPECT_EQ(d(67, 73), 126);
    EXPECT_EQ(d(81, 89), 359);
    // Temperatures are signed here, in tenths of a degree with no offset: -5.5 is sent as -55,
    // where FI 11 would add 60 first.
    EXPECT_EQ(d(99, 109, true), -55);
    EXPECT_EQ(d(110, 116), 100);
    EXPECT_EQ(d(117, 126, true), 127);
    // Counted from 799, so the code is one higher than the 213 that FI 11 gives for the same
    // pressure.
    EXPECT_EQ(d(127, 135), 214);  // 1013 hPa
    EXPECT_EQ(d(136, 137), 2);
    EXPECT_EQ(d(138, 138), 1);
    // A visibility of 127 is also the not-available code; the separate bit 138 tells the two
    // apart.
    EXPECT_EQ(d(139, 145), 127);
    // Hundredths of a metre above -10: (-1.5 + 10) x 100 = 850. FI 11 sends tenths.
    EXPECT_EQ(d(146, 157), 850);  // -1.5 m
    EXPECT_EQ(d(160, 167), 23);
    EXPECT_EQ(d(216, 220), 30);
    EXPECT_EQ(d(271, 280, true), -5);
    EXPECT_EQ(d(284, 292), 501);
    EXPECT_EQ(d(293, 294), 1);
    EXPECT_EQ(pos, kMsg8DataStart + 294);
}

TEST_F(WriterFixture, MetHydroMinus9999GivesEachFieldsNotAvailableCode) {
    MetHydroData& m = v.Met;
    // Integer and float fields need separate loops because their pointer types differ. All of them
    // get the same -9999, so the differing codes below must come from the writer.
    for (Integer* f :
         {&m.AvgWindSpeed,     &m.WindGust,          &m.WindDirection,       &m.WindGustDirection,
          &m.RelHumidity,      &m.AirPressure,       &m.AirPressureTendency, &m.WaterLevelTrend,
          &m.CurrentDirection, &m.Current2Direction, &m.Current3Direction,   &m.Current2Level,
          &m.Current3Level,    &m.WavePeriod,        &m.WaveDirection,       &m.SwellPeriod,
          &m.SwellDirection,   &m.SeaState,          &m.Precipitation,       &m.Ice})
        *f = BlockNA::Value;
    for (Single* f :
         {&m.AirTemperature, &m.DewPoint, &m.Visibility, &m.WaterLevel, &m.CurrentSpeed, &m.Current2Speed,
          &m.Current3Speed, &m.WaveHeight, &m.SwellHeight, &m.WaterTemperature, &m.Salinity})
        *f = BlockNA::Value;
    Write_FI31(g, v, bits, pos);
    const DataBits d(bits, kMsg8DataStart);

    // Patterns are compared as raw bits, so width and sign show as well. All ones cannot serve for
    // the signed temperatures: it would read as -1, a valid -0.1 degree. Air temperature therefore
    // uses -1024, the lowest number in 11 bits, and dew point and water temperature use 501.
    struct Field {
        int first, last;
        const char* pattern;
    };
    const Field fields[] = {
        {67, 73, "1111111"},         // wind speed 127
        {74, 80, "1111111"},         // gust 127
        {81, 89, "101101000"},       // direction 360
        {90, 98, "101101000"},       // gust direction 360
        {99, 109, "10000000000"},    // air temperature -1024
        {110, 116, "1100101"},       // humidity 101
        {117, 126, "0111110101"},    // dew point 501
        {127, 135, "111111111"},     // air pressure all ones
        {136, 137, "11"},            // tendency 3
        {138, 138, "0"},             // visibility beyond range: not set
        {139, 145, "1111111"},       // visibility 127
        {146, 157, "111110100001"},  // water level 4001
        {158, 159, "11"},            // trend 3
        {160, 167, "11111111"},      // current speed 255
        {168, 176, "101101000"},     // current direction 360
        {177, 184, "11111111"},      // current 2
        {185, 193, "101101000"},
        {194, 198, "11111"},     // level 31
        {199, 206, "11111111"},  // current 3
        {207, 215, "101101000"},
        {216, 220, "11111"},
        {221, 228, "11111111"},  // wave height 255
        {229, 234, "111111"},    // wave period 63
        {235, 243, "101101000"},
        {244, 251, "11111111"},  // swell height 255
        {252, 257, "111111"},
        {258, 266, "101101000"},
        {267, 270, "1101"},        // sea state 13
        {271, 280, "0111110101"},  // water temperature 501
        {281, 283, "111"},         // precipitation 7
        {284, 292, "111111111"},   // salinity 511
        {293, 294, "11"},          // ice 3
    };
    for (const Field& f : fields) EXPECT_EQ(d.Raw(f.first, f.last), f.pattern) << f.first;
}

TEST_F(WriterFixture, TidalWindowPositionTwoWithOrWithoutItsUntilTime) {
    TidalWindowData& t = v.TidalWindow;
    t.Month = 4;
    t.Day = 30;
    for (int i = 1; i <= 3; ++i) {
        t.Lon[i] = i;
        t.Lat[i] = 50 + i;
        t.FromHour[i] = i;
        t.FromMinute[i] = 10 * i;
        t.ToHour[i] = 10 + i;
        t.ToMinute[i] = 20 + i;
        t.CurrentDirection[i] = 90 * i;
        t.CurrentSpeed[i] = 2.5f * static_cast<float>(i);
    }
    // Position 3 holds -9999 while position 1 holds the field's own not-available speed; both must
    // end up as 255, which fits the 8 bits here but not the 7 of FI 14.
    t.CurrentDirection[3] = BlockNA::Value;
    t.CurrentSpeed[3] = BlockNA::Value;
    t.CurrentSpeed[1] = TidalWindowData::CurrentSpeedNotAvailable;

    struct Case {
        bool untilPos2;
        int pos3;
        int end;
    };
    // The optional time is 5 + 6 = 11 bits. Without it position 2 has 77 bits, so position 3
    // starts at 98 + 77 = 175 and the message ends at 262; with it both move on by 11, to 186 and
    // 273.
    for (const Case& c : {Case{false, 175, 262}, Case{true, 186, 273}}) {
        g.FI32UntilPos2 = c.untilPos2;
        Reset(kMsg6DataStart);
        Write_FI32(g, v, bits, pos);
        const DataBits d(bits, kMsg6DataStart);
        EXPECT_EQ(d(1, 4), 4);
        EXPECT_EQ(d(5, 9), 30);
        // Position 1 from data bit 10.
        EXPECT_EQ(d(10, 34), 60000);
        // Longitude comes before latitude and the unit is 1/1000 minute, both unlike FI 14: 51
        // degrees is 3060000.
        EXPECT_EQ(d(35, 58), 3060000);
        EXPECT_EQ(d(59, 63), 1);
        EXPECT_EQ(d(64, 69), 10);
        EXPECT_EQ(d(70, 74), 11);
        EXPECT_EQ(d(75, 80), 21);
        EXPECT_EQ(d(81, 89), 90);
        EXPECT_EQ(d(90, 97), 255);  // 25.5 kn
        // Position 2 from data bit 98.
        EXPECT_EQ(d(98, 122), 120000);
        EXPECT_EQ(d(147, 151), 2);
        EXPECT_EQ(d(152, 157), 20);
        if (c.untilPos2) {
            EXPECT_EQ(d(158, 162), 12);
            EXPECT_EQ(d(163, 168), 22);
            EXPECT_EQ(d(169, 177), 180);
            EXPECT_EQ(d(178, 185), 50);
        } else {
            // With no until time, the current direction follows straight after the from minute.
            EXPECT_EQ(d(158, 166), 180);
            EXPECT_EQ(d(167, 174), 50);
        }
        // Position 3; -9999 gives 360 and 255.
        const int p = c.pos3;
        // From here on the offsets inside position 3 are the same in both cases, as its until time
        // is sent regardless of the switch.
        EXPECT_EQ(d(p, p + 24), 180000) << c.untilPos2;
        EXPECT_EQ(d(p + 25, p + 48), 3180000);
        EXPECT_EQ(d(p + 60, p + 64), 13);
        EXPECT_EQ(d(p + 71, p + 79), 360);
        EXPECT_EQ(d(p + 80, p + 87), 255);
        EXPECT_EQ(pos, kMsg6DataStart + c.end);
    }
}

}  // namespace
}  // namespace kw
