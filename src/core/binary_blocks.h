#pragma once
// Parameters of the binary messages (by DAC and FI) that a station can send,
// held inline in its object record. They hold engineering values (degrees,
// knots, metres, list indexes); only the payload writers scale them.
//
// Every block starts zeroed, so an untouched record sends zeros and "@"
// characters. Not-available values: -9999 (BlockNA::Value) for the met/hydro
// block and the fields so marked below; the other fields store their
// message field's own not-available code, given as constants beside the
// block. Float codes are compared exactly in the field's own type.
#include <string>
#include <vector>

#include "core/vb_types.h"

namespace kw {

// Not-available values shared by the blocks.
namespace BlockNA {
inline constexpr Integer Value = -9999;
inline constexpr Integer Month = 0;
inline constexpr Integer Day = 0;
inline constexpr Integer Hour = 24;
inline constexpr Integer Minute = 60;
inline constexpr Single Lat = 91;
inline constexpr Single Lon = 181;
}  // namespace BlockNA

// Made-up positions near a sender, Offset degrees (0 to 1) north or east of
// its own: the latitude held at the pole, the longitude taken round into
// -180..180; a sender whose own coordinate is not available gives that
// coordinate not available.
double LatNorthOf(double OwnLat, float Offset);
double LonEastOf(double OwnLon, float Offset);

// Limits the payload writers rely on; the editor and the configuration
// reader keep the counts within them.
inline constexpr int MaxCargoRows = 28;             // DangerousCargo25Data.CargoCount
inline constexpr int MaxWaypoints = 16;             // RouteInfoData.WaypointCount
inline constexpr int MaxSubAreas = 9;               // NoOfSubAreas: sub-areas 2-10
inline constexpr int MaxSensorReports = 8;          // SensorReportData.ReportCount
inline constexpr int MaxTextDescriptionFI29 = 161;  // AISObject.TextDescription
inline constexpr int MaxTextDescriptionFI30 = 155;
inline constexpr int AreaNoticeTextLength = 14;  // padded with "@" to 14

// Meteorological and hydrological data, FI 11 and FI 31. The position is
// the object's own. Every field but VisibilityMaxRange is -9999 when not
// available.
struct MetHydroData {
    Integer AvgWindSpeed = 0;         // knots, 0-126
    Integer WindGust = 0;             // knots, 0-126
    Integer WindDirection = 0;        // degrees, 0-359
    Integer WindGustDirection = 0;    // degrees, 0-359
    Single AirTemperature = 0;        // degrees Celsius, -60 to 60
    Integer RelHumidity = 0;          // percent
    Single DewPoint = 0;              // degrees Celsius, -20 to 50
    Integer AirPressure = 0;          // hPa, 800-1200
    Integer AirPressureTendency = 0;  // list index 0-2
    Single Visibility = 0;            // nautical miles; above 12.6 stored as 12.7
    bool VisibilityMaxRange = false;  // FI 31: beyond the range of the equipment (not stored)
    Single WaterLevel = 0;            // metres, -10 to 30
    Integer WaterLevelTrend = 0;      // list index 0-2
    Single CurrentSpeed = 0;          // knots, 0-25
    Integer CurrentDirection = 0;     // degrees
    Single Current2Speed = 0;
    Single Current3Speed = 0;
    Integer Current2Direction = 0;
    Integer Current3Direction = 0;
    Integer Current2Level = 0;  // metres, 0-30
    Integer Current3Level = 0;
    Single WaveHeight = 0;   // metres, 0-25
    Integer WavePeriod = 0;  // seconds, 0-60
    Integer WaveDirection = 0;
    Single SwellHeight = 0;
    Integer SwellPeriod = 0;
    Integer SwellDirection = 0;
    Integer SeaState = 0;         // Beaufort, list index 0-12
    Single WaterTemperature = 0;  // degrees Celsius, -10 to 50
    Integer Precipitation = 0;    // list index 0-6
    Single Salinity = 0;          // per mille; above 50.1 stored as 50.1
    Integer Ice = 0;              // list index 0-1

    static constexpr Single VisibilityAboveRange = 12.7f;
    static constexpr Single SalinityMax = 50.1f;
    // Last meaningful entry of each list; a choice beyond it is stored as -9999.
    static constexpr int LastAirPressureTendency = 2;
    static constexpr int LastWaterLevelTrend = 2;
    static constexpr int LastSeaState = 12;
    static constexpr int LastPrecipitation = 6;
    static constexpr int LastIce = 1;

