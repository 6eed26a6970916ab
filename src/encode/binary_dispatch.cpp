/*
 * Encodes messages 6 and 8 from the catalogue row of the record's FI. The caller writes the
 * header, the row's writer adds the data, and the row's length rule then decides how many bits are
 * sent. Counts pass through BinaryFI_Count, so the length stays within the row's maximum.
 */
#include "encode/binary_dispatch.h"

#include <algorithm>

#include "core/global_module.h"
#include "encode/addressed_broadcast.h"

namespace kw {

namespace {

// Returned as long long so that a large text size reaches the clamp in BinaryFI_Count before it is
// narrowed to Integer.
long long RawCount(const Global_Module& g, const AISObject& Vessel, FICount Count) {
    switch (Count) {
        case FICount::None:
            return 0;
        case FICount::SubAreas:
            return g.NoOfSubAreas;
        case FICount::CargoRows:
            return Vessel.DGCargo25.CargoCount;
        case FICount::SensorReports:  // the selection, whatever count is stored
            return SelectedSensorReports(Vessel.Sensor);
        case FICount::Waypoints:
            return Vessel.Route.WaypointCount;
        case FICount::TextChars:
            return static_cast<long long>(Vessel.TextDescription.size());
    }
    return 0;
}

// The application data after a written header, and the row's length in this message.
AISPayload Encode_MsgFI(Global_Module& g, const AISObject& Vessel, BitArray& Bits, int DataFirst, bool msg8) {
    const BinaryFIEntry* entry = Find_BinaryFI(Vessel.FI);
    if (entry == nullptr || entry->Write == nullptr) return {};
    const FILength& rule = msg8 ? entry->Msg8 : entry->Msg6;
    if (!rule.Carried()) return {};
    Integer position = static_cast<Integer>(DataFirst);
    const FIWriter write = !msg8 && entry->Write6 != nullptr ? entry->Write6 : entry->Write;
    write(g, Vessel, Bits, position);
    // FI 22 with two sub-areas gives 198 + 2 * 87 = 372 bits, padded to 376.
    int n = BinaryFI_Length(g, Vessel, rule);
    n += Calc_BytePadding(n);
    return Armour_Bits(Bits, n);
}

}  // namespace

Integer BinaryFI_Count(const Global_Module& g, const AISObject& Vessel, FICount Count, Integer MaxCount) {
    // std::clamp needs an upper bound not below the lower one, so a negative MaxCount is raised to
    // 0.
    return static_cast<Integer>(
        std::clamp<long long>(RawCount(g, Vessel, Count), 0, std::max<Integer>(MaxCount, 0)));
}

int BinaryFI_Length(const Global_Module& g, const AISObject& Vessel, const FILength& Rule) {
    if (!Rule.Carried()) return 0;
    return Rule.Base + Rule.PerItem * BinaryFI_Count(g, Vessel, Rule);
}

Integer BinaryFI_MsgType(Integer FI) {
    const BinaryFIEntry* entry = Find_BinaryFI(FI);
    // FI 21 has only a message 8 length and gives 88. FI 19 has both, but its Write6 marks message
    // 6 as other content, so it gives 88 too. FI 11 has both and no Write6, which gives 66.
    const bool broadcastOnly =
        entry != nullptr && entry->Msg8.Carried() && (!entry->Msg6.Carried() || entry->Write6 != nullptr);
    return broadcastOnly ? MsgType::Msg8FI : MsgType::Msg6FI;
}

AISPayload Encode_Msg6FI(Global_Module& g, AISObject& Vessel, Long DestMMSI) {
    BitArray bits(MsgFINoOfBits);
    Write_Msg6Header(Vessel, DestMMSI, bits);
    return Encode_MsgFI(g, Vessel, bits, Msg6Layout::DataFirst, false);
}

AISPayload Encode_Msg8FI(Global_Module& g, AISObject& Vessel) {
    BitArray bits(MsgFINoOfBits);
    Write_Msg8Header(Vessel, bits);
    return Encode_MsgFI(g, Vessel, bits, Msg8Layout::DataFirst, true);
}

}  // namespace kw
