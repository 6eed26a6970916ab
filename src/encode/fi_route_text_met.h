#pragma once
// Route information (DAC 1, FI 27 broadcast, FI 28 addressed), text
// description (FI 29 broadcast, FI 30 addressed), meteorological and
// hydrological data (FI 31) and tidal window (FI 32).
#include "core/vb_types.h"
#include "encode/bits.h"

namespace kw {

struct Global_Module;
struct AISObject;

// Counted from the first data bit; waypoint fields from the waypoint's first bit.
namespace FI27Layout {
inline constexpr BitField LinkageId{1, 10};
inline constexpr BitField SenderClass{11, 13};
inline constexpr BitField RouteType{14, 18};
inline constexpr BitField UTCMonth{19, 22};
inline constexpr BitField UTCDay{23, 27};
inline constexpr BitField UTCHour{28, 32};
inline constexpr BitField UTCMinute{33, 38};
inline constexpr BitField Duration{39, 56};
inline constexpr BitField WaypointCount{57, 61};
inline constexpr int HeaderBits = 61;
inline constexpr int WaypointBits = 55;
inline constexpr BitField WPLon{1, 28};  // 1/10000 minute
inline constexpr BitField WPLat{29, 55};
// First data bit of waypoint i (1-based).
constexpr int WaypointStart(int i) { return HeaderBits + 1 + WaypointBits * (i - 1); }
}  // namespace FI27Layout

namespace FI29Layout {
inline constexpr BitField LinkageId{1, 10};
inline constexpr int TextStart = 11;  // then six bits per character, as many as the text has
inline constexpr int CharBits = 6;
}  // namespace FI29Layout

namespace FI31Layout {
inline constexpr int NoOfDataBits = 294;
inline constexpr BitField Lon{1, 25};  // 1/1000 minute
inline constexpr BitField Lat{26, 49};
inline constexpr BitField PosAccuracy{50, 50};
inline constexpr BitField UTCDay{51, 55};
inline constexpr BitField UTCHour{56, 60};
inline constexpr BitField UTCMinute{61, 66};
inline constexpr BitField AvgWindSpeed{67, 73};
inline constexpr BitField WindGust{74, 80};
inline constexpr BitField WindDirection{81, 89};
inline constexpr BitField WindGustDirection{90, 98};
inline constexpr BitField AirTemperature{99, 109};  // 0.1 degree, two's complement
inline constexpr BitField RelHumidity{110, 116};
inline constexpr BitField DewPoint{117, 126};     // 0.1 degree, two's complement
inline constexpr BitField AirPressure{127, 135};  // hPa above 799
inline constexpr BitField AirPressureTendency{136, 137};
inline constexpr BitField VisibilityMaxRange{138, 138};
inline constexpr BitField Visibility{139, 145};  // 0.1 nautical mile
inline constexpr BitField WaterLevel{146, 157};  // 0.01 m above -10 m
inline constexpr BitField WaterLevelTrend{158, 159};
inline constexpr BitField CurrentSpeed{160, 167};  // 0.1 kn
inline constexpr BitField CurrentDirection{168, 176};
inline constexpr BitField Current2Speed{177, 184};
inline constexpr BitField Current2Direction{185, 193};
inline constexpr BitField Current2Level{194, 198};
inline constexpr BitField Current3Speed{199, 206};
inline constexpr BitField Current3Direction{207, 215};
inline constexpr BitField Current3Level{216, 220};
inline constexpr BitField WaveHeight{221, 228};  // 0.1 m
inline constexpr BitField WavePeriod{229, 234};
inline constexpr BitField WaveDirection{235, 243};
inline constexpr BitField SwellHeight{244, 251};  // 0.1 m
inline constexpr BitField SwellPeriod{252, 257};
inline constexpr BitField SwellDirection{258, 266};
inline constexpr BitField SeaState{267, 270};
inline constexpr BitField WaterTemperature{271, 280};  // 0.1 degree, two's complement
inline constexpr BitField Precipitation{281, 283};
inline constexpr BitField Salinity{284, 292};  // 0.1 per mille
inline constexpr BitField Ice{293, 294};
inline constexpr Integer AirPressureOffset = 799;
inline constexpr Single WaterLevelOffset = 10;  // metres added before scaling
}  // namespace FI31Layout

// Counted from the first data bit; a position's fields from its first bit.
// Position 2 carries no until time (ShortPositionBits) unless FI32UntilPos2 is set.
namespace FI32Layout {
inline constexpr BitField UTCMonth{1, 4};
inline constexpr BitField UTCDay{5, 9};
inline constexpr int FirstPositionStart = 10;
inline constexpr int PositionBits = 88;
inline constexpr int ShortPositionBits = 77;
inline constexpr BitField Lon{1, 25};  // 1/1000 minute
inline constexpr BitField Lat{26, 49};
inline constexpr BitField FromHour{50, 54};
inline constexpr BitField FromMinute{55, 60};
inline constexpr BitField ToHour{61, 65};
inline constexpr BitField ToMinute{66, 71};
inline constexpr BitField CurrentDirection{72, 80};
inline constexpr BitField CurrentSpeed{81, 88};  // 0.1 kn
// The short position: direction and speed follow the from time directly.
inline constexpr BitField ShortCurrentDirection{61, 69};
inline constexpr BitField ShortCurrentSpeed{70, 77};
// First data bit of position i (1-3).
constexpr int PositionStart(int i, bool UntilPos2) {
    return FirstPositionStart + PositionBits * (i - 1) -
           (i == 3 && !UntilPos2 ? PositionBits - ShortPositionBits : 0);
}
}  // namespace FI32Layout

// Each writer: Position is the first data bit in and the bit after the data out.
// At most MaxWaypoints waypoints, the ones the record holds.
void Write_FI27(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);
// Text characters that would pass the end of Bits are left out.
void Write_FI29(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);
void Write_FI31(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);
// Reads g.FI32UntilPos2.
void Write_FI32(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);

}  // namespace kw
