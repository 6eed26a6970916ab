#include "encode/fi_sensor_reports.h"

#include "core/ais_object.h"
#include "encode/app_data.h"
#include "encode/position_reports.h"

namespace kw {

namespace {

namespace L = FI26Layout;

// The codes of the scaled and offset fields: those that carry values (the
// range the field's box keeps) and the not-available code, which the block
// stores as its value.
constexpr FieldCodes kAltitude{0, 2001, 2002};            // 0 to 200.1 m; 200.2
constexpr FieldCodes kWaterLevel{-32767, 32767, -32768};  // +-327.67 m; -327.68
constexpr FieldCodes kSpeed{0, 246, 247};                 // 0 to 24.6 knots; 24.7
constexpr FieldCodes kHeight{0, 246, 247};                // 0 to 24.6 m; 24.7
constexpr FieldCodes kWaterTemperature{-100, 500, 601};   // -10 to +50 degrees; 60.1
constexpr FieldCodes kWaterTempDepth{0, 121, 122};        // 0 to 12.1 m; 12.2
constexpr FieldCodes kSalinity{0, 501, 502};              // 0 to 50.1 per mille; 50.2
constexpr FieldCodes kWeatherSalinity{0, 501, 511};       // 0 to 50.1 per mille; 51.1
constexpr FieldCodes kConductivity{0, 701, 702};          // 0 to 7.01 S/m; 7.02
constexpr FieldCodes kWaterPressure{0, 60001, 60002};     // 0 to 6000.1 dbar; 6000.2
constexpr FieldCodes kAirTemperature{-600, 600, -1024};   // -60 to +60 degrees; -102.4
constexpr FieldCodes kVisibility{0, 241, 242};            // 0 to 24.1 nautical miles; 24.2
constexpr FieldCodes kDewPoint{-200, 500, 501};           // -20 to +50 degrees; 50.1
constexpr FieldCodes kAirPressure{0, 400, 403};           // 800 to 1200 hPa; 1203
constexpr FieldCodes kAirGap{1, 8191, 0};                 // 0.01 to 81.91 m; 0
// The whole-number fields, sent as stored.
constexpr FieldCodes kWind{0, 121, 122};                // knots
constexpr FieldCodes kDirection{0, 359, 360};           // degrees
constexpr FieldCodes kPeriod{0, 60, 61};                // seconds
constexpr FieldCodes kCurrent2DLevel{0, 361, 362};      // metres
constexpr FieldCodes kCurrent3DLevel{0, 360, 361};      // metres
constexpr FieldCodes kHorCurrentDistance{0, 121, 122};  // metres
constexpr FieldCodes kHorCurrentLevel{0, 361, 362};     // metres
// The block's not-available water temperature, 60.1, would go out as 601,
// which the signed field reads as -42.3 degrees: it goes out as 501 (the
// not-available code of the other met/hydro message, FI 31), above every
// reading the field carries.
constexpr double kWaterTemperatureSent = 501;

void WriteReportBody(const SensorReportData& s, int t, BitArray& Bits, int r) {
    auto put = [&](double value, BitField f) { Value_To_Bits(value, At(f, r), Bits); };
    // A scaled or offset field: the block's not-available value gives the
    // field's not-available code, any other value stays within the codes that
    // the field's box keeps.
    auto putIn = [&](double code, BitField f, const FieldCodes& codes) { put(WithinField(code, codes), f); };
    auto putWaterTemperature = [&](Single value, BitField f) {
        const double code = WithinField(AIS_Tenths(value), kWaterTemperature);
        put(code == kWaterTemperature.NotAvailable ? kWaterTemperatureSent : code, f);
    };
    switch (t) {
        case SensorReportType::SiteLocation: {
            namespace F = L::SiteLocation;
            put(AIS_Position(s.Lon), F::Lon);
            put(AIS_Position(s.Lat), F::Lat);
            putIn(AIS_Tenths(s.Altitude), F::Altitude, kAltitude);
            put(s.SensorOwner, F::SensorOwner);
            put(s.DataTimeout, F::DataTimeout);
            break;
        }
        case SensorReportType::StationId:
            Text_To_Bits(s.StationName, At(L::StationId::StationName, r), Bits);
            break;
        case SensorReportType::Wind: {
            namespace F = L::Wind;
            putIn(s.WindSpeed, F::WindSpeed, kWind);
            putIn(s.WindGust, F::WindGust, kWind);
            putIn(s.WindDirection, F::WindDirection, kDirection);
            putIn(s.WindGustDirection, F::WindGustDirection, kDirection);
            put(s.SensorDescription[0], F::SensorDescription);
            putIn(s.ForecastWindSpeed, F::ForecastWindSpeed, kWind);
            putIn(s.ForecastWindGust, F::ForecastWindGust, kWind);
            putIn(s.ForecastWindDirection, F::ForecastWindDirection, kDirection);
            put(s.ForecastDay[0], F::ForecastDay);
            put(s.ForecastHour[0], F::ForecastHour);
            put(s.ForecastMinute[0], F::ForecastMinute);
            put(s.ForecastDuration[0], F::Duration);
            break;
        }
        case SensorReportType::WaterLevel: {
            namespace F = L::WaterLevel;
            put(s.WaterLevelType, F::WaterLevelType);
            putIn(AIS_Hundredths(s.WaterLevel), F::WaterLevel, kWaterLevel);
            put(s.WaterLevelTrend, F::Trend);
            put(s.VerticalDatum, F::VerticalDatum);
            put(s.SensorDescription[1], F::SensorDescription);
            put(s.ForecastLevelType, F::ForecastLevelType);
            putIn(AIS_Hundredths(s.ForecastWaterLevel), F::ForecastWaterLevel, kWaterLevel);
            put(s.ForecastDay[1], F::ForecastDay);
            put(s.ForecastHour[1], F::ForecastHour);
            put(s.ForecastMinute[1], F::ForecastMinute);
            put(s.ForecastDuration[1], F::Duration);
            break;
        }
        case SensorReportType::CurrentFlow2D: {
            namespace F = L::CurrentFlow2D;
            for (int i = 0; i <= 2; ++i) {
                putIn(AIS_Tenths(s.Current2DSpeed[i]), F::Speed(i), kSpeed);
                putIn(s.Current2DDirection[i], F::Direction(i), kDirection);
                putIn(s.Current2DLevel[i], F::Level(i), kCurrent2DLevel);
            }
            put(s.SensorDescription[2], F::SensorDescription);
            break;
        }
        case SensorReportType::CurrentFlow3D: {
            namespace F = L::CurrentFlow3D;
            for (int i = 0; i <= 1; ++i) {
                putIn(AIS_Tenths(s.Current3DNorth[i]), F::North(i), kSpeed);
                putIn(AIS_Tenths(s.Current3DEast[i]), F::East(i), kSpeed);
                putIn(AIS_Tenths(s.Current3DUp[i]), F::Up(i), kSpeed);
                putIn(s.Current3DLevel[i], F::Level(i), kCurrent3DLevel);
            }
            put(s.SensorDescription[3], F::SensorDescription);
            break;
        }
        case SensorReportType::HorizontalCurrentFlow: {
            namespace F = L::HorizontalCurrentFlow;
            for (int i = 0; i <= 1; ++i) {
                putIn(s.HorCurrentBearing[i], F::Bearing(i), kDirection);
                putIn(s.HorCurrentDistance[i], F::Distance(i), kHorCurrentDistance);
                putIn(AIS_Tenths(s.HorCurrentSpeed[i]), F::Speed(i), kSpeed);
                putIn(s.HorCurrentDirection[i], F::Direction(i), kDirection);
                putIn(s.HorCurrentLevel[i], F::Level(i), kHorCurrentLevel);
            }
            break;
        }
        case SensorReportType::SeaState: {
            namespace F = L::SeaState;
            putIn(AIS_Tenths(s.SwellHeight), F::SwellHeight, kHeight);
            putIn(s.SwellPeriod, F::SwellPeriod, kPeriod);
            putIn(s.SwellDirection, F::SwellDirection, kDirection);
            put(s.SeaState, F::SeaState);
            put(s.SensorDescription[4], F::SwellSensorDescription);
            putWaterTemperature(s.SeaWaterTemperature, F::WaterTemperature);
            putIn(AIS_Tenths(s.WaterTempDepth), F::WaterTempDepth, kWaterTempDepth);
            put(s.SensorDescription[5], F::WaterTempSensorDescription);
            putIn(AIS_Tenths(s.WaveHeight), F::WaveHeight, kHeight);
            putIn(s.WavePeriod, F::WavePeriod, kPeriod);
            putIn(s.WaveDirection, F::WaveDirection, kDirection);
            put(s.SensorDescription[6], F::WaveSensorDescription);
            putIn(AIS_Tenths(s.SeaSalinity), F::Salinity, kSalinity);
            break;
        }
        case SensorReportType::Salinity: {
            namespace F = L::Salinity;
            putWaterTemperature(s.SalWaterTemperature, F::WaterTemperature);
            putIn(AIS_Hundredths(s.Conductivity), F::Conductivity, kConductivity);
            putIn(AIS_Tenths(s.WaterPressure), F::WaterPressure, kWaterPressure);
            putIn(AIS_Tenths(s.SalSalinity), F::Salinity, kSalinity);
            put(s.SalinityType, F::SalinityType);
            put(s.SensorDescription[7], F::SensorDescription);
            break;
        }
        case SensorReportType::Weather: {
            namespace F = L::Weather;
            putIn(AIS_Tenths(s.AirTemperature), F::AirTemperature, kAirTemperature);
            put(s.SensorDescription[8], F::AirTempSensorDescription);
            put(s.PrecipitationType, F::PrecipitationType);
            putIn(AIS_Tenths(s.Visibility), F::Visibility, kVisibility);
            putIn(AIS_Tenths(s.DewPoint), F::DewPoint, kDewPoint);
            put(s.SensorDescription[9], F::DewPointSensorDescription);
            putIn(s.AirPressure - F::AirPressureOffset, F::AirPressure, kAirPressure);
            put(s.AirPressureTendency, F::AirPressureTendency);
            put(s.SensorDescription[10], F::AirPressureSensorDescription);
            putIn(AIS_Tenths(s.WeatherSalinity), F::Salinity, kWeatherSalinity);
            break;
        }
        case SensorReportType::AirGap: {
            namespace F = L::AirGap;
            putIn(AIS_Hundredths(s.AirDraught), F::AirDraught, kAirGap);
            putIn(AIS_Hundredths(s.AirGap), F::AirGap, kAirGap);
            put(s.AirGapTrend, F::AirGapTrend);
            putIn(AIS_Hundredths(s.ForecastAirGap), F::ForecastAirGap, kAirGap);
            put(s.ForecastDay[2], F::ForecastDay);
            put(s.ForecastHour[2], F::ForecastHour);
            put(s.ForecastMinute[2], F::ForecastMinute);
            break;
        }
        default:
            break;
    }
}

}  // namespace

void Write_FI26(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    const SensorReportData& s = Vessel.Sensor;
    int written = 0;
    for (int t = 0; t < SensorReportType::Count && written < MaxSensorReports; ++t) {
        if (!s.ReportSelected[t]) continue;
        const int r = Position;
        Value_To_Bits(t, At(L::ReportType, r), Bits);
        Value_To_Bits(s.UTCDay, At(L::UTCDay, r), Bits);
        Value_To_Bits(s.UTCHour, At(L::UTCHour, r), Bits);
        Value_To_Bits(s.UTCMinute, At(L::UTCMinute, r), Bits);
        Value_To_Bits(s.SiteId, At(L::SiteId, r), Bits);
        WriteReportBody(s, t, Bits, r);
        Position = static_cast<Integer>(r + L::ReportBits);
        ++written;
    }
}

}  // namespace kw
