#include "encode/fi_signal_berth_weather.h"

#include <algorithm>

#include "core/global_module.h"
#include "core/vb.h"
#include "encode/app_data.h"
#include "encode/position_reports.h"

namespace kw {

namespace {

static_assert(FI21Type1Layout::WMOField(FI21Type1Layout::NoOfWMOFields - 1).Last ==
              FI21Type1Layout::NoOfBits);
// Course and heading share their codes.
static_assert(WeatherReportData::WMOCOGNotAvailable == WeatherReportData::WMOHeadingNotAvailable);
static_assert(FI20Layout::ServiceStatus(FI20Layout::NoOfServices).Last + 1 == FI20Layout::BerthName.First);

// The whole-number fields of the weather observation: a negative number from
// a file goes out as 0, not wrapped round into a high code.
constexpr FieldCodes kDirection{0, 359, 360};
constexpr FieldCodes kPeriod{0, 60, 63};

void Write_FI21Type0(const WeatherReportData& w, int d, BitArray& Bits) {
    namespace L = FI21Type0Layout;
    // The block holds the message's own not-available codes: no field needs
    // the not-available request.
    Value_To_Bits(0, At(L::ReportType, d), Bits);
    Text_To_Bits(w.Location, At(L::Location, d), Bits);
    Value_To_Bits(AIS_Position1000(w.Lon), At(L::Lon, d), Bits);
    Value_To_Bits(AIS_Position1000(w.Lat), At(L::Lat, d), Bits);
    Value_To_Bits(w.UTCDay, At(L::UTCDay, d), Bits);
    Value_To_Bits(w.UTCHour, At(L::UTCHour, d), Bits);
    Value_To_Bits(w.UTCMinute, At(L::UTCMinute, d), Bits);
    Value_To_Bits(w.PresentWeather, At(L::PresentWeather, d), Bits);
    Value_To_Bits(w.VisibilityMaxRange ? 1 : 0, At(L::VisibilityMaxRange, d), Bits);
    // The block holds each field's not-available value, whose code goes out
    // as it is; any other value stays within the field's codes.
    Value_To_Bits(WithinField(AIS_Tenths(w.Visibility), L::VisibilityCodes), At(L::Visibility, d), Bits);
    Value_To_Bits(WithinField(w.RelHumidity, {0, 100, 101}), At(L::RelHumidity, d), Bits);
    Value_To_Bits(WithinField(w.AvgWindSpeed, {0, 126, 127}), At(L::AvgWindSpeed, d), Bits);
    Value_To_Bits(WithinField(w.WindDirection, kDirection), At(L::WindDirection, d), Bits);
    // The codes start at 800 hPa, but the box takes 799 (a text without a
    // number becomes 799): lower values go out as the lowest code, as FI 31
    // sends 799, never as a negative number that fills the field.
    Value_To_Bits(WithinField(w.AirPressure - L::AirPressureOffset, L::AirPressureCodes),
                  At(L::AirPressure, d), Bits);
    Value_To_Bits(w.AirPressureTendency, At(L::AirPressureTendency, d), Bits);
    Value_To_Bits(WithinField(AIS_Tenths(w.AirTemperature), L::AirTemperatureCodes), At(L::AirTemperature, d),
                  Bits);
    Value_To_Bits(WithinField(AIS_Tenths(w.WaterTemperature), L::WaterTemperatureCodes),
                  At(L::WaterTemperature, d), Bits);
    Value_To_Bits(WithinField(w.WavePeriod, kPeriod), At(L::WavePeriod, d), Bits);
    Value_To_Bits(WithinField(AIS_Tenths(w.WaveHeight), L::HeightCodes), At(L::WaveHeight, d), Bits);
    Value_To_Bits(WithinField(w.WaveDirection, kDirection), At(L::WaveDirection, d), Bits);
    Value_To_Bits(WithinField(AIS_Tenths(w.SwellHeight), L::HeightCodes), At(L::SwellHeight, d), Bits);
    Value_To_Bits(WithinField(w.SwellDirection, kDirection), At(L::SwellDirection, d), Bits);
    Value_To_Bits(WithinField(w.SwellPeriod, kPeriod), At(L::SwellPeriod, d), Bits);
}

void Write_FI21Type1(const WeatherReportData& w, int d, BitArray& Bits) {
    namespace L = FI21Type1Layout;
    Value_To_Bits(1, At(L::ReportType, d), Bits);
    Value_To_Bits(WMO_Lon(w.Lon), At(L::Lon, d), Bits, kNA);
    Value_To_Bits(WMO_Lat(w.Lat), At(L::Lat, d), Bits, kNA);
    // The report's own not-available codes differ from the block's.
    Value_To_Bits(w.UTCMonth == BlockNA::Month ? 15 : w.UTCMonth, At(L::UTCMonth, d), Bits);
    Value_To_Bits(w.UTCDay == BlockNA::Day ? 63 : w.UTCDay, At(L::UTCDay, d), Bits);
    Value_To_Bits(w.UTCHour == BlockNA::Hour ? 31 : w.UTCHour, At(L::UTCHour, d), Bits);
    // Tens of minutes, halves to even (45 gives 4, 55 gives 6).
    Value_To_Bits(w.UTCMinute == BlockNA::Minute ? 7 : CInt(w.UTCMinute / 10.0), At(L::UTCMinute, d), Bits);
    Value_To_Bits(WMO_DirectionCode(w.WMOCOG), At(L::COG, d), Bits);
    Value_To_Bits(WMO_SpeedCode(w.WMOSOG), At(L::SOG, d), Bits);
    Value_To_Bits(WMO_DirectionCode(w.WMOHeading), At(L::Heading, d), Bits);
    // Each field holds its list index: 0 is not available (all ones), k the
    // (k-1)-th code of the field's list.
    for (int k = 0; k < L::NoOfWMOFields; ++k) {
        const Single v = w.WMOValue[k];
        Value_To_Bits(v == 0 ? BlockNA::Value : v - 1, At(L::WMOField(k), d), Bits, v == 0);
    }
}

}  // namespace

Long WMO_Lon(Single Degrees) {
    namespace L = FI21Type1Layout;
    if (Degrees == BlockNA::Lon) return BlockNA::Value;
    return CLng((static_cast<double>(Degrees) + L::LonOffset) * L::PositionSteps);
}

Long WMO_Lat(Single Degrees) {
    namespace L = FI21Type1Layout;
    if (Degrees == BlockNA::Lat) return BlockNA::Value;
    return CLng((static_cast<double>(Degrees) + L::LatOffset) * L::PositionSteps);
}

Long WMO_DirectionCode(Single Degrees) {
    namespace L = FI21Type1Layout;
    if (Degrees == WeatherReportData::WMOCOGNotAvailable) return L::DirectionNotAvailable;
    // Whole turns fall away: 0 and 360 degrees are both code 72.
    const Long steps = CLng(Degrees / L::DirectionStep);
    return ((steps - 1) % L::DirectionCodes + L::DirectionCodes) % L::DirectionCodes + 1;
}

Single WMO_Direction(Long Code) {
    namespace L = FI21Type1Layout;
    if (Code == L::DirectionNotAvailable) return WeatherReportData::WMOCOGNotAvailable;
    return static_cast<Single>(Code * L::DirectionStep);
}

Long WMO_SpeedCode(Single MetresPerSecond) {
    namespace L = FI21Type1Layout;
    if (MetresPerSecond == WeatherReportData::WMOSOGNotAvailable) return L::SpeedNotAvailable;
    return std::clamp<Long>(CLng(MetresPerSecond / L::SpeedStep), 0, L::SpeedCodeMax);
}

Single WMO_Speed(Long Code) {
    namespace L = FI21Type1Layout;
    if (Code == L::SpeedNotAvailable) return WeatherReportData::WMOSOGNotAvailable;
    return static_cast<Single>(Code * L::SpeedStep);
}

void Write_FI19(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI19Layout;
    const int d = Position;
    const TrafficSignalData& s = Vessel.TrafficSignal;
    Value_To_Bits(Vessel.LinkageId, At(L::LinkageId, d), Bits);
    // An empty name leaves zero bits, which read as "@" characters.
    Text_To_Bits(s.StationName, At(L::StationName, d), Bits);
    Value_To_Bits(AIS_Position1000(s.Lon), At(L::Lon, d), Bits);
    Value_To_Bits(AIS_Position1000(s.Lat), At(L::Lat, d), Bits);
    Value_To_Bits(s.Status, At(L::Status, d), Bits, kNA);
    Value_To_Bits(s.SignalInService, At(L::SignalInService, d), Bits, kNA);
    Value_To_Bits(s.UTCHour, At(L::UTCHour, d), Bits, kNA);
    Value_To_Bits(s.UTCMinute, At(L::UTCMinute, d), Bits, kNA);
    Value_To_Bits(s.NextSignal, At(L::NextSignal, d), Bits, kNA);
    Position = static_cast<Integer>(d + L::NoOfBits);
}

void Write_FI20(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI20Layout;
    const int d = Position;
    const BerthingData& b = Vessel.Berthing;
    Value_To_Bits(Vessel.LinkageId, At(L::LinkageId, d), Bits);
    Value_To_Bits(b.BerthLength, At(L::BerthLength, d), Bits);
    Value_To_Bits(WithinField(AIS_Tenths(b.WaterDepth), L::WaterDepthCodes), At(L::WaterDepth, d), Bits);
    Value_To_Bits(b.MooringPosition, At(L::MooringPosition, d), Bits);
    Value_To_Bits(b.UTCMonth, At(L::UTCMonth, d), Bits, kNA);
    Value_To_Bits(b.UTCDay, At(L::UTCDay, d), Bits, kNA);
    Value_To_Bits(b.UTCHour, At(L::UTCHour, d), Bits, kNA);
    Value_To_Bits(b.UTCMinute, At(L::UTCMinute, d), Bits, kNA);
    Value_To_Bits(b.ServicesAvailability == 1 ? 1 : 0, At(L::ServicesAvailability, d), Bits);
    for (int i = 1; i <= L::NoOfServices; ++i) {
        Value_To_Bits(b.ServiceStatus[i], At(L::ServiceStatus(i), d), Bits);
    }
    Text_To_Bits(b.BerthName, At(L::BerthName, d), Bits);
    Value_To_Bits(AIS_Position1000(b.Lon), At(L::Lon, d), Bits);
    Value_To_Bits(AIS_Position1000(b.Lat), At(L::Lat, d), Bits);
    Position = static_cast<Integer>(d + L::NoOfBits);
}

void Write_FI21(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    const int d = Position;
    if (Vessel.Weather.ReportType == 0) {
        Write_FI21Type0(Vessel.Weather, d, Bits);
        Position = static_cast<Integer>(d + FI21Type0Layout::NoOfBits);
    } else {
        Write_FI21Type1(Vessel.Weather, d, Bits);
        Position = static_cast<Integer>(d + FI21Type1Layout::NoOfBits);
    }
}

}  // namespace kw
