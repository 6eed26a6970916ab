#include "object_window/window_placement.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(WindowPlacement, KeysCarryTheSlotWithItsBlank) {
    EXPECT_EQ(VesselTopKey(7), "frmAISVesselTop 7");
    EXPECT_EQ(VesselLeftKey(30), "frmAISVesselLeft 30");
}

TEST(WindowPlacement, DefaultTopsFormTwoStaircases) {
    EXPECT_EQ(DefaultVesselTop(4000, 1), 4300);
    EXPECT_EQ(DefaultVesselTop(4000, 14), 8200);
    EXPECT_EQ(DefaultVesselTop(4000, 15), 5500);
    EXPECT_EQ(DefaultVesselTop(4000, 30), 10000);
    EXPECT_EQ(DefaultVesselLeft(3), 1500);
}

TEST(WindowPlacement, Sizes) {
    EXPECT_EQ(CollapsedVesselSize(), (TwipsSize{3900, 7140}));
    EXPECT_EQ(ExpandedVesselSize(7680, 1575, false), (TwipsSize{9225, 8280}));
    EXPECT_EQ(ExpandedVesselSize(7680, 1575, true), (TwipsSize{9225, 9855}));
}

TEST(WindowPlacement, StoredValuesThatAreNotNumbersOrOffScreenGiveNothing) {
    EXPECT_EQ(StoredTwips("2500", 15000), 2500);
    EXPECT_EQ(StoredTwips(" 0 ", 15000), 0);
    EXPECT_EQ(StoredTwips("2500.6", 15000), 2501);
    for (const char* bad : {"", "  ", "abc", "12abc", "nan", "inf", "1e300", "-120", "15000"}) {
        EXPECT_FALSE(StoredTwips(bad, 15000).has_value()) << bad;
    }
}

}  // namespace
}  // namespace kw
