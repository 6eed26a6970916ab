// The application data of messages 6 and 8, as the binary message builder
// writes it: every writer of the catalogue, one benchmark per FI, on a record
// whose blocks hold values within their fields and the longest variable parts
// (28 cargo rows, 8 sensor reports, 16 waypoints, 9 sub-areas, a full text).
// Reports payloads per second.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/clock_host.h"
#include "core/global_module.h"
#include "encode/binary_dispatch.h"

namespace {

using kw::AISObject;

using kw::bench::ClockHost;

// The four fields are taken by reference so that one call sets a whole date in any block. All
// share one type, so swapped arguments would still compile: keep the order month, day, hour,
// minute. The value, 14 December 12:33, is the minute ClockHost::Now() reports.
void FillTimes(kw::Integer& month, kw::Integer& day, kw::Integer& hour, kw::Integer& minute) {
    month = 12;
    day = 14;
    hour = 12;
    minute = 33;
}

// Fills the blocks the writers draw on, once, before anything is timed. Most of it goes into v,
// but the sub-areas belong to g, so both are needed. The FI is left unset here because
// WritePayload chooses it for each benchmark.
void FillRecord(kw::Global_Module& g, AISObject& v) {
    v.DAC = 1;
    v.RequestedDAC = 1;
    v.RequestedFI = 21;
    v.Lat = 52.654321;
    v.Lon = 4.123456;
    v.LinkageId = 417;
    v.PersonsOnBoard = 23;
    // Sets every third entry, 0, 3, ... 63: 22 of the indices 0 to 63, so set and clear values are
    // mixed.
    for (int k = 0; k <= 63; k += 3) v.FICapability[k] = true;

    kw::MetHydroData& m = v.Met;
    m.AvgWindSpeed = 17;
    m.WindGust = 24;
    m.WindDirection = m.WindGustDirection = 235;
    m.AirTemperature = 12.5f;
    m.RelHumidity = 81;
    m.DewPoint = 9.5f;
    m.AirPressure = 1013;
    m.AirPressureTendency = 1;
    m.Visibility = 6.4f;
    m.WaterLevel = 1.25f;
    m.WaterLevelTrend = 2;
    m.CurrentSpeed = m.Current2Speed = m.Current3Speed = 1.5f;
    m.CurrentDirection = m.Current2Direction = m.Current3Direction = 118;
    m.Current2Level = 5;
    m.Current3Level = 12;
    m.WaveHeight = m.SwellHeight = 1.8f;
    m.WavePeriod = m.SwellPeriod = 7;
    m.WaveDirection = m.SwellDirection = 240;
    m.SeaState = 4;
    m.WaterTemperature = 9.3f;
    m.Precipitation = 2;
    m.Salinity = 34.5f;
    m.Ice = 0;

    kw::DangerousCargoData& c = v.DGCargo;
    c.LastPort = "NLRTM";
    c.NextPort = "DEHAM";
    FillTimes(c.ETDMonth, c.ETDDay, c.ETDHour, c.ETDMinute);
    FillTimes(c.ETAMonth, c.ETADay, c.ETAHour, c.ETAMinute);
    c.MainDangerousGood = "ACETONE";
    c.IMDCategory = "3";
    c.UNNumber = 1090;
    c.Quantity = 850;
    c.QuantityUnit = 2;

    kw::FairwayClosedData& f = v.Fairway;
    f.Reason = "DREDGING";
    f.FromLocation = "BUOY 12";
    f.ToLocation = "BUOY 18";
    f.RadiusExtension = 300;
    f.RadiusUnit = 1;
    FillTimes(f.FromMonth, f.FromDay, f.FromHour, f.FromMinute);
    FillTimes(f.ToMonth, f.ToDay, f.ToHour, f.ToMinute);

    kw::TidalWindowData& t = v.TidalWindow;
    t.Month = 12;
    t.Day = 14;
    // These arrays are filled from index 1. The positions differ per entry: i = 1 gives 52.11 and
    // 4.11, i = 3 gives 52.13 and 4.13.
    for (int i = 1; i <= 3; ++i) {
        t.Lat[i] = 52.1 + i * 0.01;
        t.Lon[i] = 4.1 + i * 0.01;
        t.FromHour[i] = 8;
        t.FromMinute[i] = 15;
        t.ToHour[i] = 11;
        t.ToMinute[i] = 45;
        t.CurrentDirection[i] = 90;
        t.CurrentSpeed[i] = 2.5f;
    }

    kw::ClearanceTimeData& ct = v.Clearance;
    FillTimes(ct.UTCMonth, ct.UTCDay, ct.UTCHour, ct.UTCMinute);
    ct.PortBerth = "EUROPORT BERTH 5";
    ct.Destination = "NLRTM";
    ct.Lat = 51.95f;
    ct.Lon = 4.05f;

    kw::TrafficSignalData& s = v.TrafficSignal;
    s.StationName = "HOEK VAN HOLLAND";
    s.Lat = 51.98f;
    s.Lon = 4.12f;
    s.Status = 1;
    s.SignalInService = 4;
    s.UTCHour = 13;
    s.UTCMinute = 30;
    s.NextSignal = 2;

    kw::BerthingData& b = v.Berthing;
    b.BerthLength = 320;
    b.WaterDepth = 14.5f;
    b.MooringPosition = 3;
    FillTimes(b.UTCMonth, b.UTCDay, b.UTCHour, b.UTCMinute);
    b.ServicesAvailability = 1;
    // Cycles through 2, 3, 1 from i = 1, so each status stays within 1 to 3 and neighbours differ.
    for (int i = 1; i <= 26; ++i) b.ServiceStatus[i] = 1 + i % 3;
    b.BerthName = "AMAZONEHAVEN 3";
    b.Lat = 51.96f;
    b.Lon = 4.03f;

    kw::WeatherReportData& w = v.Weather;
    w.ReportType = 0;
    w.Location = "NORTH SEA";
    w.Lat = 53.2f;
    w.Lon = 3.4f;
    FillTimes(w.UTCMonth, w.UTCDay, w.UTCHour, w.UTCMinute);
    w.PresentWeather = 2;
    w.Visibility = 8.5f;
    w.RelHumidity = 77;
    w.AvgWindSpeed = 18;
    w.WindDirection = 250;
    w.AirPressure = 1011;
    w.AirPressureTendency = 3;
    w.AirTemperature = 11.5f;
    w.WaterTemperature = 10.2f;
    w.WavePeriod = w.SwellPeriod = 6;
    w.WaveHeight = w.SwellHeight = 1.5f;
    w.WaveDirection = w.SwellDirection = 260;
    w.WMOCOG = 90;
    w.WMOSOG = 6;
    w.WMOHeading = 95;
    // This table is filled from index 0, unlike the lists counted from 1. The values run 1 to 5
    // and repeat; the last, k = 37, gets 3.
    for (int k = 0; k <= 37; ++k) w.WMOValue[k] = static_cast<kw::Single>(1 + k % 5);

    kw::AreaNoticeData& a = v.AreaNotice;
    a.NoticeType = 12;
    a.Duration = 1440;
    FillTimes(a.UTCMonth, a.UTCDay, a.UTCHour, a.UTCMinute);
    a.SubAreaType = 0;
    a.ScaleFactor = 1;
    a.Lat = 52.5f;
    a.Lon = 4.5f;
    a.Precision = 4;
    a.Radius = 250;
    a.Text = "KEEP CLEAR";
    // The sub-areas are state of the module and not of the record, so every benchmark sees the
    // same list. The count has to agree with the entries filled below.
    g.NoOfSubAreas = kw::MaxSubAreas;
    g.SubAreasUserControlled = true;
    for (int i = 1; i <= kw::MaxSubAreas; ++i) {
        kw::SubArea& sa = g.SubAreas[i];
        // The type cycles 1, 2, 3, 0. Circle, rectangle and sector fields are all filled in every
        // entry, so each type finds values whichever fields it uses.
        sa.AreaType = i % 4;
        sa.CircleScale = sa.RectScale = sa.SectorScale = 1;
        sa.CircleLat = sa.RectLat = sa.SectorLat = 52.5f + 0.01f * static_cast<float>(i);
        sa.CircleLon = sa.RectLon = sa.SectorLon = 4.5f;
        sa.CirclePrecision = sa.RectPrecision = sa.SectorPrecision = 4;
        sa.CircleRadius = sa.SectorRadius = 120;
        sa.RectEDim = sa.RectNDim = 40;
        sa.RectOrientation = 45;
        sa.SectorLeftBound = 10;
        sa.SectorRightBound = 80;
    }

    kw::ExtShipData& x = v.ExtShip;
    x.AirDraught = 42.5f;
    x.SecondPort = "BEANR";
    for (int i = 1; i <= 26; ++i) x.SOLASStatus[i] = 1 + i % 3;
    x.IceClass = 3;
    x.ShaftHorsePower = 25000;
    x.VHFChannel = 16;
    x.LloydsShipType = "A13A2TV";
    x.GrossTonnage = 54000;
    x.LadenBallast = 1;
    x.HeavyFuelOil = 2;
    x.LightFuelOil = 1;
    x.Diesel = 2;
    x.BunkerOil = 1800;

    kw::DangerousCargo25Data& d = v.DGCargo25;
    d.AmountUnit = 2;
    d.TotalAmount = 900;
    // The count is set to the number of rows filled below. Each column has its own cycle: row 1
    // gets code type 2 and UN number 1001, row 6 gets code type 1 and UN number 1006.
    d.CargoCount = kw::MaxCargoRows;
    for (int i = 1; i <= kw::MaxCargoRows; ++i) {
        d.CodeType[i] = 1 + i % 6;
        d.IMDGClass[i] = 10 + i;
        d.UNNumber[i] = 1000 + i;
        d.BCClass[i] = 1 + i % 4;
        d.OilType[i] = 1 + i % 8;
        d.MarpolCategory[i] = 1 + i % 4;
    }

    kw::SensorReportData& r = v.Sensor;
    for (int type = 0; type < kw::SensorReportType::Count; ++type)
        kw::SetSensorReportSelected(r, type, true);  // the first 8 of them
    r.UTCDay = 14;
    r.UTCHour = 12;
    r.UTCMinute = 33;
    r.SiteId = 17;
    r.Lat = 52.1f;
    r.Lon = 4.2f;
    r.Altitude = 12.5f;
    r.StationName = "SENSOR MAST";
    r.WindSpeed = r.ForecastWindSpeed = 21;
    r.WindGust = r.ForecastWindGust = 28;
    r.WindDirection = r.WindGustDirection = r.ForecastWindDirection = 240;
    r.WaterLevel = r.ForecastWaterLevel = 1.35f;
    r.AirPressure = 1012;
    r.AirTemperature = 11.0f;
    r.DewPoint = 8.0f;
    r.Visibility = 9.5f;

    kw::RouteInfoData& route = v.Route;
    route.SenderClass = 1;
    route.RouteType = 2;
    FillTimes(route.UTCMonth, route.UTCDay, route.UTCHour, route.UTCMinute);
    route.Duration = 720;
    // Count and loop share the same limit, so no counted waypoint is left unfilled. With 16
    // waypoints the track runs from 52.05, 3.55 to 52.80, 4.30.
    route.WaypointCount = kw::MaxWaypoints;
    for (int i = 1; i <= kw::MaxWaypoints; ++i) {
        route.WPLat[i] = 52.0f + 0.05f * static_cast<float>(i);
        route.WPLon[i] = 3.5f + 0.05f * static_cast<float>(i);
    }

    v.TextDescription = std::string(kw::MaxTextDescriptionFI30, 'A');
    v.MetUTCDay = 14;
    v.MetUTCHour = 12;
    v.MetUTCMinute = 33;
}

// Joins the module to the clock it reads. g keeps the address of host, so host is declared first:
// it is built before g and destroyed after it. A copy of this struct would still point at the host
// of the original.
struct Scenario {
    Scenario() {
        g.host = &host;
        g.UTCOffset = -60;
        FillRecord(g, g.AISObjects[1]);
    }
    ClockHost host;
    kw::Global_Module g;
};

// Built on the first call and then shared by all the benchmarks, so whatever one of them changes
// in the record is still there for the next.
Scenario& Built() {
    static Scenario s;
    return s;
}

// One FI's data written from bit 57 (message 8) or 89 (message 6), as the
// builder of its message does.
void WritePayload(benchmark::State& state, const kw::BinaryFIEntry* entry) {
    // Fetched ahead of the loop, so that building the scenario is not part of the measured time.
    Scenario& s = Built();
    AISObject& v = s.g.AISObjects[1];
    // The record still carries the FI of the benchmark that ran before, so it is set anew each
    // time.
    v.FI = entry->FI;
    // Bits count from 1. Message 8 has 56 bits ahead of its data (6 + 2 + 30 + 2 + 16); message 6,
    // with its addressee and sequence number, has 88. An FI that both messages carry is measured
    // at 57 only.
    const kw::Integer first = entry->Msg8.Carried() ? 57 : 89;
    for (auto _ : state) {
        // Each pass starts with a new array and the first position, since the writer gets both to
        // change. Creating the array is therefore part of the figure.
        kw::BitArray bits(1032);
        kw::Integer position = first;
        entry->Write(s.g, v, bits, position);
        // Marks the results as used, so the compiler can't drop the writing as work without
        // effect.
        benchmark::DoNotOptimize(bits);
        benchmark::DoNotOptimize(position);
    }
    // One iteration writes one payload, so the iteration count divided by the measured time is the
    // rate.
    state.counters["payloads/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

// The benchmarks are registered at run time because the catalogue decides which exist; this must
// happen before they are run. Each keeps a pointer to its entry, so the entries have to outlive
// the run.
int main(int argc, char** argv) {
    for (const kw::BinaryFIEntry& entry : kw::BinaryFICatalogue()) {
        // An entry without a writer has nothing to measure, and WritePayload would call a null
        // pointer.
        if (entry.Write == nullptr) continue;
        benchmark::RegisterBenchmark(("BinaryPayload/FI" + std::to_string(entry.FI)).c_str(), WritePayload,
                                     &entry);
    }
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the options it knows, so anything left over is a mistyped one and
    // ends the program with status 1 before any measuring.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
