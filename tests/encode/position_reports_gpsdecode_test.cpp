// Position reports checked field by field by an independent decoder (gpsd's
// gpsdecode, unscaled: every value is the raw code of its field). The expected
// codes are worked out by hand from the record values.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/global_module.h"
#include "encode/ais_message.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// One message to encode, with the raw codes the decoder should report for it.
struct DecodedCase {
    const char* name;
    Integer code;
    // Runs on a fresh record and also gets the global module, because the number of received
    // stations is taken from NoOfObjects there and not from the record.
    std::function<void(AISObject&, Global_Module&)> setUp;
    // Compared as text, key by key. A key the decoder reports but the map leaves out is not
    // checked, so a new field needs its own entry here.
    std::map<std::string, std::string> expected;
};

TEST(PositionReportsInGpsdecode, EveryFieldDecodesAsEncoded) {
    // A missing decoder fails the test instead of skipping it, so a run without gpsdecode cannot
    // pass unnoticed.
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    const DecodedCase cases[] = {
        {"message 1",
         1,
         [](AISObject& v, Global_Module&) {
             v.MMSI = 244123456;
             // The law is 4.733 times the square root of the rate: 10 gives 14.967, which is
             // rounded to 15.
             v.ROT = 10;
             v.SOG = 12.7f;
             v.PosAccuracy = 1;
             // Positions are coded in 1/10000 minute, 600000 units to a degree: 4.5 x 600000 =
             // 2700000.
             v.Lon = 4.5;
             v.Lat = 52.25;
             v.COG = 123.4f;
             v.Heading = 125;
             v.SpecialManoeuvre = 1;
             v.RAIM = 1;
             v.SlotTimeout = 0;
         },
         {{"type", "1"},
          {"repeat", "0"},
          {"mmsi", "244123456"},
          {"status", "0"},
          {"turn", "15"},
          {"speed", "127"},
          {"accuracy", "true"},
          {"lon", "2700000"},
          {"lat", "31350000"},
          {"course", "1234"},
          {"heading", "125"},
          {"second", "20"},
          {"maneuver", "1"},
          {"raim", "true"},
          {"radio", "2250"}}},  // sync 0, slot time-out 0, slot offset 2250
        {"message 2",
         2,
         [](AISObject& v, Global_Module&) {
             v.MMSI = 211000001;
             v.RepeatIndicator = 1;
             v.NavStatus = 3;
             // The sign is kept around the square root: 4.733 x sqrt(708) = 125.937, so the code
             // is -126, the last one before the turning-fast value 127.
             v.ROT = -708;
             v.SOG = 0.1f;
             v.Lon = -70.5;
             v.Lat = -33.75;
             v.COG = 359.9f;
             v.Heading = 359;
             v.SpecialManoeuvre = 2;
             v.SyncState = 1;
             // The radio value packs the sync state above 17 bits and the slot time-out above 14:
             // 1 x 131072 + 2 x 16384 + 750 = 164590. The slot number comes from 2250 slots a
             // minute, 37.5 a second, times 20.0 seconds.
             v.SlotTimeout = 2;
         },
         {{"type", "2"},
          {"repeat", "1"},
          {"mmsi", "211000001"},
          {"status", "3"},
          {"turn", "-126"},
          {"speed", "1"},
          {"accuracy", "false"},
          {"lon", "-42300000"},
          {"lat", "-20250000"},
          {"course", "3599"},
          {"heading", "359"},
          {"second", "20"},
          {"maneuver", "2"},
          {"raim", "false"},
          {"radio", "164590"}}},  // sync 1, slot time-out 2, slot number 750 at 20.0 s
        {"message 3, not-available values",
         3,
         [](AISObject& v, Global_Module& g) {
             v.MMSI = 366999999;
             v.RepeatIndicator = 2;
             v.NavStatus = 15;
             // The not-available constants pass through the same scalings as real values:
             // longitude 181 x 600000 = 108600000 and latitude 91 x 600000 = 54600000.
             v.ROT = AISObject::ROTNotAvailable;
             v.SOG = AISObject::SOGNotAvailable;
             v.Lon = AISObject::LonNotAvailable;
             v.Lat = AISObject::LatNotAvailable;
             v.COG = AISObject::COGNotAvailable;
             v.Heading = AISObject::HeadingNotAvailable;
             // A special value such as 63 is sent as it is. The cases that leave TimeStamp alone
             // expect 20, the second of the test clock.
             v.TimeStamp = 63;
             v.SlotTimeout = 3;
             // The station count sent is one less than the objects held, 12 - 1 = 11, so radio is
             // 3 x 16384 + 11 = 49163.
             g.NoOfObjects = 12;
         },
         {{"type", "3"},
          {"repeat", "2"},
          {"mmsi", "366999999"},
          {"status", "15"},
          {"turn", "-128"},
          {"speed", "1023"},
          {"lon", "108600000"},
          {"lat", "54600000"},
          {"course", "3600"},
          {"heading", "511"},
          {"second", "63"},
          {"maneuver", "0"},
          {"radio", "49163"}}},  // slot time-out 3, 11 stations
        {"message 9",
         9,
         [](AISObject& v, Global_Module&) {
             v.MMSI = 111232511;
             v.Altitude = 1500;
             // Message 9 carries whole knots and drops the fraction, so 250.9 is expected as 250,
             // not 251 or 2509.
             v.SOG = 250.9f;
             v.Lon = 10.125;
             v.Lat = 55.5;
             v.COG = 270.5f;
             v.DTE = 1;
             v.RAIM = 1;
             // The 14 bits below the time-out hold the hour, the minute and two spare bits: 16384
             // + 11 x 512 + 34 x 4 = 22152.
             v.SlotTimeout = 1;  // UTC 11:34
         },
         {{"type", "9"},
          {"mmsi", "111232511"},
          {"alt", "1500"},
          {"speed", "250"},
          {"accuracy", "false"},
          {"lon", "6075000"},
          {"lat", "33300000"},
          {"course", "2705"},
          {"second", "20"},
          {"dte", "1"},
          {"raim", "true"},
          {"radio", "22152"}}},  // selector 0, slot time-out 1, 11 h 34 min
        {"message 18, SOTDMA unit",
         18,
         [](AISObject& v, Global_Module& g) {
             v.MMSI = 338000018;
             v.SOG = 2.3f;
             v.Lon = -0.5;
             v.Lat = 0.25;
             v.COG = 0.1f;
             v.Heading = 7;
             v.TimeStamp = 61;
             v.ClassBDisplayFlag = 1;
             v.ClassBBandFlag = 1;
             v.AssignedModeFlag = 1;
             // ClassBUnitFlag stays at its default, so the unit sends its own SOTDMA state: 5 x
             // 16384 + 2 stations = 81922.
             v.SlotTimeout = 5;
             g.NoOfObjects = 3;
         },
         {{"type", "18"},
          {"mmsi", "338000018"},
          {"reserved", "0"},
          {"speed", "23"},
          {"lon", "-300000"},
          {"lat", "150000"},
          {"course", "1"},
          {"heading", "7"},
          {"second", "61"},
          {"cs", "false"},
          {"display", "true"},
          {"dsc", "false"},
          {"band", "true"},
          {"msg22", "false"},
          {"raim", "false"},
          {"radio", "81922"}}},  // selector 0, slot time-out 5, 2 stations
        {"message 18, carrier-sense unit",
         18,
         [](AISObject& v, Global_Module&) {
             v.MMSI = 338000019;
             v.ClassBUnitFlag = 1;
             v.ClassBDSCFlag = 1;
             v.ClassBMsg22Flag = 1;
             v.CommStateSelector = 1;
             // Has no effect on the result, since a carrier-sense unit sends the fixed state
             // whatever its time-out. That state is 393222, and the selector bit above it adds
             // 524288, which gives 917510.
             v.SlotTimeout = 2;
         },
         {{"type", "18"},
          {"mmsi", "338000019"},
          {"cs", "true"},
          {"dsc", "true"},
          {"msg22", "true"},
          {"radio", "917510"}}},  // selector 1 and the fixed state 1100000000000000110
        {"message 19",
         19,
         [](AISObject& v, Global_Module&) {
             v.MMSI = 367059850;
             v.SOG = 7.5f;
             v.Lon = 11.75;
             v.Lat = 57.75;
             v.COG = 200.2f;
             v.Heading = 201;
             // Shorter than the 20-character field; the decoder must give the name back without
             // its padding.
             v.Name = "KELP WIND";
             v.ShipType = 37;
             v.DimA = 20;
             v.DimB = 5;
             v.DimC = 3;
             v.DimD = 4;
             v.EPFDType = 1;
             v.RAIM = 1;
         },
         {{"type", "19"},
          {"mmsi", "367059850"},
          {"reserved", "0"},
          {"speed", "75"},
          {"lon", "7050000"},
          {"lat", "34650000"},
          {"course", "2002"},
          {"heading", "201"},
          {"second", "20"},
          {"regional", "0"},
          {"shipname", "KELP WIND"},
          {"shiptype", "37"},
          {"to_bow", "20"},
          {"to_stern", "5"},
          {"to_port", "3"},
          {"to_starboard", "4"},
          {"epfd", "1"},
          {"raim", "true"},
          {"dte", "0"},
          {"assigned", "false"}}},
        {"message 27",
         27,
         [](AISObject& v, Global_Module&) {
             // RepeatIndicator is left unset, yet 3 is expected: message 27 sends that value
             // regardless of the record.
             v.MMSI = 235009802;
             v.NavStatus = 1;
             v.PosAccuracy = 1;
             v.RAIM = 1;
             // Message 27 counts in 1/10 minute, 600 units to a degree: -5.25 x 600 = -3150. Speed
             // and course lose their fractions, 14.9 to 14 and 45.9 to 45.
             v.Lon = -5.25;
             v.Lat = 50.125;
             v.SOG = 14.9f;
             v.COG = 45.9f;
             v.GNSSPosStatus = 1;
         },
         {{"type", "27"},
          {"repeat", "3"},
          {"mmsi", "235009802"},
          {"status", "1"},
          {"accuracy", "true"},
          {"raim", "true"},
          {"lon", "-3150"},
          {"lat", "30075"},
          {"speed", "14"},
          {"course", "45"},
          {"gnss", "true"}}},
    };
    for (const DecodedCase& c : cases) {
        for (bool ownShip : {false, true}) {
            // Global module, host and record are new for each pass, because encoding writes back
            // into the record and some cases change NoOfObjects.
            Global_Module g;
            // 12:34:20 local time; with the offset of -60 minutes the encoder sees 11:34 UTC, the
            // time message 9 sends.
            test::RecordingHost host(nullptr, 46370.0 + (12 * 3600 + 34 * 60 + 20.0) / 86400.0);
            g.host = &host;
            g.UTCOffset = -60;
            AISObject v;
            v.OwnShip = ownShip;  // VDO sentences decode the same
            c.setUp(v, g);
            AISMessageArray msg;
            Integer n = 0;
            // Sentences are stored from index 1 and n returns how many there are. Each of these
            // messages fits into one, so msg[1] is the whole message.
            Build_AISMessage(g, "AI", "A", v, c.code, 0, {}, 0, msg, n, false);
            ASSERT_EQ(n, 1) << c.name;
            const auto decoded = test::GpsDecode({msg[1]});
            ASSERT_EQ(decoded.size(), 1u) << c.name << ": " << msg[1];
            for (const auto& [key, value] : c.expected) {
                const auto it = decoded[0].find(key);
                // Stops here when the key is absent, since the next line dereferences the
                // iterator.
                ASSERT_NE(it, decoded[0].end()) << c.name << ": no " << key;
                EXPECT_EQ(it->second, value) << c.name << ": " << key << " in " << msg[1];
            }
        }
    }
}

