#pragma once
// Base station report (message 4), UTC and date response (message 11) and
// aid-to-navigation report (message 21).
#include "core/vb_types.h"
#include "encode/bits.h"

namespace kw {

struct Global_Module;
struct AISObject;

// ---- Layouts (bits 1-based, inclusive); decoders read with the same constants.

// Messages 4 and 11 share one layout.
namespace Msg4Layout {
inline constexpr int NoOfBits = 168;
inline constexpr BitField MessageID{1, 6};
inline constexpr BitField RepeatIndicator{7, 8};
inline constexpr BitField UserID{9, 38};
inline constexpr BitField UTCYear{39, 52};
inline constexpr BitField UTCMonth{53, 56};
inline constexpr BitField UTCDay{57, 61};
inline constexpr BitField UTCHour{62, 66};
inline constexpr BitField UTCMinute{67, 72};
inline constexpr BitField UTCSecond{73, 78};
inline constexpr BitField PosAccuracy{79, 79};
inline constexpr BitField Lon{80, 107};  // 1/10000 minute
inline constexpr BitField Lat{108, 134};
inline constexpr BitField EPFDType{135, 138};
inline constexpr BitField TxControl{139, 139};  // long-range broadcast
inline constexpr BitField Spare{140, 148};
inline constexpr BitField RAIM{149, 149};
inline constexpr BitField CommState{150, 168};  // SOTDMA
}  // namespace Msg4Layout
namespace Msg11Layout = Msg4Layout;

namespace Msg21Layout {
inline constexpr int NoOfBits = 360;
inline constexpr BitField MessageID{1, 6};
inline constexpr BitField RepeatIndicator{7, 8};
inline constexpr BitField UserID{9, 38};
inline constexpr BitField AtoNType{39, 43};
inline constexpr BitField Name{44, 163};  // 20 six-bit characters
inline constexpr BitField PosAccuracy{164, 164};
inline constexpr BitField Lon{165, 192};  // 1/10000 minute
inline constexpr BitField Lat{193, 219};
inline constexpr BitField DimA{220, 228};
inline constexpr BitField DimB{229, 237};
inline constexpr BitField DimC{238, 243};
inline constexpr BitField DimD{244, 249};
inline constexpr BitField EPFDType{250, 253};
inline constexpr BitField TimeStamp{254, 259};
inline constexpr BitField OffPosition{260, 260};
inline constexpr BitField AtoNStatus{261, 268};
inline constexpr BitField RAIM{269, 269};
inline constexpr BitField VirtualAtoN{270, 270};
inline constexpr BitField AssignedMode{271, 271};  // always 0: autonomous mode
inline constexpr BitField Spare{272, 272};
// Name extension: six bits per character from here, then zeros to a whole byte.
inline constexpr int NameExtensionFirst = 273;
inline constexpr int MaxNameExtension = 14;  // fills the array exactly (360 bits)

// AtoN status: the page number, and the fields of pages 5 and 7.
inline constexpr BitField StatusPage{261, 263};
inline constexpr BitField Movement{264, 267};   // page 5
inline constexpr BitField Monitored{268, 268};  // page 5
inline constexpr BitField Racon{264, 265};      // page 7
inline constexpr BitField Light{266, 267};      // page 7
inline constexpr BitField Health{268, 268};     // page 7
}  // namespace Msg21Layout

// ---- Encoders (payload and fill bits).

// Messages 4 and 11: the UTC date and time of the host's clock plus UTCOffset,
// stored into the record's UTC fields. A stored time stamp of 60 sends every
// part not available (year, month, day 0, hour 24, minute 60, second 60); a
// stored 0-59 becomes the clock's second; 61-63 stay in the record while the
// message carries the clock's second. Updates SubMessage by the SOTDMA rules.
AISPayload Encode_Msg4(Global_Module& g, AISObject& Vessel);
AISPayload Encode_Msg11(Global_Module& g, AISObject& Vessel);
// 272 bits without a name extension (46 characters, fill bits 4); each
// extension character adds six bits, then zeros complete the byte. A stored
// time stamp below 60 becomes the clock's second.
AISPayload Encode_Msg21(Global_Module& g, AISObject& Vessel);

}  // namespace kw
