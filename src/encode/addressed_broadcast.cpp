#include "encode/addressed_broadcast.h"

#include <algorithm>
#include <string_view>

#include "core/ais_object.h"
#include "core/vb.h"
#include "encode/app_data.h"
#include "encode/position_reports.h"

namespace kw {

namespace {

// The record's text, cut to what the message carries.
std::string_view LimitedText(const AISObject& Vessel, int MaxChars) {
    const std::size_t n =
        std::min<std::size_t>(Vessel.Text.size(), static_cast<std::size_t>(std::max(MaxChars, 0)));
    return std::string_view(Vessel.Text).substr(0, n);
}

// Writes Text from First, six bits per character, and returns the bit after it.
int Write_Text(std::string_view Text, int First, BitArray& Bits) {
    const int end = First + 6 * static_cast<int>(Text.size());
    Text_To_Bits(Text, First, end - 1, Bits);
    return end;
}

void Write_Header(Integer MessageID, const AISObject& Vessel, BitArray& Bits) {
    namespace L = MsgHeaderLayout;
    Value_To_Bits(MessageID, L::MessageID, Bits);
    Value_To_Bits(Vessel.RepeatIndicator, L::RepeatIndicator, Bits);
    Value_To_Bits(Vessel.MMSI, L::SourceID, Bits);
}

// Messages 6 and 12: the sequence number is the record's SeqMsgId (3 and above go as 3).
void Write_AddressedHeader(Integer MessageID, const AISObject& Vessel, Long DestMMSI, BitArray& Bits) {
    namespace L = AddressedHeaderLayout;
    Write_Header(MessageID, Vessel, Bits);
    Value_To_Bits(Vessel.SeqMsgId, L::SeqNo, Bits);
    Value_To_Bits(DestMMSI, L::DestID, Bits);
}

// Length L extended to whole bytes, then armoured; L 0 gives the empty payload.
AISPayload Armour_WholeBytes(const BitArray& Bits, int L) {
    return Armour_Bits(Bits, L + Calc_BytePadding(L));
}

// Message lengths before byte padding of the short contents of messages 6 and 8.
constexpr int kMsg6ShortContentBits = 104;
constexpr int kMsg8ShortContentBits = 72;

// The application data of a message 6 or 8 by the record's FI; returns the
// message length before byte padding (0 for an FI these messages do not carry).
int Write_ApplicationData(const AISObject& Vessel, BitArray& Bits, int DataFirst, int MaxChars,
                          int ShortContentBits) {
    int pos = DataFirst;
    switch (Vessel.FI) {
        case 0:
            Write_FI0(Vessel, Bits, pos, MaxChars);
            return pos - 1;
        case 15:
        case 19:
            Write_FI15(Vessel, Bits, pos);
            return ShortContentBits;
        case 16:
        case 40:
            Write_FI16(Vessel, Bits, pos);
            return ShortContentBits;
        default:
            return 0;
    }
}

AISPayload Encode_Msg7or13(Integer MessageID, const AISObject& Vessel, Long DestMMSI) {
    namespace L = Msg7Layout;
    BitArray bits(L::NoOfBits);
    Write_Header(MessageID, Vessel, bits);
    Value_To_Bits(DestMMSI, L::DestID1, bits);
    Value_To_Bits(Vessel.AckSeqNo, L::SeqNo1, bits);
    return Armour_Bits(bits);
}

// Header, destination, DAC, FI 0, text sequence number and text of messages
// 25 and 26; an empty text becomes "@". Returns the last bit of the text.
int Write_Msg25Data(Integer MessageID, AISObject& Vessel, Long DestMMSI, BitArray& Bits, int MaxBroadcast,
                    int MaxAddressed) {
    namespace L = Msg25Layout;
    Write_Header(MessageID, Vessel, Bits);
    const bool addressed = Vessel.Msg25Addressed != 0;
    Value_To_Bits(Vessel.Msg25Addressed, L::Addressed, Bits);
    Value_To_Bits(1, L::BinaryDataFlag, Bits);
    int d = L::DataFirstBroadcast;
    if (addressed) {
        Value_To_Bits(DestMMSI, L::DestID, Bits);
        d = L::DataFirstAddressed;
    }
    Value_To_Bits(Vessel.DAC, At(d, L::DAC), Bits);
    Value_To_Bits(0, At(d, L::FI), Bits);
    Value_To_Bits(Vessel.TextSeqNo, At(d, L::TextSeqNo), Bits);
    if (Vessel.Text.empty()) Vessel.Text = "@";
    const std::string_view text = LimitedText(Vessel, addressed ? MaxAddressed : MaxBroadcast);
    return Write_Text(text, d + L::TextOffset, Bits) - 1;
}

}  // namespace

void Write_FI0(const AISObject& Vessel, BitArray& Bits, int& Position, int MaxChars) {
    namespace L = FI0TextLayout;
    Value_To_Bits(Vessel.AckRequired, At(Position, L::AckRequired), Bits);
    Value_To_Bits(Vessel.TextSeqNo, At(Position, L::TextSeqNo), Bits);
    // Never past the array's end, whatever MaxChars allows.
    const int room = (Bits.Length() - (Position + L::TextOffset) + 1) / 6;
    Position = Write_Text(LimitedText(Vessel, std::min(MaxChars, room)), Position + L::TextOffset, Bits);
}

void Write_FI15(const AISObject& Vessel, BitArray& Bits, int& Position) {
    namespace L = AirDraughtLayout;
    Stored_To_Bits(Vessel.AirDraught, CInt(AIS_Tenths(Vessel.AirDraught)), L::AirDraughtCodes,
                   At(Position, L::AirDraught), Bits);
    Position += L::Spare.Last + 1;
}

void Write_FI16(const AISObject& Vessel, BitArray& Bits, int& Position) {
    namespace L = PersonsOnBoardLayout;
    Value_To_Bits(AIS_PersonsOnBoard(Vessel.PersonsOnBoard), At(Position, L::PersonsOnBoard), Bits);
    Position += L::PersonsOnBoard.Last + 1;
}

void Write_Msg6Header(const AISObject& Vessel, Long DestMMSI, BitArray& Bits) {
    namespace L = Msg6Layout;
    Write_AddressedHeader(6, Vessel, DestMMSI, Bits);
    Value_To_Bits(Vessel.DAC, L::DAC, Bits);
    Value_To_Bits(Vessel.FI, L::FI, Bits);
}

void Write_Msg8Header(const AISObject& Vessel, BitArray& Bits) {
    namespace L = Msg8Layout;
    Write_Header(8, Vessel, Bits);
    Value_To_Bits(Vessel.DAC, L::DAC, Bits);
    Value_To_Bits(Vessel.FI, L::FI, Bits);
}

AISPayload Encode_Msg6(const AISObject& Vessel, Long DestMMSI) {
    BitArray bits(Msg6Layout::NoOfBits);
    Write_Msg6Header(Vessel, DestMMSI, bits);
    const int L =
        Write_ApplicationData(Vessel, bits, Msg6Layout::DataFirst, TextLimit::Msg6, kMsg6ShortContentBits);
    return Armour_WholeBytes(bits, L);
}

AISPayload Encode_Msg8(const AISObject& Vessel) {
    BitArray bits(Msg8Layout::NoOfBits);
    Write_Msg8Header(Vessel, bits);
    const int L =
        Write_ApplicationData(Vessel, bits, Msg8Layout::DataFirst, TextLimit::Msg8, kMsg8ShortContentBits);
    return Armour_WholeBytes(bits, L);
}

AISPayload Encode_Msg7(const AISObject& Vessel, Long DestMMSI) {
    return Encode_Msg7or13(7, Vessel, DestMMSI);
}

AISPayload Encode_Msg13(const AISObject& Vessel, Long DestMMSI) {
    return Encode_Msg7or13(13, Vessel, DestMMSI);
}

AISPayload Encode_Msg10(const AISObject& Vessel) {
    namespace L = Msg10Layout;
    BitArray bits(L::NoOfBits);
    Write_Header(10, Vessel, bits);
    Value_To_Bits(Vessel.DestMMSI1, L::DestID, bits);
    return Armour_Bits(bits);
}

AISPayload Encode_Msg12(const AISObject& Vessel, Long DestMMSI) {
    namespace L = Msg12Layout;
    BitArray bits(L::NoOfBits);
    Write_AddressedHeader(12, Vessel, DestMMSI, bits);
    const int end = Write_Text(LimitedText(Vessel, TextLimit::Msg12), L::TextFirst, bits);
    return Armour_Bits(bits, end - 1);
}

AISPayload Encode_Msg14(const AISObject& Vessel) {
    namespace L = Msg14Layout;
    BitArray bits(L::NoOfBits);
    Write_Header(14, Vessel, bits);
    const int end = Write_Text(LimitedText(Vessel, TextLimit::Msg14), L::TextFirst, bits);
    return Armour_Bits(bits, end - 1);
}

AISPayload Encode_Msg15(const AISObject& Vessel) {
    namespace L = Msg15Layout;
    BitArray bits(L::NoOfBits);
    Write_Header(15, Vessel, bits);
    Value_To_Bits(Vessel.DestMMSI1, L::DestID1, bits);
    Value_To_Bits(Vessel.Msg15MsgId11, L::MsgID11, bits);
    Value_To_Bits(Vessel.Msg15SlotOffset11, L::SlotOffset11, bits);
    int length = L::Form1Bits;
    if (Vessel.DestMMSI2 != 0 || Vessel.Msg15MsgId12 != 0) {
        Value_To_Bits(Vessel.Msg15MsgId12, L::MsgID12, bits);
        Value_To_Bits(Vessel.Msg15SlotOffset12, L::SlotOffset12, bits);
        length = L::Form2Bits;
    }
    if (Vessel.DestMMSI2 != 0) {
        Value_To_Bits(Vessel.DestMMSI2, L::DestID2, bits);
        Value_To_Bits(Vessel.Msg15MsgId21, L::MsgID21, bits);
        Value_To_Bits(Vessel.Msg15SlotOffset21, L::SlotOffset21, bits);
        length = L::Form3Bits;
    }
    return Armour_Bits(bits, length);
}

AISPayload Encode_Msg25(AISObject& Vessel, Long DestMMSI) {
    BitArray bits(Msg25Layout::NoOfBits);
    const int textEnd =
        Write_Msg25Data(25, Vessel, DestMMSI, bits, TextLimit::Msg25Broadcast, TextLimit::Msg25Addressed);
    // Zeros after the text to the end of its last character: 5 broadcast, 3 addressed.
    return Armour_Bits(bits, textEnd + Calc_FillBits(textEnd));
}

AISPayload Encode_Msg26(AISObject& Vessel, Long DestMMSI) {
    namespace L = Msg26Layout;
    BitArray bits(L::NoOfBits);
    const int textEnd =
        Write_Msg25Data(26, Vessel, DestMMSI, bits, TextLimit::Msg26Broadcast, TextLimit::Msg26Addressed);
    // Spare bits so that the message ends on a whole byte.
    const int spare = Calc_BytePadding(textEnd + L::CommStateBits);
    const int cs = textEnd + spare + 1;
    Value_To_Bits(Vessel.CommStateSelector, At(cs, L::CommStateSelector), bits);
    Value_To_Bits(Vessel.Msg26CommState, At(cs, L::CommState), bits);
    // As many characters as the message needs, the last completed by fill bits.
    return Armour_Bits(bits, cs + L::CommStateBits - 1);
}

}  // namespace kw