    bool operator==(const MetHydroData&) const = default;
};

// A met/hydro list choice as stored: beyond the list's last meaningful
// entry it is "not available".
constexpr Integer MetListChoice(int index, int lastMeaningful) {
    return index > lastMeaningful ? BlockNA::Value : static_cast<Integer>(index);
}

// Dangerous cargo indication, FI 12. Its two ports are also the last and
// next port of call of FI 24.
struct DangerousCargoData {
    std::string LastPort;  // UN/LOCODE, 5 characters; "" not available
    Integer ETDMonth = 0;  // departure from the last port
    Integer ETDDay = 0;
    Integer ETDHour = 0;
    Integer ETDMinute = 0;
    std::string NextPort;  // UN/LOCODE, 5 characters; "" not available
    Integer ETAMonth = 0;  // arrival at the next port
    Integer ETADay = 0;
    Integer ETAHour = 0;
    Integer ETAMinute = 0;
    std::string MainDangerousGood;  // 20 characters
    std::string IMDCategory;        // 4 characters
    Integer UNNumber = 0;           // 13 bits
    Integer Quantity = 0;           // 10 bits
    Integer QuantityUnit = 0;       // 2 bits

    bool operator==(const DangerousCargoData&) const = default;
};

// Fairway closed, FI 13.
struct FairwayClosedData {
    std::string Reason;           // 20 characters
    std::string FromLocation;     // 20 characters
    std::string ToLocation;       // 20 characters
    Integer RadiusExtension = 0;  // 10 bits
    Integer RadiusUnit = 0;       // 2 bits
    Integer FromDay = 0;
    Integer FromMonth = 0;
    Integer FromHour = 0;
    Integer FromMinute = 0;
    Integer ToDay = 0;
    Integer ToMonth = 0;
    Integer ToHour = 0;
    Integer ToMinute = 0;

    bool operator==(const FairwayClosedData&) const = default;
};

// Tidal window, FI 14 and FI 32, positions 1-3.
struct TidalWindowData {
    Integer Month = 0;
    Integer Day = 0;
    VBArray<Double, 1, 3> Lat;                // 91 not available
    VBArray<Double, 1, 3> Lon;                // 181 not available
    VBArray<Integer, 1, 3> FromHour;          // 24 not available
    VBArray<Integer, 1, 3> FromMinute;        // 60 not available
    VBArray<Integer, 1, 3> ToHour;            // 24
    VBArray<Integer, 1, 3> ToMinute;          // 60
    VBArray<Integer, 1, 3> CurrentDirection;  // degrees, 0-359
    VBArray<Single, 1, 3> CurrentSpeed;       // knots, 0-25

    // The FI 32 writer also reads -9999 as not available for these two.
    static constexpr Integer CurrentDirectionNotAvailable = 360;
    static constexpr Single CurrentSpeedNotAvailable = 25.5f;

    bool operator==(const TidalWindowData&) const = default;
};

// Dangerous cargo indication, FI 25, cargo rows 1-28.
struct DangerousCargo25Data {
    Integer AmountUnit = 0;             // 0 n/a, 1 kg, 2 tonnes, 3 1000 tonnes
    Single TotalAmount = 0;             // 0-1023; -9999 not available
    Integer CargoCount = 0;             // rows in use, at most MaxCargoRows
    VBArray<Integer, 1, 28> CodeType;   // 0 n/a, 1 IMDG, 2 IGC, 3 BC, 4 MARPOL I, 5 MARPOL II, 6 regional
    VBArray<Integer, 1, 28> IMDGClass;  // list index, 7-bit code
    VBArray<Integer, 1, 28> UNNumber;   // 0-3364; 0 not available
    VBArray<Integer, 1, 28> BCClass;    // 0 n/a, 1 A, 2 B, 3 C, 4 MHB
    VBArray<Integer, 1, 28> OilType;    // list index 0-8, 0 n/a
    VBArray<Integer, 1, 28> MarpolCategory;  // 0 n/a, 1 X, 2 Y, 3 Z, 4 other

