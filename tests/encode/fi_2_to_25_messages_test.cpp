// FI 2-4, 11-14, 18-21, 24 and 25 contents and the VTS targets as whole
// messages 6 and 8: their lengths and fill bits, and what an independent
// decoder (gpsd's gpsdecode, unscaled: raw field codes) reads from the ones it
// knows. The expected codes are worked out by hand from the record values.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/global_module.h"
#include "encode/ais_message.h"
#include "message_test_util.h"
#include "support/gpsdecode.h"
#include "support/libais.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// Build_AISMessage takes one of these codes to choose the message. VTS targets have their own code
// although they also go out as message 8, because their content comes from a target list and not
// from the record.
constexpr Integer kMsg6FI = 66;
constexpr Integer kMsg8FI = 88;
constexpr Integer kMsg8VTS = 816;
constexpr Long kDestMMSI = 244000001;
// 2026-12-14 12:34:20 local; UTC is an hour earlier in these tests.
constexpr double kClock = 46370.0 + (12 * 3600 + 34 * 60 + 20.0) / 86400.0;

// Holds one message as the tests look at it: its sentences, their joined payload characters and
// the fill bits, which stay at -1 when nothing was built.
struct Built {
    std::vector<std::string> sentences;
    std::string payload;
    int fillBits = -1;
};

// Calls the encoder directly so that a target list can be passed along. A null pointer gives an
// empty span and a count of 0, which is what every case but the VTS one uses.
Built Build(Global_Module& g, AISObject& v, Integer code, std::vector<VTSTarget>* targets = nullptr) {
    AISMessageArray msg;
    Integer n = 0;
    std::span<VTSTarget> t;
    // The span only views the caller's vector, so the vector must stay alive and keep its size
    // during the call.
    if (targets) t = *targets;
    Build_AISMessage(g, "AI", "A", v, code, kDestMMSI, t, static_cast<Integer>(t.size()), msg, n, false);
    Built b;
    // The sentences are stored from index 1 to n. With n at 0 the loop does nothing and the result
    // stays empty.
    for (int i = 1; i <= n; ++i) {
        b.sentences.push_back(msg[i]);
        b.payload += test::SentenceField(msg[i], 5);
        // Overwritten by each sentence, so the value of the last one remains, and that is where
        // the padding of the whole message is counted.
        b.fillBits = std::stoi(test::SentenceField(msg[i], 6));
    }
    return b;
}

// The FI 11 case sets no position of its own and expects this one back: 52.25 * 60000 = 3135000
// and 4.5 * 60000 = 270000.
void SetUpSender(AISObject& v, Integer fi) {
    v.MMSI = 244123456;
    v.DAC = 1;
    v.FI = fi;
    v.Lat = 52.25;
    v.Lon = 4.5;
}

// Fills one cargo row per code, starting at index 1. Each row gets a UN number whatever its code
// is, since the length test that uses this looks at sizes and not at the row data.
void CargoRows(AISObject& v, std::initializer_list<Integer> codes) {
    v.DGCargo25.CargoCount = static_cast<Integer>(codes.size());
    int i = 1;
    for (Integer c : codes) {
        v.DGCargo25.CodeType[i] = c;
        v.DGCargo25.UNNumber[i] = 1203;
        ++i;
    }
}

