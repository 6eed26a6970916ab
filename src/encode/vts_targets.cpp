/*
 * Encodes a list of VTS targets behind the binary header of message 8 or message 6. Both encoders
 * write their header and hand the bit array to a common finisher, which places the targets one
 * after another and armours only the bits in use. The targets are changed on the way, since each
 * one sent gets the current second as its time stamp.
 */
#include "encode/vts_targets.h"

#include <algorithm>

#include "core/global_module.h"
#include "encode/addressed_broadcast.h"
#include "encode/app_data.h"
#include "encode/position_reports.h"

namespace kw {

namespace {

// Here k is the target's own first bit in the message, to which the relative layout is shifted.
void Write_VTSTarget(VTSTarget& t, int k, Integer Second, BitArray& Bits) {
    namespace L = VTSTargetLayout;
    Value_To_Bits(t.IdType, At(L::IdType, k), Bits);
    // The four kinds share the same 42 bits, so IdType, written just before, decides how a
    // receiver reads them.
    switch (t.IdType) {
        case 0:
            Value_To_Bits(t.MMSI, At(L::Id, k), Bits);
            break;
        case 1:
            Value_To_Bits(t.IMO, At(L::Id, k), Bits);
            break;
        case 2:
            Text_To_Bits(t.CallSign, At(L::Id, k), Bits);
            break;
        case 3:
            Text_To_Bits(t.OtherId, At(L::Id, k), Bits);
            break;
        default:  // no identifier of a known kind: the field stays zero
            break;
    }
    Value_To_Bits(AIS_Position1000(t.Lat), At(L::Lat, k), Bits);
    Value_To_Bits(AIS_Position1000(t.Lon), At(L::Lon, k), Bits);
    Value_To_Bits(t.COG, At(L::COG, k), Bits);
    // Overwrites whatever was stored; the rule that keeps 60 to 63 in position reports does not
    // apply here.
    t.TimeStamp = Second;
    Value_To_Bits(t.TimeStamp, At(L::TimeStamp, k), Bits);
    Value_To_Bits(t.SOG, At(L::SOG, k), Bits);
}

AISPayload Finish(Global_Module& g, BitArray& Bits, int First, std::span<VTSTarget> Targets) {
    const int n = static_cast<int>(std::min<std::size_t>(Targets.size(), MaxVTSTargetsPerMessage));
    // Read once before the loop, so all targets of a message carry the same second.
    const Integer second = static_cast<Integer>(Read_UTCClock(g).Second);
    for (int i = 1; i <= n; ++i) {
        Write_VTSTarget(Targets[static_cast<std::size_t>(i - 1)], VTSTargetStart(First, i), second, Bits);
    }
    // The last bit used is the one before the next target would start. With First at 57 and two
    // targets that is 297 - 1 = 296; with no targets only the header is sent.
    return Armour_Bits(Bits, VTSTargetStart(First, n + 1) - 1);
}

}  // namespace

AISPayload Encode_Msg8VTSTargets(Global_Module& g, const AISObject& Vessel, std::span<VTSTarget> Targets) {
    BitArray bits(Msg8Layout::NoOfBits);
    Write_Msg8Header(Vessel, bits);
    // Comes after the header so that the fixed DAC is what remains in the field.
    Value_To_Bits(VTSTargetsDAC, Msg8Layout::DAC, bits);
    return Finish(g, bits, Msg8Layout::DataFirst, Targets);
}

AISPayload Encode_Msg6VTSTargets(Global_Module& g, const AISObject& Vessel, Long DestMMSI,
                                 std::span<VTSTarget> Targets) {
    BitArray bits(Msg6Layout::NoOfBits);
    Write_Msg6Header(Vessel, DestMMSI, bits);
    Value_To_Bits(VTSTargetsDAC, Msg6Layout::DAC, bits);
    return Finish(g, bits, Msg6Layout::DataFirst, Targets);
}

}  // namespace kw