    bool operator==(const DangerousCargo25Data&) const = default;
};

// Shapes of an area notice's sub-areas.
namespace AreaShape {
enum Value : Integer { Circle = 0, Rectangle = 1, Sector = 2, Polyline = 3, Polygon = 4, AssociatedText = 5 };
}

// Area notice, FI 22 (broadcast) and FI 23 (addressed): the header and the
// first sub-area. Position, precision and radius serve circle, rectangle and
// sector alike; the point fields serve polyline and polygon alike.
struct AreaNoticeData {
    Integer NoticeType = 0;  // 0-127, list index into AreaNoticeText
    Long Duration = 0;       // minutes, 0-262142
    Integer UTCMonth = 0;
    Integer UTCDay = 0;
    Integer UTCHour = 0;
    Integer UTCMinute = 0;
    Integer SubAreaType = 0;  // an AreaShape value
    Integer ScaleFactor = 0;  // list index 0-3 (factors 1, 10, 100, 1000)
    Single Lon = 0;
    Single Lat = 0;
    Integer Precision = 0;                 // list index 0-4 (decimal places)
    Integer Radius = 0;                    // 0-4095, scaled
    Long DimE = 0;                         // 0-255, scaled
    Long DimN = 0;                         // 0-255, scaled
    Integer Orientation = 0;               // degrees
    Integer LeftBoundary = 0;              // degrees
    Integer RightBoundary = 0;             // degrees
    VBArray<Single, 1, 4> PointAngle;      // degrees in half-degree steps
    VBArray<Integer, 1, 4> PointDistance;  // 0-1023, scaled
    std::string Text;                      // at most 14 characters

    static constexpr Integer NoticeTypeNotAvailable = 127;
    static constexpr Long DurationNotAvailable = 262143;
    static constexpr Single PointAngleNotAvailable = 360;

    bool operator==(const AreaNoticeData&) const = default;
};

// One additional sub-area (2-10) of the area notice, held in
// Global_Module::SubAreas. Unlike the first it keeps one set of fields per shape.
struct SubArea {
    Integer AreaType = 0;  // an AreaShape value
    Integer CircleScale = 0;
    Single CircleLat = 0;  // 91 not available
    Single CircleLon = 0;  // 181 not available
    Integer CirclePrecision = 0;
    Integer CircleRadius = 0;  // 0-4095
    Integer RectScale = 0;
    Single RectLat = 0;
    Single RectLon = 0;
    Integer RectPrecision = 0;
    Long RectEDim = 0;  // 0-255
    Long RectNDim = 0;  // 0-255
    Integer RectOrientation = 0;
    Integer SectorScale = 0;
    Single SectorLat = 0;
    Single SectorLon = 0;
    Integer SectorPrecision = 0;
    Integer SectorRadius = 0;  // 0-4095
    Integer SectorLeftBound = 0;
    Integer SectorRightBound = 0;
    Integer PolylineScale = 0;
    VBArray<Single, 1, 4> PolylineAngle;  // half-degree steps; 360 not available
    VBArray<Integer, 1, 4> PolylineDist;  // 0-1023
    Integer PolygonScale = 0;
    VBArray<Single, 1, 4> PolygonAngle;  // half-degree steps; 360 not available
    VBArray<Integer, 1, 4> PolygonDist;  // 0-1023
    std::string Text;                    // at most 14 characters

    bool operator==(const SubArea&) const = default;
};

// Extended ship static and voyage-related data, FI 24. The message also
// carries LinkageId, DGCargo.LastPort/NextPort and PersonsOnBoard.
struct ExtShipData {
    Single AirDraught = 0;                // metres, 0-81.9; -9999 not available
    std::string SecondPort;               // UN/LOCODE, 5 characters
    VBArray<Integer, 1, 26> SOLASStatus;  // 0 n/a, 1 operational, 2 not operational, 3 unknown
    Integer IceClass = 0;                 // list index 0-15; -9999 not available (shown as 15)
    Single ShaftHorsePower = 0;           // 18 bits; -9999 not available
    Integer VHFChannel = 0;               // list index + 1
    std::string LloydsShipType;           // 7 characters
    Single GrossTonnage = 0;              // 18 bits; -9999 not available
    Integer LadenBallast = 0;             // 0 n/a, 1 laden, 2 ballast
    Integer HeavyFuelOil = 0;             // 0 n/a, 1 no, 2 yes, 3 not in use
    Integer LightFuelOil = 0;             // as HeavyFuelOil
    Integer Diesel = 0;                   // as HeavyFuelOil
    Integer BunkerOil = 0;                // tonnes, 0-16382; -9999 not available

