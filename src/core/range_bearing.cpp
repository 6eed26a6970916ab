#include "core/range_bearing.h"

#include <cmath>

#include "core/geodesy.h"
#include "core/global_module.h"

namespace kw {

namespace {

// Objects stop this close to a pole, where the rhumb-line arithmetic breaks
// down. Placing an object by range and bearing uses the slightly wider one.
constexpr double kPoleLimit = 89.9917;
constexpr double kPlacingPoleLimit = 89.99;

// The pole test looks at real latitudes only: a not-available latitude (91)
// says nothing about where the object is.
template <class Record>
void StopNearPole(Record& r, double limit) {
    if (std::fabs(r.Lat) > limit && r.Lat != Record::LatNotAvailable) r.SOG = 0;
}

template <class Record>
bool RangeBearing(const Global_Module& g, Record& r, double& range, double& bearing) {
    StopNearPole(r, kPoleLimit);
    if (r.Lat == Record::LatNotAvailable || r.Lon == Record::LonNotAvailable) {
        range = 0;
        bearing = 0;
        return true;
    }
    double distance = 0, course = 0;
    if (!Calc_DistCourse(g.RefLat * kDegToRad, g.RefLon * kDegToRad, r.Lat * kDegToRad, r.Lon * kDegToRad,
                         distance, course))
        return false;
    range = distance * kMetresPerNauticalMile;
    bearing = course;
    return true;
}

template <class Record>
bool PosFromRangeBearing(const Global_Module& g, Record& r, double range, double bearing, double limit) {
    StopNearPole(r, limit);
    double lat = 0, lon = 0;
    if (!Calc_NewPosition(g.RefLat * kDegToRad, g.RefLon * kDegToRad, range / kMetresPerNauticalMile, bearing,
                          lat, lon))
        return false;
    r.Lat = lat * kRadToDeg;
    r.Lon = lon * kRadToDeg;
    return true;
}

}  // namespace

bool Calc_RangeBearing(Global_Module& g, Integer TargetNo) {
    return RangeBearing(g, g.AISObjects[TargetNo], g.ObjRange[TargetNo], g.ObjBearing[TargetNo]);
}

bool Calc_VTSRangeBearing(Global_Module& g, Integer VTSTargetNo) {
    return RangeBearing(g, g.VTSTargets[VTSTargetNo], g.VTSRange[VTSTargetNo], g.VTSBearing[VTSTargetNo]);
}

bool Set_PosFromRangeBearing(Global_Module& g, Integer TargetNo) {
    return PosFromRangeBearing(g, g.AISObjects[TargetNo], g.ObjRange[TargetNo], g.ObjBearing[TargetNo],
                               kPlacingPoleLimit);
}

bool Set_VTSPosFromRangeBearing(Global_Module& g, Integer VTSTargetNo) {
    return PosFromRangeBearing(g, g.VTSTargets[VTSTargetNo], g.VTSRange[VTSTargetNo],
                               g.VTSBearing[VTSTargetNo], kPoleLimit);
}

}  // namespace kw
