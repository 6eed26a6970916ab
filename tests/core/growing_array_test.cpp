#include "core/growing_array.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

// Elements are built as far as they are used, every one up to the upper
// bound can be reached (the sanitizers see any access past what was built),
// and growing moves none of them.
TEST(GrowingArray, BuildsAsFarAsUsedUpToItsUpperBound) {
    GrowingArray<int, 1, 100> a;
    EXPECT_FALSE(a.allocated());
    a[3] = 7;
    const int* third = &a[3];
    EXPECT_EQ(a.built(), 64u);
    a.GrowTo(1000);  // beyond the bound: up to it
    EXPECT_EQ(a.built(), 100u);
    for (int i = 1; i <= 100; ++i) a[i] += i;
    EXPECT_EQ(&a[3], third);
    EXPECT_EQ(a[3], 10);
    EXPECT_EQ(a[100], 100);
}

}  // namespace
}  // namespace kw
