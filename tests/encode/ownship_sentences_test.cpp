/*
 * Checks the text of own-ship NMEA sentences character by character against literal strings. The
 * fixture sets a clock, a talker and a UTC offset in the global module, lets Init_OwnShipNMEA fill
 * the records and then puts in a position, course, speed, heading and rate of turn. Its short
 * methods hand a record to the matching generator with fixed arguments. The tests change a few
 * inputs, such as the offset or the clock, and compare the new sentence, so the expected strings
 * depend on the fixture's starting values.
 */
#include "encode/ownship_sentences.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/global_module.h"
#include "core/vb.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// 2026-12-14 12:34:56 local time; with UTCOffset -60 the UTC time is 11:34:56.
const double kClock = DateSerial(2026, 12, 14) + TimeSerial(12, 34, 56);

// The members are public because the lambdas in KnownSentences reach them through a plain
// OwnShipSentences reference, which protected access from the derived test class would not allow.
class OwnShipSentences : public ::testing::Test {
  public:
    OwnShipSentences() : host(nullptr, kClock) {
        g.host = &host;
        g.TalkerID = "AI";
        g.UTCOffset = -60;
        g.UTCAuto = -1;
        // TalkerID must be set before this call, which writes it into the records; set later, the
        // sentences would not start with "AI".
        Init_OwnShipNMEA(g);
        // What the own-ship sender copies in: 55.5 N, 10.25 E, COG 45.25, SOG 12.5.
        g.OwnGGA.Lat = g.OwnGNS.Lat = g.OwnGLL.Lat = g.OwnRMC.Lat = 55.5;
        g.OwnGGA.Lon = g.OwnGNS.Lon = g.OwnGLL.Lon = g.OwnRMC.Lon = 10.25;
        g.OwnVTG.COGTrue = g.OwnRMC.COG = 45.25f;
        g.OwnVTG.SOGKnots = g.OwnRMC.SOG = 12.5f;
        g.OwnHDT.Value = 7.3f;
        g.OwnROT.Value = -5.2f;
    }
    // The own-ship sender's arguments: 4 decimals of minutes, whole seconds.
    std::string GGA(bool noChecksum = false) { return GenerateGGA(g, g.OwnGGA, 4, 0, 1, noChecksum); }
    std::string GNS() { return GenerateGNS(g, g.OwnGNS, 4, 0, 1, false); }
    std::string GLL() { return GenerateGLL(g, g.OwnGLL, 4, 0, 1, false); }
    std::string RMC(bool noChecksum) { return GenerateRMC(g, g.OwnRMC, 4, 0, 1, noChecksum); }
    std::string ZDA() { return GenerateZDA(g, g.OwnZDA, 0, 1, false); }

    // g keeps a raw pointer to host, and both live as long as the fixture. GoogleTest builds a new
    // fixture for each test, so a changed offset or clock does not reach the next one.
    Global_Module g;
    test::RecordingHost host;
};

