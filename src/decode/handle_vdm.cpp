#include "decode/handle_vdm.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <vector>

#include "core/global_module.h"
#include "core/settings.h"
#include "core/vb.h"
#include "decode/decoded_msg.h"
#include "decode/replies.h"
#include "decode/vdm_reception.h"
#include "encode/other_sentences.h"

namespace kw {

namespace {

// The channel field of a reply: the received letter; an empty or unusable
// field gives an empty one rather than a blank or a control character.
std::string ReplyChannel(char Channel) {
    return std::isalnum(static_cast<unsigned char>(Channel)) ? std::string(1, Channel) : std::string();
}

void Set_ReplyStatus(Global_Module& g, const std::string& text) {
    g.host->SetStatusText(2, FormatDate(g.host->Now(), "hh:mm:ss") + text);
}

// What an addressed message 6 or 12 asks to be acknowledged: its destination,
// its sender and sequence number, and the acknowledging message; nothing for
// any other message.
struct AckRequest {
    Long DestMMSI = 0;
    Long SourceMMSI = 0;
    Integer SeqNo = 0;
    Integer AckMsgType = 0;  // 0 = none
};

AckRequest AckRequestOf(Integer MsgId, const DecodedMsgRecord& d) {
    if (MsgId == 6) return {d.Msg6.DestMMSI, d.Msg6.SourceMMSI, d.Msg6.SeqNo, 7};
    if (MsgId == 12) return {d.Msg12.DestMMSI, d.Msg12.SourceMMSI, d.Msg12.SeqNo, 13};
    return {};
}

bool IsVDM(std::string_view Sentence) { return Mid(Sentence, 4, 3) == "VDM"; }

// A received VDM of printable characters only: a line end or control
// character inside it must not reach the channel as part of a relayed one.
bool Relayable(std::string_view Sentence) {
    while (!Sentence.empty() && (Sentence.back() == '\r' || Sentence.back() == '\n'))
        Sentence.remove_suffix(1);
    return IsVDM(Sentence) &&
           std::all_of(Sentence.begin(), Sentence.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// The own ship as the connected application's transponder (modes Transmit
// and Transmit and Receive).
void OwnShip_PassOn(Global_Module& g, const VDMRecord& Fields, Integer MsgId,
                    const std::vector<std::string>& Sentences, const DecodedMsgRecord& Decoded,
                    const std::string& cChannel) {
    // The own ship's next message of several sentences continues from the
    // received identifier (one digit; anything else is no identifier).
    if (Fields.SeqMsgId >= 0 && Fields.SeqMsgId <= 9)
        g.AISObjects[g.OwnShipObjectNo].SeqMsgId = Fields.SeqMsgId;
    if (MsgId == -99) return;

    // Only sentences numbered 1 to 3 are passed on.
    if (Fields.SentenceNo >= 1 && std::all_of(Sentences.begin(), Sentences.end(), Relayable)) {
        AISMessageArray VDMParts;
        Integer n = 0;
        for (const std::string& s : Sentences) VDMParts[++n] = VDM_To_VDO(g.TalkerID, s);
        Output_Reply(g, VDMParts, n);
    }

    if (g.AcknowledgementMode != AckMode::TransmitAndReceive) return;
    const AckRequest ack = AckRequestOf(MsgId, Decoded);
    if (ack.AckMsgType == 0) return;
    // Whatever its destination, the message is acknowledged in its
    // destination's name.
    Send_AckInNameOf(g, ack.DestMMSI, ack.AckMsgType, ack.SeqNo, ack.SourceMMSI, cChannel);
}

}  // namespace

void Handle_VDM(Global_Module& g, std::string_view Sentence) {
    VDMRecord fields;
    DecodedMsgRecord decoded;
    Integer msgId = -99;
    std::vector<std::string> sentences;
    Receive_VDM(g, Sentence, fields, decoded, msgId, &sentences);
    const std::string channel = ReplyChannel(fields.Channel);

    if (msgId == 10) {
        const Long dest = decoded.Msg10.DestMMSI;
        const int slot = Find_ReplyStation(g, dest);
        if (slot == 0) return;
        g.VesselForm[slot].Send_Msg(11, channel);
        Set_ReplyStatus(g, " - Message 10, UTC and Date requiry received by" + Str(dest) +
                               ". Message 11,UTC and Date response, sent");
        return;
    }
    if (msgId == 6 && decoded.Msg6.FI == 2) {
        const RxBinaryMessage& m = decoded.Msg6;
        Send_FI_Reply(g, m.DestMMSI, m.SourceMMSI, m.RequestedDAC, m.RequestedFI);
        Set_ReplyStatus(g, " - Binary Message FI=2, FI Interrogation received by" + Str(m.DestMMSI) +
                               " from" + Str(m.SourceMMSI) + ". Reply with DAC" + Str(m.RequestedDAC) +
                               " FI" + Str(m.RequestedFI) + " (if relevant) sent");
        return;
    }
    if (msgId == 6 && decoded.Msg6.FI == 3) {
        const RxBinaryMessage& m = decoded.Msg6;
        Send_CapabilityReply(g, m.DestMMSI, m.SourceMMSI);
        Set_ReplyStatus(g, " - Binary Message FI=3, Capability Interrogation received by" + Str(m.DestMMSI) +
                               " from" + Str(m.SourceMMSI) + ". Capatibility Reply (FI=4) sent");
        return;
    }

    if (g.OwnShipObjectNo != 0) {
        const bool relaying = g.AcknowledgementMode == AckMode::Transmit ||
                              g.AcknowledgementMode == AckMode::TransmitAndReceive;
        // A received VDO is the own ship's own output come back (over UDP, say):
        // passing it on again would echo without end.
        if (relaying && IsVDM(Sentence)) OwnShip_PassOn(g, fields, msgId, sentences, decoded, channel);
        return;
    }

    const AckRequest ack = AckRequestOf(msgId, decoded);
    if (ack.AckMsgType == 0) return;
    if (const int slot = Find_ObjectByMMSI(g, ack.DestMMSI))
        Send_Ack(g, g.AISObjects[slot], ack.AckMsgType, ack.SeqNo, ack.SourceMMSI, channel);
}

}  // namespace kw
