/*
 * Turns the sensor block of a vessel record into the bits of an environmental message. Write_FI26
 * walks the report types, writes the header fields common to the selected ones and passes the rest
 * to WriteReportBody, which picks the fields by type. A value travels from the record through a
 * scaling step, if its field has one, and a table of permitted codes into its bit range. The
 * report's first bit, taken from Position, is the base for its field positions, so Position moves
 * on only after a report is complete.
 */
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
// The range stops at -32767 because -32768, the lowest number a 16-bit two's complement field can
// hold, is taken as the not-available code.
constexpr FieldCodes kWaterLevel{-32767, 32767, -32768};  // +-327.67 m; -327.68
constexpr FieldCodes kSpeed{0, 246, 247};                 // 0 to 24.6 knots; 24.7
constexpr FieldCodes kHeight{0, 246, 247};                // 0 to 24.6 m; 24.7
// -10 to +50 degrees; 60.1. The signed field of the sea-state report reads
// 601 as -42.3 degrees and the salinity report's as 50.1 (code / 10 - 10):
// out of range either way, as a reading receivers can tell from a real one.
constexpr FieldCodes kWaterTemperature{-100, 500, 601};
constexpr FieldCodes kWaterTempDepth{0, 121, 122};       // 0 to 12.1 m; 12.2
// The sea-state and salinity reports use 502 for not available, the weather report 511, which is
// all ones in its nine bits. The two tables are therefore not interchangeable, though their value
// ranges are the same.
constexpr FieldCodes kSalinity{0, 501, 502};             // 0 to 50.1 per mille; 50.2
constexpr FieldCodes kWeatherSalinity{0, 501, 511};      // 0 to 50.1 per mille; 51.1
constexpr FieldCodes kConductivity{0, 701, 702};         // 0 to 7.01 S/m; 7.02
constexpr FieldCodes kWaterPressure{0, 60001, 60002};    // 0 to 6000.1 dbar; 6000.2
// -1024 is the lowest number of the field's 11 bits in two's complement, far below the coldest
// value code of -600.
constexpr FieldCodes kAirTemperature{-600, 600, -1024};  // -60 to +60 degrees; -102.4
constexpr FieldCodes kVisibility{0, 241, 242};           // 0 to 24.1 nautical miles; 24.2
constexpr FieldCodes kDewPoint{-200, 500, 501};          // -20 to +50 degrees; 50.1
constexpr FieldCodes kAirPressure{0, 400, 403};          // 800 to 1200 hPa; 1203
// Zero means not available here, so the values begin at 1; 8191 is the largest number that 13 bits
// hold.
constexpr FieldCodes kAirGap{1, 8191, 0};                // 0.01 to 81.91 m; 0
// The whole-number fields, sent as stored.
constexpr FieldCodes kSiteId{0, 127, 0};
constexpr FieldCodes kWind{0, 121, 122};                // knots
constexpr FieldCodes kCurrent2DLevel{0, 361, 362};      // metres
// One less than the 2D table at both places: 361 is a depth in the 2D report but means not
// available in this one.
constexpr FieldCodes kCurrent3DLevel{0, 360, 361};      // metres
constexpr FieldCodes kHorCurrentDistance{0, 121, 122};  // metres
constexpr FieldCodes kHorCurrentLevel{0, 361, 362};     // metres
constexpr FieldCodes kDuration{0, 255};                 // minutes
// The list indices: every entry of the field's list carries a value, but
// for the one that says "not available".
constexpr FieldCodes kSensorOwner{0, 14};
constexpr FieldCodes kDataTimeout{0, 7};
// The last list entry, 7, is itself the not-available one, so it appears both as the end of the
// range and as the third number.
constexpr FieldCodes kSensorDescription{0, 7, 7};
constexpr FieldCodes kLevelType{0, 1};
constexpr FieldCodes kTrend{0, 2, 3};            // water level, air pressure and air gap
// The not-available code lies inside the range, since entry 15 after it is again an ordinary list
// entry.
constexpr FieldCodes kVerticalDatum{0, 15, 14};  // 14: unknown
constexpr FieldCodes kSeaState{0, 12, 13};
constexpr FieldCodes kSalinityType{0, 3};
constexpr FieldCodes kPrecipitationType{0, 3};

