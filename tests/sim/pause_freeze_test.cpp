#include "sim/pause_freeze.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/global_module.h"
#include "sim/main_window.h"
#include "sim/timer_hub.h"
#include "support/recording_host.h"

namespace kw {
namespace {

class PauseFreezeTest : public ::testing::Test {
  protected:
    PauseFreezeTest() : host(&g.hub) {
        g.host = &host;
        Create_MainTimers(g, t);
        // One active object of every kind, its reporting timers running as a
        // load leaves them; slot 2 without TLB output.
        g.NoOfVessels = 2;
        g.NoOfBaseStations = 1;
        g.NoOfSAR = 1;
        g.NoOfClassB = 1;
        g.NoOfAtoN = 1;
        g.NoOfSART = 1;
        g.NoOfLongRange = 1;
        for (int slot : {1, 2, 11, 16, 19, 22, 25, 28}) {
            g.VesselForm[slot].Loaded = true;
            for (Timer* x : Reporting(slot)) Run(x, 10000);
        }
        g.AISObjects[1].TLBOutput = true;
        Run(g.VesselForm[1].timerTTD, 10000);
        // Timers PAUSE ALL leaves alone: the radar labels among them.
        Run(g.VesselForm[1].timerNMEA, 1000);
        Run(g.VesselForm[19].Timer24B, 10000);
        Run(g.VesselForm[1].Timer26, 60000);
        Run(g.VesselForm[25].timerSART2, 2000);
    }
    static void Run(Timer* x, int interval) {
        x->SetInterval(interval);
        x->SetEnabled(true);
    }
    // The timers PAUSE ALL switches for the slot's kind.
    std::vector<Timer*> Reporting(int slot) {
        AISVesselForm& f = g.VesselForm[slot];
        if (slot <= 10) return {f.Timer1, f.Timer5};
        if (slot <= 15) return {f.Timer4};
        if (slot <= 18) return {f.Timer9, f.Timer5};
        if (slot <= 21) return {f.Timer18, f.Timer24A};
        if (slot <= 24) return {f.Timer21};
        if (slot <= 27) return {f.timerSART};
        return {f.Timer27};
    }
    struct TimerState {
        std::string name;
        bool enabled;
        int interval;
        bool operator==(const TimerState&) const = default;
    };
    // Every timer of every object window and the tick.
    std::vector<TimerState> Snapshot() {
        std::vector<TimerState> out{
            {"timerSimulator", t.timerSimulator->Enabled(), t.timerSimulator->Interval()}};
        for (int slot = 1; slot <= 30; ++slot) {
            AISVesselForm& f = g.VesselForm[slot];
            for (Timer* x :
                 {f.Timer1, f.Timer4, f.Timer5, f.Timer9, f.Timer18, f.Timer19, f.Timer21, f.Timer24A,
                  f.Timer24B, f.Timer26, f.Timer27, f.timerAssignedMode, f.timerSART, f.timerSART2,
                  f.timerASM, f.timerNMEA, f.timerTTD, f.timerRepeat, f.timerJoystick})
                out.push_back({x->Name(), x->Enabled(), x->Interval()});
        }
        return out;
    }

