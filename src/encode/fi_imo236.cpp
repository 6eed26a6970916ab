#include "encode/fi_imo236.h"

#include "core/global_module.h"
#include "core/vb.h"
#include "encode/app_data.h"
#include "encode/position_reports.h"

namespace kw {

namespace {

static_assert(FI4Layout::Reserved(FI4Layout::NoOfFIs - 1).Last == FI4Layout::NoOfBits);
static_assert(FI14Layout::PositionStart(FI14Layout::NoOfPositions + 1) - 1 == FI14Layout::NoOfBits);

// Fields sent as (value + offset) x 10: the offset must not turn a stored
// -9999 into a number, so that one goes out as all ones.
void Write_OffsetTenths(Single Value, Single Offset, BitField f, BitArray& Bits) {
    if (Value == BlockNA::Value) {
        Value_To_Bits(BlockNA::Value, f, Bits, kNA);
    } else {
        Value_To_Bits(ScaledSingle(Value, 10, Offset), f, Bits);
    }
}

}  // namespace

void Write_FI2(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI2Layout;
    const int d = Position;
    Value_To_Bits(Vessel.RequestedDAC, At(L::RequestedDAC, d), Bits);
    Value_To_Bits(Vessel.RequestedFI, At(L::RequestedFI, d), Bits);
    Position = static_cast<Integer>(d + L::NoOfBits);
}

void Write_FI3(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI3Layout;
    const int d = Position;
    Value_To_Bits(Vessel.DAC, At(L::DAC, d), Bits);
    Position = static_cast<Integer>(d + L::NoOfBits);
}

void Write_FI4(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI4Layout;
    const int d = Position;
    Value_To_Bits(Vessel.DAC, At(L::DAC, d), Bits);
    for (int fi = 0; fi < L::NoOfFIs; ++fi) {
        Value_To_Bits(Vessel.FICapability[fi] ? 1 : 0, At(L::Available(fi), d), Bits);
        Value_To_Bits(0, At(L::Reserved(fi), d), Bits);
    }
    Position = static_cast<Integer>(d + L::NoOfBits);
}

void Write_FI11(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI11Layout;
    const int d = Position;
    const MetHydroData& m = Vessel.Met;
    const UTCClock clock = Read_UTCClock(g);

    Value_To_Bits(AIS_Position1000(Vessel.Lat), At(L::Lat, d), Bits);
    Value_To_Bits(AIS_Position1000(Vessel.Lon), At(L::Lon, d), Bits);
    Value_To_Bits(Day(clock.Date), At(L::UTCDay, d), Bits);
    Value_To_Bits(clock.Hour, At(L::UTCHour, d), Bits);
    Value_To_Bits(clock.Minute, At(L::UTCMinute, d), Bits);
    Value_To_Bits(m.AvgWindSpeed, At(L::AvgWindSpeed, d), Bits, kNA);
    Value_To_Bits(m.WindGust, At(L::WindGust, d), Bits, kNA);
    Value_To_Bits(m.WindDirection, At(L::WindDirection, d), Bits, kNA);
    Value_To_Bits(m.WindGustDirection, At(L::WindGustDirection, d), Bits, kNA);
    Write_OffsetTenths(m.AirTemperature, L::AirTemperatureOffset, At(L::AirTemperature, d), Bits);
    Value_To_Bits(m.RelHumidity, At(L::RelHumidity, d), Bits, kNA);
    Write_OffsetTenths(m.DewPoint, L::DewPointOffset, At(L::DewPoint, d), Bits);
    if (m.AirPressure == BlockNA::Value) {
        Value_To_Bits(BlockNA::Value, At(L::AirPressure, d), Bits, kNA);
    } else {
        Value_To_Bits(m.AirPressure - L::AirPressureOffset, At(L::AirPressure, d), Bits);
    }
    Value_To_Bits(m.AirPressureTendency, At(L::AirPressureTendency, d), Bits, kNA);
    Value_To_Bits(AIS_Tenths(m.Visibility), At(L::Visibility, d), Bits, kNA);
    Write_OffsetTenths(m.WaterLevel, L::WaterLevelOffset, At(L::WaterLevel, d), Bits);
    Value_To_Bits(m.WaterLevelTrend, At(L::WaterLevelTrend, d), Bits, kNA);
    // The surface current is the met/hydro block's own (the tidal window's
    // currents are per position and belong to FI 14).
    Value_To_Bits(AIS_Tenths(m.CurrentSpeed), At(L::CurrentSpeed, d), Bits, kNA);
    Value_To_Bits(m.CurrentDirection, At(L::CurrentDirection, d), Bits, kNA);
    Value_To_Bits(AIS_Tenths(m.Current2Speed), At(L::Current2Speed, d), Bits, kNA);
    Value_To_Bits(m.Current2Direction, At(L::Current2Direction, d), Bits, kNA);
    Value_To_Bits(m.Current2Level, At(L::Current2Level, d), Bits, kNA);
    Value_To_Bits(AIS_Tenths(m.Current3Speed), At(L::Current3Speed, d), Bits, kNA);
    Value_To_Bits(m.Current3Direction, At(L::Current3Direction, d), Bits, kNA);
    Value_To_Bits(m.Current3Level, At(L::Current3Level, d), Bits, kNA);
    Value_To_Bits(AIS_Tenths(m.WaveHeight), At(L::WaveHeight, d), Bits, kNA);
    Value_To_Bits(m.WavePeriod, At(L::WavePeriod, d), Bits, kNA);
    Value_To_Bits(m.WaveDirection, At(L::WaveDirection, d), Bits, kNA);
    Value_To_Bits(AIS_Tenths(m.SwellHeight), At(L::SwellHeight, d), Bits, kNA);
    Value_To_Bits(m.SwellPeriod, At(L::SwellPeriod, d), Bits, kNA);
    Value_To_Bits(m.SwellDirection, At(L::SwellDirection, d), Bits, kNA);
    Value_To_Bits(m.SeaState, At(L::SeaState, d), Bits, kNA);
    Write_OffsetTenths(m.WaterTemperature, L::WaterTemperatureOffset, At(L::WaterTemperature, d), Bits);
    Value_To_Bits(m.Precipitation, At(L::Precipitation, d), Bits, kNA);
    Value_To_Bits(AIS_Tenths(m.Salinity), At(L::Salinity, d), Bits, kNA);
    Value_To_Bits(m.Ice, At(L::Ice, d), Bits, kNA);
    Position = static_cast<Integer>(d + L::NoOfBits);
}

void Write_FI12(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI12Layout;
    const int d = Position;
    const DangerousCargoData& c = Vessel.DGCargo;
    Text_To_Bits(c.LastPort, At(L::LastPort, d), Bits);
    Value_To_Bits(c.ETDMonth, At(L::ETDMonth, d), Bits);
    Value_To_Bits(c.ETDDay, At(L::ETDDay, d), Bits);
    Value_To_Bits(c.ETDHour, At(L::ETDHour, d), Bits);
    Value_To_Bits(c.ETDMinute, At(L::ETDMinute, d), Bits);
    Text_To_Bits(c.NextPort, At(L::NextPort, d), Bits);
    Value_To_Bits(c.ETAMonth, At(L::ETAMonth, d), Bits);
    Value_To_Bits(c.ETADay, At(L::ETADay, d), Bits);
    Value_To_Bits(c.ETAHour, At(L::ETAHour, d), Bits);
    Value_To_Bits(c.ETAMinute, At(L::ETAMinute, d), Bits);
    Text_To_Bits(c.MainDangerousGood, At(L::MainDangerousGood, d), Bits);
    Text_To_Bits(c.IMDCategory, At(L::IMDCategory, d), Bits);
    Value_To_Bits(c.UNNumber, At(L::UNNumber, d), Bits);
    Value_To_Bits(c.Quantity, At(L::Quantity, d), Bits);
    Value_To_Bits(c.QuantityUnit, At(L::QuantityUnit, d), Bits, kNA);
    Position = static_cast<Integer>(d + L::NoOfBits);
}

void Write_FI13(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI13Layout;
    const int d = Position;
    const FairwayClosedData& f = Vessel.Fairway;
    Text_To_Bits(f.Reason, At(L::Reason, d), Bits);
    Text_To_Bits(f.FromLocation, At(L::FromLocation, d), Bits);
    Text_To_Bits(f.ToLocation, At(L::ToLocation, d), Bits);
    Value_To_Bits(f.RadiusExtension, At(L::RadiusExtension, d), Bits);
    Value_To_Bits(f.RadiusUnit, At(L::RadiusUnit, d), Bits);
    // The closing times are the fairway block's own; the tidal window's hours
    // and minutes are per position and belong to FI 14.
    Value_To_Bits(f.FromDay, At(L::FromDay, d), Bits);
    Value_To_Bits(f.FromMonth, At(L::FromMonth, d), Bits);
    Value_To_Bits(f.FromHour, At(L::FromHour, d), Bits);
    Value_To_Bits(f.FromMinute, At(L::FromMinute, d), Bits);
    Value_To_Bits(f.ToDay, At(L::ToDay, d), Bits);
    Value_To_Bits(f.ToMonth, At(L::ToMonth, d), Bits);
    Value_To_Bits(f.ToHour, At(L::ToHour, d), Bits);
    Value_To_Bits(f.ToMinute, At(L::ToMinute, d), Bits);
    Position = static_cast<Integer>(d + L::NoOfBits);
}

void Write_FI14(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI14Layout;
    namespace P = TidalPositionLayout;
    const int d = Position;
    const TidalWindowData& t = Vessel.TidalWindow;
    Value_To_Bits(t.Month, At(L::Month, d), Bits);
    Value_To_Bits(t.Day, At(L::Day, d), Bits);
    for (int i = 1; i <= L::NoOfPositions; ++i) {
        const int s = d + L::PositionStart(i) - 1;
        Value_To_Bits(AIS_Position(t.Lat[i]), At(P::Lat, s), Bits);
        Value_To_Bits(AIS_Position(t.Lon[i]), At(P::Lon, s), Bits);
        Value_To_Bits(t.FromHour[i], At(P::FromHour, s), Bits);
        Value_To_Bits(t.FromMinute[i], At(P::FromMinute, s), Bits);
        Value_To_Bits(t.ToHour[i], At(P::ToHour, s), Bits);
        Value_To_Bits(t.ToMinute[i], At(P::ToMinute, s), Bits);
        Value_To_Bits(t.CurrentDirection[i], At(P::CurrentDirection, s), Bits);
        // The stored 25.5 (not available) gives 255, too large for 7 bits:
        // all ones, the field's own not-available code.
        Value_To_Bits(AIS_Tenths(t.CurrentSpeed[i]), At(P::CurrentSpeed, s), Bits);
    }
    Position = static_cast<Integer>(d + L::NoOfBits);
}

}  // namespace kw
