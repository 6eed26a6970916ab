// The 38 code lists of the WMO weather observation report: their items made
// from their rules, checked at known items and as a whole.
#include "asm_editor/fi21_wmo_lists.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kw {
namespace {

TEST(WMOLists, ItemsByRule) {
    const auto lists = BuildWMOLists();
    struct Case {
        int list, item;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "n/a"},
        {0, 1, "900.0 hPa"},
        {0, 1134, "1013.3 hPa"},
        {0, 2001, "1100.0 hPa"},
        {1, 1, "-50.0 hPa"},
        {1, 500, "-0.1 hPa"},
        {1, 501, "0.0 hPa"},
        {1, 1001, "50.0 hPa"},
        {2, 1, "0-Rising then falling"},
        {2, 9, "8-Steady/rising then falling"},
        {3, 1, "000\xB0"},
        {3, 73, "360\xB0"},
        {4, 255, "127.0 m/s"},
        {9, 1, "223.0 K"},
        {10, 101, "100%"},
        {11, 501, "318.0 K"},
        {12, 2, "13 m"},
        {12, 4, "118 m"},
        {12, 63, "50253 m"},
        {13, 1, " 0 WMO code"},
        {13, 511, " 510 WMO code"},
        {16, 11, "100%"},
        {21, 1, "0 m"},
        {21, 2, "0 m"},
        {21, 5, "3 m"},  // 4 x 4 x 0.16 = 2.56
        {21, 126, "2500 m"},
        {21, 127, "> 2.500 m"},
        {22, 31, " 30 sec"},
        {23, 61, "30.0 m"},
        {24, 37, "360\xB0"},
        {30, 127, "126 cm"},
        {37, 3, "090\xB0"},
        {37, 9, "360\xB0"},
    };
    for (const Case& c : cases) {
        ASSERT_LT(static_cast<std::size_t>(c.item), lists[c.list].size()) << c.list;
        EXPECT_EQ(lists[c.list][c.item], c.text) << "list " << c.list << " item " << c.item;
    }
}

TEST(WMOLists, EveryListIsNotAvailableThenItsCodes) {
    const auto lists = BuildWMOLists();
    const std::size_t total = std::accumulate(lists.begin(), lists.end(), std::size_t{0},
                                              [](std::size_t n, const auto& l) { return n + l.size(); });
    EXPECT_EQ(total, 7222u);
    EXPECT_EQ(lists[4].size(), 256u);
    for (int i = 0; i < NoOfWMOLists; ++i) {
        SCOPED_TRACE(WMOList(i).Label);
        EXPECT_EQ(lists[i].front(), "n/a");
        EXPECT_EQ(lists[i].size(), static_cast<std::size_t>(WMOList(i).Codes) + 1);
        // Random content stops short of the last item.
        EXPECT_LT(WMOList(i).RandomTop, WMOList(i).Codes);
        EXPECT_EQ(lists[i], WMOListItems(i));
    }
    EXPECT_EQ(WMOList(21).RandomTop, 125);  // neither 2500 m nor "> 2.500 m"
}

}  // namespace
}  // namespace kw
