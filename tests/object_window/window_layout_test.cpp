#include "object_window/window_layout.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(WindowLayout, CaptionsByKind) {
    const struct {
        int slot;
        const char* name;
        const char* caption;
    } cases[] = {
        {3, "TANKER", "AIS Vessel 3-TANKER"},    {10, "", "AIS Vessel 10-"},
        {11, "SHORE", "Base Station 1-SHORE"},   {18, "HELI", "SAR Aircraft 3-HELI"},
        {19, "YACHT", "Class B Vessel 1-YACHT"}, {24, "BUOY", "Aid to Navigation 3-BUOY"},
        {25, "SART", "AIS-SART 1-SART"},         {29, "FAR AWAY", "Long-range vessel 2"},
    };
    for (const auto& c : cases) EXPECT_EQ(WindowCaption(c.slot, c.name), c.caption) << c.slot;
    EXPECT_EQ(KindOfSlot(0), WindowKind::None);
    EXPECT_EQ(KindOfSlot(31), WindowKind::None);
    EXPECT_EQ(WindowCaption(31, "X"), "");
}

TEST(WindowLayout, FrameCaptionsKeepTheirBlanks) {
    EXPECT_STREQ(LayoutOfKind(WindowKind::BaseStation).staticCaption,
                 "Static Data (Msg 4)     Irrelevant data fields disabled");
    EXPECT_STREQ(LayoutOfKind(WindowKind::AIS_SART).staticCaption,
                 "Static Data      Irrelevant data fields disabled");
    EXPECT_STREQ(LayoutOfKind(WindowKind::ClassB).staticCaption,
                 "Static Data (Msg 18 and 24A/B) Irrelevant data fields disabled");
    EXPECT_STREQ(LayoutOfKind(WindowKind::ClassA).voyageCaption, "Voyage Data (Msg 5)");
    EXPECT_EQ(LayoutOfKind(WindowKind::LongRange).voyageCaption, nullptr);
    EXPECT_EQ(LayoutOfKind(WindowKind::LongRange).naBoxes, (std::vector<int>{5, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(LayoutOfKind(WindowKind::BaseStation).naBoxes,
              (std::vector<int>{3, 4, 5, 6, 12, 13, 14, 15, 16, 17}));
}

}  // namespace
}  // namespace kw
