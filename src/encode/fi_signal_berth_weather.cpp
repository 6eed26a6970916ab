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

void Write_FI21Type0(const WeatherReportData& w, int d, BitArray& Bits) {
    namespace L = FI21Type0Layout;
    // The block holds each field's not-available code, which goes out as it
    // is, as does a stored -9999; any other value stays within the field's
    // codes.
    Value_To_Bits(0, At(L::ReportType, d), Bits);
    Text_To_Bits(w.Location, At(L::Location, d), Bits);
    Value_To_Bits(AIS_Position1000(w.Lon), At(L::Lon, d), Bits);
    Value_To_Bits(AIS_Position1000(w.Lat), At(L::Lat, d), Bits);
    Stored_To_Bits(w.UTCDay, kDayCodes, At(L::UTCDay, d), Bits);
    Stored_To_Bits(w.UTCHour, kHourCodes, At(L::UTCHour, d), Bits);
    Stored_To_Bits(w.UTCMinute, kMinuteCodes, At(L::UTCMinute, d), Bits);
    Stored_To_Bits(w.PresentWeather, L::PresentWeatherCodes, At(L::PresentWeather, d), Bits);
    Value_To_Bits(w.VisibilityMaxRange ? 1 : 0, At(L::VisibilityMaxRange, d), Bits);
    Stored_To_Bits(w.Visibility, AIS_Tenths(w.Visibility), L::VisibilityCodes, At(L::Visibility, d), Bits);
    Stored_To_Bits(w.RelHumidity, {0, 100, 101}, At(L::RelHumidity, d), Bits);
    Stored_To_Bits(w.AvgWindSpeed, {0, 126, 127}, At(L::AvgWindSpeed, d), Bits);
    Stored_To_Bits(w.WindDirection, kDirectionCodes, At(L::WindDirection, d), Bits);
    // The codes start at 800 hPa, but the box takes 799 (a text without a
    // number becomes 799): lower values go out as the lowest code, as FI 31
    // sends 799, never as a negative number that fills the field.
    Stored_To_Bits(w.AirPressure, w.AirPressure - L::AirPressureOffset, L::AirPressureCodes,
                   At(L::AirPressure, d), Bits);
    Stored_To_Bits(w.AirPressureTendency, L::AirPressureTendencyCodes, At(L::AirPressureTendency, d), Bits);
    Stored_To_Bits(w.AirTemperature, AIS_Tenths(w.AirTemperature), L::AirTemperatureCodes,
                   At(L::AirTemperature, d), Bits);
    Stored_To_Bits(w.WaterTemperature, AIS_Tenths(w.WaterTemperature), L::WaterTemperatureCodes,
                   At(L::WaterTemperature, d), Bits);
    Stored_To_Bits(w.WavePeriod, L::PeriodCodes, At(L::WavePeriod, d), Bits);
    Stored_To_Bits(w.WaveHeight, AIS_Tenths(w.WaveHeight), L::HeightCodes, At(L::WaveHeight, d), Bits);
    Stored_To_Bits(w.WaveDirection, kDirectionCodes, At(L::WaveDirection, d), Bits);
    Stored_To_Bits(w.SwellHeight, AIS_Tenths(w.SwellHeight), L::HeightCodes, At(L::SwellHeight, d), Bits);
    Stored_To_Bits(w.SwellDirection, kDirectionCodes, At(L::SwellDirection, d), Bits);
    Stored_To_Bits(w.SwellPeriod, L::PeriodCodes, At(L::SwellPeriod, d), Bits);
}

