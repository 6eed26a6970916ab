// The sections of the configuration file that hold the binary-message
// parameters of the user-controlled objects and the additional sub-areas of
// the area notice.
#include <string>

#include "core/config_layout.h"
#include "core/global_module.h"

namespace kw {

namespace {

// Text widths of the binary-message fields.
constexpr int kLocodeWidth = 5;
// Shared by eight fields in six sections, from the name of the dangerous good to the berth name. A
// change made for one of them changes the others too.
constexpr int kText20Width = 20;
constexpr int kIMDCategoryWidth = 4;
constexpr int kLloydsShipTypeWidth = 7;
// For the FI 26 station only. The FI 19 item is also called "StationName" but is held to
// kText20Width.
constexpr int kStationNameWidth = 14;

// The stored value is the index of the factor, not the factor: 0 stands for 1 and 2 for 100. The
// limit is inclusive.
constexpr int kLastScaleFactor = 3;  // factors 1, 10, 100, 1000
// Inclusive as well, so five values are let through, 0 to 4.
constexpr int kLastPrecision = 4;

}  // namespace

// All 31 values of an object share one line. The order is the file's own and easy to upset:
// currents 2 and 3 come as direction, level, speed and stand ahead of the surface current, which
// comes as speed, direction. Wave height is likewise apart from wave direction and period.
void Section_Meteorological(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        MetHydroData& m = o.Met;
        io.Line(m.AirPressure, m.AirPressureTendency, m.AirTemperature, m.AvgWindSpeed, m.Current2Direction,
                m.Current2Level, m.Current2Speed, m.Current3Direction, m.Current3Level, m.Current3Speed,
                m.DewPoint, m.Visibility, m.Ice, m.Precipitation, m.RelHumidity, m.Salinity, m.SeaState,
                m.WaveHeight, m.CurrentSpeed, m.CurrentDirection, m.SwellHeight, m.SwellDirection,
                m.SwellPeriod, m.WaterLevel, m.WaterLevelTrend, m.WaterTemperature, m.WaveDirection,
                m.WavePeriod, m.WindDirection, m.WindGust, m.WindGustDirection);
    });
}

// Each port is followed by its own time: departure after LastPort, arrival after NextPort, with
// the month before the day. Both ports are stored again by Section_FI24 into the same fields, so
// the section read later leaves its values.
void Section_DangerousCargo(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        DangerousCargoData& d = o.DGCargo;
        io.Line(T6(d.LastPort, kLocodeWidth, "LastPort"), d.ETDMonth, d.ETDDay, d.ETDHour, d.ETDMinute,
                T6(d.NextPort, kLocodeWidth, "NextPort"), d.ETAMonth, d.ETADay, d.ETAHour, d.ETAMinute,
                T6(d.MainDangerousGood, kText20Width, "MainDangerousGood"),
                T6(d.IMDCategory, kIMDCategoryWidth, "IMDCategory"), d.UNNumber, d.Quantity, d.QuantityUnit);
    });
}

// Dates here run day, month, the reverse of the month, day order in Section_DangerousCargo.
// Swapping them would still read without an error for many dates, such as 5 and 6.
void Section_FairwayClosed(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        FairwayClosedData& f = o.Fairway;
        io.Line(T6(f.Reason, kText20Width, "Reason"), T6(f.FromLocation, kText20Width, "FromLocation"),
                T6(f.ToLocation, kText20Width, "ToLocation"), f.RadiusExtension, f.RadiusUnit, f.FromDay,
                f.FromMonth, f.FromHour, f.FromMinute, f.ToDay, f.ToMonth, f.ToHour, f.ToMinute);
    });
}

void Section_TidalWindow(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        TidalWindowData& t = o.TidalWindow;
        io.Item(t.Month);
        io.Item(t.Day);
        // Three points of eight items each follow the date on the same line, so an object's line
        // holds 2 + 3 * 8 = 26 items. They are passed singly because the arrays are walked by
        // index, with the one EndLine after the loop.
        for (int i = 1; i <= 3; ++i) {
            io.Item(t.Lat[i]);
            io.Item(t.Lon[i]);
            io.Item(t.FromHour[i]);
            io.Item(t.FromMinute[i]);
            io.Item(t.ToHour[i]);
            io.Item(t.ToMinute[i]);
            io.Item(t.CurrentDirection[i]);
            io.Item(t.CurrentSpeed[i]);
        }
        io.EndLine();
    });
}

