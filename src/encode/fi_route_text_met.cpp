/*
 * Writes the data bits of a route, a free text, a met/hydro report and a tidal window whose second
 * position may lack an until time. Fields are located relative to d, the first data bit, and
 * repeated blocks get a base of their own (w or p). The route and the text vary in length with
 * their content and the tidal window with a flag in Global_Module, so Position follows what was
 * written; the met report has a fixed length.
 */
#include "encode/fi_route_text_met.h"

#include <algorithm>
#include <string>

#include "core/global_module.h"
#include "encode/app_data.h"
#include "encode/fi_imo236.h"
#include "encode/position_reports.h"

namespace kw {

void Write_FI27(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI27Layout;
    const RouteInfoData& r = Vessel.Route;
    const int d = Position;
    // The header fields but the linkage ID send a stored -9999 as all ones.
    // The rows of the editor's lists: senders ship, authority and the ones
    // not used up to 7; route types n/a, five kinds, the ones not used and
    // 31, cancellation. The duration's 262143 is "not available".
    Stored_To_Bits(Vessel.LinkageId, kLinkageIdCodes, At(L::LinkageId, d), Bits);
    CodeNA_To_Bits(r.SenderClass, {0, 7}, At(L::SenderClass, d), Bits);
    CodeNA_To_Bits(r.RouteType, {0, 31}, At(L::RouteType, d), Bits);
    CodeNA_To_Bits(r.UTCMonth, kMonthCodes, At(L::UTCMonth, d), Bits);
    CodeNA_To_Bits(r.UTCDay, kDayCodes, At(L::UTCDay, d), Bits);
    CodeNA_To_Bits(r.UTCHour, kHourCodes, At(L::UTCHour, d), Bits);
    CodeNA_To_Bits(r.UTCMinute, kMinuteCodes, At(L::UTCMinute, d), Bits);
    CodeNA_To_Bits(r.Duration, {0, 262142, 262143}, At(L::Duration, d), Bits);
    // The record holds 16 waypoints; a larger count would also pass the
    // message's end. The count sent is the number of waypoints that follow
    // (none after a stored -9999).
    CodeNA_To_Bits(r.WaypointCount, {0, MaxWaypoints}, At(L::WaypointCount, d), Bits);
    // Set before the loop, so a route without waypoints ends right after its header.
    Position = static_cast<Integer>(d + L::HeaderBits);

    // The same limits as in the count field: 20 becomes 16, and -9999 becomes 0. The loop
    // therefore never indexes beyond the waypoints the record holds.
    const int n = std::clamp<int>(r.WaypointCount, 0, MaxWaypoints);
    for (int i = 1; i <= n; ++i) {
        const int w = d - 1 + L::WaypointStart(i);
        Value_To_Bits(AIS_Position(r.WPLon[i]), At(L::WPLon, w), Bits);
        Value_To_Bits(AIS_Position(r.WPLat[i]), At(L::WPLat, w), Bits);
        Position = static_cast<Integer>(w + L::WaypointBits);
    }
}

void Write_FI29(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI29Layout;
    const int d = Position;
    Stored_To_Bits(Vessel.LinkageId, kLinkageIdCodes, At(L::LinkageId, d), Bits);
    const int first = d + L::TextStart - 1;
    const std::string& text = Vessel.TextDescription;
    // Counts the whole characters that fit from first to the end of Bits, both included. The
    // division rounds down, so with 6-bit characters 20 free bits take 3 and leave 2 unused; max
    // gives 0 if first is already past the end.
    const int room = std::max(0, (Bits.Length() - first + 1) / L::CharBits);
    const int chars = std::min(static_cast<int>(text.size()), room);
    // Text beyond the room is dropped from its end. With no characters the range is first to first
    // - 1, which is empty, and Position ends at first.
    Text_To_Bits(std::string_view(text).substr(0, static_cast<std::size_t>(chars)), first,
                 first + L::CharBits * chars - 1, Bits);
    Position = static_cast<Integer>(first + L::CharBits * chars);
}

void Write_FI31(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI31Layout;
    const MetHydroData& m = Vessel.Met;
    const int d = Position;
    Value_To_Bits(AIS_Position1000(Vessel.Lon), At(L::Lon, d), Bits);
    Value_To_Bits(AIS_Position1000(Vessel.Lat), At(L::Lat, d), Bits);
    Stored_To_Bits(Vessel.PosAccuracy, {0, 1}, At(L::PosAccuracy, d), Bits);
    // The time comes from the record, not from the clock that FI 11 reads, so the message carries
    // whatever time is stored.
    Stored_To_Bits(Vessel.MetUTCDay, kDayCodes, At(L::UTCDay, d), Bits);
    Stored_To_Bits(Vessel.MetUTCHour, kHourCodes, At(L::UTCHour, d), Bits);
    Stored_To_Bits(Vessel.MetUTCMinute, kMinuteCodes, At(L::UTCMinute, d), Bits);

    // The block stores -9999 for "not available"; the message has its own
    // code per field. Any other value goes out as the field carries it.
    auto met = [&](double stored, double sent, const FieldCodes& codes, BitField f) {
        // The test for not available uses stored, while sent is the number coded. Callers pass
        // fields relative to the data, since At is applied here.
        Met_To_Bits(stored, sent, codes, At(f, d), Bits);
    };
    // A whole number or list index, sent as stored.
    auto whole = [&](double stored, const FieldCodes& codes, BitField f) { met(stored, stored, codes, f); };
    // The third number, not available, is not tied to all ones as in FI 11: it is 101 for the
    // humidity, 13 for the sea state and 501 for the dew point, so the codes are spelled out per
    // field.
    constexpr FieldCodes kWind{0, 126, 127};
    constexpr FieldCodes kSpeed{0, 250, 255};   // 0.1 knot
    constexpr FieldCodes kHeight{0, 250, 255};  // 0.1 m
    constexpr FieldCodes kLevel{0, 30, 31};
    constexpr FieldCodes kPeriod31{0, 60, 63};
    constexpr FieldCodes kTrend{0, 2, 3};  // tendency and trend lists
    whole(m.AvgWindSpeed, kWind, L::AvgWindSpeed);
    whole(m.WindGust, kWind, L::WindGust);
    whole(m.WindDirection, kDirectionCodes, L::WindDirection);
    whole(m.WindGustDirection, kDirectionCodes, L::WindGustDirection);
    // Sent as signed tenths without an offset: -5.5 degrees is -55 here but 545 in FI 11. -1024,
    // the lowest 11-bit signed number, lies well outside the range.
    met(m.AirTemperature, AIS_Tenths(m.AirTemperature), {-600, 600, -1024}, L::AirTemperature);
    whole(m.RelHumidity, {0, 100, 101}, L::RelHumidity);
    met(m.DewPoint, AIS_Tenths(m.DewPoint), {-200, 500, 501}, L::DewPoint);
    // 0 is 799 hPa or less, 402 is 1201 hPa or more; not available is all ones (511).
    met(m.AirPressure, m.AirPressure - L::AirPressureOffset, {0, 402, 511}, L::AirPressure);
    whole(m.AirPressureTendency, kTrend, L::AirPressureTendency);
    Value_To_Bits(m.VisibilityMaxRange ? 1 : 0, At(L::VisibilityMaxRange, d), Bits);
    met(m.Visibility, AIS_Tenths(m.Visibility), {0, 127, 127}, L::Visibility);  // 127: more than 12.6
    // Steps of 0.01 m, ten times finer than in FI 11. ScaledSingle adds the offset before
    // multiplying, and 4001, one above the highest code, means not available.
    met(m.WaterLevel, ScaledSingle(m.WaterLevel, 100, L::WaterLevelOffset), {0, 4000, 4001}, L::WaterLevel);
    whole(m.WaterLevelTrend, kTrend, L::WaterLevelTrend);
    met(m.CurrentSpeed, AIS_Tenths(m.CurrentSpeed), kSpeed, L::CurrentSpeed);
    whole(m.CurrentDirection, kDirectionCodes, L::CurrentDirection);
    met(m.Current2Speed, AIS_Tenths(m.Current2Speed), kSpeed, L::Current2Speed);
    whole(m.Current2Direction, kDirectionCodes, L::Current2Direction);
    whole(m.Current2Level, kLevel, L::Current2Level);
    met(m.Current3Speed, AIS_Tenths(m.Current3Speed), kSpeed, L::Current3Speed);
    whole(m.Current3Direction, kDirectionCodes, L::Current3Direction);
    whole(m.Current3Level, kLevel, L::Current3Level);
    met(m.WaveHeight, AIS_Tenths(m.WaveHeight), kHeight, L::WaveHeight);
    whole(m.WavePeriod, kPeriod31, L::WavePeriod);
    whole(m.WaveDirection, kDirectionCodes, L::WaveDirection);
    met(m.SwellHeight, AIS_Tenths(m.SwellHeight), kHeight, L::SwellHeight);
    whole(m.SwellPeriod, kPeriod31, L::SwellPeriod);
    whole(m.SwellDirection, kDirectionCodes, L::SwellDirection);
    whole(m.SeaState, {0, 12, 13}, L::SeaState);
    met(m.WaterTemperature, AIS_Tenths(m.WaterTemperature), {-100, 500, 501}, L::WaterTemperature);
    whole(m.Precipitation, {0, 6, 7}, L::Precipitation);
    met(m.Salinity, AIS_Tenths(m.Salinity), {0, 501, 511}, L::Salinity);
    whole(m.Ice, {0, 1, 3}, L::Ice);
    Position = static_cast<Integer>(d + L::NoOfDataBits);
}

void Write_FI32(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI32Layout;
    const TidalWindowData& t = Vessel.TidalWindow;
    const int d = Position;
    Stored_To_Bits(t.Month, kMonthCodes, At(L::UTCMonth, d), Bits);
    Stored_To_Bits(t.Day, kDayCodes, At(L::UTCDay, d), Bits);
    for (int i = 1; i <= 3; ++i) {
        // A short second position moves the start of the third, so PositionStart needs the same
        // flag as until below. If the two disagreed, position 3 would overlap position 2 or leave
        // a gap.
        const int p = d - 1 + L::PositionStart(i, g.FI32UntilPos2);
        const bool until = i != 2 || g.FI32UntilPos2;
        Value_To_Bits(AIS_Position1000(t.Lon[i]), At(L::Lon, p), Bits);
        Value_To_Bits(AIS_Position1000(t.Lat[i]), At(L::Lat, p), Bits);
        Stored_To_Bits(t.FromHour[i], kHourCodes, At(L::FromHour, p), Bits);
        Stored_To_Bits(t.FromMinute[i], kMinuteCodes, At(L::FromMinute, p), Bits);
        // Positions 1 and 3 take this branch in either case. When position 2 is short, its stored
        // until time is not sent and its current goes to the Short fields instead.
        if (until) {
            Stored_To_Bits(t.ToHour[i], kHourCodes, At(L::ToHour, p), Bits);
            Stored_To_Bits(t.ToMinute[i], kMinuteCodes, At(L::ToMinute, p), Bits);
        }
        // 0 to 25 knots; 255 not available.
        Write_TidalCurrent(t, i, At(until ? L::CurrentDirection : L::ShortCurrentDirection, p),
                           At(until ? L::CurrentSpeed : L::ShortCurrentSpeed, p), {0, 250, 255}, Bits);
        // Overwritten on each pass; the third position has the full length, so the final value is
        // its start plus PositionBits.
        Position = static_cast<Integer>(p + (until ? L::PositionBits : L::ShortPositionBits));
    }
}

}  // namespace kw
