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

// What the schedule of an object depends on.
struct Motion {
    Single sog = 0, rot = 0;
    Integer status = 0;
    bool ownShip = false, assigned = false;
    Single assignedInterval = 2;
    Integer unit = 0;  // Class B: 1 carrier sense
};

// A program state of one table case, with the object of the slot set up.
struct Fresh {
    Fresh(int slot, const Motion& m) : host(&g.hub) {
        g.host = &host;
        Init_AISTables(g);
        AISObject& v = g.AISObjects[slot];
        v.SOG = m.sog;
        v.ROT = m.rot;
        v.NavStatus = m.status;
        v.OwnShip = m.ownShip;
        v.AssignedMode = m.assigned;
        v.AssignedInterval = m.assignedInterval;
        v.ClassBUnitFlag = m.unit;
    }
    Global_Module g;
    test::RecordingHost host;
};

TEST_F(ScheduleTest, PositionReportIntervalsFollowSpeedTurningStatusOwnShipAndAssignedMode) {
    struct Case {
        const char* what;
        int slot;
        Motion m;
        int interval;
        const char* tag;
    };
    const Case cases[] = {
        {"14 kn", 3, {.sog = 14}, 6000, "1"},
        {"23 kn", 3, {.sog = 23}, 6000, "1"},
        {"23.1 kn", 3, {.sog = 23.1f}, 2000, "1"},
        {"23.1 kn turning", 3, {.sog = 23.1f, .rot = kStb}, 2000, "1"},
        {"14 kn turning", 3, {.sog = 14, .rot = -kStb}, 2000, "1"},
        {"13.9 kn", 3, {.sog = 13.9f}, 10000, "1"},
        {"13.9 kn turning", 3, {.sog = 13.9f, .rot = kStb}, 3300, "1"},
        {"13.9 kn, rate of turn n/a", 3, {.sog = 13.9f, .rot = kNoTurn}, 10000, "1"},
        {"at anchor 2.9 kn", 3, {.sog = 2.9f, .rot = kStb, .status = 1}, 60000, "3"},
        {"moored 2.9 kn", 3, {.sog = 2.9f, .status = 5}, 60000, "3"},
        {"at anchor 3.0 kn turning", 3, {.sog = 3.0f, .rot = kStb, .status = 1}, 10000, "1"},
        {"at anchor, speed n/a", 3, {.sog = kNA, .status = 1}, 10000, "1"},
        {"speed n/a: as created", 3, {.sog = kNA}, 65000, "1"},
        {"own ship at anchor, assigned", 3, {.status = 1, .ownShip = true, .assigned = true}, 1000, "1"},
        {"assigned 2 s", 3, {.sog = 10, .assigned = true}, 2000, "1"},
        {"assigned 30 s", 3, {.sog = 10, .assigned = true, .assignedInterval = 30}, 10000, "1"},
        {"Class B 2 kn", 19, {.sog = 2}, 30000, "1"},
        {"Class B 1.9 kn", 19, {.sog = 1.9f}, 60000, "3"},
        {"Class B 15 kn", 19, {.sog = 15}, 15000, "1"},
        {"Class B CS 15 kn", 20, {.sog = 15, .unit = 1}, 30000, "1"},
        {"Class B 24 kn", 19, {.sog = 24}, 5000, "1"},
        {"Class B CS 24 kn", 21, {.sog = 24, .unit = 1}, 30000, "1"},
        {"Class B speed n/a", 19, {.sog = kNA}, 5000, "1"},
        {"Class B CS speed n/a", 19, {.sog = kNA, .unit = 1}, 30000, "1"},
        {"Class B 1.9 kn assigned 10 s",
         19,
         {.sog = 1.9f, .assigned = true, .assignedInterval = 10},
         10000,
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh fresh(c.slot, c.m);
        AISVesselForm& f = fresh.g.VesselForm[c.slot];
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
        Motion m;
        int rows;
        const char* cells[3][2];
    };
    const Case cases[] = {
        {"Class A 10 kn", 3, {.sog = 10}, 3, {{"   1  ", " 10 sec"}, {"   5  ", " 6 min"}}},
        {"turning", 3, {.sog = 13.9f, .rot = kStb}, 3, {{"   1  ", " 3.3 sec"}, {"   5  ", " 6 min"}}},
        {"at anchor", 3, {.sog = 2.9f, .status = 1}, 3, {{"   1  ", " 3 min"}, {"   5  ", " 6 min"}}},
        {"speed n/a", 3, {.sog = kNA}, 3, {{"   1  ", " 1 min"}, {"   5  ", " 6 min"}}},
        {"own ship", 3, {.sog = 10, .ownShip = true}, 3, {{"   1  ", " 1 sec"}, {"   5  ", " 6 min"}}},
        {"assigned", 3, {.sog = 10, .assigned = true}, 3, {{"   2  ", " 2 sec"}, {"   5  ", " 6 min"}}},
        {"base station", 12, {}, 3, {{"   4  ", " 10 sec"}, {"  ASM  ", " 6 min"}}},
        {"SAR aircraft", 16, {}, 3, {{"   9  ", " 10 sec"}, {"   5  ", " 6 min"}}},
        {"Class B",
         19,
         {.sog = 1},
         4,
         {{"   18  ", " 3 min"}, {"   24A  ", " 6 min"}, {"   24B  ", "+10 sec"}}},
        {"AtoN", 22, {}, 2, {{"  21  ", " 3 min"}}},
        {"AtoN assigned", 22, {.assigned = true}, 2, {{"  21  ", " 2 sec"}}},
        {"AIS-SART", 25, {}, 3, {{"   1  ", "1min/2s*"}, {"  14  ", "4min/2s*"}}},
        {"long range", 30, {}, 2, {{"  27  ", " 3 min"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh fresh(c.slot, c.m);
        // The first-report delay is not part of the interval shown.
        fresh.g.AISObjects[c.slot].ReportOffset = 2;
        AISVesselForm& f = fresh.g.VesselForm[c.slot];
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

// What the load writes into the record besides the schedule.
TEST_F(ScheduleTest, LoadSetsOffsetsStillAidsAndTheEPIRBIdentifier) {
    Obj(22).SOG = 3, Obj(22).COG = 45, Obj(22).AtoNStatusPage = 1;
    Obj(23).SOG = 3, Obj(23).COG = 45, Obj(23).AtoNStatusPage = 5;
    g.EPIRBHexId.clear();
    Obj(19).SOG = Obj(21).SOG = 10;  // a still Class B drops its offset
    for (int slot : {4, 11, 19, 21, 22, 23, 25}) Form(slot).Load();
    EXPECT_EQ(Obj(4).ReportOffset, 3);
    EXPECT_EQ(Obj(19).ReportOffset, 3);
    EXPECT_EQ(Obj(21).ReportOffset, 5);
    EXPECT_EQ(Obj(11).ReportOffset, 0);  // other kinds keep theirs
    EXPECT_EQ(Obj(22).SOG, 0);
    EXPECT_EQ(Obj(22).COG, 0);
    EXPECT_EQ(Obj(23).SOG, 3);  // status page 5: a moving aid
    EXPECT_EQ(Obj(23).COG, 45);
    EXPECT_EQ(Obj(25).KindText, "AIS-SART");
    EXPECT_EQ(g.EPIRBHexId, "123456789ABCDEF");
    for (int slot : {4, 11, 19, 21, 22, 23, 25}) {
        EXPECT_GE(Obj(slot).SlotTimeout, 0);
        EXPECT_LE(Obj(slot).SlotTimeout, 6);
        EXPECT_FALSE(Form(slot).FormLoading);
    }
}

}  // namespace
}  // namespace kw