// Fills the part of a report from bit 28 on; bits 1 to 27 belong to the header that Write_FI26
// writes. r is the place in Bits of the report's first bit, and At moves a field from its place in
// the report to its place in the message. Bits that the type does not use are left as they were.
void WriteReportBody(const SensorReportData& s, int t, BitArray& Bits, int r) {
    // The block holds each field's not-available code, which goes out as it
    // is, as does a stored -9999; any other value within the codes of its
    // field. A scaled field: its stored value, then its code.
    auto put = [&](double stored, BitField f, const FieldCodes& codes) {
        Stored_To_Bits(stored, codes, At(f, r), Bits);
    };
    // The stored value goes along with its code because a stored -9999 can no longer be recognised
    // once scaled or offset. A speed of 3.2 knots gives code 32; the stored not-available value
    // 24.7 gives 247, which is the not-available code itself.
    auto scaled = [&](double stored, double code, BitField f, const FieldCodes& codes) {
        Stored_To_Bits(stored, code, codes, At(f, r), Bits);
    };
    switch (t) {
        // The position has no code table: it goes out as the number AIS_Position returns, in steps
        // of 1/10000 minute, so one degree is 600000 steps.
        case SensorReportType::SiteLocation: {
            namespace F = L::SiteLocation;
            Value_To_Bits(AIS_Position(s.Lon), At(F::Lon, r), Bits);
            Value_To_Bits(AIS_Position(s.Lat), At(F::Lat, r), Bits);
            scaled(s.Altitude, AIS_Tenths(s.Altitude), F::Altitude, kAltitude);
            put(s.SensorOwner, F::SensorOwner, kSensorOwner);
            put(s.DataTimeout, F::DataTimeout, kDataTimeout);
            break;
        }
        // The field's 84 bits hold 14 characters of six bits, and bit 112 stays spare. An empty
        // name leaves zero bits, which read as "@" characters.
        case SensorReportType::StationId:
            Text_To_Bits(s.StationName, At(L::StationId::StationName, r), Bits);
            break;
        case SensorReportType::Wind: {
            namespace F = L::Wind;
            put(s.WindSpeed, F::WindSpeed, kWind);
            put(s.WindGust, F::WindGust, kWind);
            put(s.WindDirection, F::WindDirection, kDirectionCodes);
            put(s.WindGustDirection, F::WindGustDirection, kDirectionCodes);
            // SensorDescription is one array shared by the report types, each sensor with its own
            // slot: 0 wind, 1 water level, 2 and 3 the current flows, 4 to 6 sea state, 7
            // salinity, 8 to 10 weather. A wrong index would send another sensor's description.
            put(s.SensorDescription[0], F::SensorDescription, kSensorDescription);
            put(s.ForecastWindSpeed, F::ForecastWindSpeed, kWind);
            put(s.ForecastWindGust, F::ForecastWindGust, kWind);
            put(s.ForecastWindDirection, F::ForecastWindDirection, kDirectionCodes);
            // The forecast arrays are shared in the same way: slot 0 is wind, 1 water level and 2
            // air gap. The air gap report has no duration, so ForecastDuration is read only at 0
            // and 1.
            put(s.ForecastDay[0], F::ForecastDay, kDayCodes);
            put(s.ForecastHour[0], F::ForecastHour, kHourCodes);
            put(s.ForecastMinute[0], F::ForecastMinute, kMinuteCodes);
            put(s.ForecastDuration[0], F::Duration, kDuration);
            break;
        }
        case SensorReportType::WaterLevel: {
            namespace F = L::WaterLevel;
            put(s.WaterLevelType, F::WaterLevelType, kLevelType);
            // Hundredths of a metre with sign: 1.25 m goes out as 125 and -0.5 m as -50.
            scaled(s.WaterLevel, AIS_Hundredths(s.WaterLevel), F::WaterLevel, kWaterLevel);
            put(s.WaterLevelTrend, F::Trend, kTrend);
            put(s.VerticalDatum, F::VerticalDatum, kVerticalDatum);
            put(s.SensorDescription[1], F::SensorDescription, kSensorDescription);
            put(s.ForecastLevelType, F::ForecastLevelType, kLevelType);
            scaled(s.ForecastWaterLevel, AIS_Hundredths(s.ForecastWaterLevel), F::ForecastWaterLevel,
                   kWaterLevel);
            put(s.ForecastDay[1], F::ForecastDay, kDayCodes);
            put(s.ForecastHour[1], F::ForecastHour, kHourCodes);
            put(s.ForecastMinute[1], F::ForecastMinute, kMinuteCodes);
            put(s.ForecastDuration[1], F::Duration, kDuration);
            break;
        }
        case SensorReportType::CurrentFlow2D: {
            namespace F = L::CurrentFlow2D;
            // Each level lies 26 bits after the one before. The third has its speed at bits 80 to
            // 87, direction at 88 to 96 and level at 97 to 105, right before the sensor
            // description at 106.
            for (int i = 0; i <= 2; ++i) {
                scaled(s.Current2DSpeed[i], AIS_Tenths(s.Current2DSpeed[i]), F::Speed(i), kSpeed);
                put(s.Current2DDirection[i], F::Direction(i), kDirectionCodes);
                put(s.Current2DLevel[i], F::Level(i), kCurrent2DLevel);
            }
            put(s.SensorDescription[2], F::SensorDescription, kSensorDescription);
            break;
        }
        case SensorReportType::CurrentFlow3D: {
            namespace F = L::CurrentFlow3D;
            // Two levels of 33 bits: the second runs from bit 61 to 93, and the sensor description
            // follows at 94.
            for (int i = 0; i <= 1; ++i) {
                scaled(s.Current3DNorth[i], AIS_Tenths(s.Current3DNorth[i]), F::North(i), kSpeed);
                scaled(s.Current3DEast[i], AIS_Tenths(s.Current3DEast[i]), F::East(i), kSpeed);
                scaled(s.Current3DUp[i], AIS_Tenths(s.Current3DUp[i]), F::Up(i), kSpeed);
                put(s.Current3DLevel[i], F::Level(i), kCurrent3DLevel);
            }
            put(s.SensorDescription[3], F::SensorDescription, kSensorDescription);
            break;
        }
        case SensorReportType::HorizontalCurrentFlow: {
            namespace F = L::HorizontalCurrentFlow;
            // Two readings of 42 bits, the second from bit 70 to 111. That leaves one spare bit,
            // and this type has no sensor description.
            for (int i = 0; i <= 1; ++i) {
                put(s.HorCurrentBearing[i], F::Bearing(i), kDirectionCodes);
                put(s.HorCurrentDistance[i], F::Distance(i), kHorCurrentDistance);
                scaled(s.HorCurrentSpeed[i], AIS_Tenths(s.HorCurrentSpeed[i]), F::Speed(i), kSpeed);
                put(s.HorCurrentDirection[i], F::Direction(i), kDirectionCodes);
                put(s.HorCurrentLevel[i], F::Level(i), kHorCurrentLevel);
            }
            break;
        }
        case SensorReportType::SeaState: {
            namespace F = L::SeaState;
            scaled(s.SwellHeight, AIS_Tenths(s.SwellHeight), F::SwellHeight, kHeight);
            put(s.SwellPeriod, F::SwellPeriod, L::PeriodCodes);
            put(s.SwellDirection, F::SwellDirection, kDirectionCodes);
            put(s.SeaState, F::SeaState, kSeaState);
            put(s.SensorDescription[4], F::SwellSensorDescription, kSensorDescription);
            scaled(s.SeaWaterTemperature, AIS_Tenths(s.SeaWaterTemperature), F::WaterTemperature,
                   kWaterTemperature);
            scaled(s.WaterTempDepth, AIS_Tenths(s.WaterTempDepth), F::WaterTempDepth, kWaterTempDepth);
            put(s.SensorDescription[5], F::WaterTempSensorDescription, kSensorDescription);
            scaled(s.WaveHeight, AIS_Tenths(s.WaveHeight), F::WaveHeight, kHeight);
            put(s.WavePeriod, F::WavePeriod, L::PeriodCodes);
            put(s.WaveDirection, F::WaveDirection, kDirectionCodes);
            put(s.SensorDescription[6], F::WaveSensorDescription, kSensorDescription);
            // Salinity ends at bit 112, the last of the report. This type has no spare bits, so a
            // wider field would run into the next report.
            scaled(s.SeaSalinity, AIS_Tenths(s.SeaSalinity), F::Salinity, kSalinity);
            break;
        }
        case SensorReportType::Salinity: {
            namespace F = L::Salinity;
            scaled(s.SalWaterTemperature, AIS_Tenths(s.SalWaterTemperature), F::WaterTemperature,
                   kWaterTemperature);
            scaled(s.Conductivity, AIS_Hundredths(s.Conductivity), F::Conductivity, kConductivity);
            scaled(s.WaterPressure, AIS_Tenths(s.WaterPressure), F::WaterPressure, kWaterPressure);
            scaled(s.SalSalinity, AIS_Tenths(s.SalSalinity), F::Salinity, kSalinity);
            put(s.SalinityType, F::SalinityType, kSalinityType);
            put(s.SensorDescription[7], F::SensorDescription, kSensorDescription);
            break;
        }
        case SensorReportType::Weather: {
            namespace F = L::Weather;
            scaled(s.AirTemperature, AIS_Tenths(s.AirTemperature), F::AirTemperature, kAirTemperature);
            put(s.SensorDescription[8], F::AirTempSensorDescription, kSensorDescription);
            put(s.PrecipitationType, F::PrecipitationType, kPrecipitationType);
            scaled(s.Visibility, AIS_Tenths(s.Visibility), F::Visibility, kVisibility);
            scaled(s.DewPoint, AIS_Tenths(s.DewPoint), F::DewPoint, kDewPoint);
            put(s.SensorDescription[9], F::DewPointSensorDescription, kSensorDescription);
            // The code counts hPa from 800: 1013 gives 213, and the stored not-available value
            // 1203 gives 403. A stored 799 would give -1, which the table holds at the lowest
            // code, 0.
            scaled(s.AirPressure, s.AirPressure - F::AirPressureOffset, F::AirPressure, kAirPressure);
            put(s.AirPressureTendency, F::AirPressureTendency, kTrend);
            put(s.SensorDescription[10], F::AirPressureSensorDescription, kSensorDescription);
            scaled(s.WeatherSalinity, AIS_Tenths(s.WeatherSalinity), F::Salinity, kWeatherSalinity);
            break;
        }
        case SensorReportType::AirGap: {
            namespace F = L::AirGap;
            // A stored 0 means not available and goes out as code 0; the smallest real value, 0.01
            // m, is code 1.
            scaled(s.AirDraught, AIS_Hundredths(s.AirDraught), F::AirDraught, kAirGap);
            scaled(s.AirGap, AIS_Hundredths(s.AirGap), F::AirGap, kAirGap);
            put(s.AirGapTrend, F::AirGapTrend, kTrend);
            scaled(s.ForecastAirGap, AIS_Hundredths(s.ForecastAirGap), F::ForecastAirGap, kAirGap);
            put(s.ForecastDay[2], F::ForecastDay, kDayCodes);
            put(s.ForecastHour[2], F::ForecastHour, kHourCodes);
            put(s.ForecastMinute[2], F::ForecastMinute, kMinuteCodes);
            break;
        }
        // A type without a case gets its header only, yet still takes up a full report, because
        // the caller advances Position regardless.
        default:
            break;
    }
}

}  // namespace

