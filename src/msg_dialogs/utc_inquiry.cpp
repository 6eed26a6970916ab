#include "msg_dialogs/utc_inquiry.h"

#include "core/global_module.h"
#include "core/vb.h"
#include "msg_dialogs/dialog_send_buttons.h"

namespace kw {

UTCInquiryDialog::UTCInquiryDialog(Global_Module& gm, int slot) : g(gm), slot_(slot) {
    using namespace UserSlots;
    const SlotRange kinds[] = {{FirstClassA, LastClassA},
                               {FirstBaseStation, LastBaseStation},
                               {FirstSAR, LastSAR},
                               {FirstClassB, LastClassB},
                               {FirstAtoN, LastAtoN}};
    for (const SlotRange& k : kinds) {
        // The active objects of a kind take its first slots.
        if (!SlotActive(g, k.first)) continue;
        for (int s = k.first; s <= k.last; ++s)
            Items.push_back(SlotActive(g, s) ? std::to_string(g.AISObjects[s].MMSI) : NotAvailable);
    }
    if (!Items.empty()) cmbMMSI_RX_Click(0);
}

void UTCInquiryDialog::cmbMMSI_RX_Click(int entry) {
    if (entry < 0 || entry >= static_cast<int>(Items.size())) return;
    ListIndex = entry;
    Text = Items[static_cast<std::size_t>(entry)];
    if (Text != NotAvailable) g.ApplicationMMSI = CLng(Val(Text));
}

bool UTCInquiryDialog::cmbMMSI_RX_LostFocus(const std::string& text) {
    Text = text;
    return Read_MMSIBox(g, text, 1, g.ApplicationMMSI, Text);
}

bool UTCInquiryDialog::cmdSend_Click(int Index) {
    if (Text == NotAvailable) {
        g.host->MsgBox("A valid MMSI No has to be selected. No Action!", vbCritical, ProgramTitle);
        return false;
    }
    const std::string channel = SendChannel(Index);
    // The message 10 encoder addresses the sender's DestMMSI1: for this one
    // message it is the inquired station, and the interrogation and
    // assigned-mode destinations kept there stay as they were.
    AISObject& sender = g.AISObjects[slot_];
    const Long kept = sender.DestMMSI1;
    sender.DestMMSI1 = g.ApplicationMMSI;
    g.VesselForm[slot_].Send_Msg(10, channel, "");
    sender.DestMMSI1 = kept;
    if (const int station = Find_AnsweringSlot(g, g.ApplicationMMSI))
        g.VesselForm[station].Send_Msg(11, channel, "");
    return true;
}

}  // namespace kw
