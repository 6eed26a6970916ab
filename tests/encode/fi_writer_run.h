#pragma once
// Running a writer of binary application data on a fresh message-sized bit
// array, and a record that makes every writer fill its data with ones, so that
// a test sees gaps in a layout and writes past its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/global_module.h"
#include "encode/binary_dispatch.h"
#include "encode/bits.h"
#include "fi_test_util.h"

namespace kw::test {

struct WrittenData {
    BitArray Bits{1032};
    int First = 0;  // first data bit in the message
    int End = 0;    // the Position the writer left: the bit after its data
};

// Runs Write on data starting at message bit First (89 or 57).
inline WrittenData RunWriter(FIWriter Write, Global_Module& g, const AISObject& v, int First = 57) {
    WrittenData w;
    w.First = First;
    Integer pos = static_cast<Integer>(First);
    Write(g, v, w.Bits, pos);
    w.End = pos;
    return w;
}

// The written data, read by data bit numbers written out by hand.
inline DataBits Read(const WrittenData& w) { return DataBits(w.Bits, w.First); }

inline std::int64_t AllOnes(int First, int Last) { return (std::int64_t{1} << (Last - First + 1)) - 1; }

// Number of one bits of the message outside data bits 1..NoOfDataBits.
inline int OnesOutside(const WrittenData& w, int NoOfDataBits) {
    int n = 0;
    for (int i = 1; i <= w.Bits.Length(); ++i) {
        if ((i < w.First || i >= w.First + NoOfDataBits) && w.Bits[i]) ++n;
    }
    return n;
}

// A record whose every binary-message field is too large for its field (or
// not available), so that each writer fills its data with ones but for its
// spare and reserved bits. Lets a test see gaps and writes past the end.
inline AISObject SaturatedRecord() {
    constexpr Integer big = 32767;
    const std::string q20(20, '?');  // "?" is six-bit 63: all ones
    AISObject v;
    v.DAC = v.RequestedDAC = v.RequestedFI = big;
    for (int k = 0; k <= 63; ++k) v.FICapability[k] = true;
    v.Lat = v.Lon = 1e9;
    MetHydroData& m = v.Met;
    for (Integer* f :
         {&m.AvgWindSpeed,     &m.WindGust,          &m.WindDirection,       &m.WindGustDirection,
          &m.RelHumidity,      &m.AirPressure,       &m.AirPressureTendency, &m.WaterLevelTrend,
          &m.CurrentDirection, &m.Current2Direction, &m.Current3Direction,   &m.Current2Level,
          &m.Current3Level,    &m.WavePeriod,        &m.WaveDirection,       &m.SwellPeriod,
          &m.SwellDirection,   &m.SeaState,          &m.Precipitation,       &m.Ice})
        *f = BlockNA::Value;
    for (Single* f :
         {&m.AirTemperature, &m.DewPoint, &m.Visibility, &m.WaterLevel, &m.CurrentSpeed, &m.Current2Speed,
          &m.Current3Speed, &m.WaveHeight, &m.SwellHeight, &m.WaterTemperature, &m.Salinity})
        *f = BlockNA::Value;
    DangerousCargoData& c = v.DGCargo;
    c.LastPort = c.NextPort = "?????";
    c.MainDangerousGood = q20;
    c.IMDCategory = "????";
    c.ETDMonth = c.ETDDay = c.ETDHour = c.ETDMinute = c.ETAMonth = c.ETADay = c.ETAHour = c.ETAMinute = big;
    c.UNNumber = c.Quantity = c.QuantityUnit = big;
    FairwayClosedData& f = v.Fairway;
    f.Reason = f.FromLocation = f.ToLocation = q20;
    f.RadiusExtension = f.RadiusUnit = f.FromDay = f.FromMonth = f.FromHour = f.FromMinute = big;
    f.ToDay = f.ToMonth = f.ToHour = f.ToMinute = big;
    TidalWindowData& t = v.TidalWindow;
    t.Month = t.Day = big;
    for (int i = 1; i <= 3; ++i) {
        t.Lat[i] = t.Lon[i] = 1e9;
        t.FromHour[i] = t.FromMinute[i] = t.ToHour[i] = t.ToMinute[i] = t.CurrentDirection[i] = big;
        // A speed above the field goes out as its highest speed, 126; the
        // not-available 25.5 as all ones.
        t.CurrentSpeed[i] = TidalWindowData::CurrentSpeedNotAvailable;
    }
    v.LinkageId = big;
    ClearanceTimeData& ct = v.Clearance;
    ct.UTCMonth = ct.UTCDay = ct.UTCHour = ct.UTCMinute = big;
    ct.PortBerth = q20;
    ct.Destination = "?????";
    ct.Lat = ct.Lon = 1e9f;
    ExtShipData& x = v.ExtShip;
    x.AirDraught = x.ShaftHorsePower = x.GrossTonnage = 1e9f;
    x.SecondPort = "?????";
    for (int i = 1; i <= 26; ++i) x.SOLASStatus[i] = 3;
    x.IceClass = x.VHFChannel = x.LadenBallast = x.HeavyFuelOil = x.LightFuelOil = x.Diesel = big;
    x.BunkerOil = big;
    x.LloydsShipType = "???????";
    v.PersonsOnBoard = big;
    DangerousCargo25Data& d = v.DGCargo25;
    d.AmountUnit = big;
    d.TotalAmount = 1e9f;
    d.CargoCount = MaxCargoRows;
    for (int i = 1; i <= MaxCargoRows; ++i) {
        d.CodeType[i] = 2;  // IGC: the UN number takes the row's 13 data bits
        d.UNNumber[i] = big;
    }
    TrafficSignalData& s = v.TrafficSignal;
    s.StationName = q20;
    s.Lat = s.Lon = 1e9f;
    s.Status = s.SignalInService = s.UTCHour = s.UTCMinute = s.NextSignal = big;
    BerthingData& b = v.Berthing;
    b.BerthLength = b.MooringPosition = b.UTCMonth = b.UTCDay = b.UTCHour = b.UTCMinute = big;
    b.ServicesAvailability = 1;
    b.WaterDepth = 1e9f;
    for (int i = 1; i <= 26; ++i) b.ServiceStatus[i] = 3;
    b.BerthName = q20;
    b.Lat = b.Lon = 1e9f;
    WeatherReportData& w = v.Weather;
    w.Location = q20;
    w.Lat = w.Lon = 1e9f;
    w.UTCMonth = w.UTCDay = w.UTCHour = w.UTCMinute = w.PresentWeather = big;
    w.VisibilityMaxRange = true;
    w.RelHumidity = w.AvgWindSpeed = w.WindDirection = w.AirPressure = w.AirPressureTendency = big;
    w.WavePeriod = w.WaveDirection = w.SwellDirection = w.SwellPeriod = big;
    // Scaled fields stay within their codes: all ones are the not-available
    // codes of visibility and heights, and -0.1 degrees in the signed
    // temperatures. The pressure's highest code, 401, has five zero bits.
    w.Visibility = WeatherReportData::VisibilityNotAvailable;
    w.WaveHeight = w.SwellHeight = WeatherReportData::HeightNotAvailable;
    w.AirTemperature = w.WaterTemperature = -0.1f;
    // The ship's data go out as steps of their unit: all ones are the not-available codes.
    w.WMOCOG = w.WMOHeading = WeatherReportData::WMOCOGNotAvailable;
    w.WMOSOG = WeatherReportData::WMOSOGNotAvailable;
    for (int k = 0; k <= 37; ++k) w.WMOValue[k] = 1e9f;
    return v;
}

// Zero bits among data bits 1..NoOfDataBits.
inline int ZerosInside(const WrittenData& w, int NoOfDataBits) {
    int n = 0;
    for (int i = 0; i < NoOfDataBits; ++i) n += w.Bits[w.First + i] ? 0 : 1;
    return n;
}

// Runs Write on v from message bit 89 and from bit 57: it must end exactly
// NoOfDataBits later, write nothing outside its data and leave Zeros zero
// bits in it (with SaturatedRecord: its spare and reserved bits).
inline void ExpectFillsExactly(const char* Name, FIWriter Write, Global_Module& g, const AISObject& v,
                               int NoOfDataBits, int Zeros) {
    for (int first : {89, 57}) {
        const auto w = RunWriter(Write, g, v, first);
        EXPECT_EQ(w.End, first + NoOfDataBits) << Name;
        EXPECT_EQ(OnesOutside(w, NoOfDataBits), 0) << Name;
        EXPECT_EQ(ZerosInside(w, NoOfDataBits), Zeros) << Name;
    }
}

}  // namespace kw::test
