#include "decode/handle_abm_bbm.h"

#include <span>
#include <string>

#include "core/global_module.h"
#include "core/msg_box.h"
#include "core/settings.h"
#include "core/vb.h"
#include "decode/app_sentences.h"
#include "decode/encapsulated_data.h"
#include "decode/replies.h"
#include "decode/vdm_reception.h"
#include "encode/other_sentences.h"

namespace kw {

namespace {

// What each message that the application hands over makes the own ship do.
struct AppMessageKind {
    bool Addressed;      // ABM, else BBM
    Integer MsgID;       // message number in the sentence, and the code transmitted
    bool Binary;         // DAC and FI first; else six-bit text from the first bit
    const char* Report;  // the addressed ones continue with the destination
    Integer AckMsgID;    // the addressed station's acknowledgement, 0 = none
    Integer TextDAC;     // DAC and FI 0 the own ship sends a text with
};

constexpr AppMessageKind kKinds[] = {
    {true, 6, true, "Text message from application to MMSI ", 7, 0},
    {true, 12, false, "Safety text message from application to MMSI ", 13, 0},
    {false, 8, true, "Broadcast Text message from application received", 0, 0},
    {false, 14, false, "Broadcast Safety text message from application received", 0, 1},
};

const AppMessageKind* Find_Kind(bool Addressed, Integer MsgID) {
    for (const AppMessageKind& k : kKinds)
        if (k.Addressed == Addressed && k.MsgID == MsgID) return &k;
    return nullptr;
}

// One whole message and how it goes out.
struct AppMessage {
    Global_Module& g;
    const ABMRecord& m;  // the last sentence's fields
    std::string Letter;  // "B" for channel field "2", else "A"
    bool BothChannels;   // channel field "3": A, then B
    ABKRecord ABK;

