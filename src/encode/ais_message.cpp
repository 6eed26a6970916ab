#include "encode/ais_message.h"

#include <algorithm>
#include <string_view>

#include "core/global_module.h"
#include "encode/sentences.h"

namespace kw {

namespace {
constexpr std::size_t kCharsPerSentence = 60;
}  // namespace

void Step_SeqMsgId(AISObject& Vessel) {
    Vessel.SeqMsgId = static_cast<Integer>(Vessel.SeqMsgId == 9 ? 0 : Vessel.SeqMsgId + 1);
}

void Frame_AISPayload(const std::string& Talker, const std::string& cChannel, AISObject& Vessel,
                      const AISPayload& Payload, AISMessageArray& AISMessage, Integer& NoOfSplit,
                      bool ChecksumDisabled) {
    const std::string_view p = Payload.Payload;
    if (p.empty()) {
        NoOfSplit = 0;
        return;
    }
    const bool ownShip = Vessel.OwnShip != 0;
    const bool forceVDM = Vessel.ForceVDM != 0;
    const bool fixed = Vessel.SeqIdFixed != 0;

    if (p.size() <= kCharsPerSentence) {
        NoOfSplit = 1;
        Write_VDMSentence(AISMessage[1], Talker, 1, 1, fixed ? Vessel.SeqMsgId : -1, cChannel, p,
                          Payload.FillBits, ChecksumDisabled, ownShip, forceVDM);
        return;
    }
    if (!fixed) Step_SeqMsgId(Vessel);
    const int total = p.size() <= 2 * kCharsPerSentence ? 2 : 3;
    NoOfSplit = static_cast<Integer>(total);
    for (int n = 1; n <= total; ++n) {
        const std::size_t from = (n - 1) * kCharsPerSentence;
        // The last sentence takes the rest, however long.
        const std::string_view part = n < total ? p.substr(from, kCharsPerSentence) : p.substr(from);
        Write_VDMSentence(AISMessage[n], Talker, total, n, Vessel.SeqMsgId, cChannel, part,
                          n < total ? 0 : Payload.FillBits, ChecksumDisabled, ownShip, forceVDM);
    }
}

void Build_AISMessage(Global_Module& g, const std::string& Talker, const std::string& cChannel,
                      AISObject& Vessel, Integer MsgType, Long DestMMSI, std::span<VTSTarget> VTSTargets,
                      Integer NoOfVTSTargets, AISMessageArray& AISMessage, Integer& NoOfSplit,
                      bool ChecksumDisabled) {
    NoOfSplit = 0;
    const EncoderFn encode = Find_Encoder(MsgType);
    if (encode == nullptr) return;
    EncoderArgs args;
    args.MsgType = MsgType;
    args.DestMMSI = DestMMSI;
    const std::size_t n = NoOfVTSTargets > 0 ? static_cast<std::size_t>(NoOfVTSTargets) : 0;
    args.VTSTargets = VTSTargets.first(std::min(n, VTSTargets.size()));
    const AISPayload payload = encode(g, Vessel, args);
    Frame_AISPayload(Talker, cChannel, Vessel, payload, AISMessage, NoOfSplit, ChecksumDisabled);
}

}  // namespace kw
