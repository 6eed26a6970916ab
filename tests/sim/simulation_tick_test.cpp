/*
 * Checks what a second of simulated time does to the AIS objects: they turn by their rate of turn,
 * move by speed and course, and appear in the tables, object windows and status bar. The fixture
 * joins a Global_Module to a recording host and creates the main timers. A test sets the object
 * counts, places objects in slots, advances the hub and reads back the object fields or what the
 * host and views recorded. The last tests follow the scenario clock, which can freeze the
 * simulation at set times until the pause button is clicked.
 */
#include "sim/simulation_tick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "core/coord_text.h"
#include "core/geodesy.h"
#include "core/global_module.h"
#include "core/vb.h"
#include "sim/main_window.h"
#include "sim/pause_freeze.h"
#include "sim/timer_hub.h"
#include "support/recording_host.h"
#include "table/object_table.h"

namespace kw {
namespace {

using A = AISObject;

class SimulationTickTest : public ::testing::Test {
  protected:
    SimulationTickTest() : host(&g.hub) {
        g.host = &host;
        Create_MainTimers(g, t);
    }
    // An object under way at 60 N 5 E.
    A& Place(int slot, Single sog, Single cog, Single heading = 511, Single rot = 0) {
        // The reference is to the slot itself, so a test can change a field after placing the
        // object and read later ticks through it.
        A& v = g.AISObjects[slot];
        v.Lat = 60;
        v.Lon = 5;
        v.SOG = sog;
        v.COG = cog;
        v.Heading = heading;
        v.ROT = rot;
        return v;
    }
    // The hub counts milliseconds, and 1000 of them give one simulation tick.
    void Ticks(int n) { g.hub.Advance(1000LL * n); }
    // Nautical miles from 60 N 5 E to the slot's position (a step this short
    // is flat: minutes of latitude, and of longitude at the mean latitude).
    double Moved(int slot) {
        const A& v = g.AISObjects[slot];
        const double north = (v.Lat - 60) * 60;
        // At 60 N the cosine is 0.5, so a minute of longitude counts as half a mile.
        const double east = (v.Lon - 5) * 60 * std::cos((v.Lat + 60) / 2 * kDegToRad);
        return std::hypot(north, east);
    }
    std::vector<test::RecordingHost::TableCell> CellsOfRow(int grid, int row) const {
        std::vector<test::RecordingHost::TableCell> out;
        // Repeated writes to one cell all stay in the list, in the order recorded.
        for (const auto& c : host.tableCells)
            if (c.grid == grid && c.row == row) out.push_back(c);
        return out;
    }