// Gathers its items from three places: the linkage id from the object itself, the two ports from
// DGCargo and the rest from ExtShip. An object takes 26 lines, one of mixed items and 25 of SOLAS
// states.
void Section_FI24(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        ExtShipData& e = o.ExtShip;
        // IceClass goes through RNA, since its not-available value lies outside 0 to 15 and plain
        // R would treat it as out of range.
        io.Line(o.LinkageId, e.AirDraught, T6(o.DGCargo.LastPort, kLocodeWidth, "LastPort"),
                T6(o.DGCargo.NextPort, kLocodeWidth, "NextPort"),
                T6(e.SecondPort, kLocodeWidth, "SecondPort"),
                RNA(e.IceClass, 0, 15, BlockNA::Value, "IceClass"), e.ShaftHorsePower, e.VHFChannel,
                T6(e.LloydsShipType, kLloydsShipTypeWidth, "LloydsShipType"), e.GrossTonnage, e.LadenBallast,
                e.HeavyFuelOil, e.LightFuelOil, e.Diesel, e.BunkerOil);
        // The last SOLAS item is not kept.
        for (int i = 1; i <= 25; ++i) io.Line(e.SOLASStatus[i]);
    });
}

void Section_FI25(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        DangerousCargo25Data& d = o.DGCargo25;
        // CargoCount is held to MaxCargoRows because the row arrays are used from 1 to that
        // number; a larger count would lead users of it past the last row.
        io.Line(d.AmountUnit, d.TotalAmount, R(d.CargoCount, 0, MaxCargoRows, "CargoCount"));
        // Loops to the maximum and not to CargoCount, so each object takes the same number of
        // lines. With a count of 2 the remaining rows are still stored, and the next object starts
        // where it is expected.
        for (int j = 1; j <= MaxCargoRows; ++j)
            io.Line(d.CodeType[j], d.IMDGClass[j], d.UNNumber[j], d.BCClass[j], d.OilType[j],
                    d.MarpolCategory[j]);
    });
}

// This Destination is a port code of five characters, not the 20-character destination of the
// vessel lines. The position is stored longitude first.
void Section_FI18(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        ClearanceTimeData& c = o.Clearance;
        io.Line(c.UTCMonth, c.UTCDay, c.UTCHour, c.UTCMinute, T6(c.PortBerth, kText20Width, "PortBerth"),
                T6(c.Destination, kLocodeWidth, "Destination"), c.Lon, c.Lat);
    });
}

// The position stands longitude first, as in Section_FI18. Status and NextSignal are not next to
// each other: the service flag and the time lie between them.
void Section_FI19(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        TrafficSignalData& t = o.TrafficSignal;
        io.Line(T6(t.StationName, kText20Width, "StationName"), t.Lon, t.Lat, t.Status, t.SignalInService,
                t.UTCHour, t.UTCMinute, t.NextSignal);
    });
}

// Here the latitude comes before the longitude, unlike in the FI 18 and FI 19 sections, so the
// lists cannot be copied from one another.
void Section_FI20(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        BerthingData& b = o.Berthing;
        io.Line(b.BerthLength, b.WaterDepth, b.MooringPosition, b.UTCMonth, b.UTCDay, b.UTCHour, b.UTCMinute,
                b.ServicesAvailability, T6(b.BerthName, kText20Width, "BerthName"), b.Lat, b.Lon);
        // One line per service, 26 in all, which makes 27 lines for an object together with the
        // line above.
        for (int i = 1; i <= 26; ++i) io.Line(b.ServiceStatus[i]);
    });
}

// An object takes 1 + 10 * (1 + 4) = 51 lines: the notice itself, then ten blocks of a sub-area
// line and four point lines.
void Section_FI22(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        AreaNoticeData& a = o.AreaNotice;
        // NoticeType may be a list index up to NoticeTypeNotAvailable or the general BlockNA
        // value, which lies outside that list. Both are kept as read.
        io.Line(RNA(a.NoticeType, 0, AreaNoticeData::NoticeTypeNotAvailable, BlockNA::Value, "NoticeType"),
                a.UTCMonth, a.UTCDay, a.UTCHour, a.UTCMinute, a.Duration,
                T6(a.Text, AreaNoticeTextLength, "Text"));
        // The one first sub-area stands ten times; the last one read wins.
        for (int rep = 1; rep <= 10; ++rep) {
            // All ten passes use the same fields of a. When writing, they put out ten equal
            // blocks; when reading, each pass overwrites the one before. The loop cannot be
            // shortened without shifting the lines of the next object.
            io.Line(R(a.SubAreaType, 0, AreaShape::AssociatedText, "SubAreaType"),
                    R(a.ScaleFactor, 0, kLastScaleFactor, "ScaleFactor"), a.Lon, a.Lat,
                    R(a.Precision, 0, kLastPrecision, "Precision"), a.Radius, a.DimE, a.DimN, a.Orientation,
                    a.LeftBoundary, a.RightBoundary);
            // Each angle and distance pair has its own line, and the four lines belong inside the
            // repeated block, not after the ten.
            for (int k = 1; k <= 4; ++k) io.Line(a.PointAngle[k], a.PointDistance[k]);
        }
    });
}

