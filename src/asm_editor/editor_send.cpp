// SEND of the binary message editor: message 6 or 8 from the record with
// its comment block, or a base station's six-minute repetition armed.
#include "asm_editor/editor.h"
#include "core/global_module.h"
#include "core/msg_box.h"
#include "core/vb.h"
#include "encode/binary_dispatch.h"
#include "sim/object_message.h"
#include "sim/utc_clock.h"

namespace kw {

void BinaryMessageEditor::SetStatus(const std::string& text) {
    g.host->SetStatusText(2, FormatDate(UTCNow(g), "hh:mm:ss") + " - " + text);
}

BinaryMessageEditor::SendOutcome BinaryMessageEditor::cmdSend_Click(int Index) {
    const int tag = RecordNo();
    AISObject& v = Record();

    // The first SEND after a base station's six-minute message was switched
    // on gives it its FI; the repetition then sends on its own.
    const bool baseStation = tag >= UserSlots::FirstBaseStation && tag <= UserSlots::LastBaseStation;
    if (baseStation && g.BSASMActive[tag] && g.BSASMSetupPending) {
        ApplyDefaults();
        g.CurrentFI = fi_;
        g.CurrentFIName = name_;
        g.VesselForm[tag].Arm_BinaryMsgRepetition(fi_);
        return SendOutcome::Armed;
    }

    if (g.CommType == CommKind::None) {
        SetStatus("No channel open: binary message not sent from " + v.Name);
        ShowMsgBox(g, "Comport has to be opened to send message !", vbInformation);
        return SendOutcome::NotSent;
    }

    ApplyDefaults();
    v.FI = fi_;
    g.CurrentFI = fi_;
    g.CurrentFIName = name_;
    const Integer code = BinaryFI_MsgType(fi_);
    if (!Send_ObjectMessage(g, tag, code, Index == 0 ? "A" : "B", TypeOfTarget::BinaryMessage)) {
        SetStatus("Binary message not sent from " + v.Name + ": the channel did not take it");
        return SendOutcome::NotSent;
    }
    if (code == MsgType::Msg8FI)
        SetStatus("Broadcast binary message 8 sent from " + v.Name);
    else
        SetStatus("Addressed binary message 6 sent from " + v.Name + " to MMSI" + Str(g.ApplicationMMSI));
    if (!g.PopupMsgDisabled) ShowMsgBox(g, "Binary message sent!", vbInformation);
    return SendOutcome::Sent;
}

}  // namespace kw
