#pragma once
// Range and bearing of the user-controlled objects (slots 1-30) and user VTS
// targets (1-7) from the reference position (RefLat, RefLon), and their
// positions placed from a range and a bearing. Rhumb lines by Mercator
// sailing; ranges in metres (1852 to the nautical mile), bearings in radians.
// Each returns false when nothing could be computed at a pole; the stored
// values are then left as they were.
#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// ObjRange and ObjBearing of the slot from its position; a not-available
// position gives 0 and 0. An object closer than 0.0083 degrees to a pole is
// stopped (SOG 0).
bool Calc_RangeBearing(Global_Module& g, Integer TargetNo);
// VTSRange and VTSBearing of the target, likewise.
bool Calc_VTSRangeBearing(Global_Module& g, Integer VTSTargetNo);

// The slot's Lat and Lon from ObjRange and ObjBearing.
bool Set_PosFromRangeBearing(Global_Module& g, Integer TargetNo);
// The target's Lat and Lon from VTSRange and VTSBearing.
bool Set_VTSPosFromRangeBearing(Global_Module& g, Integer VTSTargetNo);

}  // namespace kw
