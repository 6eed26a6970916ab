#include "table/random_objects.h"

#include <algorithm>
#include <string>

#include "core/geodesy.h"
#include "core/global_module.h"
#include "core/vb.h"
#include "sim/random_traffic.h"

namespace kw {

namespace {

// Name text of each kind, and whether its number is written with 7 digits
// (SAR aircraft) rather than 4.
struct KindName {
    const char* text;
    const char* digits;
};
constexpr KindName kKindNames[ObjectKind::Count] = {
    {"CLASS A", "0000"},    {"BS", "0000"},  {"SAR AIRCRAFT", "0000000"}, {"CLASS B-SO", "0000"},
    {"CLASS B-CS", "0000"}, {"ATN", "0000"}, {"AIS-SART", "0000"},        {"Long-range", "0000"},
};

// Whole part of a draw scaled by factor: 0 to factor - 1.
Integer WholeDraw(Global_Module& g, float factor) { return static_cast<Integer>(Int(factor * g.Rnd())); }

// factor * r + add, rounded halves to even (as stored into an Integer field).
Integer RoundedDraw(Global_Module& g, float factor, float add) { return CInt(factor * g.Rnd() + add); }

// A random course, and a heading equal to it or, one time in five, up to 3
// degrees off it.
void ScatterCourseAndHeading(Global_Module& g, AISObject& o) {
    o.COG = 360.0f * g.Rnd();
    o.Heading = o.COG;
    if (g.Rnd() > 0.8f) {
        if (g.Rnd() > 0.5f) {
            o.Heading = o.Heading + 3.0f * g.Rnd();
            if (o.Heading > 359.9999f) o.Heading = o.Heading - 360.0f;
        } else {
            o.Heading = o.Heading - 3.0f * g.Rnd();
            if (o.Heading < 0) o.Heading = o.Heading + 360.0f;
        }
    }
}

// Ship type decade 10 to 90.
Integer RandomShipTypeDecade(Global_Module& g) { return static_cast<Integer>(10 * WholeDraw(g, 8.9f) + 10); }

void CreateClassA(Global_Module& g, AISObject& o, int n) {
    o.ReportOffset = (g.ECDISTestAnchor ? 180.0f : 10.0f) * g.Rnd();
    o.StaticOffset = 360.0f * g.Rnd();
    o.SlotTimeout = WholeDraw(g, 7);
    ScatterCourseAndHeading(g, o);
    RandomPointInsideRadius(g, o.Lat, o.Lon);

    if (g.ECDISTest2Sec) {
        o.NavStatus = 0;
    } else if (g.ECDISTestAnchor) {
        o.NavStatus = 1;
    } else {
        o.NavStatus = g.Rnd() <= 0.8f ? Integer{0} : WholeDraw(g, 10);
    }
    o.ROT = 0;

    if (o.NavStatus == 1 || o.NavStatus == 5) {
        o.SOG = 0;
    } else if (g.ECDISTest2Sec) {
        o.SOG = 24.0f + 6.0f * g.Rnd();
    } else if (g.Rnd() < 0.8f) {  // a large, slow vessel
        o.SOG = 15.0f * g.Rnd();
        o.DimA = RoundedDraw(g, 50, 5);
        o.DimB = RoundedDraw(g, 50, 5);
        o.DimC = RoundedDraw(g, 10, 1);
        o.DimD = RoundedDraw(g, 10, 1);
        o.Draught = 10.0f * g.Rnd();
    } else {  // a small, fast craft
        o.SOG = 35.0f * g.Rnd();
        o.DimA = RoundedDraw(g, 15, 5);
        o.DimB = RoundedDraw(g, 15, 5);
        o.DimC = RoundedDraw(g, 3, 1);
        o.DimD = RoundedDraw(g, 3, 1);
        o.Draught = 3.0f * g.Rnd();
    }

    o.CallSign = "A" + Format(n, "00000");
    o.Destination.clear();
    o.IMONumber = n + 10000;
    o.ShipType = RandomShipTypeDecade(g);
    if (g.Rnd() > 0.8f) o.ShipType = static_cast<Integer>(o.ShipType + WholeDraw(g, 9.9f));
}

void CreateBaseStation(Global_Module& g, AISObject& o) {
    o.ReportOffset = 10.0f * g.Rnd();
    o.SlotTimeout = WholeDraw(g, 7);
    RandomPointInsideRadius(g, o.Lat, o.Lon);
}

void CreateSAR(Global_Module& g, AISObject& o) {
    o.ReportOffset = 10.0f * g.Rnd();
    o.StaticOffset = 360.0f * g.Rnd();
    o.SlotTimeout = WholeDraw(g, 7);
    o.SOG = 120.0f * g.Rnd();
    o.COG = 360.0f * g.Rnd();
    RandomPointInsideRadius(g, o.Lat, o.Lon);
    o.Altitude = RoundedDraw(g, 700, 100);
}

void CreateClassB(Global_Module& g, AISObject& o, int n, bool carrierSense) {
    o.ReportOffset = 10.0f * g.Rnd();
    o.StaticOffset = 360.0f * g.Rnd();
    o.SlotTimeout = WholeDraw(g, 7);
    o.ClassBUnitFlag = carrierSense ? 1 : 0;
    if (carrierSense) o.CommStateSelector = 1;
    o.PosMsgId = 18;
    RandomPointInsideRadius(g, o.Lat, o.Lon);
    ScatterCourseAndHeading(g, o);
    o.ROT = 0;
    const float factor = g.Rnd() < 0.8f ? 15.0f : 40.0f;
    o.SOG = factor * g.Rnd();
    o.DimA = RoundedDraw(g, 15, 2);
    o.DimB = RoundedDraw(g, 15, 2);
    o.DimC = RoundedDraw(g, 3, 1);
    o.DimD = RoundedDraw(g, 3, 1);
    o.Name24A = o.Name;
    o.ShipType = RandomShipTypeDecade(g);
    o.VendorIdText = (carrierSense ? "VCS" : "VSO") + Format(n, "0000");
    o.CallSign = (carrierSense ? "CCS" : "CSO") + Format(n, "0000");
}

void CreateAtoN(Global_Module& g, AISObject& o) {
    o.ReportOffset = 10.0f * g.Rnd();
    RandomPointInsideRadius(g, o.Lat, o.Lon);
    o.AtoNType = WholeDraw(g, 31);
}

void CreateSART(Global_Module& g, AISObject& o) {
    o.ReportOffset = 10.0f * g.Rnd();
    o.SlotTimeout = WholeDraw(g, 7);
    if (g.Rnd() < 0.5f) {  // a beacon that stays where it is
        o.SOG = 0;
        o.COG = 0;
    } else {
        o.SOG = 5.0f * g.Rnd();
        o.COG = 360.0f * g.Rnd();
    }
    RandomPointInsideRadius(g, o.Lat, o.Lon);
    o.Heading = AISObject::HeadingNotAvailable;
    o.ROT = AISObject::ROTNotAvailable;
    o.NavStatus = 14;
    // By the kind's base, so all of a kind carry the same variant text.
    switch (g.DefaultRndMMSI[ObjectKind::AIS_SART]) {
        case 970000000:
            o.Text = "SART ACTIVE ";
            break;
        case 972000000:
            o.Text = "MOB ACTIVE ";
            break;
        case 974000000:
            o.Text = "EPIRB ACTIVE ";
            break;
        default:
            break;
    }
    o.KindText = "AIS-SART";
}

void CreateLongRange(Global_Module& g, AISObject& o) {
    o.ReportOffset = 10.0f * g.Rnd();
    o.SlotTimeout = WholeDraw(g, 7);
    o.SOG = 20.0f * g.Rnd();
    o.COG = 360.0f * g.Rnd();
    o.Lat = 169.0f * g.Rnd() - 80.0f;
    o.Lon = 360.0f * g.Rnd() - 180.0f;
}

}  // namespace

void RandomPointInsideRadius(Global_Module& g, double& Lat, double& Lon) {
    const float distance = g.MaxRadius * g.Rnd() * 1852.0f;
    const double azimuth = kTwoPi * g.Rnd();
    double lat = 0;
    double lon = 0;
    Calc_GeodeticPosition(g.RefLat * kDegToRad, g.RefLon * kDegToRad, distance, azimuth, lat, lon,
                          kWGS84SemiMajorAxis, kWGS84EccSquared);
    Lat = lat * kRadToDeg;
    Lon = lon * kRadToDeg;
}

Integer LiveRndCount(Global_Module& g, int kind) {
    return std::clamp(NoOfRnd(g, kind), Integer{0}, MaxRnd(kind));
}

void Init_RandomObjects(Global_Module& g, Integer FirstNo, Integer Kind) {
    if (Kind < 0 || Kind >= ObjectKind::Count) return;
    const Integer count = LiveRndCount(g, Kind);
    // The random-traffic timers read the new phases, speeds and statuses at
    // their next pass.
    g.RndTraffic.ScheduleStale = true;
    const Long base = g.DefaultRndMMSI[Kind];
    for (int n = std::max<int>(FirstNo, 1); n <= count; ++n) {
        AISObject& o = RndObject(g, Kind, n);
        o.MMSI = base + n;
        // The name first: Class B copies it into the name of message 24 part A.
        o.Name = std::string(kKindNames[Kind].text) + " " + Format(n, kKindNames[Kind].digits);
        switch (Kind) {
            case ObjectKind::ClassA:
                CreateClassA(g, o, n);
                break;
            case ObjectKind::BaseStation:
                CreateBaseStation(g, o);
                break;
            case ObjectKind::SARAircraft:
                CreateSAR(g, o);
                break;
            case ObjectKind::ClassB_SO:
                CreateClassB(g, o, n, false);
                break;
            case ObjectKind::ClassB_CS:
                CreateClassB(g, o, n, true);
                break;
            case ObjectKind::AtoN:
                CreateAtoN(g, o);
                break;
            case ObjectKind::AIS_SART:
                CreateSART(g, o);
                break;
            default:
                CreateLongRange(g, o);
                break;
        }
    }
}

void Count_AllObjects(Global_Module& g) {
    int sum = g.NoOfVessels + g.NoOfBaseStations + g.NoOfSAR + g.NoOfClassB + g.NoOfAtoN + g.NoOfSART +
              g.NoOfLongRange;
    for (int kind = ObjectKind::ClassA; kind <= ObjectKind::AtoN; ++kind) sum += LiveRndCount(g, kind);
    g.NoOfObjects = static_cast<Integer>(std::clamp(sum, -32768, 32767));
}

void Load_RandomTraffic(Global_Module& g) {
    for (Integer kind = 0; kind <= 7; ++kind) Init_RandomObjects(g, 1, kind);
    Count_AllObjects(g);
    Update_RandomTimers(g);
}

}  // namespace kw
