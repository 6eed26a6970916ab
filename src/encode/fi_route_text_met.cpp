#include "encode/fi_route_text_met.h"

#include <algorithm>
#include <string>

#include "core/global_module.h"
#include "encode/app_data.h"
#include "encode/position_reports.h"

namespace kw {

void Write_FI27(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI27Layout;
    const RouteInfoData& r = Vessel.Route;
    const int d = Position;
    // The header fields but the linkage ID send a stored -9999 as all ones.
    Value_To_Bits(Vessel.LinkageId, At(L::LinkageId, d), Bits);
    Value_To_Bits(r.SenderClass, At(L::SenderClass, d), Bits, kNA);
    Value_To_Bits(r.RouteType, At(L::RouteType, d), Bits, kNA);
    Value_To_Bits(r.UTCMonth, At(L::UTCMonth, d), Bits, kNA);
    Value_To_Bits(r.UTCDay, At(L::UTCDay, d), Bits, kNA);
    Value_To_Bits(r.UTCHour, At(L::UTCHour, d), Bits, kNA);
    Value_To_Bits(r.UTCMinute, At(L::UTCMinute, d), Bits, kNA);
    Value_To_Bits(r.Duration, At(L::Duration, d), Bits, kNA);
    Value_To_Bits(r.WaypointCount, At(L::WaypointCount, d), Bits, kNA);
    Position = static_cast<Integer>(d + L::HeaderBits);

    // The record holds 16 waypoints; a larger count would also pass the message's end.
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
    Value_To_Bits(Vessel.LinkageId, At(L::LinkageId, d), Bits);
    const int first = d + L::TextStart - 1;
    const std::string& text = Vessel.TextDescription;
    const int room = std::max(0, (Bits.Length() - first + 1) / L::CharBits);
    const int chars = std::min(static_cast<int>(text.size()), room);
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
    Value_To_Bits(Vessel.PosAccuracy, At(L::PosAccuracy, d), Bits);
    Value_To_Bits(Vessel.MetUTCDay, At(L::UTCDay, d), Bits);
    Value_To_Bits(Vessel.MetUTCHour, At(L::UTCHour, d), Bits);
    Value_To_Bits(Vessel.MetUTCMinute, At(L::UTCMinute, d), Bits);

    // The block stores -9999 for "not available"; the message has its own code
    // per field, put in place of the stored value before any scaling.
    auto met = [&](double stored, double sent, double notAvailableCode, BitField f) {
        Value_To_Bits(stored == BlockNA::Value ? notAvailableCode : sent, At(f, d), Bits, kNA);
    };
    // A scaled or offset field: any value but -9999 within the codes that
    // carry values, never wrapped round or turned into the not-available code.
    auto scaled = [&](double stored, double sent, const FieldCodes& codes, BitField f) {
        met(stored, WithinField(sent, codes.Lowest, codes.Highest), codes.NotAvailable, f);
    };
    // A whole number sent as stored, by the same rule (-1 from a file is 0).
    auto whole = [&](double stored, const FieldCodes& codes, BitField f) {
        scaled(stored, stored, codes, f);
    };
    whole(m.AvgWindSpeed, {0, 126, 127}, L::AvgWindSpeed);
    whole(m.WindGust, {0, 126, 127}, L::WindGust);
    whole(m.WindDirection, {0, 359, 360}, L::WindDirection);
    whole(m.WindGustDirection, {0, 359, 360}, L::WindGustDirection);
    scaled(m.AirTemperature, AIS_Tenths(m.AirTemperature), {-600, 600, -1024}, L::AirTemperature);
    whole(m.RelHumidity, {0, 100, 101}, L::RelHumidity);
    scaled(m.DewPoint, AIS_Tenths(m.DewPoint), {-200, 500, 501}, L::DewPoint);
    // 0 is 799 hPa or less, 402 is 1201 hPa or more; not available is all ones (511).
    scaled(m.AirPressure, m.AirPressure - L::AirPressureOffset, {0, 402, 511}, L::AirPressure);
    met(m.AirPressureTendency, m.AirPressureTendency, 3, L::AirPressureTendency);
    Value_To_Bits(m.VisibilityMaxRange ? 1 : 0, At(L::VisibilityMaxRange, d), Bits);
    scaled(m.Visibility, AIS_Tenths(m.Visibility), {0, 127, 127}, L::Visibility);  // 127: more than 12.6
    scaled(m.WaterLevel, ScaledSingle(m.WaterLevel, 100, L::WaterLevelOffset), {0, 4000, 4001},
           L::WaterLevel);
    met(m.WaterLevelTrend, m.WaterLevelTrend, 3, L::WaterLevelTrend);
    scaled(m.CurrentSpeed, AIS_Tenths(m.CurrentSpeed), {0, 250, 255}, L::CurrentSpeed);
    whole(m.CurrentDirection, {0, 359, 360}, L::CurrentDirection);
    scaled(m.Current2Speed, AIS_Tenths(m.Current2Speed), {0, 250, 255}, L::Current2Speed);
    whole(m.Current2Direction, {0, 359, 360}, L::Current2Direction);
    whole(m.Current2Level, {0, 30, 31}, L::Current2Level);
    scaled(m.Current3Speed, AIS_Tenths(m.Current3Speed), {0, 250, 255}, L::Current3Speed);
    whole(m.Current3Direction, {0, 359, 360}, L::Current3Direction);
    whole(m.Current3Level, {0, 30, 31}, L::Current3Level);
    scaled(m.WaveHeight, AIS_Tenths(m.WaveHeight), {0, 250, 255}, L::WaveHeight);
    whole(m.WavePeriod, {0, 60, 63}, L::WavePeriod);
    whole(m.WaveDirection, {0, 359, 360}, L::WaveDirection);
    scaled(m.SwellHeight, AIS_Tenths(m.SwellHeight), {0, 250, 255}, L::SwellHeight);
    whole(m.SwellPeriod, {0, 60, 63}, L::SwellPeriod);
    whole(m.SwellDirection, {0, 359, 360}, L::SwellDirection);
    met(m.SeaState, m.SeaState, 13, L::SeaState);
    scaled(m.WaterTemperature, AIS_Tenths(m.WaterTemperature), {-100, 500, 501}, L::WaterTemperature);
    met(m.Precipitation, m.Precipitation, 7, L::Precipitation);
    scaled(m.Salinity, AIS_Tenths(m.Salinity), {0, 501, 511}, L::Salinity);
    met(m.Ice, m.Ice, 3, L::Ice);
    Position = static_cast<Integer>(d + L::NoOfDataBits);
}

void Write_FI32(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI32Layout;
    const TidalWindowData& t = Vessel.TidalWindow;
    const int d = Position;
    Value_To_Bits(t.Month, At(L::UTCMonth, d), Bits);
    Value_To_Bits(t.Day, At(L::UTCDay, d), Bits);
    for (int i = 1; i <= 3; ++i) {
        const int p = d - 1 + L::PositionStart(i, g.FI32UntilPos2);
        const bool until = i != 2 || g.FI32UntilPos2;
        Value_To_Bits(AIS_Position1000(t.Lon[i]), At(L::Lon, p), Bits);
        Value_To_Bits(AIS_Position1000(t.Lat[i]), At(L::Lat, p), Bits);
        Value_To_Bits(t.FromHour[i], At(L::FromHour, p), Bits);
        Value_To_Bits(t.FromMinute[i], At(L::FromMinute, p), Bits);
        if (until) {
            Value_To_Bits(t.ToHour[i], At(L::ToHour, p), Bits);
            Value_To_Bits(t.ToMinute[i], At(L::ToMinute, p), Bits);
        }
        const double direction = t.CurrentDirection[i] == BlockNA::Value
                                     ? TidalWindowData::CurrentDirectionNotAvailable
                                     : t.CurrentDirection[i];
        // 0 to 25 knots; the stored 25.5 and -9999 give 255, not available.
        const double speed = t.CurrentSpeed[i] == BlockNA::Value
                                 ? 255.0
                                 : WithinField(AIS_Tenths(t.CurrentSpeed[i]), FieldCodes{0, 250, 255});
        Value_To_Bits(direction, At(until ? L::CurrentDirection : L::ShortCurrentDirection, p), Bits);
        Value_To_Bits(speed, At(until ? L::CurrentSpeed : L::ShortCurrentSpeed, p), Bits);
        Position = static_cast<Integer>(p + (until ? L::PositionBits : L::ShortPositionBits));
    }
}

}  // namespace kw
