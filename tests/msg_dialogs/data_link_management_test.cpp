#include "msg_dialogs/data_link_management.h"

#include <gtest/gtest.h>

#include "msg_dialogs/base_station_fixture.h"
#include "msg_dialogs/dialog_send_buttons.h"

namespace kw {
namespace {

using test::kBaseStation;
using DataLinkManagement = test::BaseStationDialogTest;

enum { Offset, Slots, Timeout, Increment };

TEST(DataLinkManagementLists, OfferEveryOffsetSlotCountTimeOutAndDivisorOf2250) {
    const auto& lists = Msg20Lists();
    EXPECT_EQ(lists[Offset].List.Items.size(), 2251u);
    EXPECT_EQ(lists[Offset].List.Items.back(), "2250");
    EXPECT_EQ(lists[Slots].List.Items.back(), "15");
    EXPECT_EQ(lists[Timeout].List.Items.back(), "7");
    const CodeList& inc = lists[Increment].List;
    ASSERT_EQ(inc.Items.size(), 23u);
    EXPECT_EQ(inc.Codes[0], 0);
    for (std::size_t i = 1; i < inc.Codes.size(); ++i) {
        EXPECT_EQ(2250 % inc.Codes[i], 0) << inc.Codes[i];
        EXPECT_EQ(inc.Items[i], std::to_string(inc.Codes[i]));
    }
    EXPECT_EQ(Msg20CountList().Items, (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(DataLinkManagement, AStationNeverSetShowsZeroEverywhereAndAnUnlistedIncrementShowsNone) {
    for (int list = Offset; list <= Increment; ++list)
        for (int r = 1; r <= Msg20Reservations; ++r) EXPECT_EQ(Msg20_ListIndex(Station(), list, r), 0);
    Station().Msg20Increment[2] = 7;
    EXPECT_EQ(Msg20_ListIndex(Station(), Increment, 2), -1);
}

TEST_F(DataLinkManagement, PicksStoreTheNumberShownAndEveryReservationIsSent) {
    Msg20_ListChosen(Station(), Increment, 1, 22);
    EXPECT_EQ(Station().Msg20Increment[1], 1125);  // the number, not the entry
    EXPECT_EQ(Msg20_ListIndex(Station(), Increment, 1), 22);
    Msg20_ListChosen(Station(), Offset, 3, 100);
    Msg20_ListChosen(Station(), Slots, 3, 15);
    Msg20_ListChosen(Station(), Timeout, 4, 7);
    EXPECT_EQ(Msg20_ListIndex(Station(), Offset, 3), 100);

    // Reservation 3 goes out though only the first frame is shown.
    Send_DialogMsg(g, kBaseStation, 20, "A");
    const auto d = Decoded();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].at("type"), "20");
    EXPECT_EQ(d[0].at("increment1"), "1125");
    EXPECT_EQ(d[0].at("offset3"), "100");
    EXPECT_EQ(d[0].at("number3"), "15");
    EXPECT_EQ(d[0].at("timeout4"), "7");
}

}  // namespace
}  // namespace kw
