// The communication-state editor: its lists and their maxima, the list that
// each slot time-out enables, and what OK stores (the state is then manual:
// the count-down leaves it, the reports carry it as set).
#include "object_window/communication_state.h"

#include <gtest/gtest.h>

#include "form_run.h"
#include "sim/slot_timeout.h"
#include "sim/timer_hub.h"
#include "support/gpsdecode.h"

namespace kw {
namespace {

using CommunicationStateTest = test::FormRun;

TEST_F(CommunicationStateTest, ListsAndTheirHighestValues) {
    EXPECT_EQ(CommunicationState::SyncStateItems(),
              (std::vector<std::string>{"0-UTC direct", "1-UTC indirect", "2-Synchronized to Base Station",
                                        "3-Synchronized to other station"}));
    const auto& t = CommunicationState::SlotTimeOutItems();
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[0], "0-Last transmission in this slot");
    EXPECT_EQ(t[1], "1 frames left until slot change");
    EXPECT_EQ(t[7], "7 frames left until slot change");
    // Stations received, slot number, slot offset.
    EXPECT_EQ(CommunicationState::SubMessageCount[0] - 1, 16383);
    EXPECT_EQ(CommunicationState::SubMessageCount[1] - 1, 2249);
    EXPECT_EQ(CommunicationState::SubMessageCount[2] - 1, 2362);
}

TEST_F(CommunicationStateTest, EachTimeOutEnablesItsSubMessageList) {
    // time-out -> enabled list (0 stations, 1 slot number, 2 slot offset), -1 none
    const int want[8] = {2, -1, 1, 0, 1, 0, 1, 0};
    CommunicationState d(g, 1);
    for (int timeout = 0; timeout <= 7; ++timeout) {
        d.cmbSlotTimeOut_Click(timeout);
        for (int list = 0; list <= 2; ++list)
            EXPECT_EQ(d.cmbSubMessageEnabled[list], list == want[timeout]) << timeout << " " << list;
    }
}

TEST_F(CommunicationStateTest, OpensAtTheRecordsValuesInTheMatchingList) {
    Obj(5).SyncState = 3;
    Obj(5).SlotTimeout = 4;
    Obj(5).SubMessage = 1200;
    CommunicationState d(g, 5);
    EXPECT_EQ(d.cmbSyncState, 3);
    EXPECT_EQ(d.cmbSlotTimeOut, 4);
    EXPECT_EQ(d.cmbSubMessage[1], 1200);
    EXPECT_TRUE(d.cmbSubMessageEnabled[1]);
    EXPECT_EQ(d.cmbSubMessage[0], 0);
    EXPECT_EQ(d.cmbSubMessage[2], 0);
    EXPECT_FALSE(d.cmbSubMessageEnabled[0] || d.cmbSubMessageEnabled[2]);

    // A stations count left beyond the slot-number list by the count-down
    // shows the list's first item.
    Obj(5).SlotTimeout = 6;
    Obj(5).SubMessage = 9000;
    EXPECT_EQ(CommunicationState(g, 5).cmbSubMessage[1], 0);
}

TEST_F(CommunicationStateTest, OKStoresTheListsAndTimeOutOneStoresZero) {
    CommunicationState d(g, 2);
    d.cmbSyncState = 1;
    d.cmbSubMessage[0] = 16383;
    d.cmbSubMessage[1] = 2249;
    d.cmbSubMessage[2] = 2362;
    const std::pair<int, int> cases[] = {{0, 2362}, {1, 0}, {2, 2249}, {5, 16383}};
    for (const auto& [timeout, sub] : cases) {
        d.cmbSlotTimeOut_Click(timeout);
        d.cmdOK_Click();
        EXPECT_TRUE(Obj(2).CommStateManual);
        EXPECT_EQ(Obj(2).SyncState, 1);
        EXPECT_EQ(Obj(2).SlotTimeout, timeout);
        EXPECT_EQ(Obj(2).SubMessage, sub) << timeout;
    }
}

TEST_F(CommunicationStateTest, AfterOKTheCountDownStopsAndReportsCarryTheStoredState) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    Obj(3).SlotTimeout = 4;
    Obj(3).SubMessage = 1200;
    Obj(3).SyncState = 2;
    CommunicationState(g, 3).cmdOK_Click();  // nothing changed, still manual
    Obj(4).SlotTimeout = 4;                  // not touched: counts down

    Timer& t = *g.hub.Create("timer_SlotTimeOut");
    timer_SlotTimeOut_Timer(g, t);
    EXPECT_EQ(Obj(3).SlotTimeout, 4);
    EXPECT_EQ(Obj(4).SlotTimeout, 3);

    Form(3).Send_Msg(1, "A");
    ASSERT_FALSE(host.lines.empty());
    const auto decoded = test::GpsDecode({host.lines.back().text});
    ASSERT_EQ(decoded.size(), 1u);
    // The SOTDMA state: sync state, slot time-out, sub message (slot number).
    EXPECT_EQ(decoded[0].at("radio"), std::to_string((2 << 17) | (4 << 14) | 1200));
    EXPECT_EQ(Obj(3).SubMessage, 1200);
}

}  // namespace
}  // namespace kw
