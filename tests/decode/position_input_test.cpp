#include "decode/position_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/coord_text.h"
#include "core/global_module.h"
#include "core/range_bearing.h"
#include "decode/input_dispatch.h"
#include "encode/sentences.h"
#include "sim/main_window.h"
#include "support/recording_host.h"
#include "table/object_table.h"

namespace kw {
namespace {

constexpr double kRad = 3.14159265359 / 180;

class PositionInputTest : public ::testing::Test {
  protected:
    PositionInputTest() {
        g.host = &host;
        g.RefLat = 54;
        g.RefLon = 10;
        g.NMEAFromECDIS = true;
    }
    // Through the intake, with a checksum and line end as a real sender has them.
    void Receive(std::string s) {
        AppendChecksum(s);
        s += "\r\n";
        Handle_InputSentence(g, s);
    }
    Global_Module g;
    test::RecordingHost host;
};

TEST(NMEALatLon, FieldsToSignedRadians) {
    EXPECT_NEAR(NMEALatToRad("4807.038", "N") / kRad, 48.1173, 1e-12);
    EXPECT_NEAR(NMEALonToRad("01131.000", "E") / kRad, 11.5166666667, 1e-9);
    EXPECT_NEAR(NMEALatToRad("4807.038", "S") / kRad, -48.1173, 1e-12);
    EXPECT_NEAR(NMEALonToRad("12311.12", "W") / kRad, -123.18533333, 1e-8);
    // Only the capitals S and W count; anything else is north or east.
    EXPECT_GT(NMEALatToRad("4807.038", "s"), 0);
    EXPECT_GT(NMEALonToRad("01131.000", "w"), 0);
    EXPECT_GT(NMEALatToRad("4807.038", ""), 0);
    EXPECT_EQ(NMEALatToRad("", "S"), 0);
    EXPECT_NEAR(NMEALatToRad("48", "N") / kRad, 48, 1e-12);  // no minutes
}

TEST_F(PositionInputTest, ParsersFillTheirRecords) {
    GGARecord gga;
    ExtractGGA(g, "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n", gga);
    EXPECT_EQ(gga.UTCTime, "12:35:19");
    EXPECT_NEAR(gga.Lat / kRad, 48.1173, 1e-12);
    EXPECT_NEAR(gga.Lon / kRad, 11.5166666667, 1e-9);
    EXPECT_EQ(gga.Quality, 1);
    EXPECT_EQ(gga.NoOfSat, 8);
    EXPECT_FLOAT_EQ(gga.HDOP, 0.9f);
    EXPECT_FLOAT_EQ(gga.Altitude, 545.4f);
    EXPECT_EQ(gga.AltitudeUnit, "M");
    EXPECT_FLOAT_EQ(gga.GeoidSep, 46.9f);
    EXPECT_FLOAT_EQ(gga.DGPSAge, -9999);  // empty
    EXPECT_EQ(gga.DGPSStation, -9999);
    EXPECT_EQ(gga.Talker, "");

    GNSRecord gns;
    ExtractGNS(g, "$GNGNS,014035.00,4332.69262,S,17235.48549,E,RR,13,0.9,25.63,11.24,,0000,V*38", gns);
    EXPECT_EQ(gns.UTCTime, "01:40:35.00");
    EXPECT_LT(gns.Lat, 0);
    EXPECT_EQ(gns.Mode, "RR");
    EXPECT_EQ(gns.NoOfSat, 13);
    EXPECT_FLOAT_EQ(gns.GeoidSep, 11.24f);
    // A later edition's navigational status runs into the last field; the
    // station still reads 0.
    EXPECT_EQ(gns.DGPSStation, 0);

    GLLRecord gll;
    ExtractGLL(g, "$GPGLL,4916.45,N,12311.12,W,225444,A,*1D", gll);
    EXPECT_NEAR(gll.Lon / kRad, -123.18533333, 1e-8);
    EXPECT_EQ(gll.UTCTime, "22:54:44");
    EXPECT_EQ(gll.Status, "A");
    EXPECT_EQ(gll.Mode, " ");  // empty

    RMCRecord rmc;
    ExtractRMC(g, "$GPRMC,123519,V,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,A,S", rmc);
    EXPECT_EQ(rmc.Status, "V");
    EXPECT_FLOAT_EQ(rmc.SOG, 22.4f);
    EXPECT_FLOAT_EQ(rmc.COG, 84.4f);
    EXPECT_EQ(rmc.DateText, "230394");
    EXPECT_FLOAT_EQ(rmc.MagVar, 3.1f);
    EXPECT_EQ(rmc.MagVarEW, "W");
    EXPECT_EQ(rmc.Mode, "A");  // the navigational status after it is no error
    EXPECT_EQ(rmc.NavStatus, "");
    EXPECT_TRUE(host.boxes.empty());

    // Without "*" the last field runs to the end of the text (the line end
    // is no part of it).
    ExtractGLL(g, "$GPGLL,4916.45,N,12311.12,W,225444,A,D\r\n", gll);
    EXPECT_EQ(gll.Mode, "D");
    ExtractGGA(g, "$GPGGA,,,,,,,,,,,,,,0123\r\n", gga);
    EXPECT_EQ(gga.DGPSStation, 123);
    EXPECT_EQ(gga.UTCTime, "::");
}

TEST_F(PositionInputTest, AFieldTooLargeIsReportedAndTheRestParsed) {
    const std::string s = "$GPGGA,123519,4807.038,N,01131.000,E,1,40000,0.9,545.4,M,46.9,M,,";
    Receive(s);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Error ExtractGGA");
    EXPECT_EQ(host.boxes[0].style, vbOKOnly);
    EXPECT_EQ(host.boxes[0].text,
              "Error  6 : Overflow  GGA-message : " + s + "*" + NMEA_Checksum(s) + "\r\n");
    EXPECT_NEAR(g.RefLat, 48.1173, 1e-9);
}

// Every formatter moves the reference, whatever the fix quality, status or
// mode says; the table is told.
TEST_F(PositionInputTest, EachFormatterMovesTheReference) {
    const struct {
        const char* sentence;
        double lat, lon;
    } cases[] = {
        {"$GPGGA,123519,4807.038,N,01131.000,E,0,00,,,M,,M,,", 48.1173, 11.516666666667},
        {"$GNGNS,014035.00,4332.69262,S,17235.48549,E,NN,00,,,,,", -43.544877, 172.591425},
        {"$GPGLL,4916.45,N,12311.12,W,225444,V,N", 49.274167, -123.185333},
        {"$GPRMC,123519,V,4807.038,s,01131.000,w,,,230394,,,N", 48.1173, 11.516666666667},
    };
    for (const auto& c : cases) {
        host.changed.clear();
        Receive(c.sentence);
        EXPECT_NEAR(g.RefLat, c.lat, 1e-6) << c.sentence;
        EXPECT_NEAR(g.RefLon, c.lon, 1e-6) << c.sentence;
        EXPECT_EQ(host.changed, std::vector<int>{0}) << c.sentence;
    }
    // Degrees in the sentence come back as the same degrees.
    EXPECT_DOUBLE_EQ(g.RefLat, 48.1173);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(PositionInputTest, NothingMovesWithoutPositionInputOrWithoutAPosition) {
    g.AskMoveTargets = true;
    g.NMEAFromECDIS = false;
    Receive("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    g.NMEAFromECDIS = true;
    // An application that lost its fix: empty position fields, or one of them.
    Receive("$GPGLL,,,,,225444,V,N");
    Receive("$GPRMC,123519,V,,,,,,,230394,,,N");
    Receive("$GPGGA,123519,4807.038,N,,,0,00,,,M,,M,,");
    // Off the globe.
    Receive("$GPGGA,123519,9507.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    Receive("$GPGLL,4916.45,N,18311.12,W,225444,A,A");
    EXPECT_EQ(g.RefLat, 54);
    EXPECT_EQ(g.RefLon, 10);
    EXPECT_TRUE(g.AskMoveTargets);  // still armed for the first real position
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_TRUE(host.changed.empty());
}

TEST_F(PositionInputTest, TheFirstPositionAsksOnceAndYesMovesEveryObject) {
    g.AskMoveTargets = true;
    g.AISObjects[1].Lat = 54.1;
    g.AISObjects[1].Lon = 10.2;
    g.AISObjects[30].Lat = 53.9;  // inactive slots move as well
    g.AISObjects[30].Lon = 9.9;
    for (int slot : {1, 30}) Calc_RangeBearing(g, slot);
    const double range1 = g.ObjRange[1], bearing1 = g.ObjBearing[1];
    host.boxAnswers = {vbYes};
    Receive("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              "Reference position about to be changed. Do you want to move all targets accordingly?");
    EXPECT_EQ(host.boxes[0].style, vbYesNo + vbQuestion);
    EXPECT_EQ(host.boxes[0].title, "Kelpwind");
    EXPECT_FALSE(g.AskMoveTargets);
    // The objects keep their range and bearing from the new reference.
    EXPECT_NEAR(g.AISObjects[1].Lat, 48.2173, 1e-3);
    EXPECT_NEAR(g.AISObjects[30].Lat, 48.0173, 1e-3);
    Calc_RangeBearing(g, 1);
    EXPECT_NEAR(g.ObjRange[1], range1, 0.5);
    EXPECT_NEAR(g.ObjBearing[1], bearing1, 1e-4);

    // The next position asks nothing and moves no object.
    const double lat1 = g.AISObjects[1].Lat;
    Receive("$GPGLL,4916.45,N,12311.12,W,225444,A,A");
    EXPECT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(g.AISObjects[1].Lat, lat1);
    EXPECT_NEAR(g.RefLat, 49.274167, 1e-6);
}

TEST_F(PositionInputTest, NoKeepsTheObjectsWhereTheyAre) {
    g.AskMoveTargets = true;
    g.AISObjects[1].Lat = 54.1;
    Calc_RangeBearing(g, 1);
    host.boxAnswers = {vbNo};
    Receive("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    EXPECT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(g.AISObjects[1].Lat, 54.1);
    EXPECT_NEAR(g.RefLat, 48.1173, 1e-9);
}

// A host whose questions stay open, while virtual time runs, until the
// test answers them.
class QuestionHost : public test::RecordingHost {
  public:
    using RecordingHost::RecordingHost;
    void MsgBoxLater(const std::string& prompt, int buttons, const std::string& title,
                     std::function<void(int)> answered) override {
        boxes.push_back({prompt, buttons, title});
        open.push_back(std::move(answered));
    }
    void Answer(int answer) {
        ASSERT_EQ(open.size(), 1u);
        auto answered = std::move(open.front());
        open.clear();
        answered(answer);
    }
    std::vector<std::function<void(int)>> open;
};

// The user answers seconds after the question, while the simulation tick
// measures every object from the new reference: Yes still moves the whole
// scenario along, and every row of the object table shows where it went.
TEST(PositionQuestion, YesSecondsLaterMovesTheObjectsByTheirRangeAndBearingFromTheOldReference) {
    Global_Module g;
    QuestionHost host(&g.hub);
    g.host = &host;
    MainTimers timers;
    Create_MainTimers(g, timers);
    g.RefLat = 54;
    g.RefLon = 10;
    g.NMEAFromECDIS = true;
    g.AskMoveTargets = true;
    g.NoOfVessels = 4;
    g.NoOfBaseStations = 1;
    g.NoOfAtoN = 1;
    using A = AISObject;
    auto place = [&g](int slot, double lat, double lon, Single sog, Single cog) {
        A& v = g.AISObjects[slot];
        v.Lat = lat;
        v.Lon = lon;
        v.SOG = sog;
        v.COG = cog;
        Calc_RangeBearing(g, slot);
    };
    place(1, 54.1, 10.2, 0, 0);
    place(2, 54.1, 10.2, 0, 0);
    place(3, 54.1, 10.2, 36, 0);                             // 0.01 nmile north every second
    place(4, A::LatNotAvailable, A::LonNotAvailable, 0, 0);  // no position
    place(11, 54.1, 10.2, A::SOGNotAvailable, 0);            // base station
    place(22, 54.1, 10.2, A::SOGNotAvailable, 0);            // aid to navigation
    const double range = g.ObjRange[1];
    Init_Tables(g);

    std::string gga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
    AppendChecksum(gga);
    gga += "\r\n";
    Handle_InputSentence(g, gga);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              "Reference position about to be changed. Do you want to move all targets accordingly?");
    g.hub.Advance(2000);
    EXPECT_GT(g.ObjRange[1] / 1852, 300);  // measured from the new reference meanwhile
    EXPECT_NEAR(g.AISObjects[3].Lat, 54.1 + 0.02 / 60, 1e-6);
    host.Answer(vbYes);

    for (int slot : {1, 2, 11, 22}) {
        EXPECT_NEAR(g.AISObjects[slot].Lat, 48.2173, 0.0005) << slot;
        EXPECT_NEAR(g.AISObjects[slot].Lon, 11.6927, 0.0005) << slot;
    }
    // Under way, an object keeps the way it made while the question was open.
    EXPECT_NEAR((g.AISObjects[3].Lat - g.AISObjects[1].Lat) * 60, 0.02, 1e-4);
    EXPECT_NEAR(g.AISObjects[3].Lon, g.AISObjects[1].Lon, 1e-5);
    EXPECT_EQ(g.AISObjects[4].Lat, A::LatNotAvailable);
    EXPECT_EQ(g.AISObjects[4].Lon, A::LonNotAvailable);
    Calc_RangeBearing(g, 1);
    EXPECT_NEAR(g.ObjRange[1], range, 1);  // beside the new reference again

    // Every row shows the new position, the rows the tick leaves alone too.
    for (auto [grid, row, slot] : {std::tuple{TableGrid::hfgAISVessels, 1, 1},
                                   {TableGrid::hfgAISVessels, 3, 3},
                                   {TableGrid::hfgBaseStation, 1, 11},
                                   {TableGrid::hfgNavAid, 1, 22}}) {
        const TableGridState& s = g.Table.Grids[grid];
        EXPECT_EQ(s.Cell(row, 2).Text, LatLon_To_Text(g, g.AISObjects[slot].Lat, "LAT")) << slot;
        EXPECT_EQ(s.Cell(row, 3).Text, LatLon_To_Text(g, g.AISObjects[slot].Lon, "LON")) << slot;
    }
    EXPECT_EQ(g.Table.Grids[TableGrid::hfgAISVessels].Cell(4, 2).Text, "n/a");
}

}  // namespace
}  // namespace kw
