/*
 * Turns fields of the vessel record into the data bits of DAC 1 functions, from the interrogations
 * to the tidal window. Each Write_FI function copies Position into d, places its fields with At
 * relative to d, and last moves Position past the layout's length for the caller. The measurements
 * of FI 11 go through Write_Whole or Write_Scaled, which take the not-available code from the
 * field's width, while FI 12 to FI 14 hand fixed code ranges to the shared bit helpers.
 * Write_TidalCurrent also serves the FI 32 writer.
 */
#include "encode/fi_imo236.h"

#include "core/global_module.h"
#include "core/vb.h"
#include "encode/app_data.h"
#include "encode/position_reports.h"

namespace kw {

namespace {

// The last FI is 63 and its reserved bit is 12 + 2 x 63 = 138. That must be the final bit, as
// Write_FI4 advances Position by NoOfBits.
static_assert(FI4Layout::Reserved(FI4Layout::NoOfFIs - 1).Last == FI4Layout::NoOfBits);
// PositionStart(4) is 10 + 93 x 3 = 289, so three positions end at bit 288. A changed PositionBits
// fails here until NoOfBits follows.
static_assert(FI14Layout::PositionStart(FI14Layout::NoOfPositions + 1) - 1 == FI14Layout::NoOfBits);

// The block stores -9999 for "not available", which every field of FI 11
// sends as all ones; any other value goes out within the codes 0 to Highest.
FieldCodes MetCodes(double Highest, BitField f) {
    // LowBits of the width gives the all-ones code: 127 for a 7-bit wind speed, 511 for a 9-bit
    // direction. Highest has to stay below it, or a real value would read as not available.
    return {0, Highest, static_cast<double>(BitArray::LowBits(f.Width()))};
}

// A field sent as (value + offset) x scale: the offset must not turn a
// stored -9999 into a number.
void Write_Scaled(Single Value, Single Scale, Single Offset, double Highest, BitField f, BitArray& Bits) {
    // Both forms are passed: the stored value decides whether it is not available, the scaled one
    // is what is sent. An air temperature of -5.5 becomes (-5.5 + 60) x 10 = 545.
    Met_To_Bits(Value, ScaledSingle(Value, Scale, Offset), MetCodes(Highest, f), f, Bits);
}

// A whole number or list index sent as it is stored (-1 in a wind speed
// must not wrap round into 127, not available).
void Write_Whole(Integer Value, double Highest, BitField f, BitArray& Bits) {
    Met_To_Bits(Value, Value, MetCodes(Highest, f), f, Bits);
}

}  // namespace

void Write_TidalCurrent(const TidalWindowData& t, int i, BitField Direction, BitField Speed,
                        const FieldCodes& SpeedCodes, BitArray& Bits) {
    Stored_To_Bits(t.CurrentDirection[i], kDirectionCodes, Direction, Bits);
    const Single speed = t.CurrentSpeed[i];
    // The stored 25.5 would scale to 255, outside the speed codes of FI 14 (0 to 126) and FI 32 (0
    // to 250), so a test on the unscaled value flags it as not available. A real 3.4 knots is sent
    // as 34.
    Stored_To_Bits(speed, AIS_Tenths(speed), SpeedCodes, Speed, Bits,
                   speed == TidalWindowData::CurrentSpeedNotAvailable);
}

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
    // fi is the function number itself, so FICapability is indexed from 0, unlike the 1-based
    // arrays of the tidal window. FI 3, for example, has its availability in data bit 17 and its
    // reserved bit in 18.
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
    // One snapshot feeds day, hour and minute. Separate reads around midnight could pair the old
    // day with hour 0 of the next.
    const UTCClock clock = Read_UTCClock(g);

