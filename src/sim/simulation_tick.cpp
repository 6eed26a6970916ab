#include "sim/simulation_tick.h"

#include <cmath>

#include "core/coord_text.h"
#include "core/geodesy.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "core/range_bearing.h"
#include "core/vb.h"
#include "object_window/vessel_form.h"
#include "sim/pause_freeze.h"
#include "sim/utc_clock.h"
#include "table/object_table.h"

namespace kw {

namespace {

using A = AISObject;

// A rate of turn of this magnitude or more turns nothing: the coding's
// reserved values, "not available" and "more than 5 degrees per 30 s".
constexpr Single kTurnLimit = 709;

struct TickKind {
    int first, last;
    Integer Global_Module::*count;
    Single stopSpeed1, stopSpeed2;  // speeds that stop the move
    bool cog511Stops;               // a long-range course of 511 is not available
    int grid;                       // TableGrid, 0 = no row
};

constexpr TickKind kKinds[] = {
    {UserSlots::FirstClassA, UserSlots::LastClassA, &Global_Module::NoOfVessels, A::SOGNotAvailable,
     A::SOGNotAvailable, false, TableGrid::hfgAISVessels},
    {UserSlots::FirstBaseStation, UserSlots::LastBaseStation, &Global_Module::NoOfBaseStations,
     A::SOGNotAvailable, A::SOGNotAvailable, false, 0},
    {UserSlots::FirstSAR, UserSlots::LastSAR, &Global_Module::NoOfSAR, A::SOGNotAvailableSAR,
     A::SOGNotAvailableSAR, false, TableGrid::hfgSARAircraft},
    {UserSlots::FirstClassB, UserSlots::LastClassB, &Global_Module::NoOfClassB, A::SOGNotAvailable,
     A::SOGNotAvailable, false, TableGrid::hfgClassB},
    {UserSlots::FirstAtoN, UserSlots::LastAtoN, &Global_Module::NoOfAtoN, A::SOGNotAvailable,
     A::SOGNotAvailable, false, 0},
    {UserSlots::FirstSART, UserSlots::LastSART, &Global_Module::NoOfSART, A::SOGNotAvailable,
     A::SOGNotAvailable, false, TableGrid::hfgAIS_SART},
    {UserSlots::FirstLongRange, UserSlots::LastLongRange, &Global_Module::NoOfLongRange, A::SOGNotAvailable,
     A::SOGNotAvailableLongRange, true, TableGrid::hfgLongrange},
};

// The tick walks the kinds for the slots 1 to 30 in order.
constexpr bool CoversSlotsInOrder() {
    int next = 1;
    for (const TickKind& k : kKinds) {
        if (k.first != next) return false;
        next = k.last + 1;
    }
    return next == UserSlots::Count + 1;
}
static_assert(CoversSlotsInOrder());

// Whether the tick advances the slot: a position, a speed and a course that
// are available, and at least one active object of the slot's kind (all its
// slots then drift, active or not).
bool Movable(const Global_Module& g, const TickKind& k, int slot) {
    const A& v = g.AISObjects[slot];
    if (v.Lat == A::LatNotAvailable || v.Lon == A::LonNotAvailable) return false;
    if (v.SOG == k.stopSpeed1 || v.SOG == k.stopSpeed2) return false;
    if (v.COG == A::COGNotAvailable) return false;
    if (k.cog511Stops && v.COG == A::COGNotAvailableLongRange) return false;
    return g.*(k.count) > 0;
}

// The slot's row of the object table: position, speed, course and, for the
// vessels, heading.
void Refresh_TableRow(Global_Module& g, const TickKind& k, int slot) {
    if (k.grid == 0 || !SlotActive(g, slot)) return;
    const A& v = g.AISObjects[slot];
    const auto grid = static_cast<TableGrid::Value>(k.grid);
    const int row = slot - k.first + 1;
    const char sep = DisplayDecimalSeparator(g);
    Set_TableCell(g, grid, row, 2, LatLon_To_Text(g, v.Lat, "LAT"));
    Set_TableCell(g, grid, row, 3, LatLon_To_Text(g, v.Lon, "LON"));
    if (grid == TableGrid::hfgLongrange) {
        Set_TableCell(g, grid, row, 4, Format(v.SOG, "0", sep));
        Set_TableCell(g, grid, row, 5,
                      v.COG == A::COGNotAvailableLongRange ? std::string("n/a") : Format(v.COG, "000", sep));
        return;
    }
    Set_TableCell(g, grid, row, 4, Format(v.SOG, "0.0", sep));
    Set_TableCell(g, grid, row, 5, Format(v.COG, "000.0", sep));
    if (grid == TableGrid::hfgAISVessels) {
        Set_TableCell(
            g, grid, row, 6,
            v.Heading == A::HeadingNotAvailable ? std::string("n/a") : Format(v.Heading, "000", sep));
    } else if (grid == TableGrid::hfgClassB && v.Heading != A::HeadingNotAvailable) {
        Set_TableCell(g, grid, row, 6, Format(v.Heading, "000", sep));
    }
}

// The shown object window: position, and course and heading of a turning
// vessel, range and bearing.
void Refresh_ObjectWindow(Global_Module& g, int slot) {
    if (!g.VesselFormShown[slot]) return;
    AISVesselForm& f = g.VesselForm[slot];
    const A& v = g.AISObjects[slot];
    f.Show_DataText(1, LatLon_To_Text(g, v.Lat, "LAT"));
    f.Show_DataText(2, LatLon_To_Text(g, v.Lon, "LON"));
    const bool vessel = (slot >= UserSlots::FirstClassA && slot <= UserSlots::LastClassA) ||
                        (slot >= UserSlots::FirstClassB && slot <= UserSlots::LastClassB);
    if (v.ROT != 0 && vessel) {
        const char sep = DisplayDecimalSeparator(g);
        f.Show_DataText(4, Format(v.COG, "000.0", sep));
        f.Show_DataText(
            5, v.Heading == A::HeadingNotAvailable ? std::string("n/a") : Format(v.Heading, "000", sep));
    }
    f.Show_DataText(7, Distance_To_Text(g, g.ObjRange[slot]));
    f.Show_DataText(8, Bearing_To_Text(g, g.ObjBearing[slot]));
}

// Check points of a scenario with freeze: the tick one second before lifts
// the display lock, so that the check point shows every object.
struct CheckPoint {
    Integer seconds;
    const char* suffix;
};
constexpr CheckPoint kCheckPoints[] = {
    {180, " Calculations freezed at 3 minutes."},    {360, " Calculations freezed at 6 minutes."},
    {440, " Calculations freezed at 7 min 20 sec."}, {660, " Calculations freezed at 11 minutes."},
    {840, " Calculations freezed at 14 minutes."},
};

void Count_ScenarioClock(Global_Module& g) {
    SimulationState& s = g.Simulation;
    // A 16-bit count: the clock stands at 9 h 6 min 7 s rather than run over.
    if (g.IEC62388Seconds < 32767) ++g.IEC62388Seconds;
    s.lblIEC62388Caption = IEC62388TimeText(g.IEC62388Seconds);
    for (const CheckPoint& c : kCheckPoints) {
        if (!g.IEC62388Freeze) break;
        if (g.IEC62388Seconds == c.seconds - 1) {
            s.RestoreGUIDisable = g.DisableGUIUpdate;
            g.DisableGUIUpdate = false;
        } else if (g.IEC62388Seconds == c.seconds) {
            s.lblIEC62388Caption += c.suffix;
            cmdPause_Click(g, PauseButton::Freeze);
            if (s.RestoreGUIDisable) g.DisableGUIUpdate = true;
        }
    }
    g.host->TableControlsChanged();
}

}  // namespace

std::string UTCClockText(Global_Module& g) { return "UTC " + FormatDate(UTCNow(g), "hh:mm:ss"); }

std::string IEC62388TimeText(Integer Seconds) {
    const int m = Seconds / 60;
    return "Time passed " + Format(m, "00") + ":" + Format(Seconds - 60 * m, "00");
}

void Tick_TurnAndMove(AISObject& v) {
    if (std::fabs(v.ROT) < kTurnLimit && v.Heading != A::HeadingNotAvailable) {
        // Moving against its heading (going astern) the course turns the other way.
        const Single d = std::fabs(v.Heading - v.COG);
        const Single step = (d > 90 && d < 270) ? -v.ROT / 60 : v.ROT / 60;
        v.Heading = AddAngles(v.Heading, step);
        v.COG = AddAngles(v.COG, step);
    }
    const Single distance = std::fabs(v.SOG) / 60 / 60;  // nautical miles in one second
    double lat = 0, lon = 0;
    if (Calc_NewPosition(v.Lat * kDegToRad, v.Lon * kDegToRad, distance, v.COG * kDegToRad, lat, lon)) {
        v.Lat = lat * kRadToDeg;
        v.Lon = lon * kRadToDeg;
    }
}

void Show_ObjectPositions(Global_Module& g) {
    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) {
        const auto gv = static_cast<TableGrid::Value>(grid);
        const int first = TableKindOf(gv).firstSlot;
        for (int row = 1; row <= TableGridRows(g, gv); ++row) {
            const A& v = g.AISObjects[first + row - 1];
            Set_TableCell(g, gv, row, 2, PositionCell(g, v.Lat, "LAT"));
            Set_TableCell(g, gv, row, 3, PositionCell(g, v.Lon, "LON"));
        }
    }
    for (int slot = 1; slot <= UserSlots::Count; ++slot) {
        const A& v = g.AISObjects[slot];
        if (v.Lat != A::LatNotAvailable && v.Lon != A::LonNotAvailable) Refresh_ObjectWindow(g, slot);
    }
}

