// The alarm table: shown states, toggling, what SEND stores and the ALR
// sentences it writes, and that a send under way is not started twice.
#include "msg_dialogs/alarm_table.h"

#include "msg_dialogs/dialog_test_fixture.h"

namespace kw {
namespace {

class AlarmTableTest : public test::DialogTest {
  protected:
    AlarmTableTest() { host.SetClock(46370 + (14 * 3600 + 5 * 60 + 9) / 86400.0); }  // 14:05:09
};

TEST_F(AlarmTableTest, FreshSettingsShowVAndSendNothingButStoreTheStates) {
    AlarmTable t(g);
    int used = 0;
    for (int id = 1; id <= AlarmCount; ++id) {
        EXPECT_EQ(t.CellText(id, 0), "     " + std::to_string(id));
        if (g.Tables.AlarmText[id].empty()) {
            EXPECT_EQ(t.CellText(id, AlarmTable::ColCondition), "") << id;
            continue;
        }
        ++used;
        EXPECT_EQ(t.CellText(id, AlarmTable::ColCondition), "V") << id;
        EXPECT_EQ(t.CellText(id, AlarmTable::ColAcknowledge), "V") << id;
        EXPECT_EQ(t.CellText(id, AlarmTable::ColSend), "") << id;
    }
    EXPECT_EQ(used, 18);
    EXPECT_EQ(t.CellText(7, AlarmTable::ColText), "AIS: UTC clock lost");

    ASSERT_TRUE(t.cmdSend_Click(nullptr));
    EXPECT_TRUE(host.written.empty());
    EXPECT_EQ(g.ALRSettings[1], (ALRSetting{"V", "V", false}));
    EXPECT_EQ(g.ALRSettings[40], (ALRSetting{"V", "V", false}));
    EXPECT_EQ(g.ALRSettings[9], (ALRSetting{"A", "A", false}));  // no alarm: empty cells
}

TEST_F(AlarmTableTest, ClicksToggleStatesAndMarksOfRowsWithAnAlarmOnly) {
    g.ALRSettings[3] = {"A", "", true};
    AlarmTable t(g);
    EXPECT_EQ(t.CellText(3, AlarmTable::ColCondition), "A");
    EXPECT_EQ(t.CellText(3, AlarmTable::ColAcknowledge), "V");
    EXPECT_EQ(t.CellText(3, AlarmTable::ColSend), "YES");

    t.Cell_Click(3, AlarmTable::ColCondition);
    t.Cell_Click(3, AlarmTable::ColAcknowledge);
    t.Cell_Click(3, AlarmTable::ColText);  // the description toggles the mark too
    EXPECT_EQ(t.CellText(3, AlarmTable::ColCondition), "V");
    EXPECT_EQ(t.CellText(3, AlarmTable::ColAcknowledge), "A");
    EXPECT_EQ(t.CellText(3, AlarmTable::ColSend), "");
    t.Cell_Click(3, AlarmTable::ColSend);
    EXPECT_EQ(t.CellText(3, AlarmTable::ColSend), "YES");
    EXPECT_EQ(g.ALRSettings[3], (ALRSetting{"A", "", true}));  // nothing stored before SEND

    for (int col = 1; col <= 4; ++col) t.Cell_Click(9, col);
    for (int col = 1; col <= 4; ++col) EXPECT_EQ(t.CellText(9, col), "") << col;
}

TEST_F(AlarmTableTest, SendWritesOneSentencePerMarkedAlarmInIdOrder) {
    g.ALRSettings[7] = {"A", "V", false};
    AlarmTable t(g);
    t.Cell_Click(40, AlarmTable::ColSend);
    t.Cell_Click(1, AlarmTable::ColSend);
    t.Cell_Click(7, AlarmTable::ColSend);
    int yields = 0;
    ASSERT_TRUE(t.cmdSend_Click([&] { ++yields; }));
    EXPECT_EQ(Written(), (std::vector<std::string>{
                             "$AIALR,140509,001,V,V,AIS: Tx Malfunction*4C",
                             "$AIALR,140509,007,A,V,AIS: UTC clock lost*3D",
                             "$AIALR,140509,040,V,V,AIS: DSC antenna VSWR exceeds limit*30",
                         }));
    EXPECT_EQ(yields, 3);
    EXPECT_EQ(g.ALRSettings[7], (ALRSetting{"A", "V", true}));
    EXPECT_TRUE(g.ALRSettings[40].Send);

    // The marks stay: a new table offers them again; without checksums the
    // sentence ends after the text.
    host.written.clear();
    g.ChecksumDisabled = true;
    AlarmTable again(g);
    again.Cell_Click(1, AlarmTable::ColSend);
    again.Cell_Click(40, AlarmTable::ColSend);
    ASSERT_TRUE(again.cmdSend_Click(nullptr));
    EXPECT_EQ(Written(), (std::vector<std::string>{"$AIALR,140509,007,A,V,AIS: UTC clock lost"}));
}

TEST_F(AlarmTableTest, ASendUnderWayIsNotStartedAgainAndKeepsItsRows) {
    AlarmTable t(g);
    t.Cell_Click(1, AlarmTable::ColSend);
    t.Cell_Click(2, AlarmTable::ColSend);
    bool again = true;
    ASSERT_TRUE(t.cmdSend_Click([&] {
        // What the event loop may run between two sentences: a second press
        // and a click on a row still to come.
        again = again && t.cmdSend_Click(nullptr);
        t.Cell_Click(2, AlarmTable::ColSend);
        EXPECT_TRUE(t.Sending());
    }));
    EXPECT_FALSE(again);
    EXPECT_FALSE(t.Sending());
    EXPECT_EQ(host.written.size(), 2u);
    EXPECT_TRUE(g.ALRSettings[2].Send);
}

}  // namespace
}  // namespace kw
