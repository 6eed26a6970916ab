#include "core/default_setup.h"

#include <cmath>
#include <string>

#include "core/coord_text.h"
#include "core/geodesy.h"
#include "core/global_module.h"

namespace kw {

namespace {

// The built-in positions are written as the user would type them (degree
// sign in Windows-1252).
double BuiltInPosition(Global_Module& g, const char* text, const char* kind) {
    std::string t = text;
    return DMSToDegrees(g, t, kind);
}

// Within half a degree of the reference position in latitude and longitude;
// one draw each, latitude first.
void PlaceNearReference(Global_Module& g, AISObject& o) {
    o.Lat = g.RefLat - 0.5 + g.Rnd();
    o.Lon = g.RefLon - 0.5 + g.Rnd();
}

// Every met/hydro field not available but the "beyond range" flag, which is no number.
void SetMetHydroNotAvailable(MetHydroData& m) {
    constexpr Integer na = BlockNA::Value;
    m.AvgWindSpeed = m.WindGust = m.WindDirection = m.WindGustDirection = na;
    m.AirTemperature = na;
    m.RelHumidity = na;
    m.DewPoint = na;
    m.AirPressure = m.AirPressureTendency = na;
    m.Visibility = na;
    m.WaterLevel = na;
    m.WaterLevelTrend = na;
    m.CurrentSpeed = na;
    m.CurrentDirection = na;
    m.Current2Speed = m.Current3Speed = na;
    m.Current2Direction = m.Current3Direction = m.Current2Level = m.Current3Level = na;
    m.WaveHeight = na;
    m.WavePeriod = m.WaveDirection = na;
    m.SwellHeight = na;
    m.SwellPeriod = m.SwellDirection = m.SeaState = na;
    m.WaterTemperature = na;
    m.Precipitation = na;
    m.Salinity = na;
    m.Ice = na;
}

struct FixedVessel {
    Long MMSI;
    const char* Name;
    const char* CallSign;
    Long IMONumber;
    Single COG, Heading, SOG;
    Integer PosAccuracy;
    Integer DimA, DimB, DimC, DimD;
    Single Draught;
    Integer EPFDType, ShipType;
};

constexpr FixedVessel kFixedVessels[] = {
    {258000101, "TRAWLER", "ABCD", 91628226, 105.9f, 110, 0, 1, 20, 5, 3, 4, 1.7f, 1, 30},
    {258000102, "HURTIGRUTEN", "WWWWWWW", 77660349, 50, 50, 0, 0, 30, 80, 8, 8, 4.6f, 1, 60},
    {258000103, "TANKER", "WXYZ", 77658844, 190, 190, 3.3f, 0, 150, 30, 15, 5, 6.1f, 0, 81},
};

}  // namespace

void Load_DefaultSetup(Global_Module& g) {
    g.TalkerID = "AI";
    g.BaudRate = 57600;

    g.RefLat = BuiltInPosition(g,
                               "69\xB0"
                               "38'35.9N",
                               "LAT");
    g.RefLon = BuiltInPosition(g,
                               "018\xB0"
                               "56'48.4E",
                               "LON");

    g.GeoFormat.UnitName = "Degrees";
    g.GeoFormat.Format = 1;
    g.GeoFormat.Decimals = 3;
    g.GeoFormat.Factor = 1;
    g.GeoFormat.Suffix = " deg";
    g.GeoFormat.Mask = "n/a";
    g.DistFormat.UnitName = "Nautical miles";
    g.DistFormat.Format = 2;
    g.DistFormat.Decimals = 2;
    g.DistFormat.Factor = 1.0 / kMetresPerNauticalMile;
    g.DistFormat.Suffix = " nmile";
    g.DistFormat.Mask = "0.00";
    g.BrgFormat.UnitName = "Degrees";
    g.BrgFormat.Format = 2;
    g.BrgFormat.Decimals = 1;
    g.BrgFormat.Factor = kRadToDeg;
    g.BrgFormat.Suffix = " deg";
    g.BrgFormat.Mask = "0.0";

    g.MaxRadius = 30;
    g.NoOfVessels = 3;

    // Three Class A vessels with fixed data near the reference position.
    const double today = std::floor(g.host->Now());
    for (int i = 1; i <= 3; ++i) {
        const FixedVessel& f = kFixedVessels[i - 1];
        AISObject& o = g.AISObjects[i];
        o.MMSI = f.MMSI;
        o.Name = f.Name;
        o.CallSign = f.CallSign;
        o.IMONumber = f.IMONumber;
        o.COG = f.COG;
        o.Heading = f.Heading;
        o.SOG = f.SOG;
        o.ROT = 0;
        o.PosAccuracy = f.PosAccuracy;
        o.DimA = f.DimA;
        o.DimB = f.DimB;
        o.DimC = f.DimC;
        o.DimD = f.DimD;
        o.Draught = f.Draught;
        o.ETA = today;
        o.EPFDType = f.EPFDType;
        o.ShipType = f.ShipType;
    }
    g.AISObjects[1].Lat = g.RefLat + 1.0 / 60 * 0.05;
    g.AISObjects[1].Lon = g.RefLon + 1.0 / 60 * 0.3;
    g.AISObjects[1].Destination = "TROMSOE";
    // Slot 2 has a position of its own, not an offset.
    g.AISObjects[2].Lat = BuiltInPosition(g,
                                          "69\xB0"
                                          "38'49.6N",
                                          "LAT");
    g.AISObjects[2].Lon = BuiltInPosition(g,
                                          "018\xB0"
                                          "57'40.8E",
                                          "LON");
    g.AISObjects[2].NavStatus = 0;
    g.AISObjects[2].Destination = "TROMSOE";
    g.AISObjects[3].Lat = g.RefLat + 3.0 / 60;
    g.AISObjects[3].Lon = g.RefLon + 5.0 / 60;

    for (int i = 4; i <= UserSlots::LastClassA; ++i) {
        AISObject& o = g.AISObjects[i];
        o.MMSI = 258000100 + i;
        o.COG = g.Rnd() * 360;
        o.Heading = o.COG;
        PlaceNearReference(g, o);
        o.ROT = 0;
        o.SOG = g.Rnd() * 20;
        o.CallSign = "ABCD" + std::to_string(i);
        o.Destination.clear();
        o.DimA = 60;
        o.DimB = 40;
        o.DimC = 5;
        o.DimD = 7;
        o.Draught = 1.1f;
        o.IMONumber = i + 10000;
        o.Name = "AIS VESSEL " + std::to_string(i);
        o.ShipType = static_cast<Integer>(std::floor(g.Rnd() * 8.9) * 10 + 10);
    }

    for (int k = 1; k <= 5; ++k) {
        AISObject& o = g.AISObjects[UserSlots::FirstBaseStation + k - 1];
        o.Name = "BASE STATION " + std::to_string(k);
        PlaceNearReference(g, o);
        o.MMSI = 258000 + k;
    }
    g.NoOfBaseStations = 1;

    for (int k = 1; k <= 3; ++k) {
        AISObject& o = g.AISObjects[UserSlots::FirstSAR + k - 1];
        o.Name = "SAR AIRCRAFT " + std::to_string(k);
        PlaceNearReference(g, o);
        o.MMSI = 777000000 + k;
        o.SOG = static_cast<Single>(10 * k + 90);
        o.COG = static_cast<Single>(90 * k - 90);
        o.Altitude = static_cast<Integer>(100 * k + 700);
    }
    g.NoOfSAR = 1;

    for (int k = 1; k <= 3; ++k) {
        AISObject& o = g.AISObjects[UserSlots::FirstClassB + k - 1];
        PlaceNearReference(g, o);
        o.MMSI = 888000000 + k;
        o.SOG = static_cast<Single>(k + 3);
        o.DimA = 5;
        o.DimB = 10;
        o.COG = o.Heading = static_cast<Single>(45 * k + 30);
        o.DimC = 1;
        o.DimD = 1;
        o.Name = "BUSTER " + std::to_string(k);
    }
    g.NoOfClassB = 1;

    for (int k = 1; k <= 3; ++k) {
        AISObject& o = g.AISObjects[UserSlots::FirstAtoN + k - 1];
        // Upper case: lower-case letters have no six-bit code.
        o.Name = "ATON " + std::to_string(k);
        PlaceNearReference(g, o);
        o.MMSI = 999000000 + k;
    }
    g.NoOfAtoN = 1;

    // The first three digits of the MMSI select the variant.
    g.AISObjects[25].Name = "AIS-SART";
    g.AISObjects[25].MMSI = 970000000;
    g.AISObjects[26].Name = "AIS-MOB";
    g.AISObjects[26].MMSI = 972000000;
    g.AISObjects[27].Name = "EPIRB-AIS";
    g.AISObjects[27].MMSI = 974000000;
    for (int i = UserSlots::FirstSART; i <= UserSlots::LastSART; ++i) {
        AISObject& o = g.AISObjects[i];
        o.NavStatus = 14;
        PlaceNearReference(g, o);
        o.Heading = AISObject::HeadingNotAvailable;
        o.ROT = AISObject::ROTNotAvailable;
    }
    g.NoOfSART = 1;

    for (int k = 1; k <= 3; ++k) {
        AISObject& o = g.AISObjects[UserSlots::FirstLongRange + k - 1];
        o.Name = "Long-range vessel " + std::to_string(k);
        o.Lat = g.RefLat - 0.5 + g.Rnd() * 5;
        o.Lon = g.RefLon - 0.5 + g.Rnd() * 5;
        o.SOG = static_cast<Single>(k + 9);
        o.COG = static_cast<Single>(90 * k);
        o.MMSI = 111000000 * k;
        o.GNSSPosStatus = 1;  // not current
    }
    g.NoOfLongRange = 0;

    for (int i = 1; i <= UserSlots::LastAtoN; ++i) SetMetHydroNotAvailable(g.AISObjects[i].Met);

    for (int i = 1; i <= 7; ++i) {
        VTSTarget& t = g.VTSTargets[i];
        t.IdType = VTSTarget::IdTypeOther;
        t.SOG = VTSTarget::SOGNotAvailable;
        t.COG = VTSTarget::COGNotAvailable;
    }

    g.EPIRBHexId = "123456789ABCDEF";
    g.BinaryMsgStandard = BinaryStandard::IMOCirc289;
}

}  // namespace kw
