#include "sim/pause_freeze.h"

#include "core/global_module.h"
#include "object_window/vessel_form.h"
#include "sim/simulation_state.h"
#include "sim/timer_hub.h"

namespace kw {

SimulationState::SimulationState() {
    cmdPause[PauseButton::Freeze] = {kFreezeCaption, kFreezeToolTip, true};
    cmdPause[PauseButton::PauseAll] = {kPauseAllCaption, kPauseAllToolTip, true};
}

namespace {

void Set(Timer* t, bool on) {
    if (t) t->SetEnabled(on);
}

}  // namespace

void Set_PauseAllTimers(Global_Module& g, AISVesselForm& form) {
    using namespace UserSlots;
    const int slot = form.Slot();
    const bool on = !g.PauseAll;
    if (slot >= FirstClassA && slot <= LastClassA) {
        Set(form.Timer1, on);
        Set(form.Timer5, on);
        if (form.Object().TLBOutput) Set(form.timerTTD, on);
    } else if (slot >= FirstBaseStation && slot <= LastBaseStation) {
        Set(form.Timer4, on);
    } else if (slot >= FirstSAR && slot <= LastSAR) {
        Set(form.Timer9, on);
        Set(form.Timer5, on);
    } else if (slot >= FirstClassB && slot <= LastClassB) {
        Set(form.Timer18, on);
        Set(form.Timer24A, on);
    } else if (slot >= FirstAtoN && slot <= LastAtoN) {
        Set(form.Timer21, on);
    } else if (slot >= FirstSART && slot <= LastSART) {
        Set(form.timerSART, on);
    } else if (slot >= FirstLongRange && slot <= LastLongRange) {
        Set(form.Timer27, on);
    }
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
        // came up with its timers stopped and starts with the others.
        for (int slot = UserSlots::FirstClassA; slot <= UserSlots::LastBaseStation; ++slot) {
            if (SlotActive(g, slot)) Set_PauseAllTimers(g, g.VesselForm[slot]);
        }
        // The VTS target window's periodic message (timerSendVTSTargets, while
        // VTSFormOpen and its chkRegularMsg is ticked) is switched here, on
        // !PauseAll, once that window exists.
        for (int slot = UserSlots::FirstSAR; slot <= UserSlots::LastLongRange; ++slot) {
            if (SlotActive(g, slot)) Set_PauseAllTimers(g, g.VesselForm[slot]);
        }
    }
    g.host->TableControlsChanged();
}

}  // namespace kw