    // Must stay ahead of host, which is constructed with the address of g.hub. Members are
    // destroyed in reverse order, so the hub also outlives the host and the timers.
    Global_Module g;
    test::RecordingHost host;
    MainTimers t;
};

TEST_F(SimulationTickTest, TurnsByTheRateOfTurnBeforeMoving) {
    struct Case {
        Single rot, heading, cog;
        Single wantHeading, wantCog;
    } cases[] = {
        {60, 10, 15, 11, 16},
        {60, 10, 200, 9, 199},  // against its heading the course turns the other way
        {-60, 0.5f, 0, 359.5f, 359},
        {60, 511, 15, 511, 15},                // no heading: no turn
        {A::ROTNotAvailable, 10, 15, 10, 15},  // not available: no turn
        {-A::ROTTurningFast, 10, 15, 10, 15},  // "more than 5 degrees per 30 s": no turn
        {708, 10, 15, 21.8f, 26.8f},           // the largest rate typed by hand still turns
    };
    g.NoOfVessels = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ROT " << c.rot << " heading " << c.heading << " COG " << c.cog);
        // Place overwrites position, speed, course, heading and rate, so no case inherits the
        // result of the one before.
        Place(1, 10, c.cog, c.heading, c.rot);
        Ticks(1);
        const A& v = g.AISObjects[1];
        EXPECT_FLOAT_EQ(v.Heading, c.wantHeading);
        EXPECT_FLOAT_EQ(v.COG, c.wantCog);
        EXPECT_NEAR(Moved(1), 10.0 / 3600, 1e-9);  // turned or not, it moves
    }
}

// The value for "not available" depends on the kind of object. A speed of 102.3 holds a Class A
// still but is a real speed for a SAR aircraft, which uses 1023; long range uses speed 63 and
// course 511, where Class A uses course 360.
TEST_F(SimulationTickTest, MovesOneSecondOfItsSpeedUnlessSomethingIsNotAvailable) {
    struct Case {
        const char* what;
        int slot;
        Single sog, cog;
        double lat;
        double wantMiles;
    } cases[] = {
        {"Class A", 1, 10, 45, 60, 10.0 / 3600},
        {"Class A, speed n/a", 1, 102.3f, 45, 60, 0},
        {"Class A, course n/a", 1, 10, 360, 60, 0},
        {"Class A, position n/a", 1, 10, 45, 91, 0},
        {"Class A above the count drifts", 4, 10, 45, 60, 10.0 / 3600},
        {"SAR aircraft at 102.3 kn", 16, 102.3f, 90, 60, 102.3 / 3600},
        {"SAR aircraft, speed n/a", 16, 1023, 90, 60, 0},
        {"Class B", 19, 5, 180, 60, 5.0 / 3600},
        {"base station", 11, 1, 0, 60, 1.0 / 3600},
        {"long range", 28, 12, 270, 60, 12.0 / 3600},
        {"long range, speed n/a", 28, 63, 270, 60, 0},
        {"long range, course n/a", 28, 12, 511, 60, 0},
        {"kind with count 0", 22, 10, 45, 60, 0},
    };
    // Slot 4 lies just above the three active vessels and still moves. Slot 22 belongs to a kind
    // whose count is left at 0, so it must stand still.
    g.NoOfVessels = 3;
    g.NoOfBaseStations = 1;
    g.NoOfSAR = 1;
    g.NoOfClassB = 1;
    g.NoOfLongRange = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        A& v = Place(c.slot, c.sog, c.cog);
        v.Lat = c.lat;
        // Copied after the latitude is set, so the comparison covers the object exactly as the
        // tick found it, not just its position.
        const A before = v;
        Ticks(1);
        if (c.wantMiles == 0) {
            EXPECT_EQ(v, before);
        } else {
            EXPECT_NEAR(Moved(c.slot), c.wantMiles, 1e-9);
            EXPECT_GT(g.ObjRange[c.slot], 0);
        }
    }
}

// The heading of 10 and the rate of 60 are both usable, so without the check on the course three
// ticks would bring the heading to 13.
TEST_F(SimulationTickTest, CourseNotAvailableNeitherTurnsNorShows) {
    g.NoOfVessels = 1;
    g.VesselFormShown[1] = true;
    Place(1, 10, 360, 10, 60);
    Ticks(3);
    EXPECT_FLOAT_EQ(g.AISObjects[1].Heading, 10);
    EXPECT_TRUE(host.tableCells.empty());
}

// At 60 knots a tick adds 1/3600 degree of latitude, so 60 unchecked ticks would carry 89.99 to
// about 90.007. The limit of 89.9917 is passed after about seven, and the speed is then set to 0.
TEST_F(SimulationTickTest, StopsShortOfThePole) {
    g.NoOfVessels = 1;
    A& v = Place(1, 60, 0);
    v.Lat = 89.99;
    Ticks(60);
    EXPECT_LT(v.Lat, 90);
    EXPECT_EQ(v.SOG, 0);  // stopped beyond 89.9917
}

