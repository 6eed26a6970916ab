#include "shell/hub_driver.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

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

// Timers with slack share wakes: a look planned a millisecond after each run
// (as a busy schedule is) and a 100 ms pass are served together about once
// per slack, never later than it, the pass on its schedule; a timer without
// slack still wakes the driver on time.
TEST(HubDriver, TimersWithSlackShareWakes) {
    TimerHub hub;
    std::vector<std::int64_t> late, exactLate;
    int passes = 0;
    Timer* look = hub.Create("look");
    look->SetHandler([&] {
        late.push_back(hub.LateMs());
        look->SetInterval(static_cast<int>(hub.LateMs() + 1));  // 1 ms after it really ran
    });
    Timer* pass = hub.Create("pass", [&] {
        late.push_back(hub.LateMs());
        ++passes;
    });
    Timer* exact = hub.Create("exact", [&] { exactLate.push_back(hub.LateMs()); });
    for (auto [t, ms] : {std::pair{look, 1}, {pass, 100}, {exact, 1000}}) {
        t->SetInterval(ms);
        t->SetEnabled(true);
    }
    look->SetSlack(75);
    pass->SetSlack(75);
    HubDriver d(hub);
    int wakes = 0;
    for (qint64 now = 0; now <= 10000; ++wakes) now += d.Step(now);
    EXPECT_GE(wakes, 125);
    EXPECT_LE(wakes, 145);  // a wake per look would be thousands, two per pass 200
    EXPECT_EQ(*std::max_element(late.begin(), late.end()), 75);
    EXPECT_GE(passes, 99);
    EXPECT_EQ(exactLate, std::vector<std::int64_t>(10, 0));
}

// With nothing due the driver sleeps long; a timer started from outside the
// hub meanwhile (here a Qt timer, as a menu command or a socket would) wakes
// it for its own due time, counted from the moment it was started. A driver
// that slept on would fire the timer at its idle wake, never before; a sound
// one on a busy machine may be held up past that now and then, so it has a
// few tries.
TEST(HubDriver, ATimerStartedWhileAsleepFiresOnTime) {
    test::App();
    std::vector<qint64> firings;
    bool beforeIdleWake = false;
    for (int attempt = 0; attempt < 5 && !beforeIdleWake; ++attempt) {
        TimerHub hub;
        QElapsedTimer clock;
        qint64 startedAt = -1, firedAt = -1;
        Timer* t = hub.Create("t", [&] {
            if (firedAt < 0) firedAt = clock.elapsed();
        });
        HubDriver d(hub);
        d.Start();
        clock.start();  // before the driver's first wake, which starts its idle sleep
        QTimer::singleShot(120, [&] {
            startedAt = clock.elapsed();
            t->SetInterval(60);
            t->SetEnabled(true);
        });
        ASSERT_TRUE(test::WaitFor([&] { return firedAt >= 0; }, 5000));
        EXPECT_GE(firedAt - startedAt, 55);
        firings.push_back(firedAt);
        beforeIdleWake = firedAt < HubDriver::kMaxSleepMs;
    }
    EXPECT_TRUE(beforeIdleWake) << "fired at " << ::testing::PrintToString(firings)
                                << " ms, the idle wake is at " << HubDriver::kMaxSleepMs;
}

}  // namespace
}  // namespace kw
