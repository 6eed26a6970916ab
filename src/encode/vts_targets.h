#pragma once
// The VTS synthetic-target messages of a base station: broadcast message 8
// (code 816) and addressed message 6 (code 616), one to seven targets of
// 120 bits each after the binary header (DAC 1, FI 17 by the sender's record).
#include <span>

#include "core/vb_types.h"
#include "encode/bits.h"

namespace kw {

struct Global_Module;
struct AISObject;
struct VTSTarget;

// The headers are those of messages 6 and 8 (Msg6Layout, Msg8Layout) but for
// the DAC; the targets follow from their first data bit.

// One target, counted from its own first bit.
namespace VTSTargetLayout {
inline constexpr int NoOfBits = 120;
inline constexpr BitField IdType{1, 2};
inline constexpr BitField Id{3, 44};  // a number, or 7 six-bit characters
inline constexpr BitField Spare{45, 48};
inline constexpr BitField Lat{49, 72};  // 1/1000 minute
inline constexpr BitField Lon{73, 97};  // 1/1000 minute
inline constexpr BitField COG{98, 106};
inline constexpr BitField TimeStamp{107, 112};
inline constexpr BitField SOG{113, 120};
}  // namespace VTSTargetLayout

// The area of the application: its DAC is always the international one.
inline constexpr Integer VTSTargetsDAC = 1;
// The messages are 1008 bits at most: seven targets fit in either message;
// targets beyond the seventh are not sent.
inline constexpr int MaxVTSTargetsPerMessage = 7;

// First bit of target i (1-based) in a message whose first target starts at First.
constexpr int VTSTargetStart(int First, int i) { return First + VTSTargetLayout::NoOfBits * (i - 1); }

// Both set the TimeStamp of every target they encode to the current second.
// Message 8: 56 + 120 n bits (10 + 20 n characters, fill bits 4).
AISPayload Encode_Msg8VTSTargets(Global_Module& g, const AISObject& Vessel, std::span<VTSTarget> Targets);
// Message 6: 88 + 120 n bits (15 + 20 n characters, fill bits 2); the
// sequence number is the sender's SeqMsgId as it stands (3 and above as 3).
AISPayload Encode_Msg6VTSTargets(Global_Module& g, const AISObject& Vessel, Long DestMMSI,
                                 std::span<VTSTarget> Targets);

}  // namespace kw