TEST_F(SimulationTickTest, WritesTheTableRowsOfActiveObjects) {
    g.NoOfVessels = 1;
    g.NoOfSAR = 1;
    g.NoOfClassB = 1;
    g.NoOfSART = 1;
    g.NoOfLongRange = 1;
    Place(1, 10.25f, 45.25f, 511);
    Place(2, 10, 45);  // drifts, has no row
    Place(16, 120, 90);
    Place(19, 5, 180, 511);
    Place(25, 0.5f, 7.5f);
    Place(28, 12.5f, 270);
    Ticks(1);

    using C = std::map<int, std::string>;
    auto row = [&](int grid, int r) {
        C out;
        // A later write to the same column replaces the earlier one, so the map holds the text the
        // table ends up with.
        for (const auto& c : CellsOfRow(grid, r)) out[c.col] = c.text;
        return out;
    };
    // Formats the position at the time of the call, so the expected text is that of the moved
    // object, not of where it was placed.
    const auto lat = [&](int slot) { return LatLon_To_Text(g, g.AISObjects[slot].Lat, "LAT"); };
    const auto lon = [&](int slot) { return LatLon_To_Text(g, g.AISObjects[slot].Lon, "LON"); };
    // Halves round up: 10.25 becomes 10.3 and 45.25 becomes 045.3.
    EXPECT_EQ(row(TableGrid::hfgAISVessels, 1),
              (C{{2, lat(1)}, {3, lon(1)}, {4, "10.3"}, {5, "045.3"}, {6, "n/a"}}));
    EXPECT_TRUE(row(TableGrid::hfgAISVessels, 2).empty());
    EXPECT_EQ(row(TableGrid::hfgSARAircraft, 1), (C{{2, lat(16)}, {3, lon(16)}, {4, "120.0"}, {5, "090.0"}}));
    // Unlike the vessel, a Class B object without a heading gets no cell in column 6 at all.
    EXPECT_EQ(row(TableGrid::hfgClassB, 1), (C{{2, lat(19)}, {3, lon(19)}, {4, "5.0"}, {5, "180.0"}}));
    EXPECT_EQ(row(TableGrid::hfgAIS_SART, 1), (C{{2, lat(25)}, {3, lon(25)}, {4, "0.5"}, {5, "007.5"}}));
    // Long range rows show whole knots and degrees, so 12.5 becomes 13.
    EXPECT_EQ(row(TableGrid::hfgLongrange, 1), (C{{2, lat(28)}, {3, lon(28)}, {4, "13"}, {5, "270"}}));

    // Headings as whole degrees.
    host.tableCells.clear();
    Place(1, 10, 45, 359.4f);
    Place(19, 5, 180, 7.5f);
    Ticks(1);
    // If the column was not written, the lookup yields an empty string and the comparison fails.
    EXPECT_EQ(row(TableGrid::hfgAISVessels, 1)[6], "359");
    EXPECT_EQ(row(TableGrid::hfgClassB, 1)[6], "008");

    // With the display lock the objects move and nothing is written.
    host.tableCells.clear();
    g.DisableGUIUpdate = true;
    const double lat1 = g.AISObjects[1].Lat;
    Ticks(1);
    EXPECT_NE(g.AISObjects[1].Lat, lat1);
    EXPECT_TRUE(host.tableCells.empty());
}

// What the tick shows in an object window.
class RecordingView : public VesselFormView {
  public:
    void MsgMonitorChanged(int, int) override {}
    void DataTextChanged(int Index, const std::string& text) override { boxes[Index] = text; }
    std::map<int, std::string> boxes;
};

TEST_F(SimulationTickTest, RefreshesTheShownObjectWindows) {
    g.NoOfVessels = 2;
    g.NoOfAtoN = 1;
    RecordingView v1, v2, v22;
    g.VesselForm[1].SetView(&v1);
    // This window has a view and an active vessel; only its shown flag is left off, and that alone
    // must keep its boxes empty.
    g.VesselForm[2].SetView(&v2);
    g.VesselForm[22].SetView(&v22);
    g.VesselFormShown[1] = true;
    g.VesselFormShown[22] = true;
    Place(1, 10, 45, 40, 6);  // turning
    Place(2, 10, 45);         // not shown
    Place(22, 1, 45, 40, 6);  // turning, but course and heading are a vessel's
    Ticks(1);

    std::vector<int> keys;
    for (const auto& [k, text] : v1.boxes) keys.push_back(k);
    // The map is sorted by key, so this checks which boxes were written, not the order of writing.
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 4, 5, 7, 8}));
    EXPECT_EQ(v1.boxes[1], LatLon_To_Text(g, g.AISObjects[1].Lat, "LAT"));
    // A rate of 6 turns 0.1 degree in a tick, so course 45 shows as 045.1, while heading 40.1 is
    // shown in whole degrees as 040.
    EXPECT_EQ(v1.boxes[4], "045.1");
    EXPECT_EQ(v1.boxes[5], "040");
    EXPECT_EQ(v1.boxes[7], Distance_To_Text(g, g.ObjRange[1]));
    EXPECT_EQ(v1.boxes[8], Bearing_To_Text(g, g.ObjBearing[1]));
    EXPECT_TRUE(v2.boxes.empty());
    keys.clear();
    for (const auto& [k, text] : v22.boxes) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 7, 8}));

    // The views are locals and end before the fixture's g, so the forms must let go of them here.
    g.VesselForm[1].SetView(nullptr);
    g.VesselForm[2].SetView(nullptr);
    g.VesselForm[22].SetView(nullptr);
}

