#pragma once
// Application data of three international function identifiers (DAC 1):
// FI 19 (marine traffic signal, message 8), FI 20 (berthing data, message 6)
// and FI 21 (weather observation report from ship, message 8, as a plain
// report, type 0, or a WMO report, type 1).
#include "core/helpers.h"
#include "core/vb_types.h"
#include "encode/bits.h"

namespace kw {

struct Global_Module;
struct AISObject;

// ---- Layouts, counted from the first data bit. Decoders read with the same constants.

namespace FI19Layout {
inline constexpr int NoOfBits = 304;
inline constexpr BitField LinkageId{1, 10};
inline constexpr BitField StationName{11, 130};  // 20 characters
inline constexpr BitField Lon{131, 155};         // 1/1000 minute
inline constexpr BitField Lat{156, 179};         // 1/1000 minute
inline constexpr BitField Status{180, 181};
inline constexpr BitField SignalInService{182, 186};
inline constexpr BitField UTCHour{187, 191};  // of the next shift
inline constexpr BitField UTCMinute{192, 197};
inline constexpr BitField NextSignal{198, 202};
inline constexpr BitField Spare{203, 304};
}  // namespace FI19Layout

namespace FI20Layout {
inline constexpr int NoOfBits = 272;
inline constexpr BitField LinkageId{1, 10};
inline constexpr BitField BerthLength{11, 19};  // metres
inline constexpr BitField WaterDepth{20, 27};   // 0.1 m
// 0.1 to 25.5 m; 0 not available.
inline constexpr FieldCodes WaterDepthCodes{1, 255, 0};
inline constexpr BitField MooringPosition{28, 30};
inline constexpr BitField UTCMonth{31, 34};
inline constexpr BitField UTCDay{35, 39};
inline constexpr BitField UTCHour{40, 44};
inline constexpr BitField UTCMinute{45, 50};
inline constexpr BitField ServicesAvailability{51, 51};
inline constexpr int NoOfServices = 26;
// Two bits per service i (1-26), from data bit 52.
constexpr BitField ServiceStatus(int i) { return {50 + 2 * i, 51 + 2 * i}; }
inline constexpr BitField BerthName{104, 223};  // 20 characters
inline constexpr BitField Lon{224, 248};        // 1/1000 minute
inline constexpr BitField Lat{249, 272};        // 1/1000 minute
}  // namespace FI20Layout

// Both report types start with the type bit.
namespace FI21Layout {
inline constexpr BitField ReportType{1, 1};
}  // namespace FI21Layout

// Weather observation report (type 0); the message's last 3 data bits stay zero.
namespace FI21Type0Layout {
inline constexpr int NoOfBits = 301;
inline constexpr BitField ReportType = FI21Layout::ReportType;
inline constexpr BitField Location{2, 121};  // 20 characters
inline constexpr BitField Lon{122, 146};     // 1/1000 minute
inline constexpr BitField Lat{147, 170};     // 1/1000 minute
inline constexpr BitField UTCDay{171, 175};
inline constexpr BitField UTCHour{176, 180};
inline constexpr BitField UTCMinute{181, 186};
inline constexpr BitField PresentWeather{187, 190};
inline constexpr BitField VisibilityMaxRange{191, 191};
inline constexpr BitField Visibility{192, 198};  // 0.1 nautical mile
inline constexpr BitField RelHumidity{199, 205};
inline constexpr BitField AvgWindSpeed{206, 212};
inline constexpr BitField WindDirection{213, 221};
inline constexpr BitField AirPressure{222, 230};  // hPa - 800
inline constexpr BitField AirPressureTendency{231, 234};
inline constexpr BitField AirTemperature{235, 245};    // 0.1 degree, two's complement
inline constexpr BitField WaterTemperature{246, 255};  // 0.1 degree
inline constexpr BitField WavePeriod{256, 261};
inline constexpr BitField WaveHeight{262, 269};  // 0.1 m
inline constexpr BitField WaveDirection{270, 278};
inline constexpr BitField SwellHeight{279, 286};  // 0.1 m
inline constexpr BitField SwellDirection{287, 295};
inline constexpr BitField SwellPeriod{296, 301};
inline constexpr Integer AirPressureOffset = 800;
// The codes that carry values and the not-available code of each scaled or
// offset field: 0 to 12.6 nautical miles; 799 or less to 1201 hPa; -60 to
// +60 and -10 to +50 degrees; 0 to 25 m.
inline constexpr FieldCodes VisibilityCodes{0, 126, 127};
inline constexpr FieldCodes PresentWeatherCodes{0, 15, 8};        // list 0-15, 8 not available
inline constexpr FieldCodes AirPressureTendencyCodes{0, 15, 15};  // list 0-15, 15 not available
inline constexpr FieldCodes PeriodCodes{0, 60, 63};               // seconds
inline constexpr FieldCodes AirPressureCodes{0, 401, 403};
inline constexpr FieldCodes AirTemperatureCodes{-600, 600, -1024};
inline constexpr FieldCodes WaterTemperatureCodes{-100, 500, 501};
inline constexpr FieldCodes HeightCodes{0, 250, 255};
}  // namespace FI21Type0Layout

// WMO weather observation report (type 1).
namespace FI21Type1Layout {
inline constexpr int NoOfBits = 304;
inline constexpr BitField ReportType = FI21Layout::ReportType;
// Coarse position: (longitude + 180) x 100 and (latitude + 90) x 100, in
// 0.01 degree, unsigned; all ones when not available.
inline constexpr BitField Lon{2, 17};
inline constexpr BitField Lat{18, 32};
inline constexpr double PositionSteps = 100;  // per degree
inline constexpr double LonOffset = 180;
inline constexpr double LatOffset = 90;
inline constexpr BitField UTCMonth{33, 36};   // 15 not available
inline constexpr BitField UTCDay{37, 42};     // 63 not available
inline constexpr BitField UTCHour{43, 47};    // 31 not available
inline constexpr BitField UTCMinute{48, 50};  // tens of minutes, 7 not available
// The ship's course and heading in 5 degree steps (1-72: 5-360 degrees; 0
// stopped; 127 not available), its speed in 0.5 m/s steps (0-29; 30: 15 m/s
// and more; 31 not available).
inline constexpr BitField COG{51, 57};
inline constexpr BitField SOG{58, 62};
inline constexpr BitField Heading{63, 69};
inline constexpr double DirectionStep = 5;  // degrees
inline constexpr double SpeedStep = 0.5;    // m/s
inline constexpr Long DirectionCodes = 72;
inline constexpr Long SpeedCodeMax = 30;
inline constexpr Long DirectionNotAvailable = 127;
inline constexpr Long SpeedNotAvailable = 31;
// The WMO report fields: air pressure at sea level (900 hPa + code x 0.1),
// its 3-hour change (code x 0.1 - 50 hPa) and its tendency come first.
inline constexpr double PressureOffset = 900;
inline constexpr double PressureChangeOffset = 50;
inline constexpr double PressureStep = 0.1;
inline constexpr int NoOfWMOFields = 38;
inline constexpr int FirstWMOBit = 70;
// Widths of the WMO report fields k = 0 to 37, in message order (air
// pressure at sea level first, bearing of the ice edge last).
inline constexpr int WMOFieldWidth[NoOfWMOFields] = {11, 10, 4, 7, 8, 7, 8, 8, 7, 10, 7, 9, 6,
                                                     9,  5,  5, 4, 4, 6, 6, 6, 7, 5,  6, 6, 5,
                                                     6,  6,  5, 6, 7, 3, 3, 5, 4, 5,  5, 4};
// Field k of the WMO report.
constexpr BitField WMOField(int k) {
    int first = FirstWMOBit;
    for (int j = 0; j < k; ++j) first += WMOFieldWidth[j];
    return {first, first + WMOFieldWidth[k] - 1};
}
}  // namespace FI21Type1Layout

// ---- Writers. Position: the first data bit in, the bit after the data out.
void Write_FI19(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);
void Write_FI20(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);
// Type 0 when WeatherReportData.ReportType is 0, type 1 otherwise.
void Write_FI21(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);

// The coarse position of the WMO report in 0.01 degree above -180 (longitude)
// or -90 (latitude), rounded to the nearest step; the not-available 181 and 91
// give -9999, which the writer sends as all ones.
Long WMO_Lon(Single Degrees);
Long WMO_Lat(Single Degrees);

// The WMO report's ship data as the record holds them (degrees in 5 degree
// steps, m/s in 0.5 m/s steps, with the codes 127 and 31 for not available)
// and as the message carries them. North goes out as 360 degrees (code 72),
// the code 0 being "stopped"; speeds from 15 m/s on go out as code 30.
Long WMO_DirectionCode(Single Degrees);
Single WMO_Direction(Long Code);
Long WMO_SpeedCode(Single MetresPerSecond);
Single WMO_Speed(Long Code);

}  // namespace kw
