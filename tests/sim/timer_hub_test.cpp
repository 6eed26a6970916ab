#include "sim/timer_hub.h"

#include <gtest/gtest.h>

#include <vector>

namespace kw {
namespace {

TEST(TimerHub, ClassicSemantics) {
    TimerHub hub;
    std::vector<std::pair<char, std::int64_t>> fired;
    Timer* a = hub.Create("a", [&] { fired.push_back({'a', hub.NowMs()}); });
    Timer* b = hub.Create("b", [&] { fired.push_back({'b', hub.NowMs()}); });
    a->SetInterval(1000);
    a->SetEnabled(true);
    b->SetEnabled(true);  // interval 0 never fires
    hub.Advance(2500);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1], std::make_pair('a', std::int64_t{2000}));
    // Assigning the interval restarts the countdown from now.
    a->SetInterval(1000);
    hub.Advance(900);
    EXPECT_EQ(fired.size(), 2u);
    hub.Advance(100);
    EXPECT_EQ(fired.back(), std::make_pair('a', std::int64_t{3500}));
    b->SetInterval(500);  // now b runs too, ties go in creation order
    hub.Advance(1000);
    ASSERT_EQ(fired.size(), 6u);
    EXPECT_EQ(fired[3], std::make_pair('b', std::int64_t{4000}));
    EXPECT_EQ(fired[4], std::make_pair('a', std::int64_t{4500}));  // a was made first
    EXPECT_EQ(fired[5], std::make_pair('b', std::int64_t{4500}));
}

TEST(TimerHub, HandlerMayDisableOrRemoveTimers) {
    TimerHub hub;
    int n = 0;
    Timer* t = nullptr;
    t = hub.Create("once", [&] {
        ++n;
        hub.Remove(t);
    });
    t->SetInterval(10);
    t->SetEnabled(true);
    hub.Advance(100);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(hub.Count(), 0u);
    EXPECT_EQ(hub.NextDueIn(), -1);
}

// A hub on the app's clock: idle is the time passed since the last advance,
// announced counts the starts the hub tells of; t records when it ticks.
class AppClockHub : public ::testing::Test {
  protected:
    AppClockHub() {
        hub.SetIdleClock([this] { return idle; },
                         [this] {
                             const std::int64_t taken = idle;
                             idle = 0;
                             return taken;
                         },
                         [this] { ++announced; });
        t = hub.Create("t", [this] { fired.push_back(hub.NowMs()); });
    }
    TimerHub hub;
    std::int64_t idle = 0;
    int announced = 0;
    std::vector<std::int64_t> fired;
    Timer* t = nullptr;
};

TEST_F(AppClockHub, TimersStartedBetweenAdvancesCountFromTheIdleClock) {
    hub.Advance(1000);
    idle = 700;  // a menu command 700 ms after the last advance
    EXPECT_EQ(hub.NowMs(), 1700);
    t->SetInterval(500);
    EXPECT_EQ(announced, 0);  // not running: nothing to wake for
    t->SetEnabled(true);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(hub.NextDueIn(), 500);
    hub.Advance(499);  // the idle time is the clock's now: the next advance adds what follows
    EXPECT_TRUE(fired.empty());
    hub.Advance(1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], 2200);
    // A handler's restart keeps the virtual schedule and is not announced.
    Timer* u = hub.Create("u", [&] { t->SetInterval(100); });
    u->SetInterval(50);
    u->SetEnabled(true);
    announced = 0;
    idle = 30;  // not taken inside an advance
    hub.Advance(50);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(t->Interval(), 100);
    idle = 0;
    EXPECT_EQ(hub.NextDueIn(), 50);
}

// A countdown started afresh may keep the tick that was already due: it comes
// at that time, or in the next advance when its time has passed, and the
// ticks after follow the interval from there.
TEST_F(AppClockHub, ACountdownStartedAfreshCanKeepTheTickThatWasDue) {
    t->SetInterval(1000);
    EXPECT_EQ(t->DueAt(), -1);  // not running
    t->DueNoLaterThan(0);
    EXPECT_EQ(t->DueAt(), -1);
    t->SetEnabled(true);
    // -1 is "no tick was due" (what DueAt gives for a stopped timer): the
    // running countdown keeps its end.
    t->DueNoLaterThan(-1);
    EXPECT_EQ(t->DueAt(), 1000);
    hub.Advance(999);
    EXPECT_TRUE(fired.empty());
    hub.Advance(901);
    std::int64_t due = t->DueAt();
    EXPECT_EQ(due, 2000);
    t->SetInterval(1000);
    EXPECT_EQ(t->DueAt(), 2900);
    t->DueNoLaterThan(due);
    t->DueNoLaterThan(2500);  // later than the tick now due: no change
    hub.Advance(1200);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{1000, 2000, 3000}));

    // Restarted 600 ms after its tick fell due (the app was busy): the late
    // tick runs at once, announced so that the app wakes for it.
    due = t->DueAt();
    EXPECT_EQ(due, 4000);
    idle = 1500;
    t->SetInterval(1000);
    announced = 0;
    t->DueNoLaterThan(due);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(hub.NextDueIn(), 0);
    hub.Advance(0);
    EXPECT_EQ(fired.back(), 4600);
    EXPECT_EQ(t->DueAt(), 5000);
}

}  // namespace
}  // namespace kw