    Value_To_Bits(AIS_Position1000(Vessel.Lat), At(L::Lat, d), Bits);
    Value_To_Bits(AIS_Position1000(Vessel.Lon), At(L::Lon, d), Bits);
    Value_To_Bits(Day(clock.Date), At(L::UTCDay, d), Bits);
    Value_To_Bits(clock.Hour, At(L::UTCHour, d), Bits);
    Value_To_Bits(clock.Minute, At(L::UTCMinute, d), Bits);
    // 126 is the top because 127, all ones in 7 bits, means not available. The limits below follow
    // the same pattern: 359 against 511 for directions, 2 against 3 for trends, 30 against 31 for
    // levels.
    Write_Whole(m.AvgWindSpeed, 126, At(L::AvgWindSpeed, d), Bits);
    Write_Whole(m.WindGust, 126, At(L::WindGust, d), Bits);
    Write_Whole(m.WindDirection, 359, At(L::WindDirection, d), Bits);
    Write_Whole(m.WindGustDirection, 359, At(L::WindGustDirection, d), Bits);
    // The highest codes: +60 degrees, +50 degrees, 1200 hPa, 25 nautical
    // miles, +30 m, 25 knots, 25 m, +50 degrees and 50 per mille.
    Write_Scaled(m.AirTemperature, 10, L::AirTemperatureOffset, 1200, At(L::AirTemperature, d), Bits);
    Write_Whole(m.RelHumidity, 100, At(L::RelHumidity, d), Bits);
    Write_Scaled(m.DewPoint, 10, L::DewPointOffset, 700, At(L::DewPoint, d), Bits);
    // The layout holds 800 as the amount to subtract, while Write_Scaled adds its offset, hence
    // the minus sign: 1013 hPa gives 213.
    Write_Scaled(static_cast<Single>(m.AirPressure), 1, static_cast<Single>(-L::AirPressureOffset), 400,
                 At(L::AirPressure, d), Bits);
    Write_Whole(m.AirPressureTendency, 2, At(L::AirPressureTendency, d), Bits);
    Write_Scaled(m.Visibility, 10, 0, 250, At(L::Visibility, d), Bits);
    Write_Scaled(m.WaterLevel, 10, L::WaterLevelOffset, 400, At(L::WaterLevel, d), Bits);
    Write_Whole(m.WaterLevelTrend, 2, At(L::WaterLevelTrend, d), Bits);
    // The surface current is the met/hydro block's own (the tidal window's
    // currents are per position and belong to FI 14).
    Write_Scaled(m.CurrentSpeed, 10, 0, 250, At(L::CurrentSpeed, d), Bits);
    Write_Whole(m.CurrentDirection, 359, At(L::CurrentDirection, d), Bits);
    Write_Scaled(m.Current2Speed, 10, 0, 250, At(L::Current2Speed, d), Bits);
    Write_Whole(m.Current2Direction, 359, At(L::Current2Direction, d), Bits);
    Write_Whole(m.Current2Level, 30, At(L::Current2Level, d), Bits);
    Write_Scaled(m.Current3Speed, 10, 0, 250, At(L::Current3Speed, d), Bits);
    Write_Whole(m.Current3Direction, 359, At(L::Current3Direction, d), Bits);
    Write_Whole(m.Current3Level, 30, At(L::Current3Level, d), Bits);
    Write_Scaled(m.WaveHeight, 10, 0, 250, At(L::WaveHeight, d), Bits);
    Write_Whole(m.WavePeriod, 60, At(L::WavePeriod, d), Bits);
    Write_Whole(m.WaveDirection, 359, At(L::WaveDirection, d), Bits);
    Write_Scaled(m.SwellHeight, 10, 0, 250, At(L::SwellHeight, d), Bits);
    Write_Whole(m.SwellPeriod, 60, At(L::SwellPeriod, d), Bits);
    Write_Whole(m.SwellDirection, 359, At(L::SwellDirection, d), Bits);
    Write_Whole(m.SeaState, 12, At(L::SeaState, d), Bits);
    // The offset keeps temperatures below zero positive on the wire: -2.5 degrees is sent as 75,
    // and 18.5 degrees as 285.
    Write_Scaled(m.WaterTemperature, 10, L::WaterTemperatureOffset, 600, At(L::WaterTemperature, d), Bits);
    Write_Whole(m.Precipitation, 6, At(L::Precipitation, d), Bits);
    Write_Scaled(m.Salinity, 10, 0, 500, At(L::Salinity, d), Bits);
    Write_Whole(m.Ice, 1, At(L::Ice, d), Bits);
    Position = static_cast<Integer>(d + L::NoOfBits);
}

