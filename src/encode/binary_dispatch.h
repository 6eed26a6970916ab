#pragma once
// Messages 6 and 8 whose application data is chosen by the sender's FI
// (message codes 66 and 88), and the one catalogue of the binary contents
// the program knows. The catalogue is indexed by FI alone: every content in
// it is an international one (IMO SN/Circ.236 and SN.1/Circ.289), and the
// record's DAC only goes into the header; BinaryMsgStandard is not consulted.
//
// A row holds what every user of a content needs: its title, its writer and
// its length in message 6 and in message 8 (a message without a length does
// not carry the content, so message 6 or 8 follows from the row). Adding a
// writer is filling in its row in binary_catalogue.cpp.
#include <span>

#include "core/vb_types.h"
#include "encode/bits.h"

namespace kw {

struct Global_Module;
struct AISObject;

// Writes the application data of one FI from Position (the first data bit:
// 89 in message 6, 57 in message 8) and leaves Position after what it wrote.
// The message length does not come from Position but from the row.
using FIWriter = void (*)(Global_Module& g, const AISObject& Vessel, BitArray& Bits, Integer& Position);

// The count that a variable-length content repeats.
enum class FICount : Integer {
    None,
    SubAreas,       // NoOfSubAreas: additional sub-areas of an area notice
    CargoRows,      // DangerousCargo25Data.CargoCount
    SensorReports,  // the report types selected in SensorReportData
    Waypoints,      // RouteInfoData.WaypointCount
    TextChars,      // characters of AISObject.TextDescription
};

// Message length n in bits before the byte padding: Base + PerItem x N, N the
// count kept to 0..MaxCount (so that no message outgrows its bit array,
// whatever a configuration file holds). Base 0: the message does not carry
// the content.
struct FILength {
    Integer Base = 0;
    Integer PerItem = 0;
    FICount Count = FICount::None;
    Integer MaxCount = 0;

    constexpr bool Carried() const { return Base > 0; }
};

struct BinaryFIEntry {
    Integer FI = 0;
    // The content's name; for the FIs the editor offers, its "Message name".
    const char* Title = "";
    // nullptr while the content has no writer: it then goes out as no message.
    FIWriter Write = nullptr;
    FILength Msg6;
    FILength Msg8;
    // Message 6's own writer where the FI names another content when
    // addressed: FI 19, broadcast the marine traffic signal, is the air
    // draught in message 6 (the numbering in which FI 19 and FI 40 stand for
    // FI 15 and FI 16), which a station sends when asked for it.
    FIWriter Write6 = nullptr;
};

// Every row, by ascending FI.
std::span<const BinaryFIEntry> BinaryFICatalogue();
// The row of an FI, or nullptr when the catalogue has none.
const BinaryFIEntry* Find_BinaryFI(Integer FI);

// The count N of a length rule for this record, kept to 0..MaxCount. The
// writers of variable-length contents write this many items, e.g. the row
//   {22, "Area notice - broadcast",
//    [](Global_Module& g, const AISObject& v, BitArray& b, Integer& p) {
//        Write_FI22(g, v, BinaryFI_Count(g, v, FICount::SubAreas, MaxSubAreas), b, p);
//    }, None, PerItem(198, 87, FICount::SubAreas, MaxSubAreas)},
Integer BinaryFI_Count(const Global_Module& g, const AISObject& Vessel, FICount Count, Integer MaxCount);
inline Integer BinaryFI_Count(const Global_Module& g, const AISObject& Vessel, const FILength& Rule) {
    return BinaryFI_Count(g, Vessel, Rule.Count, Rule.MaxCount);
}
// n of the record's content by the rule (0 when not carried), before padding.
int BinaryFI_Length(const Global_Module& g, const AISObject& Vessel, const FILength& Rule);

// The message code by which the editor's send and a base station's six-minute
// repetition send an FI: 88 (broadcast) for a content that only message 8
// carries (FI 19's message 6 is another content), 66 (addressed) for every
// other FI, listed or not.
Integer BinaryFI_MsgType(Integer FI);

// The bit array of these messages: room for the longest content (FI 29 with
// 161 characters ends at bit 1032).
inline constexpr int MsgFINoOfBits = 1032;

// The payloads of codes 66 and 88: header with the record's DAC and FI, the
// FI's application data, the length of its row padded to whole bytes, and
// its fill bits. An FI the message does not carry, or one without a writer,
// gives the empty payload (no sentence).
AISPayload Encode_Msg6FI(Global_Module& g, AISObject& Vessel, Long DestMMSI);
AISPayload Encode_Msg8FI(Global_Module& g, AISObject& Vessel);

}  // namespace kw
