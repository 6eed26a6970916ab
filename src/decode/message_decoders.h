#pragma once
// The decoders of received AIS messages,
// called by Decode_AISPayload (vdm_reception.cpp) with the message's bits and
// their member of the decoded record. They read with the encoders' field
// constants and fill every field they know, ReceiveTime last. No bit pattern
// makes them fail: bits past the message read 0, texts stop at the bit array.
#include "decode/decoded_msg.h"
#include "decode/vdm_reception.h"

namespace kw {

// ---- Position and static reports
void Decode_Msg123(const RxMessage& m, RxPositionReport& r);
void Decode_Msg4(const RxMessage& m, RxBaseStationReport& r);
void Decode_Msg5(const RxMessage& m, RxStaticVoyageData& r);
void Decode_Msg9(const RxMessage& m, RxSARPositionReport& r);
void Decode_Msg18(const RxMessage& m, RxClassBPositionReport& r);
void Decode_Msg19(const RxMessage& m, RxClassBExtendedReport& r);
void Decode_Msg21(const RxMessage& m, RxAtoNReport& r);
void Decode_Msg24(const RxMessage& m, RxStaticDataReport& r);

// ---- Binary, safety and text messages. The FI numbering is
// BinaryMsgStandard's: 0 IMO SN/Circ.236, any other the later one.
void Decode_Msg6(const RxMessage& m, RxBinaryMessage& r);
void Decode_Msg8(const RxMessage& m, RxBinaryMessage& r);
void Decode_Msg12(const RxMessage& m, RxSafetyMessage& r);
void Decode_Msg14(const RxMessage& m, RxBroadcastSafetyMessage& r);
void Decode_Msg25(const RxMessage& m, RxSingleSlotBinary& r);
void Decode_Msg26(const RxMessage& m, RxMultiSlotBinary& r);

// ---- Binary contents, from BitPos (the first bit after the application
// identifier); BitPos is left at the first bit of the last field read.
void Decode_FI2(const BitArray& Bits, RxBinaryMessage& r, int& BitPos);
void Decode_FI11(const BitArray& Bits, RxBinaryMessage& r, int& BitPos);
void Decode_FI12(const BitArray& Bits, RxBinaryMessage& r, int& BitPos);
void Decode_FI13(const BitArray& Bits, RxBinaryMessage& r, int& BitPos);
void Decode_FI14(const BitArray& Bits, RxBinaryMessage& r, int& BitPos);
void Decode_FI21(const BitArray& Bits, RxBinaryMessage& r, int& BitPos);

// ---- Base-station and other messages
void Decode_Msg10(const RxMessage& m, RxInquiry& r);
void Decode_Msg16(const RxMessage& m, RxAssignedModeCommand& r);
void Decode_Msg17(const RxMessage& m, Msg17Record& r);
void Decode_Msg20(const RxMessage& m, RxDataLinkManagement& r);
void Decode_Msg22(const RxMessage& m, RxChannelManagement& r);
void Decode_Msg23(const RxMessage& m, RxGroupAssignment& r);
void Decode_Msg27(const RxMessage& m, RxLongRangeReport& r);

// ---- Shared conversions, each with its not-available rule.
// Longitude and latitude of a signed field in 1/Units minute; exactly 181 or
// 91 degrees give -9999.
double Rx_Lon(const BitArray& Bits, BitField f, double Units);
double Rx_Lat(const BitArray& Bits, BitField f, double Units);
Single Rx_SOG(const BitArray& Bits, BitField f);      // 0.1 knot; 1023 gives -9999
Single Rx_COG(const BitArray& Bits, BitField f);      // 0.1 degree; 3600 gives -9999
Single Rx_Heading(const BitArray& Bits, BitField f);  // degrees; 511 gives -9999
Single Rx_ROT(const BitArray& Bits, BitField f);      // (v / 4.733)^2 signed; |v| 128 gives -9999
// The last bit of the message: 6 x NoOfChars - FillBits, never past the bit array.
int Rx_MessageEnd(const RxMessage& m, int FillBits);
// Ship type above 99 becomes 0; its short text and the cargo text.
void Rx_ShipType(const AISTables& t, Integer& ShipType, std::string& ShipTypeText, std::string& CargoText);

}  // namespace kw
