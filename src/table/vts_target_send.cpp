// The VTS target messages of base station 11: the send cycle, periodic
// sending, the message monitor and the hand-over of a target to the binary
// message editor.
#include <algorithm>
#include <array>
#include <span>

#include "asm_editor/fi_table.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "core/msg_box.h"
#include "core/vb.h"
#include "encode/ais_message.h"
#include "sim/output_message.h"
#include "sim/timer_hub.h"
#include "table/vts_target_form.h"

namespace kw {

namespace {

constexpr Long kMaxMMSI = 999999999;
// Random targets go out four to a message.
constexpr int kRndGroup = 4;

}  // namespace

bool VTSTargetForm::Send_VTSMessage(Integer code, std::span<VTSTarget> targets) {
    AISMessageArray AISMessage;
    Integer NoOfSplit = 0;
    Build_AISMessage(g, g.TalkerID, VTSChannel, g.AISObjects[SenderObjectNo], code, g.ApplicationMMSI,
                     targets, static_cast<Integer>(targets.size()), AISMessage, NoOfSplit,
                     g.ChecksumDisabled);
    if (g.CommType == CommKind::None) return false;
    return Output_Message(g, TypeOfTarget::NoObject, TypeOfTarget::NoObject, AISMessage, NoOfSplit);
}

void VTSTargetForm::cmdSendVTSTargets_Click() {
    if (VTSChannel != "A" && VTSChannel != "B") VTSChannel = "A";
    const Integer code = optMsgType == 0 ? MsgType::Msg6VTSTargets : MsgType::Msg8VTSTargets;
    AISObject& sender = g.AISObjects[SenderObjectNo];
    sender.DAC = 1;
    sender.FI = 17;

    const int users = std::clamp<int>(g.NoOfVTSTargets, 0, MaxUserVTSTargets);
    if (Send_VTSMessage(code, std::span(g.VTSTargets.a).first(static_cast<std::size_t>(users)))) {
        // Only a message the channel took shows as sent.
        monitor_[2] = {VTSChannel, vbGreen};
        monitor_[3].Text = FormatDate(g.host->Now(), "hh:mm:ss");
        MonitorChanged(2);
        MonitorChanged(3);
        timerFlash->SetInterval(100);
    } else if (g.CommType == CommKind::None) {
        ShowMsgBox(g, "Comport has to be opened to send message !", vbInformation);
        if (chkRegularMsg) {
            chkRegularMsg_Click(false);
            if (view_) view_->RegularMsgChanged();
        }
    }

    // Copies, so that only the copies are stamped with the time of sending.
    const int randoms = std::clamp<int>(g.NoOfRndVTSTargets, 0, MaxRndVTSTargets);
    for (int i = 1; i <= randoms; i += kRndGroup) {
        std::array<VTSTarget, kRndGroup> group;
        const int n = std::min(i + kRndGroup - 1, randoms) - i + 1;
        for (int k = 0; k < n; ++k) group[static_cast<std::size_t>(k)] = g.RndVTSTargets[i + k];
        Send_VTSMessage(code, std::span(group).first(static_cast<std::size_t>(n)));
    }
    VTSChannel = VTSChannel == "A" ? "B" : "A";
}

void VTSTargetForm::optMsgType_Click(int index) {
    optMsgType = index == 0 ? 0 : 1;
    Init_MsgMonitor();
}

std::string VTSTargetForm::txtMMSI_Target() const { return Format(g.ApplicationMMSI, "000000000"); }

std::optional<std::string> VTSTargetForm::txtMMSI_Target_LostFocus(const std::string& text) {
    const double v = ValDecimal(text);
    if (!(v >= 0 && v <= kMaxMMSI)) {
        g.host->MsgBox("Illegal MMSI no. Has to be within range 0-999999999", vbCritical, ProgramTitle);
        return std::nullopt;
    }
    g.ApplicationMMSI = CLng(v);
    return txtMMSI_Target();
}

void VTSTargetForm::chkRegularMsg_Click(bool checked) {
    chkRegularMsg = checked;
    timerSendVTSTargets->SetEnabled(checked);
    Init_MsgMonitor();
    if (checked) cmdSendVTSTargets_Click();
}

void VTSTargetForm::cmbPeriod_Click(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(VTSPeriods))) return;
    cmbPeriod = index;
    timerSendVTSTargets->SetEnabled(false);
    timerSendVTSTargets->SetInterval(VTSPeriods[index].Interval);
    PeriodTicks = VTSPeriods[index].Ticks;
    // The load's preset leaves the timer stopped; a choice by the user (the
    // list is enabled only while regular sending is on) restarts it.
    if (!PeriodPresetDone)
        PeriodPresetDone = true;
    else
        timerSendVTSTargets->SetEnabled(true);
    Init_MsgMonitor();
}

void VTSTargetForm::timerSendVTSTargets_Timer() {
    if (g.PauseAll) return;
    if (PeriodTicks != 0) {
        ++PeriodTickCount;
        if (PeriodTickCount < PeriodTicks) return;
    }
    cmdSendVTSTargets_Click();
    PeriodTickCount = 0;
}

void VTSTargetForm::timerFlash_Timer() {
    monitor_[2].BackColor = vbRed;
    MonitorChanged(2);
    timerFlash->SetInterval(0);
}

void VTSTargetForm::Switch_PauseAll() {
    if (!g.VTSFormOpen) return;
    const bool run = chkRegularMsg && !g.PauseAll;
    if (timerSendVTSTargets->Enabled() != run) timerSendVTSTargets->SetEnabled(run);
}

void VTSTargetForm::cmdASM_Click(int row, const std::function<void()>& showTable) {
    if (row < 1 || row > MaxUserVTSTargets) return;
    g.VTSSender = true;
    const VTSTarget& t = Target(row);
    AISObject& s = g.AISObjects[100];
    // Whatever the identifier type; 255 and 360 stay as they are.
    s.MMSI = t.MMSI;
    s.Name = "VTS TARGET " + std::to_string(row);
    s.IMONumber = t.IMO;
    s.CallSign = t.CallSign;
    s.Lat = t.Lat;
    s.Lon = t.Lon;
    s.SOG = t.SOG;
    s.COG = t.COG;
    g.host->RecordChanged(100);
    Open_BinaryMessageTable(g, showTable);
    // Whatever the windows did, no later editor takes record 100 for a sender.
    g.VTSSender = false;
}

// ---- Message monitor ------------------------------------------------------------

void VTSTargetForm::Init_MsgMonitor() {
    monitor_[0].Text = optMsgType == 0 ? "   6  " : "   8  ";
    monitor_[1].Text = chkRegularMsg && cmbPeriod >= 0 ? VTSPeriods[cmbPeriod].Text : "";
    MonitorChanged(0);
    MonitorChanged(1);
}

void VTSTargetForm::MonitorChanged(int col) {
    if (view_) view_->MonitorChanged(col);
}

}  // namespace kw