// Positions exact in decimal arrive exact: the conversion through whole
// degrees, minutes and seconds must not leave them one unit short.
TEST(PositionReportsInGpsdecode, PositionsExactInDecimalAreNotTruncatedOneUnitShort) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    struct Case {
        Integer code;
        double lat, lon;
        const char *wantLat, *wantLon;  // 1/10000 minute; 1/10 minute in messages 27 and 23
    };
    // The wanted codes are exact products: 17.22 x 600 = 10332. A binary result a hair below that
    // would be truncated to 10331, which is the error these values look for.
    const Case cases[] = {
        {1, 54.12345, 138.13194, "32474070", "82879164"},
        {1, 0.81253, -171.16312, "487518", "-102697872"},
        {1, -51.32272, -169.8352, "-30793632", "-101901120"},
        {27, 79.16, 17.22, "47496", "10332"},
        {27, -17.22, -172.32, "-10332", "-103392"},
        {23, 79.16, 179.42, "47496", "107652"},  // the area's north-east corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + ": " + std::to_string(c.lat) + ", " + std::to_string(c.lon));
        Global_Module g;
        test::RecordingHost host;
        g.host = &host;
        AISObject v;
        v.MMSI = 244123456;
        // The position and the first area corner get the same values, so one set-up serves both
        // the position messages and message 23, which sends the corner.
        v.Lat = v.AreaLat1 = c.lat;
        v.Lon = v.AreaLon1 = c.lon;
        AISMessageArray msg;
        Integer n = 0;
        Build_AISMessage(g, "AI", "A", v, c.code, 0, {}, 0, msg, n, false);
        const auto decoded = test::GpsDecode({msg[1]});
        ASSERT_EQ(decoded.size(), 1u) << msg[1];
        // Message 23 has no single position; the decoder reports the corner under ne_lat and
        // ne_lon. A missing key makes at() throw, which fails the test.
        const bool area = c.code == 23;
        EXPECT_EQ(decoded[0].at(area ? "ne_lat" : "lat"), c.wantLat);
        EXPECT_EQ(decoded[0].at(area ? "ne_lon" : "lon"), c.wantLon);
    }
}