void Write_FI12(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI12Layout;
    const int d = Position;
    const DangerousCargoData& c = Vessel.DGCargo;
    // FI 24 sends the two ports of this block as well, so a change to how they are stored affects
    // both messages.
    Text_To_Bits(c.LastPort, At(L::LastPort, d), Bits);
    Stored_To_Bits(c.ETDMonth, kMonthCodes, At(L::ETDMonth, d), Bits);
    Stored_To_Bits(c.ETDDay, kDayCodes, At(L::ETDDay, d), Bits);
    Stored_To_Bits(c.ETDHour, kHourCodes, At(L::ETDHour, d), Bits);
    Stored_To_Bits(c.ETDMinute, kMinuteCodes, At(L::ETDMinute, d), Bits);
    Text_To_Bits(c.NextPort, At(L::NextPort, d), Bits);
    Stored_To_Bits(c.ETAMonth, kMonthCodes, At(L::ETAMonth, d), Bits);
    Stored_To_Bits(c.ETADay, kDayCodes, At(L::ETADay, d), Bits);
    Stored_To_Bits(c.ETAHour, kHourCodes, At(L::ETAHour, d), Bits);
    Stored_To_Bits(c.ETAMinute, kMinuteCodes, At(L::ETAMinute, d), Bits);
    Text_To_Bits(c.MainDangerousGood, At(L::MainDangerousGood, d), Bits);
    Text_To_Bits(c.IMDCategory, At(L::IMDCategory, d), Bits);
    // The UN number, amount and unit are plain 13-, 10- and 2-bit values.
    Stored_To_Bits(c.UNNumber, {0, 8191}, At(L::UNNumber, d), Bits);
    Stored_To_Bits(c.Quantity, {0, 1023}, At(L::Quantity, d), Bits);
    CodeNA_To_Bits(c.QuantityUnit, {0, 3}, At(L::QuantityUnit, d), Bits);
    Position = static_cast<Integer>(d + L::NoOfBits);
}

// The layout places day before month, the reverse of FI 12 and FI 14. The calls could stand in
// another order, because each one names its own field.
void Write_FI13(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI13Layout;
    const int d = Position;
    const FairwayClosedData& f = Vessel.Fairway;
    Text_To_Bits(f.Reason, At(L::Reason, d), Bits);
    Text_To_Bits(f.FromLocation, At(L::FromLocation, d), Bits);
    Text_To_Bits(f.ToLocation, At(L::ToLocation, d), Bits);
    Stored_To_Bits(f.RadiusExtension, {0, 1023}, At(L::RadiusExtension, d), Bits);
    Stored_To_Bits(f.RadiusUnit, {0, 3}, At(L::RadiusUnit, d), Bits);
    // The closing times are the fairway block's own; the tidal window's hours
    // and minutes are per position and belong to FI 14.
    Stored_To_Bits(f.FromDay, kDayCodes, At(L::FromDay, d), Bits);
    Stored_To_Bits(f.FromMonth, kMonthCodes, At(L::FromMonth, d), Bits);
    Stored_To_Bits(f.FromHour, kHourCodes, At(L::FromHour, d), Bits);
    Stored_To_Bits(f.FromMinute, kMinuteCodes, At(L::FromMinute, d), Bits);
    Stored_To_Bits(f.ToDay, kDayCodes, At(L::ToDay, d), Bits);
    Stored_To_Bits(f.ToMonth, kMonthCodes, At(L::ToMonth, d), Bits);
    Stored_To_Bits(f.ToHour, kHourCodes, At(L::ToHour, d), Bits);
    Stored_To_Bits(f.ToMinute, kMinuteCodes, At(L::ToMinute, d), Bits);
    Position = static_cast<Integer>(d + L::NoOfBits);
}

void Write_FI14(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI14Layout;
    namespace P = TidalPositionLayout;
    const int d = Position;
    const TidalWindowData& t = Vessel.TidalWindow;
    Stored_To_Bits(t.Month, kMonthCodes, At(L::Month, d), Bits);
    Stored_To_Bits(t.Day, kDayCodes, At(L::Day, d), Bits);
    for (int i = 1; i <= L::NoOfPositions; ++i) {
        // s is the absolute first bit of position i, so the position layout can count from 1
        // again. With data from bit 89 the positions start at 98, 191 and 284, and Position ends
        // at 377.
        const int s = d + L::PositionStart(i) - 1;
        // AIS_Position works in 1/10000 minute and needs these 27 and 28 bits. The
        // AIS_Position1000 used by FI 11 would give numbers ten times too small here.
        Value_To_Bits(AIS_Position(t.Lat[i]), At(P::Lat, s), Bits);
        Value_To_Bits(AIS_Position(t.Lon[i]), At(P::Lon, s), Bits);
        Stored_To_Bits(t.FromHour[i], kHourCodes, At(P::FromHour, s), Bits);
        Stored_To_Bits(t.FromMinute[i], kMinuteCodes, At(P::FromMinute, s), Bits);
        Stored_To_Bits(t.ToHour[i], kHourCodes, At(P::ToHour, s), Bits);
        Stored_To_Bits(t.ToMinute[i], kMinuteCodes, At(P::ToMinute, s), Bits);
        Write_TidalCurrent(t, i, At(P::CurrentDirection, s), At(P::CurrentSpeed, s), P::CurrentSpeedCodes,
                           Bits);
    }
    Position = static_cast<Integer>(d + L::NoOfBits);
}

}  // namespace kw