// Course 45.25 shows the different field formats: RMC writes one decimal and rounds to 045.3,
// while VTG keeps 045.25. Latitude 55.5 becomes 55 degrees 30 minutes, written 5530.0000.
TEST_F(OwnShipSentences, KnownSentences) {
    struct Case {
        const char* what;
        // Receives the fixture when it is called, so the table itself captures nothing from the
        // running test.
        std::function<std::string(OwnShipSentences&)> build;
        const char* expected;
    };
    const Case cases[] = {
        {"GGA", [](auto& t) { return t.GGA(); },
         "$AIGGA,113456,5530.0000,N,01015.0000,E,1,7,1.2,0.0,M,0.0,M,0.0,0000*75"},
        {"GLL", [](auto& t) { return t.GLL(); }, "$AIGLL,5530.0000,N,01015.0000,E,113456,A,A*5A"},
        {"GNS", [](auto& t) { return t.GNS(); },
         "$AIGNS,113456,5530.0000,N,01015.0000,E,AN,7,1.2,0.0,0.0,0.0,0*60"},
        {"RMC", [](auto& t) { return t.RMC(false); },
         "$AIRMC,113456,A,5530.0000,N,01015.0000,E,12.5,045.3,141226,000.0,,A,*59"},
        // Without a checksum the RMC ends with its empty navigational status.
        {"RMC no checksum", [](auto& t) { return t.RMC(true); },
         "$AIRMC,113456,A,5530.0000,N,01015.0000,E,12.5,045.3,141226,000.0,,A,"},
        {"VTG",
         [](auto&) {
             // The record is given in full here, so the zeros for the magnetic course and the km/h
             // speed are visible inputs and do not rest on the defaults from Init_OwnShipNMEA.
             return GenerateVTG({"AI", 45.25f, 0, 12.5f, 0, "A"}, false);
         },
         "$AIVTG,045.25,T,000.0,M,12.5,N,000.0,K,A*3C"},
        {"HDT 1 decimal", [](auto& t) { return GenerateHDT(t.g.OwnHDT, 1, false); }, "$AIHDT,007.3,T*2E"},
        {"HDT 0 decimals", [](auto& t) { return GenerateHDT(t.g.OwnHDT, 0, true); }, "$AIHDT,007,T"},
        {"HDT 3 decimals", [](auto& t) { return GenerateHDT(t.g.OwnHDT, 3, true); }, "$AIHDT,007.300,T"},
        {"HDT other decimals", [](auto& t) { return GenerateHDT(t.g.OwnHDT, 7, true); }, "$AIHDT,007.3,T"},
        {"ROT keeps its sign", [](auto& t) { return GenerateROT(t.g.OwnROT, 1, false); },
         "$AIROT,-005.2,A*04"},
        {"ZDA", [](auto& t) { return t.ZDA(); }, "$AIZDA,113456,14,12,2026,-01,00*7F"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.build(*this), c.expected) << c.what;
}

// The sign goes into the hemisphere letter and the number is written without it: -33.75 becomes
// 3345.0000,S. Zero counts as north and east.
TEST_F(OwnShipSentences, Hemispheres) {
    struct Case {
        double lat, lon;
        const char* fields;
    };
    const Case cases[] = {
        {-33.75, -0.5, "3345.0000,S,00030.0000,W"},
        {0, 0, "0000.0000,N,00000.0000,E"},
        {-0.25, 179.5, "0015.0000,S,17930.0000,E"},
        // Minutes that round up to 60 carry into the degrees.
        {10 + 59.99997 / 60, -(20 + 59.99997 / 60), "1100.0000,N,02100.0000,W"},
    };
    for (const Case& c : cases) {
        g.OwnGLL.Lat = c.lat;
        g.OwnGLL.Lon = c.lon;
        EXPECT_EQ(GenerateGLL(g, g.OwnGLL, 4, 0, 1, true), std::string("$AIGLL,") + c.fields + ",113456,A,A");
    }
    // The fraction 0.123456 of a degree is 7.40736 minutes, which shows both the padding to six
    // decimals and the cut to three.
    g.OwnGLL.Lat = 55.123456;
    g.OwnGLL.Lon = 10.5;
    EXPECT_EQ(GenerateGLL(g, g.OwnGLL, 6, 0, 1, true), "$AIGLL,5507.407360,N,01030.000000,E,113456,A,A");
    EXPECT_EQ(GenerateGLL(g, g.OwnGLL, 3, 0, 1, true), "$AIGLL,5507.407,N,01030.000,E,113456,A,A");
}

// UTC is the local clock plus UTCOffset in minutes, so 12:34:56 with 120 gives 14:34:56 and with
// -90 gives 11:04:56.
TEST_F(OwnShipSentences, UTCOffsetAndZone) {
    g.UTCOffset = 120;
    EXPECT_EQ(ZDA(), "$AIZDA,143456,14,12,2026,02,00*54");
    g.UTCOffset = -90;  // only the whole hours go into the zone field
    EXPECT_EQ(GenerateZDA(g, g.OwnZDA, 0, 1, true), "$AIZDA,110456,14,12,2026,-01,00");

    // A hand-set offset: the position sentences carry the clock as it is,
    // ZDA still adds the offset.
    g.UTCOffset = -60;
    g.UTCAuto = 0;
    EXPECT_EQ(GGA(), "$AIGGA,123456,5530.0000,N,01015.0000,E,1,7,1.2,0.0,M,0.0,M,0.0,0000*76");
    EXPECT_EQ(GenerateGLL(g, g.OwnGLL, 4, 0, 1, true), "$AIGLL,5530.0000,N,01015.0000,E,123456,A,A");
    EXPECT_EQ(GenerateRMC(g, g.OwnRMC, 4, 0, 1, true).substr(0, 14), "$AIRMC,123456,");
    EXPECT_EQ(GenerateZDA(g, g.OwnZDA, 0, 1, true), "$AIZDA,113456,14,12,2026,-01,00");

    // The offset moves the date with the time: RMC and ZDA across New Year.
    g.UTCAuto = -1;
    // 23:30 on 31 December plus 60 minutes is 00:30 on 1 January 2027. A date taken from the clock
    // before adding the offset would still read 311226 in RMC.
    g.UTCOffset = 60;
    host.SetClock(DateSerial(2026, 12, 31) + TimeSerial(23, 30, 0));
    EXPECT_EQ(RMC(true), "$AIRMC,003000,A,5530.0000,N,01015.0000,E,12.5,045.3,010127,000.0,,A,");
    EXPECT_EQ(GenerateZDA(g, g.OwnZDA, 0, 1, true), "$AIZDA,003000,01,01,2027,01,00");
}

// Decimals are cut, not rounded: .96 with one decimal stays .9. A count of 4 falls back to whole
// seconds. The last argument chooses between UTC (11:34) and the clock as it stands (12:34).
TEST_F(OwnShipSentences, TimeDecimals) {
    host.SetClock(kClock + 0.25 / 86400);
    EXPECT_EQ(NMEATime(g, 0, 1, true), "113456");
    EXPECT_EQ(NMEATime(g, 1, 1, true), "113456.2");
    EXPECT_EQ(NMEATime(g, 2, 1, true), "113456.25");
    EXPECT_EQ(NMEATime(g, 3, 1, false), "123456.250");
    EXPECT_EQ(NMEATime(g, 4, 1, true), "113456");
    // A fraction near the next second never reads as a whole second.
    host.SetClock(kClock + 0.96 / 86400);
    EXPECT_EQ(NMEATime(g, 1, 1, true), "113456.9");
    EXPECT_EQ(GenerateGGA(g, g.OwnGGA, 4, 2, 1, true).substr(0, 17), "$AIGGA,113456.96,");
}

// The number -9999 marks a missing value. Its field becomes empty, but the commas and the unit
// letter M stay, so the later fields keep their places.
TEST_F(OwnShipSentences, NotAvailableNumbersGiveEmptyFields) {
    g.OwnGGA.HDOP = -9999;
    g.OwnGGA.Altitude = -9999;
    EXPECT_EQ(GGA(true), "$AIGGA,113456,5530.0000,N,01015.0000,E,1,7,,,M,0.0,M,0.0,0000");
    g.OwnHDT.Value = -9999;
    EXPECT_EQ(GenerateHDT(g.OwnHDT, 1, true), "$AIHDT,,T");
    // Not-available codes are written as given (heading 511).
    g.OwnHDT.Value = 511;
    EXPECT_EQ(GenerateHDT(g.OwnHDT, 1, true), "$AIHDT,511.0,T");
}

TEST_F(OwnShipSentences, InitSetsTalkerAndDefaultsButKeepsSenderValues) {
    g.TalkerID = "GP";
    // These two values differ from the defaults, so the second Init_OwnShipNMEA call has something
    // to overwrite: 12 satellites go back to 7 and 20 km/h to 0. Position, speed in knots and rate
    // of turn must survive it.
    g.OwnGGA.NoOfSat = 12;
    g.OwnVTG.SOGKmh = 20;
    Init_OwnShipNMEA(g);
    EXPECT_EQ(g.OwnGGA.NoOfSat, 7);
    EXPECT_EQ(g.OwnVTG.SOGKmh, 0);
    EXPECT_EQ(g.OwnGGA.Lat, 55.5);
    EXPECT_EQ(g.OwnRMC.SOG, 12.5f);
    EXPECT_EQ(g.OwnROT.Value, -5.2f);
    EXPECT_EQ(g.OwnRMC.MagVarEW, "");
    EXPECT_EQ(g.OwnRMC.NavStatus, "");
    for (const std::string* t : {&g.OwnGGA.Talker, &g.OwnGNS.Talker, &g.OwnGLL.Talker, &g.OwnVTG.Talker,
                                 &g.OwnRMC.Talker, &g.OwnHDT.Talker, &g.OwnROT.Talker, &g.OwnZDA.Talker})
        EXPECT_EQ(*t, "GP");
    EXPECT_EQ(GenerateHDT(g.OwnHDT, 1, true), "$GPHDT,007.3,T");
}

}  // namespace
}  // namespace kw
