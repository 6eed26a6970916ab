// Area notice, sensor report, route, text, met/hydro and tidal window contents
// as whole messages 6 and 8: their lengths and fill bits, and what an
// independent decoder (gpsd's gpsdecode, unscaled: raw field codes) reads
// from them. The expected codes are worked out by hand from the record values.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/global_module.h"
#include "message_test_util.h"
#include "support/gpsdecode.h"

namespace kw {
namespace {

// These two codes choose between a broadcast message 8 and an addressed message 6. The same
// content is 32 bits longer in message 6: FI 22 without additional sub-areas takes 198 bits, and
// FI 23 takes 230 for the same area notice.
constexpr Integer kMsg6FI = MsgType::Msg6FI;
constexpr Integer kMsg8FI = MsgType::Msg8FI;
// The message 6 cases expect this number back as "dest_mmsi", written there as text, so a change
// here has to be made in those strings too.
constexpr Long kDestMMSI = 244000001;

// The payload is the joined armoured text of all sentences of one message, so its size counts
// 6-bit characters. A fillBits of -1 means that no sentence was built.
struct Built {
    std::vector<std::string> sentences;
    std::string payload;
    int fillBits = -1;
};

// Runs the record through the encoder and takes the sentences apart again. Field 5 of a sentence
// holds its part of the payload and field 6 its fill bits.
Built Build(Global_Module& g, AISObject& v, Integer code) {
    Built b;
    b.sentences = test::BuildSentences(g, v, code, "A", kDestMMSI);
    for (const std::string& s : b.sentences) b.payload += test::SentenceField(s, 5);
    // Padding to a whole 6-bit character happens at the end of the message, so the last sentence
    // holds the count that matters. The check for an empty list keeps back() from being called
    // when the content has no such message.
    if (!b.sentences.empty()) b.fillBits = std::stoi(test::SentenceField(b.sentences.back(), 6));
    return b;
}

// Gives the values that every case starts from. They are part of the expectations: the met/hydro
// case sets its own longitude but keeps this latitude, and 52.25 degrees * 60000 is the "3135000"
// it expects.
void SetUpSender(AISObject& v, Integer fi) {
    v.MMSI = 244123456;
    v.DAC = 1;
    v.FI = fi;
    v.Lon = 4.5;
    v.Lat = 52.25;
}

// Checks sizes only, which shows a field that is missing, doubled or of the wrong width without
// any decoder. Repeated parts can be checked by their step: nine more sub-areas add 783 bits, 87
// each, and 161 characters of text add 966 bits, six each.
TEST(FI22To32Messages, LengthsAndFillBits) {
    struct Case {
        const char* name;
        Integer fi;
        Integer code;
        std::function<void(Global_Module&, AISObject&)> setUp;
        std::size_t chars;  // 0: no sentence
        int fillBits;
        std::size_t sentences;
    };
    // A name gives the bits of the content with its headers, plus the padding to a whole byte. The
    // characters are that sum divided by six and rounded up, and the fill bits are what is left
    // over. For FI 22, 198 + 2 = 200 bits need 34 characters, or 204 bits, which leaves 4 fill
    // bits. On the sentence count, 60 characters still go into one sentence while 62 take two.
    const Case cases[] = {
        {"FI 22, no additional sub-area: 198 bits + 2", 22, kMsg8FI, nullptr, 34, 4, 1},
        {"FI 23, no additional sub-area: 230 bits + 2", 23, kMsg6FI, nullptr, 39, 2, 1},
        {"FI 22, 9 random sub-areas: 981 bits + 3", 22, kMsg8FI,
         [](Global_Module& g, AISObject&) { g.NoOfSubAreas = 9; }, 164, 0, 3},
        {"FI 23, 9 random sub-areas: 1013 bits + 3", 23, kMsg6FI,
         [](Global_Module& g, AISObject&) { g.NoOfSubAreas = 9; }, 170, 4, 3},
        {"FI 26, one report: 168 bits", 26, kMsg8FI,
         [](Global_Module&, AISObject& v) { SetSensorReportSelected(v.Sensor, 2, true); }, 28, 0, 1},
        {"FI 26, 8 reports: 952 bits", 26, kMsg8FI,
         [](Global_Module&, AISObject& v) {
             // Selects the report types 0 to 7. Each report takes 112 bits after the 56 bits of
             // the message 8 headers, so 56 + 8 * 112 = 952.
             for (int t = 0; t < 8; ++t) SetSensorReportSelected(v.Sensor, t, true);
         },
         159, 2, 3},
        {"FI 27, 2 waypoints: 227 bits + 5", 27, kMsg8FI,
         [](Global_Module&, AISObject& v) { v.Route.WaypointCount = 2; }, 39, 2, 1},
        {"FI 28, no waypoint: 149 bits + 3", 28, kMsg6FI, nullptr, 26, 4, 1},
        {"FI 29, empty text: 66 bits + 6", 29, kMsg8FI, nullptr, 12, 0, 1},
        {"FI 29, 161 characters: 1032 bits", 29, kMsg8FI,
         [](Global_Module&, AISObject& v) { v.TextDescription = std::string(161, 'A'); }, 172, 0, 3},
        {"FI 30, TEST: 122 bits + 6", 30, kMsg6FI,
         [](Global_Module&, AISObject& v) { v.TextDescription = "TEST"; }, 22, 4, 1},
        {"FI 31: 360 bits", 31, kMsg8FI, nullptr, 60, 0, 1},
        {"FI 32: 361 bits + 7", 32, kMsg6FI, nullptr, 62, 4, 2},
        {"FI 31 has no message 6", 31, kMsg6FI, nullptr, 0, 0, 0},
        {"FI 32 has no message 8", 32, kMsg8FI, nullptr, 0, 0, 0},
    };
    // Both objects are made anew for each case, because settings such as NoOfSubAreas are kept in
    // the global module and would otherwise change the length of the cases after it.
    for (const Case& c : cases) {
        Global_Module g;
        AISObject v;
        SetUpSender(v, c.fi);
        // A null setUp means the plain default record, and calling an empty std::function would
        // throw.
        if (c.setUp) c.setUp(g, v);
        const Built b = Build(g, v, c.code);
        EXPECT_EQ(b.sentences.size(), c.sentences) << c.name;
        EXPECT_EQ(b.payload.size(), c.chars) << c.name;
        if (c.sentences > 0) {
            // Without a sentence fillBits stays at -1, which would not match the 0 in the table,
            // so the check is left out for those cases.
            EXPECT_EQ(b.fillBits, c.fillBits) << c.name;
        }
    }
}

// One record and what the decoder must read from it. Keys that are not listed in the expected map
// are not checked, so a case can name just the fields it is about.
struct DecodedCase {
    const char* name;
    Integer fi;
    Integer code;
    // Has to be set in every case here, since the loop below calls it without testing for null.
    std::function<void(Global_Module&, AISObject&)> setUp;
    // Expected values; one ending in "..." is compared as a prefix.
    std::map<std::string, std::string> expected;
};

// Sends each built message through gpsdecode and compares its raw codes as text. This finds fields
// that have the right width but the wrong place, scale, sign or code for not available, which the
// length test can't see.
TEST(FI22To32Messages, DecodeInGpsdecodeToTheRecordsValues) {
    // A missing decoder fails the test instead of skipping it, so that a machine without the tool
    // doesn't report a pass.
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    // Shared by FI 27 and FI 28, which carry the same content in message 8 and message 6. Month,
    // day, hour and minute are 5, 6, 7 and 8, so two swapped fields would show in the start time.
    auto route = [](Global_Module&, AISObject& v) {
        v.LinkageId = 7;
        RouteInfoData& r = v.Route;
        r.SenderClass = 1;
        r.RouteType = 3;
        r.UTCMonth = 5;
        r.UTCDay = 6;
        r.UTCHour = 7;
        r.UTCMinute = 8;
        r.Duration = 60;
        // The waypoint arrays are used from index 1, and the count says how many of them are sent.
        r.WaypointCount = 2;
        r.WPLon[1] = 4.5f;
        r.WPLat[1] = 59.5f;
        r.WPLon[2] = -3.25f;
        r.WPLat[2] = -10.5f;
    };
    // Positions are in 1/10000 minute, so a degree is 600000: 4.5 gives 2700000 and -10.5 gives
    // -6300000. The second waypoint is negative in both fields to check the sign bits.
    const char* waypoints = R"([{"lon":2700000,"lat":35700000},{"lon":-1950000,"lat":-6300000}])";
    auto areaNotice = [](Global_Module& g, AISObject& v) {
        v.LinkageId = 7;
        AreaNoticeData& a = v.AreaNotice;
        a.NoticeType = 5;
        a.UTCMonth = 3;
        a.UTCDay = 14;
        a.UTCHour = 9;
        a.UTCMinute = 30;
        a.Duration = 120;
        // Without additional sub-areas the data is 144 bits in both messages: 200 - 56 for message
        // 8 and 232 - 88 for message 6. That is the count in front of the hexadecimal digits.
        g.NoOfSubAreas = 0;
    };
    // Linkage 7, notice 5, 03-14 09:30, 120 minutes: 0000000111 0000101 0011
    // 01110 01001 011110 000000000001111000.
    const char* areaHeader = "01c29b92f000f...";

    const DecodedCase cases[] = {
        {"FI 27, route information",
         27,
         kMsg8FI,
         route,
         {{"type", "8"},
          {"mmsi", "244123456"},
          {"dac", "1"},
          {"fid", "27"},
          {"linkage", "7"},
          {"sender", "1"},
          {"rtype", "3"},
          {"start", "05-06T07:08Z"},
          {"duration", "60"},
          {"waypoints", waypoints}}},
        {"FI 28, route information addressed",
         28,
         kMsg6FI,
         route,
         {{"type", "6"},
          {"dest_mmsi", "244000001"},
          {"dac", "1"},
          {"fid", "28"},
          {"linkage", "7"},
          {"start", "05-06T07:08Z"},
          {"waypoints", waypoints}}},
        {"FI 28, header not available",
         28,
         kMsg6FI,
         [](Global_Module&, AISObject& v) {
             // Every header field goes out with all its bits set: 3 bits read 7, 5 bits read 31,
             // and the 18 bits of the duration read 262143. The impossible start time 15-31T31:63Z
             // is therefore the expected result.
             RouteInfoData& r = v.Route;
             r.SenderClass = r.RouteType = r.UTCMonth = r.UTCDay = r.UTCHour = r.UTCMinute = BlockNA::Value;
             r.Duration = BlockNA::Value;
         },
         {{"fid", "28"},
          {"sender", "7"},
          {"rtype", "31"},
          {"start", "15-31T31:63Z"},
          {"duration", "262143"},
          {"waypoints", "[]"}}},
        {"FI 29, text description",
         29,
         kMsg8FI,
         [](Global_Module&, AISObject& v) {
             v.LinkageId = 1023;
             v.TextDescription = "HELLO WORLD 12?";
         },
         {{"type", "8"}, {"fid", "29"}, {"linkage", "1023"}, {"text", "HELLO WORLD 12?"}}},
        {"FI 30, text description addressed",
         30,
         kMsg6FI,
         [](Global_Module&, AISObject& v) { v.TextDescription = "TEST"; },
         {{"type", "6"}, {"fid", "30"}, {"linkage", "0"}, {"text", "TEST"}}},
        {"FI 31, met/hydro values",
         31,
         kMsg8FI,
         [](Global_Module&, AISObject& v) {
             // Overrides the positive longitude of the sender to check a negative one: -4.5 *
             // 60000 = -270000. It works because setUp runs after SetUpSender.
             v.Lon = -4.5;
             v.PosAccuracy = 1;
             // The time of the observation comes from these record fields in FI 31, and no host
             // clock is set in this test.
             v.MetUTCDay = 14;
             v.MetUTCHour = 9;
             v.MetUTCMinute = 30;
             MetHydroData& m = v.Met;
             m.AvgWindSpeed = 25;
             m.WindGust = 31;
             m.WindDirection = 270;
             m.WindGustDirection = 275;
             // Temperatures are signed tenths of a degree here, so -5.5 reads -55. FI 11 instead
             // adds an offset to the same record field.
             m.AirTemperature = -5.5f;
             m.RelHumidity = 85;
             m.DewPoint = -7.3f;
             // Pressure is sent as its distance from 799 hPa: 1013 - 799 = 214.
             m.AirPressure = 1013;
             m.AirPressureTendency = 1;
             m.VisibilityMaxRange = true;
             m.Visibility = 12.7f;
             // The level is sent in hundredths above -10 m: (-1.5 + 10) * 100 = 850.
             m.WaterLevel = -1.5f;
             m.WaterLevelTrend = 2;
             m.CurrentSpeed = 2.3f;
             m.CurrentDirection = 90;
             m.Current2Speed = 1.1f;
             m.Current2Direction = 100;
             m.Current2Level = 5;
             m.Current3Speed = 0.5f;
             m.Current3Direction = 110;
             m.Current3Level = 30;
             m.WaveHeight = 2.5f;
             m.WavePeriod = 8;
             m.WaveDirection = 260;
             m.SwellHeight = 1.5f;
             m.SwellPeriod = 12;
             m.SwellDirection = 250;
             m.SeaState = 5;
             m.WaterTemperature = 12.3f;
             m.Precipitation = 2;
             m.Salinity = 35.1f;
             m.Ice = 1;
         },
         {{"type", "8"},          {"fid", "31"},         {"lon", "-270000"},
          {"lat", "3135000"},     {"accuracy", "true"},  {"timestamp", "14T09:30Z"},
          {"wspeed", "25"},       {"wgust", "31"},       {"wdir", "270"},
          {"wgustdir", "275"},    {"airtemp", "-55"},    {"humidity", "85"},
          {"dewpoint", "-73"},    {"pressure", "214"},   {"pressuretend", "1"},
          {"visgreater", "true"}, {"visibility", "127"}, {"waterlevel", "850"},
          {"leveltrend", "2"},    {"cspeed", "23"},      {"cdir", "90"},
          {"cspeed2", "11"},      {"cdir2", "100"},      {"cdepth2", "5"},
          {"cspeed3", "5"},       {"cdir3", "110"},      {"cdepth3", "30"},
          {"waveheight", "25"},   {"waveperiod", "8"},   {"wavedir", "260"},
          {"swellheight", "15"},  {"swellperiod", "12"}, {"swelldir", "250"},
          {"seastate", "5"},      {"watertemp", "123"},  {"preciptype", "2"},
          {"salinity", "351"},    {"ice", "1"}}},
        {"FI 31, every met/hydro field not available",
         31,
         kMsg8FI,
         [](Global_Module&, AISObject& v) {
             MetHydroData& m = v.Met;
             // The marker for not available is the same in every record field, but each field has
             // a code of its own on the wire: 127 for the wind speed, 360 for the direction, 13
             // for the sea state. The pointers are split into two lists because Integer and Single
             // fields need different pointer types.
             for (Integer* f :
                  {&m.AvgWindSpeed, &m.WindDirection, &m.AirPressure, &m.Current2Level, &m.SeaState, &m.Ice})
                 *f = BlockNA::Value;
             for (Single* f :
                  {&m.AirTemperature, &m.DewPoint, &m.WaterLevel, &m.WaterTemperature, &m.Salinity})
                 *f = BlockNA::Value;
         },
         {{"wspeed", "127"},
          {"wdir", "360"},
          {"airtemp", "-1024"},
          {"dewpoint", "501"},
          {"pressure", "511"},
          {"waterlevel", "4001"},
          {"cdepth2", "31"},
          {"seastate", "13"},
          {"watertemp", "501"},
          {"salinity", "511"},
          {"ice", "3"}}},
        // gpsdecode reads three windows of 88 bits, so only the form with the
        // second until time; it also reads a fourth, empty window from the padding.
        {"FI 32, tidal window with the until time of position 2",
         32,
         kMsg6FI,
         [](Global_Module& g, AISObject& v) {
             g.FI32UntilPos2 = true;
             TidalWindowData& t = v.TidalWindow;
             t.Month = 4;
             t.Day = 2;
             for (int i = 1; i <= 3; ++i) {
                 // Degrees become 1/1000 minute in FI 32, a factor of 60000: window 1 at 2 and -51
                 // degrees reads 120000 and -3060000.
                 t.Lon[i] = 1 + i;
                 t.Lat[i] = -50 - i;
                 t.FromHour[i] = i;
                 t.FromMinute[i] = 15;
                 t.ToHour[i] = 10 + i;
                 t.ToMinute[i] = 45;
                 t.CurrentDirection[i] = 90 * i;
                 t.CurrentSpeed[i] = 2.5f * static_cast<float>(i);
             }
             // Overwrites what the loop gave the third window, so that one message shows both
             // values and the codes for not available, 360 for the direction and 255 for the
             // speed.
             t.CurrentDirection[3] = BlockNA::Value;
             t.CurrentSpeed[3] = BlockNA::Value;
         },
         {{"type", "6"},
          {"fid", "32"},
          {"month", "4"},
          {"day", "2"},
          {"tidals",
           R"([{"lon":120000,"lat":-3060000,"from_hour":1,"from_min":15,"to_hour":11,"to_min":45,"cdir":90,"cspeed":25},)"
           R"({"lon":180000,"lat":-3120000,"from_hour":2,"from_min":15,"to_hour":12,"to_min":45,"cdir":180,"cspeed":50},)"
           R"({"lon":240000,"lat":-3180000,"from_hour":3,"from_min":15,"to_hour":13,"to_min":45,"cdir":360,"cspeed":255}...)"}}},
        // gpsdecode shows the contents below as raw data: the count of data
        // bits after the header, then their hexadecimal digits.
        {"FI 22, area notice",
         22,
         kMsg8FI,
         areaNotice,
         {{"type", "8"}, {"dac", "1"}, {"fid", "22"}, {"data", std::string("144:") + areaHeader}}},
        {"FI 23, area notice addressed",
         23,
         kMsg6FI,
         areaNotice,
         {{"type", "6"},
          {"dest_mmsi", "244000001"},
          {"fid", "23"},
          {"data", std::string("144:") + areaHeader}}},
        {"FI 26, one wind report",
         26,
         kMsg8FI,
         [](Global_Module&, AISObject& v) {
             // The fields written out below make 34 bits, of which eight hexadecimal digits cover
             // 32. The last two bits of the wind speed are therefore not compared.
             SetSensorReportSelected(v.Sensor, SensorReportType::Wind, true);
             v.Sensor.UTCDay = 17;
             v.Sensor.UTCHour = 22;
             v.Sensor.UTCMinute = 45;
             v.Sensor.SiteId = 99;
             v.Sensor.WindSpeed = 15;
         },
         // 0010 10001 10110 101101 1100011 0001111
         {{"type", "8"}, {"fid", "26"}, {"data", "112:28dadc63..."}}},
    };
    for (const DecodedCase& c : cases) {
        Global_Module g;
        AISObject v;
        SetUpSender(v, c.fi);
        // Comes after SetUpSender so that a case can replace the common values.
        c.setUp(g, v);
        const Built b = Build(g, v, c.code);
        ASSERT_FALSE(b.sentences.empty()) << c.name;
        const auto msgs = test::GpsDecode(b.sentences);
        // A message of several sentences must come back as one object. The assertion also guards
        // the use of msgs[0] below.
        ASSERT_EQ(msgs.size(), 1u) << c.name;
        for (const auto& [key, want] : c.expected) {
            const auto it = msgs[0].find(key);
            // Has to stop the test, because the next lines read through the iterator. It also ends
            // the loop, so the remaining cases don't run after such a failure.
            ASSERT_NE(it, msgs[0].end()) << c.name << ": " << key;
            const std::string w = want;
            // The three dots are cut off before comparing. The length check keeps a bare "..."
            // from turning into an empty prefix, which would match any text.
            if (w.size() > 3 && w.ends_with("...")) {
                EXPECT_EQ(it->second.substr(0, w.size() - 3), w.substr(0, w.size() - 3))
                    << c.name << ": " << key;
            } else {
                EXPECT_EQ(it->second, w) << c.name << ": " << key;
            }
        }
    }
}

}  // namespace
}  // namespace kw