// WaypointCount is limited to MaxWaypoints, the last index of the position arrays used here.
void Section_FI27(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        RouteInfoData& r = o.Route;
        io.Line(r.SenderClass, r.RouteType, r.UTCMonth, r.UTCDay, r.UTCHour, r.UTCMinute, r.Duration,
                R(r.WaypointCount, 0, MaxWaypoints, "WaypointCount"));
        // All waypoints have a line, also those beyond WaypointCount, so the number of lines for
        // an object does not depend on its data.
        for (int i = 1; i <= MaxWaypoints; ++i) io.Line(r.WPLat[i], r.WPLon[i]);
    });
}

// Three lines per object. ReportType is stored only in this section, while the values of a type 1
// report are in Section_FI21Type1; both sections fill the same Weather member.
void Section_FI21Type0(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        WeatherReportData& w = o.Weather;
        io.Line(w.ReportType, T6(w.Location, kText20Width, "Location"));
        io.Line(w.PresentWeather, w.Visibility, w.RelHumidity, w.AvgWindSpeed, w.WindDirection, w.AirPressure,
                w.AirPressureTendency);
        io.Line(w.AirTemperature, w.WaterTemperature, w.WavePeriod, w.WaveHeight, w.WaveDirection,
                w.SwellHeight, w.SwellDirection, w.SwellPeriod);
    });
}

void Section_FI21Type1(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        auto& v = o.Weather.WMOValue;
        // Breaks the values into lines of ten. If the bounds were 1 to 42, lines would start at 1,
        // 11, 21, 31 and 41, and the last would hold two values.
        for (int first = v.lbound(); first <= v.ubound(); first += 10) {
            // Both limits are needed: the first stops a short last line at the end of the array,
            // the second ends a full line after ten values.
            for (int k = first; k <= v.ubound() && k < first + 10; ++k) io.Item(v[k]);
            io.EndLine();
        }
    });
}

namespace {

// The FI 26 message is sized by ReportCount and carries one report per
// selected type: the two must agree, with at most eight reports.
void CheckSensorSelection(SetupIO& io, SensorReportData& s) {
    // Copied before LimitSensorReports runs, because that call works on s itself and can change
    // ReportCount; afterwards the number from the file would be lost to the report.
    const Integer stored = s.ReportCount;
    // The range expression is evaluated once, before the first pass, so the selection is already
    // limited when the reports go out. The loop does not run when nothing had to be unselected.
    for (int t : LimitSensorReports(s))
        io.Corrected("FI 26 report type " + std::to_string(t) + " unselected (at most 8 reports)");
    // For example, a file with a count of 3 but five selected types is reported as 3 -> 5. With
    // ten selected types, two are reported above and the count ends at 8.
    if (stored != s.ReportCount)
        io.Corrected("FI 26 ReportCount: " + std::to_string(stored) + " -> " + std::to_string(s.ReportCount) +
                     " (the number of selected reports)");
}

}  // namespace