void Write_FI21Type1(const WeatherReportData& w, int d, BitArray& Bits) {
    namespace L = FI21Type1Layout;
    Value_To_Bits(1, At(L::ReportType, d), Bits);
    Value_To_Bits(WMO_Lon(w.Lon), At(L::Lon, d), Bits, kNA);
    Value_To_Bits(WMO_Lat(w.Lat), At(L::Lat, d), Bits, kNA);
    // The report's own not-available codes differ from the block's.
    Met_To_Bits(w.UTCMonth, w.UTCMonth, {1, 12, 15}, At(L::UTCMonth, d), Bits, w.UTCMonth == BlockNA::Month);
    Met_To_Bits(w.UTCDay, w.UTCDay, {1, 31, 63}, At(L::UTCDay, d), Bits, w.UTCDay == BlockNA::Day);
    Met_To_Bits(w.UTCHour, w.UTCHour, {0, 23, 31}, At(L::UTCHour, d), Bits, w.UTCHour == BlockNA::Hour);
    // Tens of minutes, halves to even (45 gives 4, 55 gives 6).
    Met_To_Bits(w.UTCMinute, CInt(w.UTCMinute / 10.0), {0, 6, 7}, At(L::UTCMinute, d), Bits,
                w.UTCMinute == BlockNA::Minute);

    // Steps 0 to 72 and 0 to 30; the codes of the block's not-available
    // values go out as they are.
    constexpr FieldCodes kDirection{0, L::DirectionCodes, L::DirectionNotAvailable};
    Stored_To_Bits(w.WMOCOG, WMO_DirectionCode(w.WMOCOG), kDirection, At(L::COG, d), Bits);
    Stored_To_Bits(w.WMOSOG, WMO_SpeedCode(w.WMOSOG), {0, L::SpeedCodeMax, L::SpeedNotAvailable},
                   At(L::SOG, d), Bits);
    Stored_To_Bits(w.WMOHeading, WMO_DirectionCode(w.WMOHeading), kDirection, At(L::Heading, d), Bits);
    // Each field holds its list index: 0 is not available (all ones), k the
    // (k-1)-th code of the field's list, below all ones.
    for (int k = 0; k < L::NoOfWMOFields; ++k) {
        const Single v = w.WMOValue[k];
        const BitField f = At(L::WMOField(k), d);
        const auto allOnes = static_cast<double>(BitArray::LowBits(f.Width()));
        Met_To_Bits(v, v - 1.0, {0, allOnes - 1, allOnes}, f, Bits, v == 0);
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
    // The rows of the editor's lists: status n/a, regular and irregular
    // service and one reserved; signals n/a, the 13 signal codes and the
    // reserved ones up to 31.
    constexpr FieldCodes kStatus{0, 3};
    constexpr FieldCodes kSignal{0, 31};
    Stored_To_Bits(Vessel.LinkageId, kLinkageIdCodes, At(L::LinkageId, d), Bits);
    // An empty name leaves zero bits, which read as "@" characters.
    Text_To_Bits(s.StationName, At(L::StationName, d), Bits);
    Value_To_Bits(AIS_Position1000(s.Lon), At(L::Lon, d), Bits);
    Value_To_Bits(AIS_Position1000(s.Lat), At(L::Lat, d), Bits);
    CodeNA_To_Bits(s.Status, kStatus, At(L::Status, d), Bits);
    CodeNA_To_Bits(s.SignalInService, kSignal, At(L::SignalInService, d), Bits);
    CodeNA_To_Bits(s.UTCHour, kHourCodes, At(L::UTCHour, d), Bits);
    CodeNA_To_Bits(s.UTCMinute, kMinuteCodes, At(L::UTCMinute, d), Bits);
    CodeNA_To_Bits(s.NextSignal, kSignal, At(L::NextSignal, d), Bits);
    Position = static_cast<Integer>(d + L::NoOfBits);
}

void Write_FI20(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    namespace L = FI20Layout;
    const int d = Position;
    const BerthingData& b = Vessel.Berthing;
    // Berth length in metres, 0 not available; mooring positions: n/a, five
    // kinds and two reserved; services: n/a, available, unknown, reserved.
    constexpr FieldCodes kBerthLength{0, 511, 0};
    constexpr FieldCodes kMooringPosition{0, 7};
    constexpr FieldCodes kServiceStatus{0, 3};
    Stored_To_Bits(Vessel.LinkageId, kLinkageIdCodes, At(L::LinkageId, d), Bits);
    Stored_To_Bits(b.BerthLength, kBerthLength, At(L::BerthLength, d), Bits);
    Stored_To_Bits(b.WaterDepth, AIS_Tenths(b.WaterDepth), L::WaterDepthCodes, At(L::WaterDepth, d), Bits);
    Stored_To_Bits(b.MooringPosition, kMooringPosition, At(L::MooringPosition, d), Bits);
    CodeNA_To_Bits(b.UTCMonth, kMonthCodes, At(L::UTCMonth, d), Bits);
    CodeNA_To_Bits(b.UTCDay, kDayCodes, At(L::UTCDay, d), Bits);
    CodeNA_To_Bits(b.UTCHour, kHourCodes, At(L::UTCHour, d), Bits);
    CodeNA_To_Bits(b.UTCMinute, kMinuteCodes, At(L::UTCMinute, d), Bits);
    Stored_To_Bits(b.ServicesAvailability, {0, 1}, At(L::ServicesAvailability, d), Bits);
    for (int i = 1; i <= L::NoOfServices; ++i) {
        Stored_To_Bits(b.ServiceStatus[i], kServiceStatus, At(L::ServiceStatus(i), d), Bits);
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
