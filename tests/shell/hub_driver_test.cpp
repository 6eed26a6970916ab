#include "shell/hub_driver.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include "shell/shell_fixture.h"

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
    EXPECT_EQ(d.Step(0), 100);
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

// With nothing due the driver sleeps long; a timer started from outside the
// hub meanwhile (here a Qt timer, as a menu command or a socket would) wakes
// it for its own due time, counted from the moment it was started.
TEST(HubDriver, ATimerStartedWhileAsleepFiresOnTime) {
    test::App();
    TimerHub hub;
    QElapsedTimer clock;
    qint64 startedAt = -1, firedAt = -1;
    Timer* t = hub.Create("t", [&] {
        if (firedAt < 0) firedAt = clock.elapsed();
    });
    HubDriver d(hub);
    d.Start();
    clock.start();
    QTimer::singleShot(120, [&] {
        startedAt = clock.elapsed();
        t->SetInterval(60);
        t->SetEnabled(true);
    });
    ASSERT_TRUE(test::WaitFor([&] { return firedAt >= 0; }, 2000));
    const qint64 waited = firedAt - startedAt;
    EXPECT_GE(waited, 55);
    EXPECT_LT(waited, 60 + 200);  // not the driver's idle sleep
}

}  // namespace
}  // namespace kw