// Takes 13 lines per object, the same number whichever report types are selected. Fields of
// unselected reports are stored too, so they survive while their type is switched off.
void Section_FI26(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        SensorReportData& s = o.Sensor;
        // The count and the selection flags share one line, with the count first. R limits the
        // number alone; whether it agrees with the flags can be tested only once these have been
        // read.
        io.Item(R(s.ReportCount, 0, MaxSensorReports, "ReportCount"));
        for (int t = 0; t < SensorReportType::Count; ++t) io.Item(s.ReportSelected[t]);
        io.EndLine();
        // Has to follow the end of the selection line, when the count and all the flags are in
        // place. It is limited to reading, so writing does not alter the selection.
        if (io.Reading()) CheckSensorSelection(io, s);
        io.Line(s.UTCDay, s.UTCHour, s.UTCMinute, s.SiteId, s.Lon, s.Lat, s.Altitude, s.SensorOwner);
        io.Line(T6(s.StationName, kStationNameWidth, "StationName"), s.DataTimeout, s.WindSpeed, s.WindGust,
                s.WindDirection, s.WindGustDirection);
        // Indexes 0 to 10, eleven descriptions on one line.
        for (int d = 0; d <= 10; ++d) io.Item(s.SensorDescription[d]);
        io.EndLine();
        io.Line(s.ForecastWindSpeed, s.ForecastWindGust, s.ForecastWindDirection, s.ForecastDuration[0],
                s.ForecastDuration[1], s.WaterLevelType, s.WaterLevel, s.WaterLevelTrend, s.VerticalDatum,
                s.ForecastLevelType, s.ForecastWaterLevel);
        // Day, hour and minute of one forecast stand together, three sets on one line. Writing all
        // days first and then all hours would put values into the wrong fields.
        for (int i = 0; i <= 2; ++i) {
            io.Item(s.ForecastDay[i]);
            io.Item(s.ForecastHour[i]);
            io.Item(s.ForecastMinute[i]);
        }
        io.EndLine();
        // The three 2D currents get a line each, unlike the forecast times above.
        for (int i = 0; i <= 2; ++i)
            io.Line(s.Current2DSpeed[i], s.Current2DDirection[i], s.Current2DLevel[i]);
        // Two lines, each joining a 3D current and a horizontal current that have the same index
        // but are otherwise separate readings.
        for (int i = 0; i <= 1; ++i)
            io.Line(s.Current3DNorth[i], s.Current3DEast[i], s.Current3DUp[i], s.Current3DLevel[i],
                    s.HorCurrentBearing[i], s.HorCurrentDistance[i], s.HorCurrentSpeed[i],
                    s.HorCurrentDirection[i], s.HorCurrentLevel[i]);
        // Sea, Sal and Weather mark separate fields for similar quantities: two water temperatures
        // and three salinities. They are stored one by one and must not be merged.
        io.Line(s.SwellHeight, s.SwellPeriod, s.SwellDirection, s.SeaState, s.SeaWaterTemperature,
                s.SalWaterTemperature, s.WaterTempDepth, s.WaveHeight, s.WavePeriod, s.WaveDirection,
                s.SeaSalinity, s.SalSalinity, s.WeatherSalinity);
        io.Line(s.Conductivity, s.WaterPressure, s.SalinityType, s.AirTemperature, s.PrecipitationType,
                s.Visibility, s.DewPoint, s.AirPressure, s.AirPressureTendency, s.AirDraught, s.AirGap,
                s.AirGapTrend, s.ForecastAirGap);
    });
}

void Section_FI29(SetupIO& io, Global_Module& g) {
    ForObjects(io, g, [&](AISObject& o) {
        io.Line(T6(o.TextDescription, MaxTextDescriptionFI29, "TextDescription"));
    });
}

// Belongs to Global_Module and not to an object, so it loops over the array's own bounds, whatever
// the number of objects. Each sub-area takes 13 lines.
void Section_SubAreas(SetupIO& io, Global_Module& g) {
    for (int n = g.SubAreas.lbound(); n <= g.SubAreas.ubound(); ++n) {
        SubArea& a = g.SubAreas[n];
        io.At("SubArea " + std::to_string(n));
        // AreaType does not decide which lines follow. The data of circle, rectangle, sector,
        // polyline and polygon are all stored, so each shape keeps its values when another type is
        // chosen.
        io.Line(R(a.AreaType, 0, AreaShape::AssociatedText, "AreaType"));
        io.Line(a.CircleLat, a.CircleLon, R(a.CirclePrecision, 0, kLastPrecision, "CirclePrecision"),
                a.CircleRadius, R(a.CircleScale, 0, kLastScaleFactor, "CircleScale"));
        io.Line(a.RectLat, a.RectLon, a.RectEDim, a.RectNDim, a.RectOrientation,
                R(a.RectPrecision, 0, kLastPrecision, "RectPrecision"),
                R(a.RectScale, 0, kLastScaleFactor, "RectScale"));
        io.Line(a.SectorLat, a.SectorLon, R(a.SectorPrecision, 0, kLastPrecision, "SectorPrecision"),
                a.SectorRadius, a.SectorLeftBound, a.SectorRightBound,
                R(a.SectorScale, 0, kLastScaleFactor, "SectorScale"));
        // Polyline and polygon points alternate: point 1 of the polyline, point 1 of the polygon,
        // then point 2 of each, eight lines in all. Two separate loops would not match the file.
        for (int k = 1; k <= 4; ++k) {
            io.Line(a.PolylineAngle[k], a.PolylineDist[k]);
            io.Line(a.PolygonAngle[k], a.PolygonDist[k]);
        }
        // The scales of polyline and polygon come after the points, whereas the other shapes have
        // theirs on their own line.
        io.Line(R(a.PolylineScale, 0, kLastScaleFactor, "PolylineScale"),
                R(a.PolygonScale, 0, kLastScaleFactor, "PolygonScale"),
                T6(a.Text, AreaNoticeTextLength, "Text"));
    }
    // Needed because this loop names its records itself; without it, corrections in the next
    // section could be reported under the last sub-area.
    io.At("");
}

}  // namespace kw