    // Code of the own ship to Dest on the message's channel(s), or on its
    // letter alone when Once. True when anything went out.
    bool Transmit(AISObject& Own, Integer Code, Long Dest, bool Once = false) {
        bool sent = false;
        for (const std::string& ch : {Letter, std::string("B")}) {
            AISMessageArray msg;
            Integer n = 0;
            Build_AISMessage(g, g.TalkerID, ch, Own, Code, Dest, std::span(g.VTSTargets.a), g.NoOfVTSTargets,
                             msg, n, g.ChecksumDisabled);
            if (n > 0) {
                Output_Reply(g, msg, n);
                sent = true;
            }
            if (Once || !BothChannels) break;
        }
        return sent;
    }
};

// The own ship's slot, 0 when none is set.
int OwnShipSlot(const Global_Module& g) {
    return g.OwnShipObjectNo >= UserSlots::FirstClassA && g.OwnShipObjectNo <= UserSlots::Count
               ? g.OwnShipObjectNo
               : 0;
}

// The own ship sends the message as the acknowledgement mode asks and the
// application gets its ABKs.
void OwnShip_Transmit(AppMessage& a, const AppMessageKind& k, AISObject& Own, const AppBinaryData& d,
                      bool Interrogated) {
    Global_Module& g = a.g;
    const Integer mode = g.AcknowledgementMode;
    if (mode == AckMode::NoTransmit) {
        a.ABK.Channel.clear();
        a.ABK.AckType = 2;  // not broadcast
        Send_ABK(g, a.ABK);
        return;
    }
    if (mode != AckMode::Transmit && mode != AckMode::TransmitAndReceive) return;

    Own.Text = d.Text;
    if (k.Binary) {
        Own.DAC = d.DAC;
        Own.FI = d.FI;
        Own.AckRequired = d.AckRequired;
        Own.TextSeqNo = d.TextSeqNo;
    } else {
        Own.DAC = k.TextDAC;
        Own.FI = 0;
    }
    // The application's identifier goes into the sentences and the message;
    // without a usable one the own ship counts on with its own.
    const bool fixed = a.m.SeqMsgId >= 0 && a.m.SeqMsgId <= 9;
    if (fixed) Own.SeqMsgId = a.m.SeqMsgId;
    const Integer seqNo = Own.SeqMsgId;
    Own.SeqIdFixed = fixed;
    const bool sent = a.Transmit(Own, k.MsgID, a.m.DestMMSI) || Interrogated;
    Own.SeqIdFixed = false;

    if (!sent) {
        // Nothing the own ship can send for this content.
        a.ABK.Channel.clear();
        a.ABK.AckType = 2;
        Send_ABK(g, a.ABK);
        return;
    }
    if (!k.Addressed) {
        a.ABK.AckType = 3;  // broadcast completed
        Send_ABK(g, a.ABK);
        return;
    }
    if (mode == AckMode::TransmitAndReceive) {
        // The addressed station's acknowledgement to the own ship.
        for (const std::string& ch : {a.Letter, std::string("B")}) {
            Send_AckInNameOf(g, a.m.DestMMSI, k.AckMsgID, seqNo, Own.MMSI, ch);
            if (!a.BothChannels) break;
        }
        a.ABK.AckType = 0;  // received by the addressed station
    } else {
        a.ABK.Channel.clear();
        a.ABK.AckType = 1;  // broadcast, not acknowledged
    }
    Send_ABK(g, a.ABK);
    if (a.BothChannels) {
        a.ABK.Channel = "B";
        Send_ABK(g, a.ABK);
    }
}

}  // namespace

void Handle_ABM_BBM(Global_Module& g, std::string_view Sentence, std::string_view Formatter) {
    const bool addressed = Formatter == "ABM";
    if (!addressed && Formatter != "BBM") return;
    ABMRecord m;  // a BBM has no destination
    if (addressed) {
        ExtractABM(g, Sentence, m);
    } else {
        ExtractBBM(g, Sentence, m);
    }

    VDMRecord part;
    part.TotalSentences = m.TotalSentences;
    part.SentenceNo = m.SentenceNo;
    part.SeqMsgId = m.SeqMsgId;
    part.Payload = m.Data;
    std::string data;
    int noOfChars = 0;
    if (!Receive_Parts(g, addressed ? g.Rx.ABM : g.Rx.BBM, part, data, noOfChars)) return;

    AppMessage a{g, m, m.Channel == "2" ? "B" : "A", m.Channel == "3", {}};
    a.ABK.Talker = g.TalkerID;
    a.ABK.MsgID = m.MsgID;
    a.ABK.SeqNo = m.SeqMsgId;
    a.ABK.MMSI = addressed ? m.DestMMSI : -9999;
    if (addressed) a.ABK.Channel = a.Letter;

    std::string report;
    AppBinaryData d;
    if (const AppMessageKind* k = Find_Kind(addressed, m.MsgID)) {
        if (k->Binary) {
            Decode_BinaryData(data, m.FillBits, g.FI0TextAtBit19 != 0, d);
        } else {
            d.Text = BinaryData_To_Text(data, m.FillBits);
        }
        report = k->Report;
        if (addressed) report += Format(m.DestMMSI, "000000000") + " received";

        if (const int slot = OwnShipSlot(g)) {
            AISObject& own = g.AISObjects[slot];
            bool interrogated = false;
            if (k->MsgID == 6 && d.FI == 2) {
                // A function interrogation goes out, and is answered, in every mode.
                if (own.DAC == 0) own.DAC = 1;
                own.FI = 2;
                own.RequestedDAC = d.RequestedDAC;
                own.RequestedFI = d.RequestedFI;
                interrogated = a.Transmit(own, MsgType::Msg6FI, m.DestMMSI, true);
                Send_FI_Reply(g, m.DestMMSI, own.MMSI, d.RequestedDAC, d.RequestedFI);
            }
            OwnShip_Transmit(a, *k, own, d, interrogated);
            g.host->RecordChanged(slot);
        }
    }

    const std::string time = FormatDate(g.host->Now(), "hh:mm:ss");
    g.host->SetStatusText(2, time + " - " + report);
    if (!g.PopupMsgDisabled) ShowMsgBox(g, report + " " + time + " - " + d.Text, vbInformation);
}

}  // namespace kw