TEST(PositionReportsInGpsdecode, ChecksumIsCheckedAndMayBeLeftOut) {
    Global_Module g;
    test::RecordingHost host;
    g.host = &host;
    AISObject v;
    v.MMSI = 244000001;
    AISMessageArray msg;
    Integer n = 0;
    // The last argument true leaves out the checksum. The decoder must still accept the sentence,
    // so this pass says nothing about whether a checksum is right.
    Build_AISMessage(g, "AI", "B", v, 1, 0, {}, 0, msg, n, true);
    ASSERT_EQ(n, 1);
    auto decoded = test::GpsDecode({msg[1]});
    ASSERT_EQ(decoded.size(), 1u) << msg[1];
    EXPECT_EQ(decoded[0].at("mmsi"), "244000001");
    // The decoder drops a sentence whose checksum is wrong: ours must be right.
    Build_AISMessage(g, "AI", "B", v, 1, 0, {}, 0, msg, n, false);
    EXPECT_EQ(test::GpsDecode({msg[1]}).size(), 1u);
    std::string falsified = msg[1];
    // Swaps the last checksum digit for one that is certain to differ: F becomes E, anything else
    // becomes F. An empty result then shows that the decoder does verify checksums, which gives
    // the check above its meaning.
    falsified.back() = falsified.back() == 'F' ? 'E' : 'F';
    EXPECT_TRUE(test::GpsDecode({falsified}).empty());
}

}  // namespace
}  // namespace kw
