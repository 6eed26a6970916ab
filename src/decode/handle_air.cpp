#include "decode/handle_air.h"

#include <algorithm>
#include <initializer_list>

#include "core/global_module.h"
#include "core/settings.h"
#include "core/vb.h"
#include "decode/app_sentences.h"
#include "decode/replies.h"
#include "encode/other_sentences.h"

namespace kw {

namespace {

using namespace UserSlots;

// The messages each kind of station answers, by its slots.
struct Relevance {
    int first, last;
    std::initializer_list<Integer> msgs;
};
const Relevance kRelevance[] = {
    {FirstClassA, LastClassA, {1, 2, 3, 5, 24}},
    {FirstBaseStation, LastBaseStation, {4}},
    {FirstSAR, LastSAR, {9}},
    {FirstClassB, LastClassB, {18, 19, 24}},
    {FirstAtoN, LastAtoN, {21}},
};

bool Relevant(int slot, Integer MsgType) {
    for (const Relevance& r : kRelevance)
        if (slot >= r.first && slot <= r.last)
            return std::find(r.msgs.begin(), r.msgs.end(), MsgType) != r.msgs.end();
    return false;
}

// A message number that the application can ask for.
bool IsRequest(Integer MsgID) { return (MsgID >= 1 && MsgID <= 21) || MsgID == 24; }

void Send_AIRAck(Global_Module& g, Long MMSI, Integer MsgID, bool Broadcast) {
    ABKRecord abk;
    abk.Talker = g.TalkerID;
    abk.MMSI = MMSI;
    abk.MsgID = MsgID;
    abk.SeqNo = -9999;
    abk.AckType = Broadcast ? 3 : 2;  // completed : not broadcast
    Send_ABK(g, abk);
}

}  // namespace

bool Reply_Interrogation(Global_Module& g, Long MMSI, Integer MsgType, const std::string& cChannel) {
    const std::string time = FormatDate(g.host->Now(), "hh:mm:ss");
    const int slot = Find_ObjectByMMSI(g, MMSI);
    if (slot == 0) {
        g.host->SetStatusText(2, time + " - MMSI" + Str(MMSI) + " was interrogated of a Msg type" +
                                     Str(MsgType) + ". No MMSI match with current vessels. No action!");
        return false;
    }
    const std::string& name = g.AISObjects[slot].Name;
    if (!Relevant(slot, MsgType)) {
        g.host->SetStatusText(2, time + " - " + name + " was interrogated of an irrelevant Msg type" +
                                     Str(MsgType) + ". No action!");
        return false;
    }
    const std::string channel = cChannel == "B" ? "B" : "A";
    AISVesselForm& form = g.VesselForm[slot];
    if (MsgType == 24) {
        form.Send_Msg(MsgType::Msg24A, channel);
        form.Send_Msg(MsgType::Msg24B, channel);
    } else {
        form.Send_Msg(MsgType, channel);
    }
    g.host->SetStatusText(
        2, time + " - " + name + " was interrogated of a Msg type" + Str(MsgType) + ". Message sent!");
    return true;
}

void Handle_AIR(Global_Module& g, std::string_view Sentence) {
    AIRRecord air;
    ExtractAIR(g, Sentence, air);
    const Integer mode = g.AcknowledgementMode;
    if (mode != AckMode::NoTransmit && mode != AckMode::Transmit && mode != AckMode::TransmitAndReceive)
        return;
    if (mode == AckMode::NoTransmit) {
        // Nothing goes out on air: one acknowledgement of the first request,
        // its station and message number as received (empty fields stay empty).
        Send_AIRAck(g, air.MMSI1, air.MsgID1_1, false);
        return;
    }
    const auto answer = [&](Long MMSI, Integer MsgID) {
        return Reply_Interrogation(g, MMSI, MsgID, air.Channel);
    };

    const bool first = IsRequest(air.MsgID1_1);
    const bool second = IsRequest(air.MsgID1_2);
    if (first || second) {
        bool sent = first && answer(air.MMSI1, air.MsgID1_1);
        if (second) sent = answer(air.MMSI1, air.MsgID1_2) || sent;
        Send_AIRAck(g, air.MMSI1, second ? 15 : air.MsgID1_1, sent);
    }
    if (IsRequest(air.MsgID2_1)) Send_AIRAck(g, air.MMSI2, air.MsgID2_1, answer(air.MMSI2, air.MsgID2_1));
}

}  // namespace kw
