#include "decode/replies.h"

#include <span>

#include "core/global_module.h"
#include "core/settings.h"
#include "encode/other_sentences.h"
#include "sim/output_message.h"

namespace kw {

namespace {

using namespace UserSlots;

// The first active slot of the kinds, in the order given, whose MMSI is MMSI.
int Find_ActiveSlot(const Global_Module& g, Long MMSI, std::initializer_list<SlotRange> kinds) {
    for (int s : ActiveSlots(g, kinds))
        if (g.AISObjects[s].MMSI == MMSI) return s;
    return 0;
}

}  // namespace

void Output_Reply(Global_Module& g, AISMessageArray& AISMessage, Integer NoOfSplit) {
    Output_Message(g, TypeOfTarget::NoObject, TypeOfTarget::NoObject, AISMessage, NoOfSplit);
}

void Send_ABK(Global_Module& g, const ABKRecord& ABK) {
    AISMessageArray sentence;
    sentence[1] = Make_ABK(ABK, g.ChecksumDisabled);
    Output_Reply(g, sentence, 1);
}

void Send_Ack(Global_Module& g, AISObject& Sender, Integer AckMsgType, Integer SeqNo, Long SourceMMSI,
              const std::string& cChannel) {
    Sender.AckSeqNo = SeqNo;
    AISMessageArray AISMessage;
    Integer NoOfSplit = 0;
    Build_AISMessage(g, g.TalkerID, cChannel, Sender, AckMsgType, SourceMMSI, std::span(g.VTSTargets.a),
                     g.NoOfVTSTargets, AISMessage, NoOfSplit, g.ChecksumDisabled);
    Output_Reply(g, AISMessage, NoOfSplit);
}

void Send_AckInNameOf(Global_Module& g, Long DestMMSI, Integer AckMsgType, Integer SeqNo, Long SourceMMSI,
                      const std::string& cChannel) {
    AISObject station;  // no own ship: a VDM
    station.MMSI = DestMMSI;
    Send_Ack(g, station, AckMsgType, SeqNo, SourceMMSI, cChannel);
}

int Find_ObjectByMMSI(const Global_Module& g, Long MMSI) {
    return Find_ActiveSlot(g, MMSI,
                           {{FirstClassA, LastClassA},
                            {FirstBaseStation, LastBaseStation},
                            {FirstSAR, LastSAR},
                            {FirstClassB, LastClassB},
                            {FirstAtoN, LastAtoN}});
}

int Find_ReplyStation(const Global_Module& g, Long MMSI) {
    // A match in a later kind replaces one in an earlier kind, and a Class A
    // vessel replaces any: searching in the reverse order, the first match wins.
    return Find_ActiveSlot(g, MMSI,
                           {{FirstClassA, LastClassA},
                            {FirstSART, LastSART},
                            {FirstAtoN, LastAtoN},
                            {FirstClassB, LastClassB},
                            {FirstSAR, LastSAR},
                            {FirstBaseStation, LastBaseStation}});
}

void Send_FI_Reply(Global_Module& g, Long DestMMSI, Long SourceMMSI, Integer RequestedDAC,
                   Integer RequestedFI) {
    const int slot = Find_ReplyStation(g, DestMMSI);
    if (slot == 0) return;
    AISObject& station = g.AISObjects[slot];
    station.DAC = RequestedDAC;
    station.FI = RequestedFI;
    if (g.host) g.host->RecordChanged(slot);
    AISMessageArray AISMessage;
    Integer NoOfSplit = 0;
    Build_AISMessage(g, g.TalkerID, "A", station, MsgType::Msg6FI, SourceMMSI, std::span(g.VTSTargets.a),
                     g.NoOfVTSTargets, AISMessage, NoOfSplit, g.ChecksumDisabled);
    if (g.CommType != CommKind::None) Output_Reply(g, AISMessage, NoOfSplit);
}

void Send_CapabilityReply(Global_Module& g, Long DestMMSI, Long SourceMMSI) {
    Send_FI_Reply(g, DestMMSI, SourceMMSI, 1, 4);
}

}  // namespace kw
