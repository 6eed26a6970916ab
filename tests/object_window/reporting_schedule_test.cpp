// The reporting schedule set by Init_MsgInterval and the message monitor
// that shows it.
#include <gtest/gtest.h>

#include <string>

#include "core/global_module.h"
#include "object_window/vessel_form.h"
#include "support/recording_host.h"

namespace kw {
namespace {

constexpr Single kNA = AISObject::SOGNotAvailable;
constexpr Single kNoTurn = AISObject::ROTNotAvailable;
constexpr Single kStb = AISObject::ROTTurningFast;

class ScheduleTest : public ::testing::Test {
  protected:
    ScheduleTest() : host(&g.hub) {
        g.host = &host;
        Init_AISTables(g);
    }
    AISVesselForm& Form(int slot) { return g.VesselForm[slot]; }
    AISObject& Obj(int slot) { return g.AISObjects[slot]; }
    std::string Cell(int slot, int row, int col) { return Form(slot).MsgMonitorCell(row, col).Text; }

    Global_Module g;
    test::RecordingHost host;
};

TEST_F(ScheduleTest, PositionReportIntervalsFollowSpeedTurningStatusOwnShipAndAssignedMode) {
    struct Case {
        const char* what;
        int slot;
        Single sog, rot;
        Integer status;
        bool ownShip, assigned;
        Single assignedInterval;
        Integer unit;  // Class B: 1 carrier sense
        int interval;
        const char* tag;
    };
    const Case cases[] = {
        {"14 kn", 3, 14, 0, 0, false, false, 0, 0, 6000, "1"},
        {"23 kn", 3, 23, 0, 0, false, false, 0, 0, 6000, "1"},
        {"23.1 kn", 3, 23.1f, 0, 0, false, false, 0, 0, 2000, "1"},
        {"23.1 kn turning", 3, 23.1f, kStb, 0, false, false, 0, 0, 2000, "1"},
        {"14 kn turning", 3, 14, -kStb, 0, false, false, 0, 0, 2000, "1"},
        {"13.9 kn", 3, 13.9f, 0, 0, false, false, 0, 0, 10000, "1"},
        {"13.9 kn turning", 3, 13.9f, kStb, 0, false, false, 0, 0, 3300, "1"},
        {"13.9 kn, rate of turn n/a", 3, 13.9f, kNoTurn, 0, false, false, 0, 0, 10000, "1"},
        {"at anchor 2.9 kn", 3, 2.9f, kStb, 1, false, false, 0, 0, 60000, "3"},
        {"moored 2.9 kn", 3, 2.9f, 0, 5, false, false, 0, 0, 60000, "3"},
        {"at anchor 3.0 kn turning", 3, 3.0f, kStb, 1, false, false, 0, 0, 10000, "1"},
        {"at anchor, speed n/a", 3, kNA, 0, 1, false, false, 0, 0, 10000, "1"},
        {"speed n/a: as created", 3, kNA, 0, 0, false, false, 0, 0, 65000, "1"},
        {"own ship at anchor, assigned", 3, 0, 0, 1, true, true, 30, 0, 1000, "1"},
        {"assigned 2 s", 3, 10, 0, 0, false, true, 2, 0, 2000, "1"},
        {"assigned 30 s", 3, 10, 0, 0, false, true, 30, 0, 10000, "1"},
        {"Class B 2 kn", 19, 2, 0, 0, false, false, 0, 0, 30000, "1"},
        {"Class B 1.9 kn", 19, 1.9f, 0, 0, false, false, 0, 0, 60000, "3"},
        {"Class B 15 kn", 19, 15, 0, 0, false, false, 0, 0, 15000, "1"},
        {"Class B CS 15 kn", 20, 15, 0, 0, false, false, 0, 1, 30000, "1"},
        {"Class B 24 kn", 19, 24, 0, 0, false, false, 0, 0, 5000, "1"},
        {"Class B CS 24 kn", 21, 24, 0, 0, false, false, 0, 1, 30000, "1"},
        {"Class B speed n/a", 19, kNA, 0, 0, false, false, 0, 0, 5000, "1"},
        {"Class B CS speed n/a", 19, kNA, 0, 0, false, false, 0, 1, 30000, "1"},
        {"Class B 1.9 kn assigned 10 s", 19, 1.9f, 0, 0, false, true, 10, 0, 10000, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Global_Module fresh;
        test::RecordingHost h(&fresh.hub);
        fresh.host = &h;
        Init_AISTables(fresh);
        AISObject& v = fresh.AISObjects[c.slot];
        v.SOG = c.sog;
        v.ROT = c.rot;
        v.NavStatus = c.status;
        v.OwnShip = c.ownShip;
        v.AssignedMode = c.assigned;
        v.AssignedInterval = c.assignedInterval;
        v.ClassBUnitFlag = c.unit;
        AISVesselForm& f = fresh.VesselForm[c.slot];
        f.Init_MsgInterval();
        const Timer* t = c.slot <= 10 ? f.Timer1 : f.Timer18;
        EXPECT_EQ(t->Interval(), c.interval);
        EXPECT_EQ(t->Tag, c.tag);
        EXPECT_TRUE(t->Enabled());
    }
}

TEST_F(ScheduleTest, FirstReportsComeAfterTheSlotsDelays) {
    // Slot 7 at 10 kn: 10 s plus its 6 s offset; at anchor the offset is dropped.
    Obj(7).SOG = 10;
    Obj(7).ReportOffset = 6;
    Form(7).Init_MsgInterval(true);
    EXPECT_EQ(Form(7).Timer1->Interval(), 16000);
    EXPECT_EQ(Form(7).Timer5->Interval(), 35000);
    Obj(8).SOG = 1;
    Obj(8).NavStatus = 1;
    Obj(8).ReportOffset = 7;
    Form(8).Init_MsgInterval(true);
    EXPECT_EQ(Form(8).Timer1->Interval(), 60000);
    EXPECT_EQ(Obj(8).ReportOffset, 0);
    Obj(20).SOG = 10;
    Obj(20).ReportOffset = 4;
    Form(20).Init_MsgInterval(true);
    EXPECT_EQ(Form(20).Timer18->Interval(), 34000);
    EXPECT_EQ(Form(20).Timer24A->Interval(), 12000);
    EXPECT_EQ(Form(20).Timer24A->Tag, "6");

    // The other kinds: one timer each, first interval by slot.
    struct Other {
        int slot;
        Timer* timer;
        int interval;
    };
    const Other others[] = {{13, Form(13).Timer4, 6000},     {17, Form(17).Timer9, 6000},
                            {17, Form(17).Timer5, 8000},     {23, Form(23).Timer21, 8000},
                            {26, Form(26).timerSART, 30000}, {29, Form(29).Timer27, 12000}};
    for (const Other& o : others) Form(o.slot).Init_MsgInterval(true);
    for (const Other& o : others) {
        EXPECT_EQ(o.timer->Interval(), o.interval) << o.timer->Name();
        if (o.timer != Form(17).Timer5) {
            EXPECT_TRUE(o.timer->Enabled()) << o.timer->Name();
        }
    }
    EXPECT_EQ(Obj(13).ReportInterval[4], 10);
    EXPECT_EQ(Obj(26).ReportInterval[1], 60);
}

TEST_F(ScheduleTest, WhilePausedIntervalsChangeButNoTimerStarts) {
    g.PauseAll = true;
    Obj(3).SOG = 2;
    Obj(3).NavStatus = 1;
    Form(3).Init_MsgInterval();
    Form(19).Init_MsgInterval();
    Form(22).Init_MsgInterval();
    EXPECT_EQ(Form(3).Timer1->Interval(), 60000);
    EXPECT_EQ(Form(3).Timer1->Tag, "3");
    EXPECT_EQ(Form(22).Timer21->Interval(), 4000);
    for (const Timer* t : {Form(3).Timer1, Form(19).Timer18, Form(19).Timer24A, Form(22).Timer21}) {
        EXPECT_FALSE(t->Enabled()) << t->Name();
    }
}

TEST_F(ScheduleTest, MonitorShowsEachKindsMessagesAndIntervals) {
    struct Case {
        const char* what;
        int slot;
        Single sog, rot;
        Integer status;
        bool ownShip, assigned;
        int rows;
        const char* cells[3][2];
    };
    const Case cases[] = {
        {"Class A 10 kn", 3, 10, 0, 0, false, false, 3, {{"   1  ", " 10 sec"}, {"   5  ", " 6 min"}}},
        {"turning", 3, 13.9f, kStb, 0, false, false, 3, {{"   1  ", " 3.3 sec"}, {"   5  ", " 6 min"}}},
        {"at anchor", 3, 2.9f, 0, 1, false, false, 3, {{"   1  ", " 3 min"}, {"   5  ", " 6 min"}}},
        {"speed n/a", 3, kNA, 0, 0, false, false, 3, {{"   1  ", " 1 min"}, {"   5  ", " 6 min"}}},
        {"own ship", 3, 10, 0, 0, true, false, 3, {{"   1  ", " 1 sec"}, {"   5  ", " 6 min"}}},
        {"assigned", 3, 10, 0, 0, false, true, 3, {{"   2  ", " 2 sec"}, {"   5  ", " 6 min"}}},
        {"base station", 12, 0, 0, 0, false, false, 3, {{"   4  ", " 10 sec"}, {"  ASM  ", " 6 min"}}},
        {"SAR aircraft", 16, 0, 0, 0, false, false, 3, {{"   9  ", " 10 sec"}, {"   5  ", " 6 min"}}},
        {"Class B",
         19,
         1,
         0,
         0,
         false,
         false,
         4,
         {{"   18  ", " 3 min"}, {"   24A  ", " 6 min"}, {"   24B  ", "+10 sec"}}},
        {"AtoN", 22, 0, 0, 0, false, false, 2, {{"  21  ", " 3 min"}}},
        {"AtoN assigned", 22, 0, 0, 0, false, true, 2, {{"  21  ", " 2 sec"}}},
        {"AIS-SART", 25, 0, 0, 0, false, false, 3, {{"   1  ", "1min/2s*"}, {"  14  ", "4min/2s*"}}},
        {"long range", 30, 0, 0, 0, false, false, 2, {{"  27  ", " 3 min"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Global_Module fresh;
        test::RecordingHost h(&fresh.hub);
        fresh.host = &h;
        Init_AISTables(fresh);
        AISObject& v = fresh.AISObjects[c.slot];
        v.SOG = c.sog;
        v.ROT = c.rot;
        v.NavStatus = c.status;
        v.OwnShip = c.ownShip;
        v.AssignedMode = c.assigned;
        v.AssignedInterval = 2;
        // The first-report delay is not part of the interval shown.
        v.ReportOffset = 2;
        AISVesselForm& f = fresh.VesselForm[c.slot];
        f.Init_MsgInterval(true);
        EXPECT_EQ(f.MsgMonitorRows(), c.rows);
        const char* headers[] = {"Msg ID", "Interval", "Tx", "Last msg sent"};
        for (int col = 0; col < 4; ++col) EXPECT_EQ(f.MsgMonitorCell(0, col).Text, headers[col]);
        for (int r = 1; r < c.rows; ++r) {
            EXPECT_EQ(f.MsgMonitorCell(r, 0).Text, c.cells[r - 1][0]) << r;
            EXPECT_EQ(f.MsgMonitorCell(r, 1).Text, c.cells[r - 1][1]) << r;
        }
    }
}

TEST_F(ScheduleTest, RebuildKeepsTheLastSendButTheBaseStationsBinaryMessageReadsNotActive) {
    Obj(3).SOG = 10;
    Form(3).Init_MsgInterval();
    Form(3).MsgMonitor_Sent(1, "B");
    Form(12).Init_MsgInterval();
    EXPECT_EQ(Cell(12, 2, 3), "not active");
    Form(12).MsgMonitor_Sent(2, "A");
    Obj(3).SOG = 20;
    Form(3).Init_MsgInterval();
    Form(12).Init_MsgInterval();
    EXPECT_EQ(Cell(3, 1, 1), " 6 sec");
    EXPECT_EQ(Cell(3, 1, 2), " B");
    EXPECT_EQ(Form(3).MsgMonitorCell(1, 2).BackColor, vbGreen);
    EXPECT_EQ(Cell(12, 2, 2), " A");
    EXPECT_EQ(Cell(12, 2, 3), "not active");
}

}  // namespace
}  // namespace kw
