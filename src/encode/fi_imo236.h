#pragma once
// Application data of the international function identifiers of the first
// generation (DAC 1): FI 2 (interrogation for a specific function), FI 3
// (capability interrogation), FI 4 (capability reply), FI 11 (meteorological
// and hydrological data), FI 12 (dangerous cargo), FI 13 (fairway closed) and
// FI 14 (tidal window). Each writer fills the data of a message 6 or 8 from
// its first data bit; the message header, length and armouring are the
// binary-message builder's.
#include "core/helpers.h"
#include "core/vb_types.h"
#include "encode/bits.h"

namespace kw {

struct Global_Module;
struct AISObject;
struct TidalWindowData;

// ---- Layouts, counted from the first data bit (bit 89 of message 6, 57 of
// message 8). Decoders of received messages read with the same constants.

namespace FI2Layout {
inline constexpr int NoOfBits = 16;
inline constexpr BitField RequestedDAC{1, 10};
inline constexpr BitField RequestedFI{11, 16};
}  // namespace FI2Layout

namespace FI3Layout {
inline constexpr int NoOfBits = 10;
inline constexpr BitField DAC{1, 10};
}  // namespace FI3Layout

namespace FI4Layout {
inline constexpr int NoOfBits = 138;
inline constexpr BitField DAC{1, 10};
inline constexpr int NoOfFIs = 64;  // FI 0 to 63
// One availability bit per FI, each followed by a reserved zero bit.
constexpr BitField Available(int fi) { return {11 + 2 * fi, 11 + 2 * fi}; }
constexpr BitField Reserved(int fi) { return {12 + 2 * fi, 12 + 2 * fi}; }
}  // namespace FI4Layout

namespace FI11Layout {
inline constexpr int NoOfBits = 290;
inline constexpr BitField Lat{1, 24};   // 1/1000 minute
inline constexpr BitField Lon{25, 49};  // 1/1000 minute
inline constexpr BitField UTCDay{50, 54};
inline constexpr BitField UTCHour{55, 59};
inline constexpr BitField UTCMinute{60, 65};
inline constexpr BitField AvgWindSpeed{66, 72};
inline constexpr BitField WindGust{73, 79};
inline constexpr BitField WindDirection{80, 88};
inline constexpr BitField WindGustDirection{89, 97};
inline constexpr BitField AirTemperature{98, 108};  // (t + 60) x 10
inline constexpr BitField RelHumidity{109, 115};
inline constexpr BitField DewPoint{116, 125};     // (t + 20) x 10
inline constexpr BitField AirPressure{126, 134};  // hPa - 800
inline constexpr BitField AirPressureTendency{135, 136};
inline constexpr BitField Visibility{137, 144};  // 0.1 nautical mile
inline constexpr BitField WaterLevel{145, 153};  // (m + 10) x 10
inline constexpr BitField WaterLevelTrend{154, 155};
inline constexpr BitField CurrentSpeed{156, 163};  // 0.1 knot
inline constexpr BitField CurrentDirection{164, 172};
inline constexpr BitField Current2Speed{173, 180};
inline constexpr BitField Current2Direction{181, 189};
inline constexpr BitField Current2Level{190, 194};
inline constexpr BitField Current3Speed{195, 202};
inline constexpr BitField Current3Direction{203, 211};
inline constexpr BitField Current3Level{212, 216};
inline constexpr BitField WaveHeight{217, 224};  // 0.1 m
inline constexpr BitField WavePeriod{225, 230};
inline constexpr BitField WaveDirection{231, 239};
inline constexpr BitField SwellHeight{240, 247};  // 0.1 m
inline constexpr BitField SwellPeriod{248, 253};
inline constexpr BitField SwellDirection{254, 262};
inline constexpr BitField SeaState{263, 266};
inline constexpr BitField WaterTemperature{267, 276};  // (t + 10) x 10
inline constexpr BitField Precipitation{277, 279};
inline constexpr BitField Salinity{280, 288};  // 0.1 per mille
inline constexpr BitField Ice{289, 290};
// Offsets of the fields sent as (value + offset) x 10 or value - offset.
inline constexpr Single AirTemperatureOffset = 60;
inline constexpr Single DewPointOffset = 20;
inline constexpr Integer AirPressureOffset = 800;
inline constexpr Single WaterLevelOffset = 10;
inline constexpr Single WaterTemperatureOffset = 10;
}  // namespace FI11Layout

namespace FI12Layout {
inline constexpr int NoOfBits = 269;
inline constexpr BitField LastPort{1, 30};  // 5 characters
inline constexpr BitField ETDMonth{31, 34};
inline constexpr BitField ETDDay{35, 39};
inline constexpr BitField ETDHour{40, 44};
inline constexpr BitField ETDMinute{45, 50};
inline constexpr BitField NextPort{51, 80};
inline constexpr BitField ETAMonth{81, 84};
inline constexpr BitField ETADay{85, 89};
inline constexpr BitField ETAHour{90, 94};
inline constexpr BitField ETAMinute{95, 100};
inline constexpr BitField MainDangerousGood{101, 220};  // 20 characters
inline constexpr BitField IMDCategory{221, 244};        // 4 characters
inline constexpr BitField UNNumber{245, 257};
inline constexpr BitField Quantity{258, 267};
inline constexpr BitField QuantityUnit{268, 269};
}  // namespace FI12Layout

namespace FI13Layout {
inline constexpr int NoOfBits = 412;
inline constexpr BitField Reason{1, 120};  // 20 characters each
inline constexpr BitField FromLocation{121, 240};
inline constexpr BitField ToLocation{241, 360};
inline constexpr BitField RadiusExtension{361, 370};
inline constexpr BitField RadiusUnit{371, 372};
inline constexpr BitField FromDay{373, 377};
inline constexpr BitField FromMonth{378, 381};
inline constexpr BitField FromHour{382, 386};
inline constexpr BitField FromMinute{387, 392};
inline constexpr BitField ToDay{393, 397};
inline constexpr BitField ToMonth{398, 401};
inline constexpr BitField ToHour{402, 406};
inline constexpr BitField ToMinute{407, 412};
}  // namespace FI13Layout

namespace FI14Layout {
inline constexpr int NoOfBits = 288;
inline constexpr BitField Month{1, 4};
inline constexpr BitField Day{5, 9};
inline constexpr int NoOfPositions = 3;
inline constexpr int PositionBits = 93;
// First data bit of position i (1-3): 10, 103, 196.
constexpr int PositionStart(int i) { return 10 + PositionBits * (i - 1); }
}  // namespace FI14Layout

// One position of the tidal window, counted from its own first bit.
namespace TidalPositionLayout {
inline constexpr BitField Lat{1, 27};   // 1/10000 minute
inline constexpr BitField Lon{28, 55};  // 1/10000 minute
inline constexpr BitField FromHour{56, 60};
inline constexpr BitField FromMinute{61, 66};
inline constexpr BitField ToHour{67, 71};
inline constexpr BitField ToMinute{72, 77};
inline constexpr BitField CurrentDirection{78, 86};
inline constexpr BitField CurrentSpeed{87, 93};  // 0.1 knot
// 0 to 12.6 knots; 127 not available.
inline constexpr FieldCodes CurrentSpeedCodes{0, 126, 127};
}  // namespace TidalPositionLayout

// ---- Writers. Position: the first data bit in, the bit after the data out.
// None of them changes the record.
void Write_FI2(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);
void Write_FI3(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);
void Write_FI4(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);
// Reads the UTC clock (local clock plus UTCOffset) once for day, hour and minute.
void Write_FI11(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);
void Write_FI12(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);
void Write_FI13(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);
void Write_FI14(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);

// The current of position i (1-3) of a tidal window, FI 14 and FI 32 alike:
// the stored 360 and 25.5 (not available), and -9999, as the fields'
// not-available codes; any other direction and speed within their codes.
void Write_TidalCurrent(const TidalWindowData& t, int i, BitField Direction, BitField Speed,
                        const FieldCodes& SpeedCodes, BitArray& Bits);

}  // namespace kw
