#include "sim/main_window.h"

#include <gtest/gtest.h>

#include "core/global_module.h"
#include "core/vb.h"
#include "sim/timer_hub.h"
#include "support/recording_host.h"

namespace kw {
namespace {

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() : host(&g.hub) {
        g.host = &host;
        g.CommType = CommKind::UDP;
        Create_MainTimers(g, t);
    }
    Global_Module g;
    test::RecordingHost host;
    MainTimers t;
};

TEST_F(MainWindowTest, HeartbeatGoesOutOnItsInterval) {
    Set_HeartbeatInterval(g, t, HeartbeatRate::Interval15s);
    g.hub.Advance(14999);
    EXPECT_TRUE(host.written.empty());
    g.hub.Advance(1);
    g.hub.Advance(30000);
    EXPECT_EQ(host.written, (std::vector<std::string>(3, "$PSHI,010,\r\n")));
    // 30 s, counted from the command.
    Set_HeartbeatInterval(g, t, HeartbeatRate::Interval30s);
    g.hub.Advance(29999);
    EXPECT_EQ(host.written.size(), 3u);
    g.hub.Advance(1);
    EXPECT_EQ(host.written.size(), 4u);
    EXPECT_EQ(g.HeartbeatInterval, HeartbeatRate::Interval30s);
    Set_HeartbeatInterval(g, t, HeartbeatRate::Off);
    g.hub.Advance(120000);
    EXPECT_EQ(host.written.size(), 4u);
    EXPECT_EQ(t.timerHeartbeat->Interval(), 0);
}

TEST_F(MainWindowTest, SlotTimeOutStartsAtTheNextFullMinute) {
    EXPECT_EQ(MsToNextMinute(DateSerial(2026, 12, 14) + TimeSerial(12, 0, 45) + 0.250 / 86400), 14750);
    EXPECT_EQ(MsToNextMinute(DateSerial(2026, 12, 14) + TimeSerial(12, 0, 0)), 60000);

    host.SetClock(DateSerial(2026, 12, 14) + TimeSerial(12, 0, 45) + 0.250 / 86400);
    Main_LoadSimulation(g, t, [](int) {});
    EXPECT_EQ(t.timer_SlotTimeOut->Interval(), 14750);
    EXPECT_EQ(t.timer_SlotTimeOut->Tag, "Init");
    g.hub.Advance(14750);
    EXPECT_EQ(t.timer_SlotTimeOut->Interval(), 60000);
    EXPECT_EQ(t.timer_SlotTimeOut->Tag, "");
}

TEST_F(MainWindowTest, LoadSetsUpTheSimulation) {
    g.NoOfVessels = 3;
    g.NoOfBaseStations = 1;
    g.NoOfLongRange = 1;
    std::vector<int> loaded;
    std::vector<int> current;
    Main_LoadSimulation(g, t, [&](int slot) {
        loaded.push_back(slot);
        current.push_back(g.CurrentObjectNo);
    });
    EXPECT_EQ(loaded, (std::vector<int>{1, 2, 3, 11, 28}));
    EXPECT_EQ(current, loaded);
    EXPECT_EQ(g.CurrentObjectNo, 29);
    EXPECT_EQ(g.AISObjects[24].AISVersion, 2);
    EXPECT_EQ(g.AISObjects[25].AISVersion, 0);
    EXPECT_EQ(g.DefaultRndMMSI[0], 1000000);
    EXPECT_EQ(g.DefaultRndMMSI[4], 5000000);
    EXPECT_EQ(g.DefaultRndMMSI[5], 990000000);
    EXPECT_EQ(g.DefaultRndMMSI[6], 970000000);
    EXPECT_EQ(g.DefaultRndMMSI[7], 8000000);
    EXPECT_TRUE(t.timerSimulator->Enabled());
    EXPECT_EQ(t.timerSimulator->Interval(), 1000);

    // Loading again keeps random MMSI bases that are set.
    g.DefaultRndMMSI[0] = 123000000;
    g.DefaultRndMMSI[5] = 0;
    Fill_DefaultRndMMSI(g);
    EXPECT_EQ(g.DefaultRndMMSI[5], 0);
}

TEST_F(MainWindowTest, CountsBeyondTheirSlotsStayInTheirKind) {
    g.NoOfVessels = 32767;
    g.NoOfSAR = 5;
    std::vector<int> loaded;
    Load_ActiveObjectWindows(g, [&](int slot) { loaded.push_back(slot); });
    EXPECT_EQ(loaded, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17, 18}));
}

TEST_F(MainWindowTest, RemovedTimersLeaveTheHub) {
    const auto before = g.hub.Count();
    Remove_MainTimers(g, t);
    EXPECT_EQ(g.hub.Count(), before - 3);
    EXPECT_EQ(t.timerHeartbeat, nullptr);
}

TEST(MainWindowTexts, Captions) {
    EXPECT_EQ(Main_Caption(), "Kelpwind - Version : 10.01 2025-03-13");
    EXPECT_EQ(ApplicationMMSICaption(2570123), "Application MMSI: 002570123");
    EXPECT_EQ(UTCAdjustedCaption(120), "Use computer time manually adjusted to UTC. Offset =  120 min");
    EXPECT_EQ(UTCAdjustedCaption(-60), "Use computer time manually adjusted to UTC. Offset = -60 min");
    EXPECT_EQ(UserTalkerCaption("XY"), "User defined - XY");
    EXPECT_EQ(StatusbarOptionsText(false, false, false, false), "Options : None");
    EXPECT_EQ(StatusbarOptionsText(true, false, true, true),
              "Options : Checksum disabled / Merged msgs / Cutted msgs");
    EXPECT_EQ(StatusbarOptionsText(false, true, false, false), "Options : Faulty checksum");
}

}  // namespace
}  // namespace kw