// The offset is in minutes and is added to local time: 12:03:08 plus 122 minutes and the
// one-second tick gives 14:05:09. The second case goes back across midnight, from 00:30:00 to
// 23:30:00.
TEST_F(SimulationTickTest, StatusBarClockInUTC) {
    struct Case {
        VBDate local;
        Integer offset;
        const char* want;
    } cases[] = {
        {DateSerial(2026, 12, 14) + TimeSerial(12, 3, 8), 122, "UTC 14:05:09"},
        {DateSerial(2026, 12, 14) + TimeSerial(0, 29, 59), -60, "UTC 23:30:00"},
    };
    for (const Case& c : cases) {
        // The host's clock runs on with the hub, so the time already elapsed, as a fraction of a
        // day, is taken off to make it read c.local now.
        host.SetClock(c.local - static_cast<double>(g.hub.NowMs()) / 86400000.0);
        g.UTCOffset = c.offset;
        host.statusTexts.clear();
        Ticks(1);
        ASSERT_EQ(host.statusTexts.size(), 1u);
        EXPECT_EQ(host.statusTexts[0], (std::pair<int, std::string>{3, c.want}));
    }
}

// With the freeze flag off, the count runs through 440 and the other check points of the next test
// without stopping.
TEST_F(SimulationTickTest, ScenarioClockWithoutFreezeCountsOn) {
    g.IEC62388Active = true;
    Ticks(440);
    EXPECT_EQ(g.Simulation.lblIEC62388Caption, "Time passed 07:20");
    Ticks(460);
    EXPECT_EQ(g.Simulation.lblIEC62388Caption, "Time passed 15:00");
    EXPECT_FALSE(g.FreezeAll);
    EXPECT_EQ(host.tableControlsChanged, 900);

    // One below the largest Integer: the first tick reaches 32767 and the second must hold it
    // there instead of overflowing. That is 546 minutes and 7 seconds.
    g.IEC62388Seconds = 32766;
    Ticks(2);
    EXPECT_EQ(g.IEC62388Seconds, 32767);
    EXPECT_EQ(g.Simulation.lblIEC62388Caption, "Time passed 546:07");
}

// The cases form one continuous run: each starts from the seconds at which the last one froze, so
// their order matters.
TEST_F(SimulationTickTest, ScenarioFreezesAtItsCheckPoints) {
    struct Case {
        Integer seconds;
        const char* caption;
    } cases[] = {
        {180, "Time passed 03:00 Calculations freezed at 3 minutes."},
        {360, "Time passed 06:00 Calculations freezed at 6 minutes."},
        {440, "Time passed 07:20 Calculations freezed at 7 min 20 sec."},
        {660, "Time passed 11:00 Calculations freezed at 11 minutes."},
        {840, "Time passed 14:00 Calculations freezed at 14 minutes."},
    };
    g.NoOfVessels = 1;
    Place(1, 10, 45);
    g.IEC62388Active = true;
    g.IEC62388Freeze = true;
    g.DisableGUIUpdate = true;  // set at START
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const Integer from = g.IEC62388Seconds;
        // Cleared so that the cell count below covers this case alone: columns 2 to 6 of the
        // single vessel's row make five.
        host.tableCells.clear();
        Ticks(1000);  // runs until the check point freezes the tick
        EXPECT_EQ(g.IEC62388Seconds, c.seconds);
        EXPECT_EQ(g.Simulation.lblIEC62388Caption, c.caption);
        EXPECT_TRUE(g.FreezeAll);
        EXPECT_FALSE(g.Simulation.timerSimulator->Enabled());
        EXPECT_EQ(g.Simulation.cmdPause[PauseButton::Freeze].Caption, "CONTINUE");
        // Only the check point itself refreshed the table, and the lock is back.
        EXPECT_EQ(host.tableCells.size(), 5u) << "from " << from;
        EXPECT_TRUE(g.DisableGUIUpdate);

        const double lat = g.AISObjects[1].Lat;
        const std::string clock = host.statusTexts.back().second;
        host.statusTexts.clear();
        // A frozen simulation must neither move the object nor write the status bar clock.
        g.hub.Advance(5000);
        EXPECT_EQ(g.AISObjects[1].Lat, lat);
        EXPECT_TRUE(host.statusTexts.empty());
        cmdPause_Click(g, PauseButton::Freeze);  // CONTINUE
    }
    // No check point lies beyond 840, so the count runs on freely to 940.
    Ticks(100);
    EXPECT_EQ(g.IEC62388Seconds, 940);
    EXPECT_FALSE(g.FreezeAll);
}

}  // namespace
}  // namespace kw
