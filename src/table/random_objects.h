#pragma once
// Creation of the random objects and the total count of simulated stations.
#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// (Re)creates random objects FirstNo to the kind's count of ObjectKind Kind:
// identity, position around the reference position (anywhere for long
// range), course, speed, status and the report phases. Fields it does not
// name keep what they held, as does the timers' bookkeeping. Does nothing for
// a kind outside 0-7 or FirstNo above the count. A count above the array's
// capacity is taken as the capacity.
void Init_RandomObjects(Global_Module& g, Integer FirstNo, Integer Kind);

// "Reset All" as the object table's load ends with it: every live random
// object of every kind created afresh from the stored counts; then the total
// and the three random-object timers follow the counts.
void Load_RandomTraffic(Global_Module& g);

// A point somewhere within MaxRadius of the reference position, on the
// ellipsoid, in degrees: two draws, the distance first (uniform along the
// radius, so denser near the centre), then the azimuth.
void RandomPointInsideRadius(Global_Module& g, double& Lat, double& Lon);

// NoOfObjects := the seven user counts plus the random counts of kinds 0-5
// (random AIS-SART and long-range objects are not counted).
void Count_AllObjects(Global_Module& g);

// The number of live random objects of a kind: its count, kept within
// 0 and the array's capacity.
Integer LiveRndCount(Global_Module& g, int kind);

}  // namespace kw
