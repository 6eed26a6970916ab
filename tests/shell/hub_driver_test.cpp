#include "shell/hub_driver.h"

#include <gtest/gtest.h>

#include "sim/timer_hub.h"

namespace kw {
namespace {

TEST(HubDriver, AStallFiresAtMostASecondOfCatchUpTicks) {
    TimerHub hub;
    int ticks = 0, fast = 0;
    Timer* second = hub.Create("second", [&] { ++ticks; });
    second->SetInterval(1000);
    second->SetEnabled(true);
    Timer* tenth = hub.Create("tenth", [&] { ++fast; });
    tenth->SetInterval(100);
    tenth->SetEnabled(true);
    HubDriver d(hub);
    EXPECT_EQ(d.Step(0), 50);  // nothing due for 100 ms: sleep the longest
    EXPECT_EQ(d.Step(990), 10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(fast, 9);
    // A stall of a minute: one second's worth of ticks, not sixty.
    d.Step(60990);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(fast, 19);
    EXPECT_EQ(hub.NowMs(), 1990);
    // Then on in step with real time again.
    d.Step(61000);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace kw
