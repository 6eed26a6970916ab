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

// Records of some kilobytes, whose blocks span many pages: each one built
// with its initial values and destroyed once with the array.
struct Record {
    static inline int built = 0, destroyed = 0;
    Record() { ++built; }
    ~Record() { ++destroyed; }
    char text[3000] = {};
    int value = 5;
};

TEST(GrowingArray, LargeElementsAreBuiltAndDestroyedOnce) {
    {
        GrowingArray<Record, 1, 130> a;
        a.GrowTo(130);  // two whole blocks and two elements
        EXPECT_EQ(Record::built, 130);
        for (int i = 1; i <= 130; ++i) {
            EXPECT_EQ(a[i].value, 5);
            EXPECT_EQ(a[i].text[2999], 0);
        }
    }
    EXPECT_EQ(Record::destroyed, 130);
}

}  // namespace
}  // namespace kw
