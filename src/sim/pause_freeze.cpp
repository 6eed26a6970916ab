#include "sim/pause_freeze.h"

#include "core/global_module.h"
#include "object_window/vessel_form.h"
#include "sim/simulation_state.h"
#include "sim/timer_hub.h"
#include "table/vts_target_form.h"

namespace kw {

SimulationState::SimulationState() {
    cmdPause[PauseButton::Freeze] = {kFreezeCaption, kFreezeToolTip, true};
    cmdPause[PauseButton::PauseAll] = {kPauseAllCaption, kPauseAllToolTip, true};
}

void cmdPause_Click(Global_Module& g, Integer Index) {
    if (Index != PauseButton::Freeze && Index != PauseButton::PauseAll) return;
    SimulationState& s = g.Simulation;
    if (!s.cmdPause[Index].Enabled) return;

    bool& engaged = Index == PauseButton::Freeze ? g.FreezeAll : g.PauseAll;
    engaged = !engaged;
    const int other = Index == PauseButton::Freeze ? PauseButton::PauseAll : PauseButton::Freeze;
    s.cmdPause[Index].Caption =
        engaged ? kContinueCaption : (Index == PauseButton::Freeze ? kFreezeCaption : kPauseAllCaption);
    s.cmdPause[other].Enabled = !engaged;
    s.lblPauseCaption = Index == PauseButton::Freeze ? "FREEZE ENABLED" : "PAUSE ENABLED";
    s.lblPauseVisible = engaged;

    if (s.timerSimulator) s.timerSimulator->SetEnabled(!g.PauseAll && !g.FreezeAll);

    if (Index == PauseButton::PauseAll) {
        // Over the counts as they stand now: a window loaded during the pause
        // came up with its timers stopped and starts with the others. The
        // radar target labels, like the own ship's sentences, go on.
        for (int slot = UserSlots::FirstClassA; slot <= UserSlots::LastBaseStation; ++slot) {
            if (SlotActive(g, slot)) g.VesselForm[slot].Switch_ReportingTimers();
        }
        g.VTSForm.Switch_PauseAll();
        for (int slot = UserSlots::FirstSAR; slot <= UserSlots::LastLongRange; ++slot) {
            if (SlotActive(g, slot)) g.VesselForm[slot].Switch_ReportingTimers();
        }
    }
    g.host->TableControlsChanged();
}

}  // namespace kw
