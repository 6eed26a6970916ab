#pragma once
// Position reports: messages 1, 2, 3 (Class A), 9 (SAR aircraft), 18 and 19
// (Class B) and 27 (long range), with their layouts, scalings, the time-stamp
// rule and the SOTDMA communication state.
#include "core/vb_types.h"
#include "encode/bits.h"

namespace kw {

struct Global_Module;
struct AISObject;

// ---- Layouts (bits 1-based, inclusive); decoders read with the same constants.

// SOTDMA communication state (messages 1-3, 4, 9, 11, 18).
namespace SOTDMALayout {
inline constexpr BitField CommState{150, 168};
inline constexpr BitField SyncState{150, 151};
inline constexpr BitField SlotTimeout{152, 154};
inline constexpr BitField SubMessage{155, 168};
// Sub message of slot time-out 1: UTC hour and minute; bits 167-168 stay zero.
inline constexpr BitField UTCHour{155, 159};
inline constexpr BitField UTCMinute{160, 166};
}  // namespace SOTDMALayout

namespace Msg1to3Layout {
inline constexpr int NoOfBits = 168;
inline constexpr BitField MessageID{1, 6};
inline constexpr BitField RepeatIndicator{7, 8};
inline constexpr BitField UserID{9, 38};
inline constexpr BitField NavStatus{39, 42};
inline constexpr BitField ROT{43, 50};
inline constexpr BitField SOG{51, 60};
inline constexpr BitField PosAccuracy{61, 61};
inline constexpr BitField Lon{62, 89};
inline constexpr BitField Lat{90, 116};
inline constexpr BitField COG{117, 128};
inline constexpr BitField Heading{129, 137};
inline constexpr BitField TimeStamp{138, 143};
inline constexpr BitField SpecialManoeuvre{144, 145};
inline constexpr BitField Spare{146, 148};
inline constexpr BitField RAIM{149, 149};
inline constexpr BitField CommState = SOTDMALayout::CommState;
}  // namespace Msg1to3Layout

namespace Msg9Layout {
inline constexpr int NoOfBits = 168;
inline constexpr BitField MessageID{1, 6};
inline constexpr BitField RepeatIndicator{7, 8};
inline constexpr BitField UserID{9, 38};
inline constexpr BitField Altitude{39, 50};
inline constexpr BitField SOG{51, 60};
inline constexpr BitField PosAccuracy{61, 61};
inline constexpr BitField Lon{62, 89};
inline constexpr BitField Lat{90, 116};
inline constexpr BitField COG{117, 128};
inline constexpr BitField TimeStamp{129, 134};
inline constexpr BitField AltitudeSensor{135, 135};
inline constexpr BitField Spare1{136, 142};
inline constexpr BitField DTE{143, 143};
inline constexpr BitField Spare2{144, 146};
inline constexpr BitField AssignedModeFlag{147, 147};
inline constexpr BitField RAIM{148, 148};
inline constexpr BitField CommStateSelector{149, 149};
inline constexpr BitField CommState = SOTDMALayout::CommState;
}  // namespace Msg9Layout

// Bits 1-139, the same in messages 18 and 19.
namespace ClassBPositionLayout {
inline constexpr BitField MessageID{1, 6};
inline constexpr BitField RepeatIndicator{7, 8};
inline constexpr BitField UserID{9, 38};
inline constexpr BitField Spare1{39, 46};
inline constexpr BitField SOG{47, 56};
inline constexpr BitField PosAccuracy{57, 57};
inline constexpr BitField Lon{58, 85};
inline constexpr BitField Lat{86, 112};
inline constexpr BitField COG{113, 124};
inline constexpr BitField Heading{125, 133};
inline constexpr BitField TimeStamp{134, 139};
}  // namespace ClassBPositionLayout

namespace Msg18Layout {
using namespace ClassBPositionLayout;
inline constexpr int NoOfBits = 168;
inline constexpr BitField Spare2{140, 141};
inline constexpr BitField ClassBUnitFlag{142, 142};
inline constexpr BitField ClassBDisplayFlag{143, 143};
inline constexpr BitField ClassBDSCFlag{144, 144};
inline constexpr BitField ClassBBandFlag{145, 145};
inline constexpr BitField ClassBMsg22Flag{146, 146};
inline constexpr BitField AssignedModeFlag{147, 147};
inline constexpr BitField RAIM{148, 148};
inline constexpr BitField CommStateSelector{149, 149};
inline constexpr BitField CommState = SOTDMALayout::CommState;
// A carrier-sense unit always sends this communication state
// (1100000000000000110: bits 150, 151, 166 and 167 one).
inline constexpr Long CSUnitCommState = 393222;
}  // namespace Msg18Layout

namespace Msg19Layout {
using namespace ClassBPositionLayout;
inline constexpr int NoOfBits = 312;
inline constexpr BitField Spare2{140, 143};
inline constexpr BitField Name{144, 263};  // 20 six-bit characters
inline constexpr BitField ShipType{264, 271};
inline constexpr BitField DimA{272, 280};
inline constexpr BitField DimB{281, 289};
inline constexpr BitField DimC{290, 295};
inline constexpr BitField DimD{296, 301};
inline constexpr BitField EPFDType{302, 305};
inline constexpr BitField RAIM{306, 306};
inline constexpr BitField DTE{307, 307};
inline constexpr BitField AssignedModeFlag{308, 308};
inline constexpr BitField Spare3{309, 312};
}  // namespace Msg19Layout

namespace Msg27Layout {
inline constexpr int NoOfBits = 96;
inline constexpr BitField MessageID{1, 6};
inline constexpr BitField RepeatIndicator{7, 8};
inline constexpr BitField UserID{9, 38};
inline constexpr BitField PosAccuracy{39, 39};
inline constexpr BitField RAIM{40, 40};
inline constexpr BitField NavStatus{41, 44};
inline constexpr BitField Lon{45, 62};  // 1/10 minute
inline constexpr BitField Lat{63, 79};  // 1/10 minute
inline constexpr BitField SOG{80, 85};  // whole knots
inline constexpr BitField COG{86, 94};  // whole degrees
inline constexpr BitField PositionLatency{95, 95};
inline constexpr BitField Spare{96, 96};
// Long-range reports always go out with this repeat indicator.
inline constexpr Integer RepeatIndicatorValue = 3;
}  // namespace Msg27Layout

// ---- Converters shared by the position-carrying encoders.

// A position in degrees as 1/10000 minute (not yet truncated): 181 gives
// 108600000 and 91 gives 54600000, the not-available codes.
double AIS_Position(double Degrees);
// A Single scaled by 10 with the product formed in single precision, as the
// stored value was typed (12.7 gives 127, where double arithmetic gives 126),
// and kept whole when it is within rounding noise of a whole tenth.
double AIS_Tenths(Single Value);
// Rate-of-turn code: sign x (sqrt(|ROT|) x 4.733), rounded half to even. The
// stored (128/4.733)^2 gives 128 (the bit pattern of -128, not available) and
// +-(127/4.733)^2 gives +-127. Codes beyond +-128 are limited to +-127.
int AIS_ROT(Single ROT);

// One reading of the UTC clock: the host's local clock plus UTCOffset minutes.
// The engine's clock carries milliseconds; the current second is the whole
// second elapsed. Date parts of it: Year(Clock.Date) etc. (core/vb.h).
struct UTCClock {
    VBDate Date = 0;  // UTC as days since 1899-12-30, cut to the whole second
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    float SecondsPastMinute = 0;  // with the fraction
};
UTCClock Read_UTCClock(Global_Module& g);

// The time-stamp rule: a stored value below 60 becomes the current second (and
// stays so in the record); 60-63 go out as stored. Returns the value to send.
Integer Update_TimeStamp(AISObject& Vessel, const UTCClock& Clock);

// Writes the SOTDMA communication state (bits 150-168) and updates
// SubMessage unless it was set by hand. ClassARules: the AIS-SART record sends
// 0 received stations (messages 1 to 3 only).
void Write_SOTDMACommState(Global_Module& g, AISObject& Vessel, BitArray& Bits, const UTCClock& Clock,
                           bool ClassARules);

// ---- Encoders (payload and fill bits). Each writes back TimeStamp and, for the
// SOTDMA state, SubMessage.
AISPayload Encode_Msg1to3(Global_Module& g, AISObject& Vessel, Integer MsgType);
AISPayload Encode_Msg9(Global_Module& g, AISObject& Vessel);
AISPayload Encode_Msg18(Global_Module& g, AISObject& Vessel);
AISPayload Encode_Msg19(Global_Module& g, AISObject& Vessel);
AISPayload Encode_Msg27(Global_Module& g, AISObject& Vessel);

}  // namespace kw
