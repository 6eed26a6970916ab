// The object window's binary messages: its "ASM Msg" button, and a base
// station's six-minute repetition switched by "Activate ASM 6 min message"
// and armed by the editor's SEND (its timer is among the reporting timers).
#include "asm_editor/fi_table.h"
#include "core/global_module.h"
#include "core/program_info.h"
#include "core/vb.h"
#include "object_window/vessel_form.h"

namespace kw {

void AISVesselForm::cmdBinaryMessage_Click(const std::function<void()>& ShowTable) {
    g.CurrentObjectNo = slot_;
    if (Kind() == WindowKind::BaseStation && g.BSASMActive[slot_]) {
        g.host->MsgBox("Not allowed to send separate ASM from Base Station when 6 min ASM is activated.",
                       vbInformation, ProgramTitle);
        return;
    }
    Open_BinaryMessageTable(g, ShowTable);
}

void AISVesselForm::chkBaseStnASM_Click(bool ticked, const std::function<void()>& ShowTable) {
    if (Kind() != WindowKind::BaseStation) return;
    g.CurrentObjectNo = slot_;
    MsgMonitorCell(2, 2) = {" ", vbWhite};
    MsgMonitorChanged(2, 2);
    if (ticked) {
        g.BSASMActive[slot_] = true;
        g.BSASMSetupPending = true;
        // Where the editor has nothing to compose, the box does not stay ticked.
        if (Open_BinaryMessageTable(g, ShowTable)) {
            Show_BinaryMsgWaiting();
            ControlsChanged();
            return;
        }
    }
    chkBaseStnASMCaption = kBaseStnASMCaption;
    g.BSASMActive[slot_] = false;
    g.BSASMSetupPending = false;
    timerASM->SetInterval(1000);
    timerASM->SetEnabled(false);
    Set_MsgMonitorText(2, 3, " Not active ");
    ControlsChanged();
}

void AISVesselForm::Arm_BinaryMsgRepetition(Integer FI) {
    g.BSASMFI[slot_] = FI;
    timerASM->SetEnabled(true);
    g.BSASMSetupPending = false;
    chkBaseStnASMCaption = "ASM Fi" + Str(FI) + " with 6 min msg activated";
    Set_MsgMonitorText(2, 3, " Active ");
    ControlsChanged();
}

void AISVesselForm::Show_BinaryMsgWaiting() {
    // Armed, it shows " Active " or its last send.
    if (timerASM->Enabled()) return;
    Set_MsgMonitorText(2, 3, g.BSASMActive[slot_] ? " Pending " : "not active");
}

}  // namespace kw
