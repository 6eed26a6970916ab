/*
 * Checks the countdown of the slot timeout, first as a plain function and then as driven by its
 * timer. The second test starts the host's clock 15 seconds before a full minute, loads the
 * simulation, pauses it and steps the hub from one firing to the next, comparing objects that
 * count down with objects that must keep their value.
 */
#include "sim/slot_timeout.h"

#include <gtest/gtest.h>

#include "core/global_module.h"
#include "core/vb.h"
#include "sim/main_window.h"
#include "sim/pause_freeze.h"
#include "sim/timer_hub.h"
#include "support/recording_host.h"

namespace kw {
namespace {

// A value outside 0 to 7, such as -3 or 9, restarts at 7 just as 0 does.
TEST(SlotTimeout, CountsDownAndWrapsToSeven) {
    const Integer want[][2] = {{6, 5}, {1, 0}, {0, 7}, {7, 6}, {-3, 7}, {9, 7}};
    for (const auto& w : want) EXPECT_EQ(Next_SlotTimeout(w[0]), w[1]) << w[0];
}

TEST(SlotTimeout, OnceAMinuteFromTheFirstFullMinute) {
    Global_Module g;
    test::RecordingHost host(&g.hub, DateSerial(2026, 12, 14) + TimeSerial(12, 0, 45));
    g.host = &host;
    g.NoOfVessels = 3;
    g.NoOfBaseStations = 1;
    g.NoOfSAR = 1;
    g.NoOfClassB = 1;
    g.NoOfAtoN = 1;
    g.NoOfSART = 1;
    g.NoOfLongRange = 1;
    g.NoOfRndClassA = 2;
    g.NoOfRndBaseStations = 1;
    g.NoOfRndSAR = 1;
    g.NoOfRndClassBSO = 1;
    g.NoOfRndClassBCS = 1;
    g.NoOfRndAtoN = 1;

    struct Row {
        const char* what;
        // A reference, so the loops below set and read the live object rather than a copy.
        AISObject& o;
        bool counted;
    } rows[] = {
        {"Class A 1", g.AISObjects[1], true},
        {"Class A 3", g.AISObjects[3], true},
        {"Class A 4, inactive", g.AISObjects[4], false},
        {"base station 11", g.AISObjects[11], true},
        {"SAR 16", g.AISObjects[16], true},
        {"Class B 19", g.AISObjects[19], true},
        {"Class B 20, inactive", g.AISObjects[20], false},
        {"AtoN 22", g.AISObjects[22], true},
        {"AIS-SART 25", g.AISObjects[25], false},
        {"long range 28", g.AISObjects[28], false},
        {"random Class A 2", g.RndClassA[2], true},
        {"random base station 1", g.RndBaseStation[1], true},
        {"random SAR 1", g.RndSAR[1], true},
        {"random Class B SO 1", g.RndClassBSO[1], true},
        {"random Class B SO 2, inactive", g.RndClassBSO[2], false},
        {"random Class B CS 1", g.RndClassBCS[1], false},
        {"random AtoN 1", g.RndAtoN[1], false},
    };
    for (Row& r : rows) r.o.SlotTimeout = 6;
    // Set by hand in the communication-state editor.
    g.AISObjects[2].CommStateManual = true;
    // A value other than 6 shows that a manual setting is kept as it was, not reset.
    g.AISObjects[2].SlotTimeout = 3;
    g.RndClassA[1].CommStateManual = true;  // random objects count all the same
    g.RndClassA[1].SlotTimeout = 6;

    MainTimers t;
    Create_MainTimers(g, t);
    Main_LoadSimulation(g, t, [](int) {});
    // Paused and frozen or not, the countdown goes on.
    cmdPause_Click(g, PauseButton::PauseAll);

    // From 12:00:45 the next full minute is 15000 ms away, so one millisecond earlier nothing may
    // have changed.
    g.hub.Advance(14999);
    EXPECT_EQ(g.AISObjects[1].SlotTimeout, 6);
    const Integer sequence[] = {5, 4, 3, 2, 1, 0, 7, 6};
    // Eight firings take the value from 6 down to 0, through the wrap to 7 and back to 6.
    for (Integer want : sequence) {
        // The first step is the missing millisecond, and each later one is a whole minute.
        g.hub.Advance(g.hub.NowMs() == 14999 ? 1 : 60000);
        for (const Row& r : rows) EXPECT_EQ(r.o.SlotTimeout, r.counted ? want : 6) << r.what;
        EXPECT_EQ(g.RndClassA[1].SlotTimeout, want);
        EXPECT_EQ(g.AISObjects[2].SlotTimeout, 3);
    }
    EXPECT_EQ(t.timer_SlotTimeOut->Interval(), 60000);
    EXPECT_EQ(t.timer_SlotTimeOut->Tag, "");
}

}  // namespace
}  // namespace kw