// Besides the lengths, this checks which contents exist in which message. An FI number asked for
// in a message that doesn't carry it must give no sentence at all, and FI 19 must give a different
// content in each message.
TEST(FI2To25Messages, LengthsAndFillBits) {
    struct Case {
        const char* name;
        Integer fi;
        Integer code;
        std::function<void(AISObject&)> setUp;
        std::size_t chars;  // 0: no sentence
        int fillBits;
        std::size_t sentences;
    };
    // The characters follow from the bits rounded up to six: 352 bits need 59 characters, or 354
    // bits, which leaves 2 fill bits. In FI 25 a row adds 17 bits whatever its code: 117 bits with
    // one row, 151 with three and 576 with 28.
    const Case cases[] = {
        {"FI 2: 168 bits", 2, kMsg6FI, nullptr, 28, 0, 1},
        {"FI 3: 168 bits", 3, kMsg6FI, nullptr, 28, 0, 1},
        {"FI 4: 352 bits", 4, kMsg6FI, nullptr, 59, 2, 1},
        {"FI 11 in message 6: 378 bits + 6", 11, kMsg6FI, nullptr, 64, 0, 2},
        {"FI 11 in message 8: 352 bits", 11, kMsg8FI, nullptr, 59, 2, 1},
        {"FI 12 in message 6: 360 bits", 12, kMsg6FI, nullptr, 60, 0, 1},
        {"FI 12 in message 8: 360 bits", 12, kMsg8FI, nullptr, 60, 0, 1},
        {"FI 13 in message 6: 500 bits + 4", 13, kMsg6FI, nullptr, 84, 0, 2},
        {"FI 13 in message 8: 472 bits", 13, kMsg8FI, nullptr, 79, 2, 2},
        {"FI 14 in message 6: 376 bits", 14, kMsg6FI, nullptr, 63, 2, 2},
        {"FI 14 in message 8: 376 bits", 14, kMsg8FI, nullptr, 63, 2, 2},
        {"FI 18: 360 bits", 18, kMsg6FI, nullptr, 60, 0, 1},
        {"FI 19: 360 bits", 19, kMsg8FI, nullptr, 60, 0, 1},
        {"FI 19 in message 6 is the air draught: 104 bits", 19, kMsg6FI, nullptr, 18, 4, 1},
        {"FI 40, persons on board: 104 bits", 40, kMsg6FI, nullptr, 18, 4, 1},
        {"FI 20: 360 bits", 20, kMsg6FI, nullptr, 60, 0, 1},
        {"FI 21 type 0: 360 bits", 21, kMsg8FI, nullptr, 60, 0, 1},
        {"FI 21 type 1: 360 bits", 21, kMsg8FI, [](AISObject& v) { v.Weather.ReportType = 1; }, 60, 0, 1},
        {"FI 24: 360 bits", 24, kMsg8FI, nullptr, 60, 0, 1},
        {"FI 25, one row: 117 bits + 3", 25, kMsg6FI, [](AISObject& v) { CargoRows(v, {2}); }, 20, 0, 1},
        {"FI 25, three rows, one of code 6: 151 bits + 1", 25, kMsg6FI,
         [](AISObject& v) {
             CargoRows(v, {2, 6, 2});
         },
         26, 4, 1},
        {"FI 25, 28 rows: 576 bits", 25, kMsg6FI,
         [](AISObject& v) {
             // The 28 codes run through 0 to 5 again and again, so the long message mixes all of
             // these row kinds.
             CargoRows(v,
                       {1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4});
         },
         96, 0, 2},
        // A content in the other message has no entry there: no sentence.
        {"FI 2 in message 8", 2, kMsg8FI, nullptr, 0, 0, 0},
        {"FI 4 in message 8", 4, kMsg8FI, nullptr, 0, 0, 0},
        {"FI 18 in message 8", 18, kMsg8FI, nullptr, 0, 0, 0},
        {"FI 40 in message 8", 40, kMsg8FI, nullptr, 0, 0, 0},
        {"FI 21 in message 6", 21, kMsg6FI, nullptr, 0, 0, 0},
        {"FI 24 in message 6", 24, kMsg6FI, nullptr, 0, 0, 0},
        {"FI 25 in message 8", 25, kMsg8FI, [](AISObject& v) { CargoRows(v, {2}); }, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Global_Module g;
        // Gives the encoder a fixed clock, so that nothing depends on the time of the run. The
        // module only holds a pointer to it, so the host has to live until Build returns.
        test::RecordingHost host(nullptr, kClock);
        g.host = &host;
        AISObject v;
        SetUpSender(v, c.fi);
        if (c.setUp) c.setUp(v);
        const Built b = Build(g, v, c.code);
        EXPECT_EQ(b.sentences.size(), c.sentences) << c.name;
        EXPECT_EQ(b.payload.size(), c.chars) << c.name;
        // A case without a sentence leaves fillBits at -1, while its table entry is 0.
        if (c.chars > 0) {
            EXPECT_EQ(b.fillBits, c.fillBits) << c.name;
        }
    }
}

// Compares raw field codes with values worked out by hand. Exact matches and prefixes are kept in
// two maps, because the decoder adds an element of its own to some arrays.
TEST(FI2To25Messages, DecodeInGpsdecodeToTheRecordsValues) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    struct Case {
        const char* name;
        Integer fi;
        Integer code;
        std::function<void(AISObject&, std::vector<VTSTarget>&)> setUp;
        std::map<std::string, std::string> expected;
        // Array values of which the decoder's text must begin with this (it
        // reads the byte padding as one more, empty element).
        std::map<std::string, std::string> prefixes = {};
    };
    const Case cases[] = {
        {"FI 11, met/hydro data",
         11,
         kMsg8FI,
         [](AISObject& v, std::vector<VTSTarget>&) {
             MetHydroData& m = v.Met;
             m.AvgWindSpeed = 12, m.WindGust = 18, m.WindDirection = 270, m.WindGustDirection = 280;
             // FI 11 sends these as tenths above a lower limit, not as signed numbers: (-12.5 +
             // 60) * 10 = 475 for the air and (3.5 + 20) * 10 = 235 for the dew point. Pressure
             // counts from 800 hPa here, so 1013 reads 213, one less than in FI 31.
             m.AirTemperature = -12.5f, m.RelHumidity = 80, m.DewPoint = 3.5f, m.AirPressure = 1013;
             // The water level is in tenths above -10 m: (-1.5 + 10) * 10 = 85. FI 31 sends the
             // same value in hundredths as 850.
             m.AirPressureTendency = 2, m.Visibility = 12.7f, m.WaterLevel = -1.5f, m.WaterLevelTrend = 1;
             m.CurrentSpeed = 2.3f, m.CurrentDirection = 45;
             m.Current2Speed = 1.5f, m.Current2Direction = 90, m.Current2Level = 10;
             // The third current is not available as a whole, and its fields read as all ones: 255
             // in 8 bits, 511 in 9 bits and 31 in 5 bits.
             m.Current3Speed = BlockNA::Value, m.Current3Direction = BlockNA::Value;
             m.Current3Level = BlockNA::Value;
             m.WaveHeight = 2.5f, m.WavePeriod = 6, m.WaveDirection = 260;
             m.SwellHeight = 1.5f, m.SwellPeriod = 9, m.SwellDirection = 250;
             // Water temperature is offset as well, by 10 degrees: (8.5 + 10) * 10 = 185. Salinity
             // is in plain tenths.
             m.SeaState = 4, m.WaterTemperature = 8.5f, m.Precipitation = 2, m.Salinity = 35.2f, m.Ice = 1;
         },
         {{"type", "8"},
          {"mmsi", "244123456"},
          {"dac", "1"},
          {"fid", "11"},
          {"lat", "3135000"},
          {"lon", "270000"},
          {"timestamp", "14T11:34Z"},
          {"wspeed", "12"},
          {"wgust", "18"},
          {"wdir", "270"},
          {"wgustdir", "280"},
          {"airtemp", "475"},
          {"humidity", "80"},
          {"dewpoint", "235"},
          {"pressure", "213"},
          {"pressuretend", "2"},
          {"visibility", "127"},
          {"waterlevel", "85"},
          {"leveltrend", "1"},
          {"cspeed", "23"},
          {"cdir", "45"},
          {"cspeed2", "15"},
          {"cdir2", "90"},
          {"cdepth2", "10"},
          {"cspeed3", "255"},
          {"cdir3", "511"},
          {"cdepth3", "31"},
          {"waveheight", "25"},
          {"waveperiod", "6"},
          {"wavedir", "260"},
          {"swellheight", "15"},
          {"swellperiod", "9"},
          {"swelldir", "250"},
          {"seastate", "4"},
          {"watertemp", "185"},
          {"preciptype", "2"},
          {"salinity", "352"},
          {"ice", "1"}}},
        {"FI 12, dangerous cargo",
         12,
         kMsg6FI,
         [](AISObject& v, std::vector<VTSTarget>&) {
             DangerousCargoData& c = v.DGCargo;
             // The two times use different numbers in all their fields, so a mix-up of departure
             // and arrival, or of month and day, changes the decoded text.
             c.LastPort = "GBSOU", c.ETDMonth = 3, c.ETDDay = 4, c.ETDHour = 5, c.ETDMinute = 6;
             c.NextPort = "NLRTM", c.ETAMonth = 12, c.ETADay = 24, c.ETAHour = 23, c.ETAMinute = 59;
             c.MainDangerousGood = "ACETONE", c.IMDCategory = "3.1", c.UNNumber = 1090, c.Quantity = 500;
             c.QuantityUnit = 2;
         },
         {{"type", "6"},
          {"dest_mmsi", "244000001"},
          {"fid", "12"},
          {"lastport", "GBSOU"},
          {"departure", "03-04T05:06Z"},
          {"nextport", "NLRTM"},
          {"eta", "12-24T23:59Z"},
          {"dangerous", "ACETONE"},
          {"imdcat", "3.1"},
          {"unid", "1090"},
          {"amount", "500"},
          {"unit", "2"}}},
        {"FI 13, fairway closed",
         13,
         kMsg8FI,
         [](AISObject& v, std::vector<VTSTarget>&) {
             FairwayClosedData& f = v.Fairway;
             f.Reason = "ICE", f.FromLocation = "KIEL", f.ToLocation = "BRUNSBUETTEL";
             f.RadiusExtension = 12, f.RadiusUnit = 1;
             // The decoder prints the month first, so day 3 of month 2 appears as "02-03".
             f.FromDay = 3, f.FromMonth = 2, f.FromHour = 10, f.FromMinute = 15;
             f.ToDay = 28, f.ToMonth = 4, f.ToHour = 23, f.ToMinute = 45;
         },
         {{"fid", "13"},
          {"reason", "ICE"},
          {"closefrom", "KIEL"},
          {"closeto", "BRUNSBUETTEL"},
          {"radius", "12"},
          {"extunit", "1"},
          {"from", "02-03T10:15"},
          {"to", "04-28T23:45"}}},
        {"FI 14, tidal window",
         14,
         kMsg6FI,
         [](AISObject& v, std::vector<VTSTarget>&) {
             TidalWindowData& t = v.TidalWindow;
             t.Month = 5, t.Day = 6;
             for (int i = 1; i <= 3; ++i) {
                 // A degree is 600000 units in FI 14: 52 gives 31200000 and -3.5 gives -2100000.
                 // The latitude goes up by one degree per window, which shows that the windows are
                 // sent in order.
                 t.Lat[i] = 51 + i, t.Lon[i] = -3.5;
                 t.FromHour[i] = static_cast<Integer>(i), t.FromMinute[i] = 10;
                 t.ToHour[i] = 5, t.ToMinute[i] = 20, t.CurrentDirection[i] = 90;
                 // The third window checks the record's own marker for an unknown speed, which
                 // goes out as 127, while 1.5 knots goes out as 15.
                 t.CurrentSpeed[i] = i == 3 ? TidalWindowData::CurrentSpeedNotAvailable : 1.5f;
             }
         },
         {{"fid", "14"}, {"month", "5"}, {"day", "6"}},
         {{"tidals",
           R"([{"lon":-2100000,"lat":31200000,"from_hour":1,"from_min":10,"to_hour":5,"to_min":20,"cdir":90,"cspeed":15},)"
           R"({"lon":-2100000,"lat":31800000,"from_hour":2,"from_min":10,"to_hour":5,"to_min":20,"cdir":90,"cspeed":15},)"
           R"({"lon":-2100000,"lat":32400000,"from_hour":3,"from_min":10,"to_hour":5,"to_min":20,"cdir":90,"cspeed":127})"}}},
        {"FI 17, VTS target (message 8)",
         17,
         kMsg8VTS,
         [](AISObject&, std::vector<VTSTarget>& t) {
             // A target in the list is also what makes the loop below hand the list to Build.
             t.resize(1);
             t[0].IdType = 0, t[0].MMSI = 211000123, t[0].Lat = -33.75, t[0].Lon = 151.25;
             // Course and speed lose their fraction: 359.9 reads 359, where rounding would give
             // 360. The speed of 12 is followed by two zero bits in the decoder's wider field, so
             // 12 * 4 = 48. The expected second, 20, comes from the fixed clock.
             t[0].COG = 359.9f, t[0].SOG = 12.9f;
         },
         {{"type", "8"},
          {"dac", "1"},
          {"fid", "17"},
          {"targets",
           // The decoder reads a 10-bit speed over the 8-bit SOG and the two
           // (zero) bits after it: 12 knots read as 48.
           R"([{"idtype":0,"idtype_text":"mmsi","mmsi":"211000123","lat":-2025000,"lon":9075000,"course":359,"second":20,"speed":48}])"}}},
        {"FI 18, clearance time",
         18,
         kMsg6FI,
         [](AISObject& v, std::vector<VTSTarget>&) {
             v.LinkageId = 5;
             ClearanceTimeData& c = v.Clearance;
             c.UTCMonth = 4, c.UTCDay = 5, c.UTCHour = 6, c.UTCMinute = 7;
             // Both coordinates can be held exactly in a float, so the products are exact: 57.5 *
             // 60000 = 3450000 and -11.25 * 60000 = -675000.
             c.PortBerth = "PORT BERTH", c.Destination = "NLRTM", c.Lat = 57.5f, c.Lon = -11.25f;
         },
         {{"fid", "18"},
          {"linkage", "5"},
          {"arrival", "04-05T06:07Z"},
          {"portname", "PORT BERTH"},
          {"destination", "NLRTM"},
          {"lat", "3450000"},
          {"lon", "-675000"}}},
        // Broadcast, FI 19 is the marine traffic signal: the air draught,
        // which message 6 carries under this number, has no place in it.
        {"FI 19, marine traffic signal (message 8)",
         19,
         kMsg8FI,
         [](AISObject& v, std::vector<VTSTarget>&) {
             v.LinkageId = 5;
             v.AirDraught = 12.3f;
             TrafficSignalData& t = v.TrafficSignal;
             // The decoder prints the position of this content in degrees with four decimals,
             // unlike the raw integers of the other cases.
             t.StationName = "LOCK NORTH", t.Lon = 4.5f, t.Lat = -33.75f;
             t.Status = 1, t.SignalInService = 3, t.UTCHour = 10, t.UTCMinute = 20, t.NextSignal = 4;
         },
         {{"type", "8"},
          {"fid", "19"},
          {"linkage", "5"},
          {"station", "LOCK NORTH"},
          {"lon", "4.5000"},
          {"lat", "-33.7500"},
          {"status", "1"},
          {"signal", "3"},
          {"hour", "10"},
          {"minute", "20"},
          {"nextsignal", "4"}}},
        {"FI 20, berthing data",
         20,
         kMsg6FI,
         [](AISObject& v, std::vector<VTSTarget>&) {
             v.LinkageId = 9;
             BerthingData& b = v.Berthing;
             b.BerthLength = 200, b.WaterDepth = 12.3f, b.MooringPosition = 2;
             // A single missing part of the time must leave the others as they are: the minute
             // reads 63 next to a valid 11-30T22.
             b.UTCMonth = 11, b.UTCDay = 30, b.UTCHour = 22, b.UTCMinute = BlockNA::Value;
             // The status array is used from index 1. Setting entries 1, 2 and 26 to different
             // values shows that "agent", "fuel" and "future2" are each read from their own place,
             // so a shift by one would be found.
             b.ServicesAvailability = 1, b.ServiceStatus[1] = 1, b.ServiceStatus[2] = 2,
             b.ServiceStatus[26] = 3;
             b.BerthName = "BERTH 7", b.Lat = -33.5f, b.Lon = 151.25f;
         },
         {{"fid", "20"},
          {"linkage", "9"},
          {"berth_length", "200"},
          {"berth_depth", "123"},
          {"position", "2"},
          {"arrival", "11-30T22:63"},
          {"availability", "1"},
          {"agent", "1"},
          {"fuel", "2"},
          {"future2", "3"},
          {"berth_name", "BERTH 7"},
          {"berth_lat", "-2010000"},
          {"berth_lon", "9075000"}}},
        {"FI 25, dangerous cargo rows",
         25,
         kMsg6FI,
         [](AISObject& v, std::vector<VTSTarget>&) {
             // Five rows with the codes 1 to 5 cover five layouts of the row data, each with its
             // own fields set.
             DangerousCargo25Data& c = v.DGCargo25;
             c.AmountUnit = 2, c.TotalAmount = 700, c.CargoCount = 5;
             for (int i = 1; i <= 5; ++i) c.CodeType[i] = static_cast<Integer>(i);
             // Row 3 is the one that combines two fields: (2 << 10) + (9 << 3) = 2048 + 72 = 2120.
             // Row 1 uses the class alone, 7 << 6 = 448.
             c.IMDGClass[1] = 7, c.UNNumber[2] = 1203, c.BCClass[3] = 2, c.IMDGClass[3] = 9;
             c.OilType[4] = 3, c.MarpolCategory[5] = 2;
         },
         {{"fid", "25"}, {"unit", "2"}, {"amount", "700"}},
         // Row data as one 13-bit number: IMDG class << 6, UN number, BC
         // class << 10 | IMDG class << 3, oil type << 9, category << 10.
         {{"cargos", R"([{"code":1,"subtype":448},{"code":2,"subtype":1203},{"code":3,"subtype":2120},)"
                     R"({"code":4,"subtype":1536},{"code":5,"subtype":2048})"}}},
    };
    for (const Case& c : cases) {
        Global_Module g;
        test::RecordingHost host(nullptr, kClock);
        g.host = &host;
        // The offset is in minutes and is added to local time to get UTC, so 12:34 becomes the
        // 11:34 that FI 11 expects as its timestamp.
        g.UTCOffset = -60;
        AISObject v;
        SetUpSender(v, c.fi);
        std::vector<VTSTarget> targets;
        c.setUp(v, targets);
        // An empty list is passed as null, so the cases that leave it alone are built without
        // targets.
        const Built b = Build(g, v, c.code, targets.empty() ? nullptr : &targets);
        // Must come before the decoding, because the message of the next assertion reads the first
        // sentence.
        ASSERT_FALSE(b.sentences.empty()) << c.name;
        const auto decoded = test::GpsDecode(b.sentences);
        ASSERT_EQ(decoded.size(), 1u) << c.name << ": " << b.sentences[0];
        for (const auto& [key, value] : c.expected) {
            const auto it = decoded[0].find(key);
            ASSERT_NE(it, decoded[0].end()) << c.name << ": no " << key;
            EXPECT_EQ(it->second, value) << c.name << ": " << key;
        }
        for (const auto& [key, prefix] : c.prefixes) {
            const auto it = decoded[0].find(key);
            ASSERT_NE(it, decoded[0].end()) << c.name << ": no " << key;
            // If the decoded text is shorter than the prefix, substr returns what there is and the
            // comparison fails without throwing.
            EXPECT_EQ(it->second.substr(0, prefix.size()), prefix) << c.name << ": " << key;
        }
    }
}

