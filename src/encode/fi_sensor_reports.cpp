#include "encode/fi_sensor_reports.h"

#include "core/ais_object.h"
#include "encode/app_data.h"
#include "encode/position_reports.h"

namespace kw {

namespace {

namespace L = FI26Layout;

// The block holds engineering values; the scaled ones are formed in single
// precision like the typed value (12.7 x 10 gives 127).
float Scaled(Single Value, float Factor) { return Value * Factor; }

void WriteReportBody(const SensorReportData& s, int t, BitArray& Bits, int r) {
    auto put = [&](double value, BitField f) { Value_To_Bits(value, At(f, r), Bits); };
    switch (t) {
        case SensorReportType::SiteLocation: {
            namespace F = L::SiteLocation;
            put(AIS_Position(s.Lon), F::Lon);
            put(AIS_Position(s.Lat), F::Lat);
            put(Scaled(s.Altitude, 10), F::Altitude);
            put(s.SensorOwner, F::SensorOwner);
            put(s.DataTimeout, F::DataTimeout);
            break;
        }
        case SensorReportType::StationId:
            Text_To_Bits(s.StationName, At(L::StationId::StationName, r), Bits);
            break;
        case SensorReportType::Wind: {
            namespace F = L::Wind;
            put(s.WindSpeed, F::WindSpeed);
            put(s.WindGust, F::WindGust);
            put(s.WindDirection, F::WindDirection);
            put(s.WindGustDirection, F::WindGustDirection);
            put(s.SensorDescription[0], F::SensorDescription);
            put(s.ForecastWindSpeed, F::ForecastWindSpeed);
            put(s.ForecastWindGust, F::ForecastWindGust);
            put(s.ForecastWindDirection, F::ForecastWindDirection);
            put(s.ForecastDay[0], F::ForecastDay);
            put(s.ForecastHour[0], F::ForecastHour);
            put(s.ForecastMinute[0], F::ForecastMinute);
            put(s.ForecastDuration[0], F::Duration);
            break;
        }
        case SensorReportType::WaterLevel: {
            namespace F = L::WaterLevel;
            put(s.WaterLevelType, F::WaterLevelType);
            put(Scaled(s.WaterLevel, 100), F::WaterLevel);
            put(s.WaterLevelTrend, F::Trend);
            put(s.VerticalDatum, F::VerticalDatum);
            put(s.SensorDescription[1], F::SensorDescription);
            put(s.ForecastLevelType, F::ForecastLevelType);
            put(Scaled(s.ForecastWaterLevel, 100), F::ForecastWaterLevel);
            put(s.ForecastDay[1], F::ForecastDay);
            put(s.ForecastHour[1], F::ForecastHour);
            put(s.ForecastMinute[1], F::ForecastMinute);
            put(s.ForecastDuration[1], F::Duration);
            break;
        }
        case SensorReportType::CurrentFlow2D: {
            namespace F = L::CurrentFlow2D;
            for (int i = 0; i <= 2; ++i) {
                put(Scaled(s.Current2DSpeed[i], 10), F::Speed(i));
                put(s.Current2DDirection[i], F::Direction(i));
                put(s.Current2DLevel[i], F::Level(i));
            }
            put(s.SensorDescription[2], F::SensorDescription);
            break;
        }
        case SensorReportType::CurrentFlow3D: {
            namespace F = L::CurrentFlow3D;
            for (int i = 0; i <= 1; ++i) {
                put(Scaled(s.Current3DNorth[i], 10), F::North(i));
                put(Scaled(s.Current3DEast[i], 10), F::East(i));
                put(Scaled(s.Current3DUp[i], 10), F::Up(i));
                put(s.Current3DLevel[i], F::Level(i));
            }
            put(s.SensorDescription[3], F::SensorDescription);
            break;
        }
        case SensorReportType::HorizontalCurrentFlow: {
            namespace F = L::HorizontalCurrentFlow;
            for (int i = 0; i <= 1; ++i) {
                put(s.HorCurrentBearing[i], F::Bearing(i));
                put(s.HorCurrentDistance[i], F::Distance(i));
                put(Scaled(s.HorCurrentSpeed[i], 10), F::Speed(i));
                put(s.HorCurrentDirection[i], F::Direction(i));
                put(s.HorCurrentLevel[i], F::Level(i));
            }
            break;
        }
        case SensorReportType::SeaState: {
            namespace F = L::SeaState;
            put(Scaled(s.SwellHeight, 10), F::SwellHeight);
            put(s.SwellPeriod, F::SwellPeriod);
            put(s.SwellDirection, F::SwellDirection);
            put(s.SeaState, F::SeaState);
            put(s.SensorDescription[4], F::SwellSensorDescription);
            put(Scaled(s.SeaWaterTemperature, 10), F::WaterTemperature);
            put(Scaled(s.WaterTempDepth, 10), F::WaterTempDepth);
            put(s.SensorDescription[5], F::WaterTempSensorDescription);
            put(Scaled(s.WaveHeight, 10), F::WaveHeight);
            put(s.WavePeriod, F::WavePeriod);
            put(s.WaveDirection, F::WaveDirection);
            put(s.SensorDescription[6], F::WaveSensorDescription);
            put(Scaled(s.SeaSalinity, 10), F::Salinity);
            break;
        }
        case SensorReportType::Salinity: {
            namespace F = L::Salinity;
            put(Scaled(s.SalWaterTemperature, 10), F::WaterTemperature);
            put(Scaled(s.Conductivity, 100), F::Conductivity);
            put(Scaled(s.WaterPressure, 10), F::WaterPressure);
            put(Scaled(s.SalSalinity, 10), F::Salinity);
            put(s.SalinityType, F::SalinityType);
            put(s.SensorDescription[7], F::SensorDescription);
            break;
        }
        case SensorReportType::Weather: {
            namespace F = L::Weather;
            put(Scaled(s.AirTemperature, 10), F::AirTemperature);
            put(s.SensorDescription[8], F::AirTempSensorDescription);
            put(s.PrecipitationType, F::PrecipitationType);
            put(Scaled(s.Visibility, 10), F::Visibility);
            put(Scaled(s.DewPoint, 10), F::DewPoint);
            put(s.SensorDescription[9], F::DewPointSensorDescription);
            put(s.AirPressure - F::AirPressureOffset, F::AirPressure);
            put(s.AirPressureTendency, F::AirPressureTendency);
            put(s.SensorDescription[10], F::AirPressureSensorDescription);
            put(Scaled(s.WeatherSalinity, 10), F::Salinity);
            break;
        }
        case SensorReportType::AirGap: {
            namespace F = L::AirGap;
            put(Scaled(s.AirDraught, 100), F::AirDraught);
            put(Scaled(s.AirGap, 100), F::AirGap);
            put(s.AirGapTrend, F::AirGapTrend);
            put(Scaled(s.ForecastAirGap, 100), F::ForecastAirGap);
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

void Write_FI26(const AISObject& Vessel, BitArray& Bits, Integer& Position) {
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