    Global_Module g;
    test::RecordingHost host;
    MainTimers t;
};

TEST_F(PauseFreezeTest, PauseAllThenContinueRestoresEveryTimer) {
    const auto before = Snapshot();
    cmdPause_Click(g, PauseButton::PauseAll);
    EXPECT_TRUE(g.PauseAll);
    EXPECT_FALSE(t.timerSimulator->Enabled());
    for (int slot : {1, 2, 11, 16, 19, 22, 25, 28}) {
        for (Timer* x : Reporting(slot)) EXPECT_FALSE(x->Enabled()) << x->Name();
    }
    EXPECT_TRUE(g.VesselForm[2].timerTTD->Enabled());  // TLB output off: as it was (at rest, interval 0)
    for (Timer* x : {g.VesselForm[1].timerTTD, g.VesselForm[1].timerNMEA, g.VesselForm[19].Timer24B,
                     g.VesselForm[1].Timer26, g.VesselForm[25].timerSART2})
        EXPECT_TRUE(x->Enabled()) << x->Name();

    const SimulationState& s = g.Simulation;
    EXPECT_EQ(s.cmdPause[PauseButton::PauseAll].Caption, "CONTINUE");
    EXPECT_FALSE(s.cmdPause[PauseButton::Freeze].Enabled);
    EXPECT_EQ(s.lblPauseCaption, "PAUSE ENABLED");
    EXPECT_TRUE(s.lblPauseVisible);
    EXPECT_EQ(host.tableControlsChanged, 1);

    // The disabled FREEZE button does nothing.
    cmdPause_Click(g, PauseButton::Freeze);
    EXPECT_FALSE(g.FreezeAll);

    cmdPause_Click(g, PauseButton::PauseAll);
    EXPECT_FALSE(g.PauseAll);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(s.cmdPause[PauseButton::PauseAll].Caption, "PAUSE ALL");
    EXPECT_EQ(s.cmdPause[PauseButton::PauseAll].ToolTipText,
              "All calculations and transmission of AIS messages will stop");
    EXPECT_TRUE(s.cmdPause[PauseButton::Freeze].Enabled);
    EXPECT_FALSE(s.lblPauseVisible);
}

TEST_F(PauseFreezeTest, WhatIsSwitchedOnDuringAPauseRunsAfterContinue) {
    cmdPause_Click(g, PauseButton::PauseAll);
    // A second Class B comes up paused: its timers have intervals but stay off.
    g.NoOfClassB = 2;
    g.VesselForm[20].Loaded = true;
    g.VesselForm[20].Timer18->SetInterval(5000);
    g.VesselForm[20].Timer24A->SetInterval(12000);
    int sent = 0;
    g.VesselForm[20].Timer18->SetHandler([&sent] { ++sent; });
    // The TLB output of slot 2 is switched on: its box starts the timer.
    g.AISObjects[2].TLBOutput = true;
    Run(g.VesselForm[2].timerTTD, 10000);

    cmdPause_Click(g, PauseButton::PauseAll);
    EXPECT_TRUE(g.VesselForm[20].Timer18->Enabled());
    EXPECT_TRUE(g.VesselForm[20].Timer24A->Enabled());
    EXPECT_TRUE(g.VesselForm[2].timerTTD->Enabled());
    g.hub.Advance(10000);
    EXPECT_EQ(sent, 2);
}

TEST_F(PauseFreezeTest, FreezeStopsOnlyTheTick) {
    g.AISObjects[1].Lat = 60;
    g.AISObjects[1].SOG = 10;
    int reports = 0;
    g.VesselForm[1].Timer1->SetHandler([&reports] { ++reports; });

    cmdPause_Click(g, PauseButton::Freeze);
    const SimulationState& s = g.Simulation;
    EXPECT_TRUE(g.FreezeAll);
    EXPECT_EQ(s.cmdPause[PauseButton::Freeze].Caption, "CONTINUE");
    EXPECT_EQ(s.cmdPause[PauseButton::Freeze].ToolTipText,
              "All calculations will stop, but transmission of AIS messages will continue");
    EXPECT_FALSE(s.cmdPause[PauseButton::PauseAll].Enabled);
    EXPECT_EQ(s.lblPauseCaption, "FREEZE ENABLED");
    EXPECT_TRUE(s.lblPauseVisible);

    g.hub.Advance(30000);
    EXPECT_EQ(g.AISObjects[1].Lat, 60);  // the object reports where it stood
    EXPECT_EQ(reports, 3);
    EXPECT_TRUE(host.statusTexts.empty());

    cmdPause_Click(g, PauseButton::PauseAll);  // disabled while frozen
    EXPECT_FALSE(g.PauseAll);

    cmdPause_Click(g, PauseButton::Freeze);
    EXPECT_EQ(s.cmdPause[PauseButton::Freeze].Caption, "FREEZE");
    EXPECT_TRUE(s.cmdPause[PauseButton::PauseAll].Enabled);
    EXPECT_FALSE(s.lblPauseVisible);
    g.hub.Advance(1000);
    EXPECT_GT(g.AISObjects[1].Lat, 60);
}

TEST_F(PauseFreezeTest, MainWindowLoadedAgainWhilePausedKeepsTheTickStopped) {
    cmdPause_Click(g, PauseButton::PauseAll);
    Remove_MainTimers(g, t);
    EXPECT_EQ(g.Simulation.timerSimulator, nullptr);
    Create_MainTimers(g, t);
    EXPECT_FALSE(t.timerSimulator->Enabled());
    cmdPause_Click(g, PauseButton::PauseAll);
    EXPECT_TRUE(t.timerSimulator->Enabled());
}

}  // namespace
}  // namespace kw