    bool operator==(const ExtShipData&) const = default;
};

// Clearance time to enter port, FI 18.
struct ClearanceTimeData {
    Integer UTCMonth = 0;
    Integer UTCDay = 0;
    Integer UTCHour = 0;
    Integer UTCMinute = 0;
    std::string PortBerth;    // 20 characters
    std::string Destination;  // UN/LOCODE, 5 characters
    Single Lon = 0;
    Single Lat = 0;

    bool operator==(const ClearanceTimeData&) const = default;
};

// Marine traffic signal, FI 19.
struct TrafficSignalData {
    std::string StationName;  // 20 characters
    Single Lon = 0;
    Single Lat = 0;
    Integer Status = 0;           // 0 n/a, 1 regular service, 2 irregular service, 3 reserved
    Integer SignalInService = 0;  // list index 0-31; 0 not available, 14-31 reserved
    Integer UTCHour = 0;          // of the next signal shift
    Integer UTCMinute = 0;
    Integer NextSignal = 0;  // as SignalInService

    bool operator==(const TrafficSignalData&) const = default;
};

// Berthing data, FI 20.
struct BerthingData {
    Integer BerthLength = 0;      // metres, 0-511; 0 not available
    Single WaterDepth = 0;        // metres, 0-25.5; 0 not available
    Integer MooringPosition = 0;  // list index 0-7, 0 n/a
    Integer UTCMonth = 0;
    Integer UTCDay = 0;
    Integer UTCHour = 0;
    Integer UTCMinute = 0;
    Integer ServicesAvailability = 0;       // 0 unknown, 1 known
    VBArray<Integer, 1, 26> ServiceStatus;  // 0 n/a, 1 available, 2 unknown, 3 reserved
    std::string BerthName;                  // 20 characters
    Single Lon = 0;
    Single Lat = 0;

    bool operator==(const BerthingData&) const = default;
};

// Weather observation report from ship, FI 21. Type 0 uses Location to
// SwellPeriod (but the month); type 1 the position, the time and WMOCOG on.
struct WeatherReportData {
    Integer ReportType = 0;  // 0 weather observation, 1 WMO weather observation
    std::string Location;    // 20 characters
    Single Lon = 0;
    Single Lat = 0;
    Integer UTCMonth = 0;  // type 1
    Integer UTCDay = 0;
    Integer UTCHour = 0;
    Integer UTCMinute = 0;
    Integer PresentWeather = 0;       // list index 0-15
    Single Visibility = 0;            // nautical miles, 0-12.6
    bool VisibilityMaxRange = false;  // beyond the range of the equipment (not stored)
    Integer RelHumidity = 0;          // percent
    Integer AvgWindSpeed = 0;         // knots, 0-125
    Integer WindDirection = 0;
    Integer AirPressure = 0;          // hPa, 799-1201
    Integer AirPressureTendency = 0;  // list index 0-15
    Single AirTemperature = 0;        // degrees Celsius, -60 to 60
    Single WaterTemperature = 0;      // degrees Celsius, -10 to 50
    Integer WavePeriod = 0;
    Single WaveHeight = 0;
    Integer WaveDirection = 0;
    Single SwellHeight = 0;
    Integer SwellDirection = 0;
    Integer SwellPeriod = 0;
    Single WMOCOG = 0;      // 7 bits
    Single WMOSOG = 0;      // 5 bits
    Single WMOHeading = 0;  // 7 bits
    // The 38 WMO report fields in message order: 0 not available, k >= 1 the
    // (k-1)-th code of the field's list.
    VBArray<Single, 0, 37> WMOValue;

    static constexpr Integer PresentWeatherNotAvailable = 8;
    static constexpr Single VisibilityNotAvailable = 12.7f;
    static constexpr Integer RelHumidityNotAvailable = 101;
    static constexpr Integer AvgWindSpeedNotAvailable = 127;
    static constexpr Integer DirectionNotAvailable = 360;  // wind, wave, swell
    static constexpr Integer AirPressureNotAvailable = 1203;
    static constexpr Integer AirPressureTendencyNotAvailable = 15;
    static constexpr Single AirTemperatureNotAvailable = -102.4f;
    static constexpr Single WaterTemperatureNotAvailable = 50.1f;
    static constexpr Integer PeriodNotAvailable = 63;    // wave, swell
    static constexpr Single HeightNotAvailable = 25.5f;  // wave, swell
    static constexpr Single WMOCOGNotAvailable = 127;
    static constexpr Single WMOSOGNotAvailable = 31;
    static constexpr Single WMOHeadingNotAvailable = 127;