// gpsdecode leaves the contents of FI 24 undecoded; libais reads them. Each
// field not available goes out as the code the content's own table gives it,
// so that persons on board read the same in FI 24 as in FI 16 (0).
TEST(FI2To25Messages, FI24DecodesInLibaisWithItsNotAvailableCodes) {
    // As with gpsdecode, a missing library is a failure and not a skipped test.
    ASSERT_TRUE(test::LibaisAvailable()) << "libais (python3-ais) is not installed";
    struct Case {
        const char* name;
        std::function<void(AISObject&)> setUp;
        std::map<std::string, std::string> expected;
    };
    const Case cases[] = {
        {"values",
         [](AISObject& v) {
             v.LinkageId = 17;
             v.ExtShip.AirDraught = 12.25f;
             v.ExtShip.IceClass = 3;
             v.ExtShip.ShaftHorsePower = 12000;
             v.ExtShip.GrossTonnage = 45000;
             v.ExtShip.BunkerOil = 1500;
             // This field belongs to the ship record itself and not to its ExtShip part, although
             // FI 24 sends it with the others.
             v.PersonsOnBoard = 25;
         },
         // This libais reads the air draught in tenths: 1225 hundredths read 122.5.
         {{"link_id", "17"},
          {"air_draught", "122.5"},
          {"ice_class", "3"},
          {"shaft_power", "12000"},
          {"gross_tonnage", "45000"},
          {"bunker_oil", "1500"},
          {"persons", "25"}}},
        {"not available",
         [](AISObject& v) {
             // The codes for not available are of two kinds: linkage, air draught and persons go
             // out as 0, and the others with all bits set, such as 15 in 4 bits, 16383 in 14 bits
             // and 262143 in 18 bits. One common rule for all fields would break this case.
             v.LinkageId = BlockNA::Value;
             v.ExtShip.AirDraught = BlockNA::Value;
             v.ExtShip.IceClass = BlockNA::Value;
             v.ExtShip.ShaftHorsePower = BlockNA::Value;
             v.ExtShip.GrossTonnage = BlockNA::Value;
             v.ExtShip.BunkerOil = BlockNA::Value;
             v.PersonsOnBoard = BlockNA::Value;
         },
         {{"link_id", "0"},
          {"air_draught", "0.0"},
          {"ice_class", "15"},
          {"shaft_power", "262143"},
          {"gross_tonnage", "262143"},
          {"bunker_oil", "16383"},
          {"persons", "0"}}},
    };
    for (const Case& c : cases) {
        Global_Module g;
        test::RecordingHost host(nullptr, kClock);
        g.host = &host;
        AISObject v;
        SetUpSender(v, 24);
        c.setUp(v);
        // No time zone offset is set before this call, because none of the expected values depends
        // on the time.
        const Built b = Build(g, v, kMsg8FI);
        const auto decoded = test::LibaisDecode(b.sentences);
        // Guards the access to decoded[0] in the loop below, and makes sure that the sentences
        // gave exactly one message.
        ASSERT_EQ(decoded.size(), 1u) << c.name;
        for (const auto& [key, value] : c.expected) {
            const auto it = decoded[0].find(key);
            ASSERT_NE(it, decoded[0].end()) << c.name << ": no " << key;
            // The values are compared as text, so the form matters too: the air draught has to
            // read "0.0" and the whole numbers have no decimals.
            EXPECT_EQ(it->second, value) << c.name << ": " << key;
        }
    }
}

}  // namespace
}  // namespace kw
