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

namespace {

// PAUSE ALL on one active slot: its regular reporting timers, and the radar
// target labels of a Class A whose TLB output is on, run exactly while
// PauseAll is clear.
void Switch_PauseAllTimers(Global_Module& g, int slot) {
    AISVesselForm& f = g.VesselForm[slot];
    f.Switch_ReportingTimers();
    if (slot <= UserSlots::LastClassA && f.Loaded && f.Object().TLBOutput) {
        const bool run = !g.PauseAll;
        if (f.timerTTD->Enabled() != run) f.timerTTD->SetEnabled(run);
    }
}

}  // namespace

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
        // came up with its timers stopped and starts with the others.
        for (int slot = UserSlots::FirstClassA; slot <= UserSlots::LastBaseStation; ++slot) {
            if (SlotActive(g, slot)) Switch_PauseAllTimers(g, slot);
        }
        g.VTSForm.Switch_PauseAll();
        for (int slot = UserSlots::FirstSAR; slot <= UserSlots::LastLongRange; ++slot) {
            if (SlotActive(g, slot)) Switch_PauseAllTimers(g, slot);
        }
    }
    g.host->TableControlsChanged();
}

}  // namespace kw