// Measured when the answer comes, not when the question is asked: while a
// question about a received position is open the tick measures from the new
// reference, and an object under way keeps the way it made meanwhile.
void Move_AllTargets(Global_Module& g, double FromLat, double FromLon) {
    for (Integer slot = 1; slot <= UserSlots::Count; ++slot) {
        const A& v = g.AISObjects[slot];
        if (v.Lat == A::LatNotAvailable || v.Lon == A::LonNotAvailable) continue;
        double distance = 0, course = 0;
        if (!Calc_DistCourse(FromLat * kDegToRad, FromLon * kDegToRad, v.Lat * kDegToRad, v.Lon * kDegToRad,
                             distance, course))
            continue;
        g.ObjRange[slot] = distance * kMetresPerNauticalMile;
        g.ObjBearing[slot] = course;
        Set_PosFromRangeBearing(g, slot);
    }
    Show_ObjectPositions(g);
}

void timerSimulator_Timer(Global_Module& g) {
    g.host->SetStatusText(3, UTCClockText(g));

    for (const TickKind& k : kKinds) {
        for (int slot = k.first; slot <= k.last; ++slot) {
            if (!Movable(g, k, slot)) continue;
            Tick_TurnAndMove(g.AISObjects[slot]);
            Calc_RangeBearing(g, static_cast<Integer>(slot));
            if (g.DisableGUIUpdate) continue;
            Refresh_TableRow(g, k, slot);
            Refresh_ObjectWindow(g, slot);
        }
    }

    if (g.IEC62388Active) Count_ScenarioClock(g);
}

}  // namespace kw
