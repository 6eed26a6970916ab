#pragma once
// Addressed and broadcast messages: binary 6 and 8 (text, air draught and
// persons on board), their acknowledgements 7 and 13, the UTC inquiry 10,
// safety messages 12 and 14, the interrogation 15 and the binary messages 25
// and 26 carrying text.
#include "core/helpers.h"
#include "core/vb_types.h"
#include "encode/bits.h"
#include "encode/relative_fields.h"

namespace kw {

struct AISObject;

// The longest text each message carries: what fits its bit array (message 8
// keeps two characters in hand). The message dialog cuts typed texts to these,
// and the encoders never send more.
namespace TextLimit {
inline constexpr int Msg6 = 151;
inline constexpr int Msg8 = 154;
inline constexpr int Msg12 = 156;
inline constexpr int Msg14 = 161;
inline constexpr int Msg25Broadcast = 16;
inline constexpr int Msg25Addressed = 11;
inline constexpr int Msg26Broadcast = 162;
inline constexpr int Msg26Addressed = 157;
}  // namespace TextLimit

// ---- Layouts (bits 1-based, inclusive); decoders read with the same constants.

// First bits of every message.
namespace MsgHeaderLayout {
inline constexpr BitField MessageID{1, 6};
inline constexpr BitField RepeatIndicator{7, 8};
inline constexpr BitField SourceID{9, 38};
}  // namespace MsgHeaderLayout

// Addressed messages 6 and 12 up to their contents.
namespace AddressedHeaderLayout {
using namespace MsgHeaderLayout;
inline constexpr BitField SeqNo{39, 40};
inline constexpr BitField DestID{41, 70};
inline constexpr BitField Retransmit{71, 71};
inline constexpr BitField Spare{72, 72};
}  // namespace AddressedHeaderLayout

namespace Msg6Layout {
using namespace AddressedHeaderLayout;
inline constexpr int NoOfBits = 1008;
inline constexpr BitField DAC{73, 82};
inline constexpr BitField FI{83, 88};
inline constexpr int DataFirst = 89;
}  // namespace Msg6Layout

namespace Msg8Layout {
using namespace MsgHeaderLayout;
inline constexpr int NoOfBits = 1008;
inline constexpr BitField Spare{39, 40};
inline constexpr BitField DAC{41, 50};
inline constexpr BitField FI{51, 56};
inline constexpr int DataFirst = 57;
}  // namespace Msg8Layout

// Application data of messages 6 and 8, relative to the first data bit (At).
namespace FI0TextLayout {
inline constexpr BitField AckRequired{0, 0};
inline constexpr BitField TextSeqNo{1, 11};
inline constexpr int TextOffset = 12;  // six bits per character
}  // namespace FI0TextLayout
namespace AirDraughtLayout {                  // FI 15 (and 19 in messages 6 and 8 with text)
inline constexpr BitField AirDraught{0, 10};  // 0.1 m
inline constexpr BitField Spare{11, 15};
// 0.1 to 204.7 m; 0 not available.
inline constexpr FieldCodes AirDraughtCodes{1, 2047, 0};
}  // namespace AirDraughtLayout
namespace PersonsOnBoardLayout {  // FI 16 (and 40 in messages 6 and 8 with text)
inline constexpr BitField PersonsOnBoard{0, 12};
}  // namespace PersonsOnBoardLayout

// Messages 7 and 13: one acknowledged destination.
namespace Msg7Layout {
using namespace MsgHeaderLayout;
inline constexpr int NoOfBits = 72;
inline constexpr BitField Spare{39, 40};
inline constexpr BitField DestID1{41, 70};
inline constexpr BitField SeqNo1{71, 72};
}  // namespace Msg7Layout
namespace Msg13Layout = Msg7Layout;

namespace Msg10Layout {
using namespace MsgHeaderLayout;
inline constexpr int NoOfBits = 72;
inline constexpr BitField Spare1{39, 40};
inline constexpr BitField DestID{41, 70};
inline constexpr BitField Spare2{71, 72};
}  // namespace Msg10Layout

namespace Msg12Layout {
using namespace AddressedHeaderLayout;
inline constexpr int NoOfBits = 1008;
inline constexpr int TextFirst = 73;
}  // namespace Msg12Layout

namespace Msg14Layout {
using namespace MsgHeaderLayout;
inline constexpr int NoOfBits = 1008;
inline constexpr BitField Spare{39, 40};
inline constexpr int TextFirst = 41;
}  // namespace Msg14Layout

namespace Msg15Layout {
using namespace MsgHeaderLayout;
inline constexpr int NoOfBits = 160;
inline constexpr BitField Spare1{39, 40};
inline constexpr BitField DestID1{41, 70};
inline constexpr BitField MsgID11{71, 76};
inline constexpr BitField SlotOffset11{77, 88};
inline constexpr BitField Spare2{89, 90};
inline constexpr BitField MsgID12{91, 96};
inline constexpr BitField SlotOffset12{97, 108};
inline constexpr BitField Spare3{109, 110};
inline constexpr BitField DestID2{111, 140};
inline constexpr BitField MsgID21{141, 146};
inline constexpr BitField SlotOffset21{147, 158};
inline constexpr BitField Spare4{159, 160};
// Length of each form: one station one message, one station two messages,
// two stations.
inline constexpr int Form1Bits = 88;
inline constexpr int Form2Bits = 110;
inline constexpr int Form3Bits = 160;
}  // namespace Msg15Layout

// Messages 25 and 26: header, then the data from DataFirst (broadcast or addressed).
namespace Msg25Layout {
using namespace MsgHeaderLayout;
inline constexpr int NoOfBits = 168;
inline constexpr BitField Addressed{39, 39};
inline constexpr BitField BinaryDataFlag{40, 40};
inline constexpr BitField DestID{41, 70};  // addressed only
inline constexpr BitField Spare{71, 72};   // addressed only
inline constexpr int DataFirstBroadcast = 41;
inline constexpr int DataFirstAddressed = 73;
// Relative to the first data bit.
inline constexpr BitField DAC{0, 9};
inline constexpr BitField FI{10, 15};
inline constexpr BitField TextSeqNo{16, 26};
inline constexpr int TextOffset = 27;
}  // namespace Msg25Layout

namespace Msg26Layout {
using namespace Msg25Layout;
inline constexpr int NoOfBits = 1064;
// After the text and the spare bits that complete the byte.
inline constexpr BitField CommStateSelector{0, 0};
inline constexpr BitField CommState{1, 19};
inline constexpr int CommStateBits = 20;
}  // namespace Msg26Layout

// ---- Application data of messages 6 and 8 (also called by the binary
// dispatch). Each writes from Position and moves Position past what it wrote.

// FI 0: acknowledge required flag, text sequence number and at most MaxChars
// characters of the record's Text.
void Write_FI0(const AISObject& Vessel, BitArray& Bits, int& Position, int MaxChars);
// FI 15: air draught x 10 rounded half to even, 11 bits, and 5 spare bits.
void Write_FI15(const AISObject& Vessel, BitArray& Bits, int& Position);
// FI 16: persons on board, 13 bits (not available, -9999, goes as 0).
void Write_FI16(const AISObject& Vessel, BitArray& Bits, int& Position);

// Headers of messages 6 and 8 with the record's DAC and FI; the sequence
// number of message 6 is the record's SeqMsgId (3 and above go as 3).
void Write_Msg6Header(const AISObject& Vessel, Long DestMMSI, BitArray& Bits);
void Write_Msg8Header(const AISObject& Vessel, BitArray& Bits);

// ---- Encoders (payload and fill bits).

// By the record's FI: 0 text, 15 or 19 air draught, 16 or 40 persons on board;
// padded to whole bytes. Any other FI gives an empty payload.
AISPayload Encode_Msg6(const AISObject& Vessel, Long DestMMSI);
AISPayload Encode_Msg8(const AISObject& Vessel);
// Acknowledge AckSeqNo to DestMMSI: 12 characters, fill bits 0.
AISPayload Encode_Msg7(const AISObject& Vessel, Long DestMMSI);
AISPayload Encode_Msg13(const AISObject& Vessel, Long DestMMSI);
// To the record's DestMMSI1: 12 characters, fill bits 0.
AISPayload Encode_Msg10(const AISObject& Vessel);
// Text: n + 12 characters, fill bits 0.
AISPayload Encode_Msg12(const AISObject& Vessel, Long DestMMSI);
// Text: n + 7 characters, fill bits 2.
AISPayload Encode_Msg14(const AISObject& Vessel);
// Form 1 (88 bits), 2 (110) or 3 (160) by Msg15MsgId12 and DestMMSI2.
AISPayload Encode_Msg15(const AISObject& Vessel);
// Text with DAC, FI 0 and the text sequence number, broadcast or addressed
// (Msg25Addressed). An empty Text becomes "@" in the record.
AISPayload Encode_Msg25(AISObject& Vessel, Long DestMMSI);
// As message 25, then spare bits to a whole byte, the communication state
// selector and the communication state (Msg26CommState).
AISPayload Encode_Msg26(AISObject& Vessel, Long DestMMSI);

}  // namespace kw