    bool operator==(const WeatherReportData&) const = default;
};

// Report types of the environmental sensor reports (FI 26).
namespace SensorReportType {
enum Value : Integer {
    SiteLocation = 0,
    StationId = 1,
    Wind = 2,
    WaterLevel = 3,
    CurrentFlow2D = 4,
    CurrentFlow3D = 5,
    HorizontalCurrentFlow = 6,
    SeaState = 7,
    Salinity = 8,
    Weather = 9,
    AirGap = 10,
};
inline constexpr int Count = 11;
}  // namespace SensorReportType

// Environmental sensor reports, FI 26. The fields hold the message codes'
// engineering values.
struct SensorReportData {
    Integer ReportCount = 0;              // = the number of selected types, at most MaxSensorReports
    VBArray<bool, 0, 10> ReportSelected;  // by SensorReportType
    Integer UTCDay = 0;
    Integer UTCHour = 0;
    Integer UTCMinute = 0;
    Integer SiteId = 0;  // 0-127; 0 not available
    Single Lon = 0;      // type 0
    Single Lat = 0;
    Single Altitude = 0;      // metres, 0-200.1
    Integer SensorOwner = 0;  // list index, 0 unknown
    std::string StationName;  // type 1, 14 characters
    Integer DataTimeout = 0;  // list index, 0 none
    Integer WindSpeed = 0;    // type 2, knots, 0-121
    Integer WindGust = 0;
    Integer WindDirection = 0;
    Integer WindGustDirection = 0;
    // Per described quantity: 0 wind, 1 water level, 2 current 2D, 3 current
    // 3D, 4 swell, 5 water temperature, 6 waves, 7 salinity, 8 air
    // temperature, 9 dew point, 10 air pressure.
    VBArray<Integer, 0, 10> SensorDescription;
    Integer ForecastWindSpeed = 0;
    Integer ForecastWindGust = 0;
    Integer ForecastWindDirection = 0;
    VBArray<Integer, 0, 1> ForecastDuration;  // 0 wind, 1 water level; 8 bits
    Integer WaterLevelType = 0;               // type 3: 0 relative to datum, 1 depth
    Single WaterLevel = 0;                    // metres, -327.67 to 327.67
    Integer WaterLevelTrend = 0;              // 0 increasing, 1 decreasing, 2 steady, 3 n/a
    Integer VerticalDatum = 0;                // list index 0-15
    Integer ForecastLevelType = 0;
    Single ForecastWaterLevel = 0;
    VBArray<Integer, 0, 2> ForecastDay;  // forecast time: 0 wind, 1 water level, 2 air gap
    VBArray<Integer, 0, 2> ForecastHour;
    VBArray<Integer, 0, 2> ForecastMinute;
    VBArray<Single, 0, 2> Current2DSpeed;  // type 4, knots, 0-24.6, by level
    VBArray<Integer, 0, 2> Current2DDirection;
    VBArray<Integer, 0, 2> Current2DLevel;  // metres, 0-361
    VBArray<Single, 0, 1> Current3DNorth;   // type 5, knots
    VBArray<Single, 0, 1> Current3DEast;
    VBArray<Single, 0, 1> Current3DUp;
    VBArray<Integer, 0, 1> Current3DLevel;      // metres, 0-360
    VBArray<Integer, 0, 1> HorCurrentBearing;   // type 6
    VBArray<Integer, 0, 1> HorCurrentDistance;  // 0-121
    VBArray<Single, 0, 1> HorCurrentSpeed;
    VBArray<Integer, 0, 1> HorCurrentDirection;
    VBArray<Integer, 0, 1> HorCurrentLevel;
    Single SwellHeight = 0;  // type 7, metres
    Integer SwellPeriod = 0;
    Integer SwellDirection = 0;
    Integer SeaState = 0;            // Beaufort 0-12
    Single SeaWaterTemperature = 0;  // type 7, degrees Celsius
    Single SalWaterTemperature = 0;  // type 8, degrees Celsius
    Single WaterTempDepth = 0;       // type 7, metres
    Single WaveHeight = 0;
    Integer WavePeriod = 0;
    Integer WaveDirection = 0;
    Single SeaSalinity = 0;      // type 7, per mille, 0-50.1
    Single SalSalinity = 0;      // type 8
    Single WeatherSalinity = 0;  // type 9, the last field of the weather report
    Single Conductivity = 0;     // type 8, S/m, 0-7.01
    Single WaterPressure = 0;    // type 8, dbar, 0-6000.1
    Integer SalinityType = 0;    // 0 measured, 1 calculated
    Single AirTemperature = 0;   // type 9, degrees Celsius
    Integer PrecipitationType = 0;
    Single Visibility = 0;  // nautical miles, 0-24.1
    Single DewPoint = 0;
    Integer AirPressure = 0;  // hPa, 800-1200
    Integer AirPressureTendency = 0;
    Single AirDraught = 0;  // type 10, metres, 0-81.91; 0 not available
    Single AirGap = 0;      // 0 not available
    Integer AirGapTrend = 0;
    Single ForecastAirGap = 0;  // 0 not available

