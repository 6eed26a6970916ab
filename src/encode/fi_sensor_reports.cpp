#include "encode/fi_sensor_reports.h"

#include "core/ais_object.h"
#include "encode/app_data.h"
#include "encode/position_reports.h"

namespace kw {

namespace {

namespace L = FI26Layout;

void WriteReportBody(const SensorReportData& s, int t, BitArray& Bits, int r) {
    auto put = [&](double value, BitField f) { Value_To_Bits(value, At(f, r), Bits); };
    switch (t) {
        case SensorReportType::SiteLocation: {
            namespace F = L::SiteLocation;
            put(AIS_Position(s.Lon), F::Lon);
            put(AIS_Position(s.Lat), F::Lat);
            put(AIS_Tenths(s.Altitude), F::Altitude);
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
            put(AIS_Hundredths(s.WaterLevel), F::WaterLevel);
            put(s.WaterLevelTrend, F::Trend);
            put(s.VerticalDatum, F::VerticalDatum);
            put(s.SensorDescription[1], F::SensorDescription);
            put(s.ForecastLevelType, F::ForecastLevelType);
            put(AIS_Hundredths(s.ForecastWaterLevel), F::ForecastWaterLevel);
            put(s.ForecastDay[1], F::ForecastDay);
            put(s.ForecastHour[1], F::ForecastHour);
            put(s.ForecastMinute[1], F::ForecastMinute);
            put(s.ForecastDuration[1], F::Duration);
            break;
        }
        case SensorReportType::CurrentFlow2D: {
            namespace F = L::CurrentFlow2D;
            for (int i = 0; i <= 2; ++i) {
                put(AIS_Tenths(s.Current2DSpeed[i]), F::Speed(i));
                put(s.Current2DDirection[i], F::Direction(i));
                put(s.Current2DLevel[i], F::Level(i));
            }
            put(s.SensorDescription[2], F::SensorDescription);
            break;
        }
        case SensorReportType::CurrentFlow3D: {
            namespace F = L::CurrentFlow3D;
            for (int i = 0; i <= 1; ++i) {
                put(AIS_Tenths(s.Current3DNorth[i]), F::North(i));
                put(AIS_Tenths(s.Current3DEast[i]), F::East(i));
                put(AIS_Tenths(s.Current3DUp[i]), F::Up(i));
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
                put(AIS_Tenths(s.HorCurrentSpeed[i]), F::Speed(i));
                put(s.HorCurrentDirection[i], F::Direction(i));
                put(s.HorCurrentLevel[i], F::Level(i));
            }
            break;
        }
        case SensorReportType::SeaState: {
            namespace F = L::SeaState;
            put(AIS_Tenths(s.SwellHeight), F::SwellHeight);
            put(s.SwellPeriod, F::SwellPeriod);
            put(s.SwellDirection, F::SwellDirection);
            put(s.SeaState, F::SeaState);
            put(s.SensorDescription[4], F::SwellSensorDescription);
            put(AIS_Tenths(s.SeaWaterTemperature), F::WaterTemperature);
            put(AIS_Tenths(s.WaterTempDepth), F::WaterTempDepth);
            put(s.SensorDescription[5], F::WaterTempSensorDescription);
            put(AIS_Tenths(s.WaveHeight), F::WaveHeight);
            put(s.WavePeriod, F::WavePeriod);
            put(s.WaveDirection, F::WaveDirection);
            put(s.SensorDescription[6], F::WaveSensorDescription);
            put(AIS_Tenths(s.SeaSalinity), F::Salinity);
            break;
        }
        case SensorReportType::Salinity: {
            namespace F = L::Salinity;
            put(AIS_Tenths(s.SalWaterTemperature), F::WaterTemperature);
            put(AIS_Hundredths(s.Conductivity), F::Conductivity);
            put(AIS_Tenths(s.WaterPressure), F::WaterPressure);
            put(AIS_Tenths(s.SalSalinity), F::Salinity);
            put(s.SalinityType, F::SalinityType);
            put(s.SensorDescription[7], F::SensorDescription);
            break;
        }
        case SensorReportType::Weather: {
            namespace F = L::Weather;
            put(AIS_Tenths(s.AirTemperature), F::AirTemperature);
            put(s.SensorDescription[8], F::AirTempSensorDescription);
            put(s.PrecipitationType, F::PrecipitationType);
            put(AIS_Tenths(s.Visibility), F::Visibility);
            put(AIS_Tenths(s.DewPoint), F::DewPoint);
            put(s.SensorDescription[9], F::DewPointSensorDescription);
            put(s.AirPressure - F::AirPressureOffset, F::AirPressure);
            put(s.AirPressureTendency, F::AirPressureTendency);
            put(s.SensorDescription[10], F::AirPressureSensorDescription);
            put(AIS_Tenths(s.WeatherSalinity), F::Salinity);
            break;
        }
        case SensorReportType::AirGap: {
            namespace F = L::AirGap;
            put(AIS_Hundredths(s.AirDraught), F::AirDraught);
            put(AIS_Hundredths(s.AirGap), F::AirGap);
            put(s.AirGapTrend, F::AirGapTrend);
            put(AIS_Hundredths(s.ForecastAirGap), F::ForecastAirGap);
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