void Write_FI26(Global_Module&, const AISObject& Vessel, BitArray& Bits, Integer& Position) {
    const SensorReportData& s = Vessel.Sensor;
    int written = 0;
    // When more types are selected than MaxSensorReports, those with the highest numbers are
    // dropped, since the loop runs upwards and stops at the limit.
    for (int t = 0; t < SensorReportType::Count && written < MaxSensorReports; ++t) {
        // An unselected type takes no room, so the reports stand without gaps. With none selected,
        // nothing is written and Position stays as it came.
        if (!s.ReportSelected[t]) continue;
        const int r = Position;
        Value_To_Bits(t, At(L::ReportType, r), Bits);
        // The record has a single time and site id, so the same values are repeated in the header
        // of each report written.
        Stored_To_Bits(s.UTCDay, kDayCodes, At(L::UTCDay, r), Bits);
        Stored_To_Bits(s.UTCHour, kHourCodes, At(L::UTCHour, r), Bits);
        Stored_To_Bits(s.UTCMinute, kMinuteCodes, At(L::UTCMinute, r), Bits);
        Stored_To_Bits(s.SiteId, kSiteId, At(L::SiteId, r), Bits);
        WriteReportBody(s, t, Bits, r);
        // Advances by the full report length, whatever the type used: weather ends at bit 87, but
        // the next report still starts 112 bits on. From 57, for example, Position goes to 169.
        Position = static_cast<Integer>(r + L::ReportBits);
        ++written;
    }
}

}  // namespace kw
