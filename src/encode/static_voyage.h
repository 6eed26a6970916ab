#pragma once
// Static and voyage data: message 5 (Class A) and the two parts of message 24
// (Class B static data report; the message never goes out whole).
#include "core/vb_types.h"
#include "encode/bits.h"

namespace kw {

struct AISObject;

// ---- Layouts (bits 1-based, inclusive); decoders read with the same constants.

namespace Msg5Layout {
inline constexpr int NoOfBits = 424;
inline constexpr BitField MessageID{1, 6};
inline constexpr BitField RepeatIndicator{7, 8};
inline constexpr BitField UserID{9, 38};
inline constexpr BitField AISVersion{39, 40};
inline constexpr BitField IMONumber{41, 70};
inline constexpr BitField CallSign{71, 112};  // 7 six-bit characters
inline constexpr BitField Name{113, 232};     // 20 six-bit characters
inline constexpr BitField ShipType{233, 240};
inline constexpr BitField DimA{241, 249};
inline constexpr BitField DimB{250, 258};
inline constexpr BitField DimC{259, 264};
inline constexpr BitField DimD{265, 270};
inline constexpr BitField EPFDType{271, 274};
inline constexpr BitField ETAMonth{275, 278};
inline constexpr BitField ETADay{279, 283};
inline constexpr BitField ETAHour{284, 288};
inline constexpr BitField ETAMinute{289, 294};
inline constexpr BitField Draught{295, 302};      // 0.1 m
inline constexpr BitField Destination{303, 422};  // 20 six-bit characters
inline constexpr BitField DTE{423, 423};
inline constexpr BitField Spare{424, 424};
// ETA not available: month 0, day 0, hour 24, minute 60.
inline constexpr Integer ETAHourNotAvailable = 24;
inline constexpr Integer ETAMinuteNotAvailable = 60;
}  // namespace Msg5Layout

// Header of both parts of message 24.
namespace Msg24Layout {
inline constexpr BitField MessageID{1, 6};
inline constexpr BitField RepeatIndicator{7, 8};
inline constexpr BitField UserID{9, 38};
inline constexpr BitField PartNumber{39, 40};
}  // namespace Msg24Layout

namespace Msg24ALayout {
using namespace Msg24Layout;
inline constexpr int NoOfBits = 160;
inline constexpr Integer PartNumberValue = 0;
inline constexpr BitField Name{41, 160};  // 20 six-bit characters
}  // namespace Msg24ALayout

namespace Msg24BLayout {
using namespace Msg24Layout;
inline constexpr int NoOfBits = 168;
inline constexpr Integer PartNumberValue = 1;
inline constexpr BitField ShipType{41, 48};
inline constexpr BitField ManufacturerId{49, 66};  // 3 six-bit characters
inline constexpr BitField UnitModelCode{67, 70};
inline constexpr BitField SerialNumber{71, 90};
inline constexpr BitField CallSign{91, 132};  // 7 six-bit characters
inline constexpr BitField DimA{133, 141};
inline constexpr BitField DimB{142, 150};
inline constexpr BitField DimC{151, 156};
inline constexpr BitField DimD{157, 162};
inline constexpr BitField EPFDType{163, 166};
inline constexpr BitField Spare{167, 168};
}  // namespace Msg24BLayout

// Dimensions A to D (metres to bow, stern, port and starboard from the
// reference point), written alike by every message that carries them.
void Write_Dimensions(const AISObject& Vessel, BitField DimA, BitField DimB, BitField DimC, BitField DimD,
                      BitArray& Bits);

// ---- Encoders (payload and fill bits); they only read the record.

// 424 bits: 71 characters, fill bits 2 (always two sentences).
AISPayload Encode_Msg5(const AISObject& Vessel);
// 160 bits: 27 characters, fill bits 2. Sends Name24A (the transmitter copies Name into it).
AISPayload Encode_Msg24A(const AISObject& Vessel);
// 168 bits: 28 characters, fill bits 0.
AISPayload Encode_Msg24B(const AISObject& Vessel);

}  // namespace kw
