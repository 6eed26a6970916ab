#pragma once
// Application data of three international function identifiers (DAC 1):
// FI 18 (clearance time to enter port, message 6), FI 24 (extended ship
// static and voyage-related data, message 8) and FI 25 (dangerous cargo
// indication, message 6).
#include "core/helpers.h"
#include "core/vb_types.h"
#include "encode/bits.h"

namespace kw {

struct Global_Module;
struct AISObject;

// ---- Layouts, counted from the first data bit. Decoders read with the same constants.

namespace FI18Layout {
inline constexpr int NoOfBits = 272;
inline constexpr BitField LinkageId{1, 10};
inline constexpr BitField UTCMonth{11, 14};
inline constexpr BitField UTCDay{15, 19};
inline constexpr BitField UTCHour{20, 24};
inline constexpr BitField UTCMinute{25, 30};
inline constexpr BitField PortBerth{31, 150};     // 20 characters
inline constexpr BitField Destination{151, 180};  // 5 characters
inline constexpr BitField Lon{181, 205};          // 1/1000 minute
inline constexpr BitField Lat{206, 229};          // 1/1000 minute
inline constexpr BitField Spare{230, 272};
}  // namespace FI18Layout

namespace FI24Layout {
inline constexpr int NoOfBits = 304;
inline constexpr BitField LinkageId{1, 10};
inline constexpr BitField AirDraught{11, 23};  // 0.01 m
inline constexpr BitField LastPort{24, 53};    // 5 characters each
inline constexpr BitField NextPort{54, 83};
inline constexpr BitField SecondPort{84, 113};
inline constexpr int NoOfSOLASItems = 26;
// Two bits per item i (1-26), from data bit 114.
constexpr BitField SOLASStatus(int i) { return {112 + 2 * i, 113 + 2 * i}; }
inline constexpr BitField IceClass{166, 169};
inline constexpr BitField ShaftHorsePower{170, 187};
inline constexpr BitField VHFChannel{188, 199};
inline constexpr BitField LloydsShipType{200, 241};  // 7 characters
inline constexpr BitField GrossTonnage{242, 259};
inline constexpr BitField LadenBallast{260, 261};
inline constexpr BitField HeavyFuelOil{262, 263};
inline constexpr BitField LightFuelOil{264, 265};
inline constexpr BitField Diesel{266, 267};
inline constexpr BitField BunkerOil{268, 281};
inline constexpr BitField PersonsOnBoard{282, 294};
inline constexpr BitField Spare{295, 304};
// Not-available codes: 0 for the linkage ID, the air draught and the persons
// on board (as in FI 16); all ones for the ice class, shaft horse power, gross
// tonnage and bunker oil.
inline constexpr Integer AirDraughtNotAvailable = 0;
// 0.01 m to 81.91 m or more; 0 not available.
inline constexpr FieldCodes AirDraughtCodes{1, 8191, AirDraughtNotAvailable};
}  // namespace FI24Layout

namespace FI25Layout {
inline constexpr BitField AmountUnit{1, 2};
inline constexpr BitField TotalAmount{3, 12};
inline constexpr int HeaderBits = 12;
inline constexpr int RowBits = 17;
// Data bits of N cargo rows.
constexpr int NoOfBits(int N) { return HeaderBits + RowBits * N; }
// First data bit of cargo row i (1-based).
constexpr int RowStart(int i) { return HeaderBits + 1 + RowBits * (i - 1); }
}  // namespace FI25Layout

// One cargo row, counted from its own first bit; the data after the code
// depend on it.
namespace CargoRowLayout {
inline constexpr BitField CodeType{1, 4};
inline constexpr BitField Data{5, 17};
inline constexpr BitField IMDGClass{5, 11};      // code 1 (IMDG), and code 3 with BC class B
inline constexpr BitField UNNumber{5, 17};       // code 2 (IGC)
inline constexpr BitField BCClass{5, 7};         // code 3 (BC)
inline constexpr BitField BCIMDGClass{8, 14};    // code 3 with BC class B
inline constexpr BitField OilType{5, 8};         // code 4 (MARPOL Annex I)
inline constexpr BitField MarpolCategory{5, 7};  // code 5 (MARPOL Annex II)
inline constexpr Integer BCClassB = 2;
}  // namespace CargoRowLayout

// ---- Writers. Position: the first data bit in, the bit after the data out.
void Write_FI18(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);
// A -9999 (not available) field goes out as its not-available code: the
// linkage ID as 0, the other numbers as all ones.
void Write_FI24(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);
// Writes DangerousCargo25Data.CargoCount rows (0 to MaxCargoRows).
void Write_FI25(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);

}  // namespace kw