    static constexpr Single AltitudeNotAvailable = 200.2f;
    static constexpr Integer WindNotAvailable = 122;       // speeds and gusts, knots
    static constexpr Integer DirectionNotAvailable = 360;  // every direction and bearing
    static constexpr Single WaterLevelNotAvailable = -327.68f;
    static constexpr Integer WaterLevelTrendNotAvailable = 3;
    static constexpr Integer VerticalDatumUnknown = 14;
    static constexpr Single CurrentSpeedNotAvailable = 24.7f;  // 2D, 3D and horizontal
    static constexpr Integer Current2DLevelNotAvailable = 362;
    static constexpr Integer Current3DLevelNotAvailable = 361;
    static constexpr Integer HorCurrentDistanceNotAvailable = 122;
    static constexpr Integer HorCurrentLevelNotAvailable = 362;
    static constexpr Single HeightNotAvailable = 24.7f;  // swell, wave
    static constexpr Integer PeriodNotAvailable = 61;    // swell, wave
    static constexpr Integer SeaStateNotAvailable = 13;
    static constexpr Single WaterTemperatureNotAvailable = 60.1f;
    static constexpr Single WaterTempDepthNotAvailable = 12.2f;
    static constexpr Single SalinityNotAvailable = 50.2f;  // sea state, salinity reports
    static constexpr Single WeatherSalinityNotAvailable = 51.1f;
    static constexpr Single ConductivityNotAvailable = 7.02f;
    static constexpr Single WaterPressureNotAvailable = 6000.2f;
    static constexpr Single AirTemperatureNotAvailable = -102.4f;
    static constexpr Single VisibilityNotAvailable = 24.2f;
    static constexpr Single DewPointNotAvailable = 50.1f;
    static constexpr Integer AirPressureNotAvailable = 1203;

    bool operator==(const SensorReportData&) const = default;
};

// Selects or clears report type 0-10, keeping ReportCount equal to the
// number selected. Refuses a selection beyond MaxSensorReports and returns
// false; the editor then shows SensorReportLimitText.
bool SetSensorReportSelected(SensorReportData& s, int type, bool selected);
// The number of selected types: the number of reports the message carries.
int SelectedSensorReports(const SensorReportData& s);
// Keeps the first MaxSensorReports selected types, clears the later ones and
// returns them; ReportCount becomes the number selected.
std::vector<int> LimitSensorReports(SensorReportData& s);
inline constexpr const char* SensorReportLimitText = "Max 8 sensor reports in one binary Fi=26 message.";

// Route information, FI 27 (broadcast) and FI 28 (addressed), waypoints 1-16.
struct RouteInfoData {
    Integer SenderClass = 0;  // 0 ship, 1 authority, 2-7 not used
    Integer RouteType = 0;    // 5-bit code, 0 not available, 31 cancellation
    Integer UTCMonth = 0;
    Integer UTCDay = 0;
    Integer UTCHour = 0;
    Integer UTCMinute = 0;
    Long Duration = 0;          // minutes, 0-262142
    Integer WaypointCount = 0;  // at most MaxWaypoints
    VBArray<Single, 1, 16> WPLon;
    VBArray<Single, 1, 16> WPLat;

    static constexpr Long DurationNotAvailable = 262143;

    bool operator==(const RouteInfoData&) const = default;
};

}  // namespace kw
