#pragma once
// Area notice (DAC 1, FI 22 broadcast in message 8, FI 23 addressed in
// message 6): a header and one or more sub-areas of 87 bits each. The first
// sub-area comes from the record; the additional ones are the user's or drawn
// from the program's generator.
#include "core/vb_types.h"
#include "encode/bits.h"

namespace kw {

struct Global_Module;
struct AISObject;

// Counted from the first data bit.
namespace FI22Layout {
inline constexpr BitField LinkageId{1, 10};
inline constexpr BitField NoticeType{11, 17};
inline constexpr BitField UTCMonth{18, 21};
inline constexpr BitField UTCDay{22, 26};
inline constexpr BitField UTCHour{27, 31};
inline constexpr BitField UTCMinute{32, 37};
inline constexpr BitField Duration{38, 55};
inline constexpr int HeaderBits = 55;
inline constexpr int SubAreaBits = 87;
// First data bit of sub-area j (1 = the first, from the record).
constexpr int SubAreaStart(int j) { return HeaderBits + 1 + SubAreaBits * (j - 1); }
}  // namespace FI22Layout

// One sub-area, counted from its own first bit. Which fields it holds depends
// on Shape (an AreaShape value); the bits after its last field are spare.
namespace SubAreaLayout {
inline constexpr BitField Shape{1, 3};
inline constexpr BitField ScaleFactor{4, 5};
// Circle, rectangle, sector.
inline constexpr BitField Lon{6, 30};  // 1/1000 minute
inline constexpr BitField Lat{31, 54};
inline constexpr BitField Precision{55, 57};
// Circle (then 18 spare bits) and sector.
inline constexpr BitField Radius{58, 69};
// Rectangle (then 5 spare bits).
inline constexpr BitField DimE{58, 65};
inline constexpr BitField DimN{66, 73};
inline constexpr BitField Orientation{74, 82};
// Sector.
inline constexpr BitField LeftBoundary{70, 78};
inline constexpr BitField RightBoundary{79, 87};
// Polyline and polygon: four points (then 2 spare bits), angles in half degrees.
inline constexpr int NoOfPoints = 4;
constexpr BitField PointAngle(int k) { return {6 + 20 * (k - 1), 15 + 20 * (k - 1)}; }
constexpr BitField PointDistance(int k) { return {16 + 20 * (k - 1), 25 + 20 * (k - 1)}; }
// Associated text, 14 characters.
inline constexpr BitField Text{4, 87};
}  // namespace SubAreaLayout

// The texts of the random text sub-areas (13 characters: the 14th reads "@").
inline constexpr const char* RandomSubAreaText1 = "RANDOM TEXT 1";
inline constexpr const char* RandomSubAreaText2 = "RANDOM TEXT 2";

// Writes the header, the first sub-area from Vessel.AreaNotice and Count
// additional sub-areas (g.SubAreas when g.SubAreasUserControlled, otherwise
// random ones of g.RndSubAreaType around the sender's position, drawing from
// g.Rnd()). Position: the first data bit in, the bit after the data out.
// Count is limited to MaxSubAreas, the sub-areas the record and the message hold.
void Write_FI22(Global_Module& g, const AISObject& Vessel, Integer Count, BitArray& Bits, Integer& Position);

}  // namespace kw
