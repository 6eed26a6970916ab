// The reporting schedule of an object window: which reporting timers run,
// with which interval and tick count, for the slot's kind, speed, turning,
// status, own-ship mark and assigned mode; the message monitor that shows it;
// the engine half of the window's load; and the switch of PAUSE ALL.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/global_module.h"
#include "core/vb.h"
#include "object_window/vessel_form.h"

namespace kw {

namespace {

// Seconds (a Single, as the interval constants are) to a timer interval in
// whole milliseconds: the product is taken in single precision and rounded
// (3.3 s gives 3300 ms).
int Ms(Single seconds) { return CLng(static_cast<double>(seconds * 1000.0f)); }

// The row of the Class A interval table for the speed and the turning; -1
// while the speed is not available.
int ClassAIntervalRow(const AISObject& v) {
    if (v.SOG == AISObject::SOGNotAvailable) return -1;
    const bool turning = v.ROT != 0 && v.ROT != AISObject::ROTNotAvailable;
    if (v.SOG < 14) return turning ? 3 : 2;
    if (v.SOG <= 23) return turning ? 5 : 4;
    return 6;
}

// The row of the Class B interval table. A carrier-sense unit never reports
// faster than every 30 s. The not-available speed (102.3) counts as fast.
int ClassBIntervalRow(const AISObject& v) {
    const bool cs = v.ClassBUnitFlag == 1;
    if (v.SOG < 2) return 0;
    if (v.SOG <= 14) return 1;
    if (v.SOG <= 23) return cs ? 1 : 2;
    return cs ? 1 : 3;
}

}  // namespace

int AISVesselForm::ReportingBand() {
    const AISObject& v = Object();
    constexpr int kOwnShip = 100, kAnchoredSlow = 101, kAnchoredMoving = 102;
    switch (Kind()) {
        case WindowKind::ClassA:
            if (v.OwnShip) return kOwnShip;
            if (v.NavStatus == 1 || v.NavStatus == 5) return v.SOG < 3 ? kAnchoredSlow : kAnchoredMoving;
            return ClassAIntervalRow(v);
        case WindowKind::ClassB:
            return ClassBIntervalRow(v);
        default:
            return 0;  // the schedule does not follow speed or turning
    }
}

void AISVesselForm::Init_MsgInterval(bool FirstMsg) {
    const WindowKind kind = Kind();
    AISObject& v = Object();
    const AISTables& t = g.Tables;
    const int slot = slot_;

    // A reporting timer runs only while PAUSE ALL is off: set so explicitly,
    // since some timers are designed enabled at interval 0 and would start
    // with the interval given here. CONTINUE switches them on
    // (Switch_ReportingTimers).
    auto enable = [&](Timer* tm) { tm->SetEnabled(!g.PauseAll); };
    auto restart = [&](Timer* tm) {
        if (g.PauseAll) return;
        tm->SetEnabled(false);
        tm->SetEnabled(true);
    };
    // Assigned mode shortens an interval longer than the assigned one.
    auto assignedCap = [&](Timer* tm) {
        if (v.AssignedMode && tm->Interval() / 1000.0 > static_cast<double>(v.AssignedInterval)) {
            tm->SetInterval(Ms(v.AssignedInterval));
            return true;
        }
        return false;
    };
    // Each timer set below starts its countdown afresh. A tick already on its
    // way keeps its time where that comes first: otherwise every edit (or a
    // received voyage data sentence, which sets the own ship's status) would
    // put the next report off by up to a whole interval, and edits coming
    // faster than the interval would stop the reports.
    std::vector<std::pair<Timer*, std::int64_t>> wasDue;
    if (!FirstMsg) {
        for (Timer* tm : RegularTimers()) wasDue.emplace_back(tm, tm->DueAt());
    }
    // The first position report comes the first-report offset later. The
    // offset stays pending (ReportOffset > 0) only while the interval holds
    // it, so that the timer takes it out again after exactly that report;
    // an interval set anew without it drops it.
    auto firstReport = [&](Timer* tm, bool intervalSet) {
        if (FirstMsg) {
            if (tm->Interval() < 60000 && v.ReportOffset > 0) {
                tm->SetInterval(CLng(tm->Interval() + static_cast<double>(v.ReportOffset * 1000.0f)));
            } else {
                v.ReportOffset = 0;
            }
        } else if (intervalSet) {
            v.ReportOffset = 0;
        }
    };

    if (kind == WindowKind::ClassA) {
        Timer5->SetInterval(slot * 5000);
        if (!g.PauseAll) Timer1->SetEnabled(false);
        Timer1->Tag = "1";
        bool intervalSet = false;
        if (v.OwnShip) {
            Timer1->SetInterval(1000);
            intervalSet = true;
        } else {
            // Speed not available: the interval stays as it was.
            if (const int e = ClassAIntervalRow(v); e >= 0) {
                Timer1->SetInterval(Ms(t.ClassAInterval[e]));
                v.ReportInterval[1] = t.ClassAInterval[e];
                intervalSet = true;
            }
            // At anchor or moored: slow reports below 3 kn, whatever the turning.
            if (v.NavStatus == 1 || v.NavStatus == 5) {
                if (v.SOG < 3) {
                    Timer1->SetInterval(60000);
                    Timer1->Tag = "3";
                    v.ReportInterval[1] = t.ClassAInterval[0];
                } else {
                    Timer1->SetInterval(Ms(t.ClassAInterval[2]));
                    v.ReportInterval[1] = t.ClassAInterval[2];
                }
                intervalSet = true;
            }
            if (assignedCap(Timer1)) intervalSet = true;
        }
        firstReport(Timer1, intervalSet);
        enable(Timer1);
    } else if (kind == WindowKind::BaseStation) {
        v.ReportInterval[4] = t.BaseStationInterval;
        Timer4->SetInterval((slot - 10) * 2000);
        enable(Timer4);
    } else if (kind == WindowKind::SARAircraft) {
        Timer9->SetInterval((slot - 15) * 3000);
        Timer5->SetInterval((slot - 15) * 4000);
        v.ReportInterval[9] = t.SARInterval;
        if (assignedCap(Timer9)) restart(Timer9);
        enable(Timer9);
    } else if (kind == WindowKind::ClassB) {
        Timer24A->SetInterval((slot - 18) * 6000);
        Timer18->Tag = "1";
        if (!g.PauseAll) {
            Timer18->SetEnabled(false);
            Timer24A->SetEnabled(false);
        }
        const int e = ClassBIntervalRow(v);
        if (e == 0) {
            Timer18->SetInterval(60000);
            Timer18->Tag = "3";
        } else {
            Timer18->SetInterval(Ms(t.ClassBInterval[e]));
        }
        v.ReportInterval[18] = t.ClassBInterval[e];
        v.ReportInterval[24] = t.ClassBStaticInterval;
        Timer24A->Tag = "6";
        enable(Timer18);
        enable(Timer24A);
        if (assignedCap(Timer18)) {
            Timer18->Tag = "1";
            restart(Timer18);
        }
        firstReport(Timer18, true);
        enable(Timer18);
    } else if (kind == WindowKind::AtoN) {
        v.ReportInterval[21] = t.AtoNInterval;
        Timer21->SetInterval((slot - 21) * 4000);
        if (assignedCap(Timer21)) restart(Timer21);
        enable(Timer21);
    } else if (kind == WindowKind::AIS_SART) {
        timerSART->SetInterval((slot - 24) * 15000);
        v.ReportInterval[1] = t.SARTInterval;
        enable(timerSART);
    } else if (kind == WindowKind::LongRange) {
        Timer27->SetInterval((slot - 27) * 6000);
        v.ReportInterval[27] = t.LongRangeInterval;
        enable(Timer27);
    }
    for (const auto& [tm, due] : wasDue) tm->DueNoLaterThan(due);

    Init_MsgMonitor();
}

void AISVesselForm::Set_MsgMonitorText(int row, int col, const std::string& text) {
    MsgMonitorCell(row, col).Text = text;
    MsgMonitorChanged(row, col);
}

// The interval of the position-report timer as the monitor shows it: whole
// minutes by its tick count, else seconds without the pending first-report
// delay.
std::string AISVesselForm::TimerIntervalText(const Timer* t) {
    if (t->Interval() >= 60000) return Str(Val(t->Tag)) + " min";
    const double ms = t->Interval() - static_cast<double>(Object().ReportOffset * 1000.0f);
    return Str(ms / 1000) + " sec";
}

void AISVesselForm::Init_MsgMonitor() {
    const WindowKind kind = Kind();
    const AISObject& v = Object();

    if (kind == WindowKind::ClassB) {
        msgMonitorRows_ = 4;
    } else if (kind == WindowKind::AtoN || kind == WindowKind::LongRange) {
        msgMonitorRows_ = 2;
    } else {
        msgMonitorRows_ = 3;
    }
    if (view_) view_->MsgMonitorLayoutChanged();

    static const char* const kHeaders[4] = {"Msg ID", "Interval", "Tx", "Last msg sent"};
    for (int c = 0; c < 4; ++c) Set_MsgMonitorText(0, c, kHeaders[c]);

    // Columns 0 and 1 of each message row; the last send (columns 2 and 3)
    // stays as it was shown.
    struct Row {
        std::string id, interval;
    };
    std::vector<Row> rows;
    if (kind == WindowKind::ClassA) {
        rows = {{v.AssignedMode ? "   2  " : "   1  ", TimerIntervalText(Timer1)}, {"   5  ", " 6 min"}};
    } else if (kind == WindowKind::BaseStation) {
        rows = {{"   4  ", Str(g.Tables.BaseStationInterval) + " sec"}, {"  ASM  ", " 6 min"}};
    } else if (kind == WindowKind::SARAircraft) {
        rows = {{"   9  ", " 10 sec"}, {"   5  ", " 6 min"}};
    } else if (kind == WindowKind::ClassB) {
        rows = {{"   18  ", TimerIntervalText(Timer18)}, {"   24A  ", " 6 min"}, {"   24B  ", "+10 sec"}};
    } else if (kind == WindowKind::AtoN) {
        rows = {{"  21  ", v.AssignedMode ? Str(Timer21->Interval() / 1000.0) + " sec" : " 3 min"}};
    } else if (kind == WindowKind::AIS_SART) {
        rows = {{"   1  ", "1min/2s*"}, {"  14  ", "4min/2s*"}};
    } else if (kind == WindowKind::LongRange) {
        rows = {{"  27  ", " 3 min"}};
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        Set_MsgMonitorText(r, 0, rows[i].id);
        Set_MsgMonitorText(r, 1, rows[i].interval);
    }
    // The base station's six-minute message as it stands: a running one keeps
    // its last send shown.
    if (kind == WindowKind::BaseStation) Show_BinaryMsgWaiting();
}

// The timers that report on their own, which PAUSE ALL stops.
std::vector<Timer*> AISVesselForm::RegularTimers() {
    const WindowKind kind = Kind();
    if (kind == WindowKind::ClassA) return {Timer1, Timer5};
    if (kind == WindowKind::BaseStation) return {Timer4};
    if (kind == WindowKind::SARAircraft) return {Timer9, Timer5};
    if (kind == WindowKind::ClassB) return {Timer18, Timer24A};
    if (kind == WindowKind::AtoN) return {Timer21};
    if (kind == WindowKind::AIS_SART) return {timerSART};
    if (kind == WindowKind::LongRange) return {Timer27};
    return {};
}

void AISVesselForm::Switch_ReportingTimers() {
    if (!Loaded) return;
    const bool run = !g.PauseAll;
    for (Timer* t : RegularTimers()) {
        if (t->Enabled() != run) t->SetEnabled(run);
    }
}

void AISVesselForm::BeginLoad() {
    const WindowKind kind = Kind();
    AISObject& v = Object();
    const int slot = slot_;
    FormLoading = true;
    v.SlotTimeout = static_cast<Integer>(Int(static_cast<double>(g.Rnd()) * 7));
    // The stored marks switch on what they stand for, as ticking them does;
    // before the first-report offset, which the schedule of the mark would
    // otherwise drop.
    if ((kind == WindowKind::ClassA || kind == WindowKind::ClassB) && v.OwnShip) chkOwnShip_Click(true);
    if (kind == WindowKind::ClassA) {
        if (v.TLBOutput) chkTTD_TLB_Click(true);
        cmbRepeatLatency_Click(0);
        cmbRepeatInterval_Click(0);
        cmbRepeatNo_Click(0);
        // The record display then shows the fixed indicator at "n/a".
        cmbRepeatIndicator_Click(0);
    }
    if (kind == WindowKind::ClassA) v.ReportOffset = static_cast<Single>(slot - 1);
    if (kind == WindowKind::ClassB) v.ReportOffset = static_cast<Single>(slot - 18 + 2);
    if (kind == WindowKind::AIS_SART) {
        v.KindText = "AIS-SART";
        // Built here, not by the status list (filled without its handler):
        // the first burst needs it whether or not the window is ever shown.
        v.Text = SARTStatusText(v.MMSI, v.NavStatus);
    }
    // A window loaded again transmits and shows so, also when it was unloaded
    // while paused.
    TxPaused = false;
    lblAssignedMode = {"In Assigned mode by BaseStn Msg16 at hh:mm:ss", false};
    lblAssignedMode2 = {"Msg 2 in Assigned  mode", false};
    lblMsg26sent = {"Scheduled Msg 26 sent hh:mm:ss", false};
    ControlsChanged();
}

void AISVesselForm::EndLoad() {
    const WindowKind kind = Kind();
    AISObject& v = Object();
    const int slot = slot_;
    FormLoading = false;
    Loaded = true;
    if (!g.PauseAll) {
        // The base station's timer waits for its schedule.
        if (kind != WindowKind::BaseStation) {
            for (Timer* t : RegularTimers()) t->SetEnabled(true);
        }
        // The first vessel reports at once.
        if (slot == 1 && v.MMSI != 0) {
            Send_Msg(1, "A");
            Send_Msg(5, "A");
        }
    }
    // Only an aid to navigation on status page 5 may be moving.
    if (kind == WindowKind::AtoN && v.AtoNStatusPage != 5) {
        v.SOG = 0;
        v.COG = 0;
    }
    if (kind == WindowKind::AIS_SART && g.EPIRBHexId.empty()) g.EPIRBHexId = "123456789ABCDEF";
    Init_MsgInterval(true);
}

void AISVesselForm::Load() {
    BeginLoad();
    EndLoad();
}

void AISVesselForm::ControlsChanged() {
    if (view_) view_->ControlsChanged();
}

}  // namespace kw
