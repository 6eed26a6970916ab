#pragma once
// Base-station command messages: assigned mode command (16), DGNSS broadcast
// binary message (17), data link management (20), channel management (22)
// and group assignment command (23).
#include "core/vb_types.h"
#include "encode/bits.h"
#include "encode/relative_fields.h"

namespace kw {

struct Global_Module;
struct AISObject;
struct Msg17Record;

// ---- Layouts (bits 1-based, inclusive); decoders read with the same constants.

// First 40 bits of every base-station command.
namespace BSCommandHeaderLayout {
inline constexpr BitField MessageID{1, 6};
inline constexpr BitField RepeatIndicator{7, 8};
inline constexpr BitField SourceID{9, 38};
inline constexpr BitField Spare{39, 40};
}  // namespace BSCommandHeaderLayout

namespace Msg16Layout {
using namespace BSCommandHeaderLayout;
inline constexpr int NoOfBits = 144;
inline constexpr BitField DestIDA{41, 70};
inline constexpr BitField OffsetA{71, 82};
inline constexpr BitField IncrementA{83, 92};
inline constexpr BitField DestIDB{93, 122};
inline constexpr BitField OffsetB{123, 134};
inline constexpr BitField IncrementB{135, 144};
inline constexpr int OneStationBits = 96;  // bits 93-96 spare
inline constexpr int TwoStationsBits = 144;
}  // namespace Msg16Layout

namespace Msg17Layout {
using namespace BSCommandHeaderLayout;
inline constexpr int NoOfBits = 816;
inline constexpr BitField Lon{41, 58};  // 1/10 minute
inline constexpr BitField Lat{59, 75};
inline constexpr BitField Spare2{76, 80};
inline constexpr BitField MsgType{81, 86};
inline constexpr BitField StationID{87, 96};
inline constexpr BitField ZCount{97, 109};
inline constexpr BitField SeqNo{110, 112};
inline constexpr BitField NoOfWords{113, 117};
inline constexpr BitField Health{118, 120};
inline constexpr int DataFirst = 121;  // 24 bits per data word
inline constexpr int WordBits = 24;
// Corrections (types 1, 9, 31, 34): 40 bits per satellite, relative to its first bit.
inline constexpr int SatelliteBits = 40;
inline constexpr BitField ScaleFactor{0, 0};
inline constexpr BitField UDRE{1, 2};
inline constexpr BitField SatID{3, 7};
inline constexpr BitField PRC{8, 23};
inline constexpr BitField RRC{24, 31};
// Steps per metre of the pseudo-range correction (0.02 m, with the scale
// factor 0.32 m) and per metre per second of the range-rate correction
// (0.002 m/s, with the scale factor 0.032 m/s).
inline constexpr Single PRCSteps = 50;
inline constexpr Single PRCStepsCoarse = 3.125f;
inline constexpr Single RRCSteps = 500;
inline constexpr Single RRCStepsCoarse = 31.25f;
inline constexpr BitField IOD{32, 39};
// Reference station (types 3 and 32): earth-centred position in centimetres.
inline constexpr BitField X{121, 152};
inline constexpr BitField Y{153, 184};
inline constexpr BitField Z{185, 216};
inline constexpr Integer StationWords = 4;
inline constexpr Integer MaxSeqNo = 7;
}  // namespace Msg17Layout

namespace Msg20Layout {
using namespace BSCommandHeaderLayout;
inline constexpr int NoOfBits = 160;
inline constexpr int Reservations = 4;
inline constexpr int ReservationFirst = 41;  // reservation r starts at 41 + 30 (r - 1)
inline constexpr int ReservationBits = 30;
// Relative to the reservation's first bit.
inline constexpr BitField Offset{0, 11};
inline constexpr BitField Slots{12, 15};
inline constexpr BitField Timeout{16, 18};
inline constexpr BitField Increment{19, 29};
}  // namespace Msg20Layout

namespace Msg22Layout {
using namespace BSCommandHeaderLayout;
inline constexpr int NoOfBits = 168;
inline constexpr BitField ChannelA{41, 52};
inline constexpr BitField ChannelB{53, 64};
inline constexpr BitField TxRxMode{65, 68};
inline constexpr BitField Power{69, 69};
// Broadcast: the area's corners.
inline constexpr BitField Lon1{70, 87};  // north-east corner, 1/10 minute
inline constexpr BitField Lat1{88, 104};
inline constexpr BitField Lon2{105, 122};  // south-west corner
inline constexpr BitField Lat2{123, 139};
// Addressed: two destinations in place of the corners.
inline constexpr BitField DestID1{70, 99};
inline constexpr BitField DestSpare1{100, 104};
inline constexpr BitField DestID2{105, 134};
inline constexpr BitField DestSpare2{135, 139};
inline constexpr BitField Addressed{140, 140};
inline constexpr BitField BandwidthA{141, 141};
inline constexpr BitField BandwidthB{142, 142};
inline constexpr BitField ZoneSize{143, 145};
inline constexpr BitField Spare2{146, 168};
}  // namespace Msg22Layout

namespace Msg23Layout {
using namespace BSCommandHeaderLayout;
inline constexpr int NoOfBits = 160;
inline constexpr BitField Lon1{41, 58};  // 1/10 minute
inline constexpr BitField Lat1{59, 75};
inline constexpr BitField Lon2{76, 93};
inline constexpr BitField Lat2{94, 110};
inline constexpr BitField StationType{111, 114};
inline constexpr BitField ShipType{115, 122};
inline constexpr BitField Spare2{123, 144};
inline constexpr BitField TxRxMode{145, 146};
inline constexpr BitField ReportInterval{147, 150};
inline constexpr BitField QuietTime{151, 154};
inline constexpr BitField Spare3{155, 160};
}  // namespace Msg23Layout

// A position in degrees as 1/10 minute (not yet truncated).
double AIS_PositionTenths(double Degrees);

// ---- Encoders (payload and fill bits).

// 16 characters to DestMMSI1, 24 when DestMMSI2 is set too; fill bits 0.
AISPayload Encode_Msg16(const AISObject& Vessel);
// From the sender's position and the DGNSS record: steps DGNSS.SeqNo (1-7,
// then 0), sets DGNSS.ZCount from the local clock's minute and second and
// DGNSS.NoOfWords from the data written. 20 + 4 N characters, fill bits 0.
AISPayload Encode_Msg17(Global_Module& g, const AISObject& Vessel, Msg17Record& DGNSS);
// Four reservations: 27 characters, fill bits 2.
AISPayload Encode_Msg20(const AISObject& Vessel);
// 28 characters, fill bits 0. Addressed, it carries DestMMSI1 and DestMMSI2
// where the broadcast carries the area.
AISPayload Encode_Msg22(const AISObject& Vessel);
// 27 characters, fill bits 2.
AISPayload Encode_Msg23(const AISObject& Vessel);

}  // namespace kw
