#pragma once
// Environmental sensor reports (DAC 1, FI 26, message 8): one report of 112
// bits per selected report type, in increasing order of type.
#include "core/helpers.h"
#include "core/vb_types.h"
#include "encode/bits.h"

namespace kw {

struct Global_Module;
struct AISObject;

// Every field is counted from the first bit of its report; report n (1-based)
// starts ReportBits x (n - 1) bits after the first data bit. Bits after a
// type's last field are spare.
namespace FI26Layout {
inline constexpr int ReportBits = 112;
inline constexpr BitField ReportType{1, 4};
inline constexpr BitField UTCDay{5, 9};
inline constexpr BitField UTCHour{10, 14};
inline constexpr BitField UTCMinute{15, 20};
inline constexpr BitField SiteId{21, 27};
// Swell and wave periods of the sea-state report: 0 to 60 s; 61 not available.
inline constexpr FieldCodes PeriodCodes{0, 60, 61};

namespace SiteLocation {                // type 0
inline constexpr BitField Lon{28, 55};  // 1/10000 minute
inline constexpr BitField Lat{56, 82};
inline constexpr BitField Altitude{83, 93};  // 0.1 m
inline constexpr BitField SensorOwner{94, 97};
inline constexpr BitField DataTimeout{98, 100};
}  // namespace SiteLocation

namespace StationId {                            // type 1
inline constexpr BitField StationName{28, 111};  // 14 characters
}

namespace Wind {  // type 2
inline constexpr BitField WindSpeed{28, 34};
inline constexpr BitField WindGust{35, 41};
inline constexpr BitField WindDirection{42, 50};
inline constexpr BitField WindGustDirection{51, 59};
inline constexpr BitField SensorDescription{60, 62};
inline constexpr BitField ForecastWindSpeed{63, 69};
inline constexpr BitField ForecastWindGust{70, 76};
inline constexpr BitField ForecastWindDirection{77, 85};
inline constexpr BitField ForecastDay{86, 90};
inline constexpr BitField ForecastHour{91, 95};
inline constexpr BitField ForecastMinute{96, 101};
inline constexpr BitField Duration{102, 109};
}  // namespace Wind

namespace WaterLevel {  // type 3
inline constexpr BitField WaterLevelType{28, 28};
inline constexpr BitField WaterLevel{29, 44};  // 0.01 m, two's complement
inline constexpr BitField Trend{45, 46};
inline constexpr BitField VerticalDatum{47, 51};
inline constexpr BitField SensorDescription{52, 54};
inline constexpr BitField ForecastLevelType{55, 55};
inline constexpr BitField ForecastWaterLevel{56, 71};
inline constexpr BitField ForecastDay{72, 76};
inline constexpr BitField ForecastHour{77, 81};
inline constexpr BitField ForecastMinute{82, 87};
inline constexpr BitField Duration{88, 95};
}  // namespace WaterLevel

namespace CurrentFlow2D {  // type 4: levels i = 0-2 of 26 bits each
inline constexpr int LevelBits = 26;
constexpr BitField Speed(int i) { return {28 + LevelBits * i, 35 + LevelBits * i}; }  // 0.1 kn
constexpr BitField Direction(int i) { return {36 + LevelBits * i, 44 + LevelBits * i}; }
constexpr BitField Level(int i) { return {45 + LevelBits * i, 53 + LevelBits * i}; }
inline constexpr BitField SensorDescription{106, 108};
}  // namespace CurrentFlow2D

namespace CurrentFlow3D {  // type 5: levels i = 0-1 of 33 bits each
inline constexpr int LevelBits = 33;
constexpr BitField North(int i) { return {28 + LevelBits * i, 35 + LevelBits * i}; }  // 0.1 kn
constexpr BitField East(int i) { return {36 + LevelBits * i, 43 + LevelBits * i}; }
constexpr BitField Up(int i) { return {44 + LevelBits * i, 51 + LevelBits * i}; }
constexpr BitField Level(int i) { return {52 + LevelBits * i, 60 + LevelBits * i}; }
inline constexpr BitField SensorDescription{94, 96};
}  // namespace CurrentFlow3D

namespace HorizontalCurrentFlow {  // type 6: readings i = 0-1 of 42 bits each
inline constexpr int ReadingBits = 42;
constexpr BitField Bearing(int i) { return {28 + ReadingBits * i, 36 + ReadingBits * i}; }
constexpr BitField Distance(int i) { return {37 + ReadingBits * i, 43 + ReadingBits * i}; }
constexpr BitField Speed(int i) { return {44 + ReadingBits * i, 51 + ReadingBits * i}; }  // 0.1 kn
constexpr BitField Direction(int i) { return {52 + ReadingBits * i, 60 + ReadingBits * i}; }
constexpr BitField Level(int i) { return {61 + ReadingBits * i, 69 + ReadingBits * i}; }
}  // namespace HorizontalCurrentFlow

namespace SeaState {                            // type 7
inline constexpr BitField SwellHeight{28, 35};  // 0.1 m
inline constexpr BitField SwellPeriod{36, 41};
inline constexpr BitField SwellDirection{42, 50};
inline constexpr BitField SeaState{51, 54};
inline constexpr BitField SwellSensorDescription{55, 57};
inline constexpr BitField WaterTemperature{58, 67};  // 0.1 degree, two's complement
inline constexpr BitField WaterTempDepth{68, 74};    // 0.1 m
inline constexpr BitField WaterTempSensorDescription{75, 77};
inline constexpr BitField WaveHeight{78, 85};  // 0.1 m
inline constexpr BitField WavePeriod{86, 91};
inline constexpr BitField WaveDirection{92, 100};
inline constexpr BitField WaveSensorDescription{101, 103};
inline constexpr BitField Salinity{104, 112};  // 0.1 per mille
}  // namespace SeaState

namespace Salinity {                                 // type 8
inline constexpr BitField WaterTemperature{28, 37};  // 0.1 degree
inline constexpr BitField Conductivity{38, 47};      // 0.01 S/m
inline constexpr BitField WaterPressure{48, 63};     // 0.1 dbar
inline constexpr BitField Salinity{64, 72};          // 0.1 per mille
inline constexpr BitField SalinityType{73, 74};
inline constexpr BitField SensorDescription{75, 77};
}  // namespace Salinity

namespace Weather {                                // type 9
inline constexpr BitField AirTemperature{28, 38};  // 0.1 degree, two's complement
inline constexpr BitField AirTempSensorDescription{39, 41};
inline constexpr BitField PrecipitationType{42, 43};
inline constexpr BitField Visibility{44, 51};  // 0.1 nautical mile
inline constexpr BitField DewPoint{52, 61};    // 0.1 degree, two's complement
inline constexpr BitField DewPointSensorDescription{62, 64};
inline constexpr BitField AirPressure{65, 73};  // hPa above 800
inline constexpr BitField AirPressureTendency{74, 75};
inline constexpr BitField AirPressureSensorDescription{76, 78};
inline constexpr BitField Salinity{79, 87};  // 0.1 per mille
inline constexpr Integer AirPressureOffset = 800;
}  // namespace Weather

namespace AirGap {                             // type 10
inline constexpr BitField AirDraught{28, 40};  // 0.01 m
inline constexpr BitField AirGap{41, 53};
inline constexpr BitField AirGapTrend{54, 55};
inline constexpr BitField ForecastAirGap{56, 68};
inline constexpr BitField ForecastDay{69, 73};
inline constexpr BitField ForecastHour{74, 78};
inline constexpr BitField ForecastMinute{79, 84};
}  // namespace AirGap
}  // namespace FI26Layout

// Writes one report per type selected in Vessel.Sensor.ReportSelected, in
// increasing order of type; at most MaxSensorReports (more do not fit the
// message). Position: the first data bit in, the bit after the last report out.
void Write_FI26(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);

}  // namespace kw
