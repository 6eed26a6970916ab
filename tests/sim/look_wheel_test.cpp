#include "sim/look_wheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kw {
namespace {

std::vector<std::size_t> Take(LookWheel& w, std::int64_t nowMs) {
    std::vector<std::size_t> taken;
    w.TakeDue(nowMs, [&taken](std::size_t i) { taken.push_back(i); });
    std::sort(taken.begin(), taken.end());
    return taken;
}

using Objects = std::vector<std::size_t>;

// Looks come out at their time, not before; looks that share a slot are
// taken apart; a moved look is taken only at its new time.
TEST(LookWheel, TakesEachLookAtItsTime) {
    LookWheel w;
    const std::int64_t t0 = 3'900'000'000'000;  // about 1899 + 123 years, in ms
    w.Reset(5, t0);
    w.Plan(0, t0 + 10);
    w.Plan(1, t0 + 11);  // same slot as object 0
    w.Plan(2, t0 + 60);
    w.Plan(3, t0 + 180'000);
    w.Plan(4, t0 + 30);
    w.Plan(4, t0 + 200);  // moved later
    EXPECT_EQ(Take(w, t0 + 9), Objects{});
    EXPECT_EQ(Take(w, t0 + 10), Objects{0});
    EXPECT_EQ(Take(w, t0 + 59), Objects{1});
    EXPECT_EQ(Take(w, t0 + 199), Objects{2});
    EXPECT_FALSE(w.Planned(2));
    EXPECT_TRUE(w.Planned(4));
    w.Plan(2, t0 + 150);  // planned again after its look, behind the cursor's time
    EXPECT_EQ(Take(w, t0 + 200), (Objects{2, 4}));
    EXPECT_EQ(Take(w, t0 + 179'999), Objects{});
    EXPECT_EQ(Take(w, t0 + 180'000), Objects{3});
}

// A look beyond a turn of the wheel comes early, on the last slot it can
// hold; one planned for a time already taken comes at the next take; a
// clock that jumps by more than a turn takes everything due.
TEST(LookWheel, LooksOutOfReachComeAtTheNearestTakeThatCanServeThem) {
    LookWheel w;
    w.Reset(3, 0);
    w.Plan(0, LookWheel::kHorizonMs + 5000);
    w.Plan(1, -100);
    EXPECT_EQ(Take(w, 1), Objects{1});
    EXPECT_EQ(Take(w, LookWheel::kHorizonMs - 1), Objects{});
    EXPECT_EQ(Take(w, LookWheel::kHorizonMs), Objects{0});

    w.Reset(3, 0);
    w.Plan(0, 100);
    w.Plan(1, LookWheel::kHorizonMs);
    w.Plan(2, 50);
    EXPECT_EQ(Take(w, 3 * LookWheel::kHorizonMs), (Objects{0, 1, 2}));
    // A clock that goes back takes nothing until it is past the last take.
    w.Plan(0, 3 * LookWheel::kHorizonMs + 10);
    EXPECT_EQ(Take(w, 1000), Objects{});
    EXPECT_EQ(Take(w, 3 * LookWheel::kHorizonMs + 10), Objects{0});
}

// The wake planning asks whether anything is due by a time, and when the
// first look is.
TEST(LookWheel, AnyByFindsTheFirstLook) {
    LookWheel w;
    w.Reset(2, 1000);
    std::int64_t soonest = -1;
    EXPECT_FALSE(w.AnyBy(5000, soonest));
    w.Plan(0, 1137);
    EXPECT_FALSE(w.AnyBy(1124, soonest));
    EXPECT_FALSE(w.AnyBy(1136, soonest));  // in the same slot, a little earlier
    ASSERT_TRUE(w.AnyBy(1137, soonest));
    EXPECT_EQ(soonest, 1137);
    w.Plan(1, 1131);
    ASSERT_TRUE(w.AnyBy(5000, soonest));
    EXPECT_EQ(soonest, 1131);
    w.Plan(1, 1003);  // in the slot of the last take
    Take(w, 1002);
    ASSERT_TRUE(w.AnyBy(1010, soonest));
    EXPECT_EQ(soonest, 1003);
}

}  // namespace
}  // namespace kw
