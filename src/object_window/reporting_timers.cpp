// The reporting timers of an object window: each decides whether its tick
// reports, picks the channel by its own send count, makes the comment block
// by its rule and sends through Send_Msg. Also the AIS-SART bursts, the
// window's transmit pause, its send-once buttons, the assigned mode, the
// scheduled message 26 and a base station's six-minute binary message.
#include <limits>

#include "core/global_module.h"
#include "core/vb.h"
#include "encode/binary_dispatch.h"
#include "object_window/vessel_form.h"
#include "sim/comment_block.h"
#include "sim/object_message.h"
#include "sim/tidewell.h"
#include "sim/utc_clock.h"

namespace kw {

namespace {

// A minute count grows while an object is paused; it stops at its limit
// rather than wrap.
void CountTick(Long& n) {
    if (n < std::numeric_limits<Long>::max()) ++n;
}

// The send count only matters by its parity; past its limit it starts again
// at 0, which keeps the alternation.
void CountSend(Long& n) { n = n == std::numeric_limits<Long>::max() ? 0 : n + 1; }

// Comment-block rules of the timers: a, on and not for base stations only;
// b, on; for the others CommentBlockDue.
bool RuleA(const Global_Module& g) { return g.CommentBlockOn && !g.CommentBlockBSOnly; }
bool RuleB(const Global_Module& g) { return g.CommentBlockOn; }

// An EPIRB-AIS unit: MMSI 974xxxxxx.
bool IsEPIRB(const AISObject& v) { return std::to_string(v.MMSI).starts_with("974"); }

}  // namespace

std::string SARTStatusText(Long MMSI, Integer NavStatus) {
    std::string word;
    if (MMSI >= 970000000 && MMSI <= 970999999) word = "SART";
    if (MMSI >= 972000000 && MMSI <= 972999999) word = "MOB";
    if (MMSI >= 974000000 && MMSI <= 974999999) word = "EPIRB";
    if (NavStatus == 14) return word + " ACTIVE ";
    if (NavStatus == 15) return word + " TEST MODE ";
    return "  ";
}

void AISVesselForm::Init_ReportTimerHandlers() {
    Timer1->SetHandler([this] { Timer1_Timer(); });
    Timer4->SetHandler([this] { Timer4_Timer(); });
    Timer5->SetHandler([this] { Timer5_Timer(); });
    Timer9->SetHandler([this] { Timer9_Timer(); });
    Timer18->SetHandler([this] { Timer18_Timer(); });
    Timer21->SetHandler([this] { Timer21_Timer(); });
    Timer24A->SetHandler([this] { Timer24A_Timer(); });
    Timer24B->SetHandler([this] { Timer24B_Timer(); });
    Timer26->SetHandler([this] { Timer26_Timer(); });
    Timer27->SetHandler([this] { Timer27_Timer(); });
    timerAssignedMode->SetHandler([this] { timerAssignedMode_Timer(); });
    timerSART->SetHandler([this] { timerSART_Timer(); });
    timerSART2->SetHandler([this] { timerSART2_Timer(); });
    timerASM->SetHandler([this] { timerASM_Timer(); });
}

// "B" on an even send count, "A" on an odd one (the other way round when A
// comes first); then the count steps.
std::string AISVesselForm::NextChannel(ReportCounters& c, bool AFirst) {
    const bool even = c.SendCount % 2 == 0;
    CountSend(c.SendCount);
    return even != AFirst ? "B" : "A";
}

std::string AISVesselForm::DueCommentBlock(bool due) {
    if (!due) return "";
    AISObject& v = Object();
    v.CommentBlock = GenerateCommentBlock();
    return v.CommentBlock;
}

// After the first position report the interval loses the first-report delay
// that the load's schedule added. Never below 1 ms: 0 would stop the timer.
void AISVesselForm::Drop_FirstReportOffset(Timer* t) {
    AISObject& v = Object();
    if (v.ReportOffset > 0) {
        const double ms = t->Interval() - static_cast<double>(v.ReportOffset * 1000.0f);
        t->SetInterval(ms < 1 ? 1 : CLng(ms));
        v.ReportOffset = 0;
    }
}

// The linked object's position to Tidewell after a position report, while
// the link is up.
void AISVesselForm::Send_TidewellUpdate() { kw::Send_TidewellUpdate(g, slot_); }

void AISVesselForm::Timer1_Timer() { Position_Timer(Timer1, c1_, Object().AssignedMode ? 2 : 1); }

void AISVesselForm::Timer18_Timer() { Position_Timer(Timer18, c18_, 18); }

// Position reports of Class A and Class B: one on every tick, or on every
// n-th tick with the tick count n in the Tag (every tick in assigned mode).
// The count goes on through a transmit pause.
void AISVesselForm::Position_Timer(Timer* t, ReportCounters& c, Integer MsgType) {
    if (!TagCountReports(t, c)) return;
    if (TxPaused) return;
    const std::string ch = NextChannel(c, false);
    const std::string block = DueCommentBlock(RuleA(g));
    Send_Msg(MsgType, ch, block);
    Drop_FirstReportOffset(t);
    Send_TidewellUpdate();
}

bool AISVesselForm::TagCountReports(Timer* t, ReportCounters& c) {
    const double n = Val(t->Tag);
    if (n > 1) {
        CountTick(c.MinuteCount);
        if (c.MinuteCount < n && !Object().AssignedMode) return false;
        c.MinuteCount = 0;
    }
    return true;
}

// Minute-counted reports: the first tick (still at the first-report interval)
// switches to one minute and reports; then every n-th minute, every minute in
// assigned mode.
bool AISVesselForm::MinuteCountReports(Timer* t, ReportCounters& c, int n) {
    if (t->Interval() < 60000) {
        t->SetInterval(60000);
        return true;
    }
    CountTick(c.MinuteCount);
    return Object().AssignedMode || c.MinuteCount >= n;
}

void AISVesselForm::Timer24A_Timer() {
    // Paused: no count either.
    if (TxPaused) return;
    if (Val(Timer24A->Tag) > 1 && Timer24A->Interval() < 60000) {
        // The first part A, then one every n-th minute.
        Timer24A->SetInterval(60000);
    } else if (!TagCountReports(Timer24A, c24A_)) {
        return;
    }
    const std::string ch = NextChannel(c24A_, false);
    const std::string block = DueCommentBlock(CommentBlockDue(g, slot_));
    Send_Msg(MsgType::Msg24A, ch, block);
    // Part B follows on the same channel.
    Timer24B->Tag = ch;
    Timer24B->SetEnabled(true);
}

void AISVesselForm::Timer24B_Timer() {
    const std::string ch = Timer24B->Tag;
    const std::string block = DueCommentBlock(RuleA(g));
    Send_Msg(MsgType::Msg24B, ch, block);
    Timer24B->SetEnabled(false);
}

void AISVesselForm::Timer5_Timer() {
    const bool counted = Timer5->Interval() >= 60000;
    if (!MinuteCountReports(Timer5, c5_, 6)) return;
    // Counted afresh before the pause test: the minute rhythm goes on through
    // a transmit pause.
    if (counted) c5_.MinuteCount = 0;
    if (TxPaused) return;
    const std::string ch = NextChannel(c5_, false);
    const std::string block = DueCommentBlock(RuleA(g));
    Send_Msg(5, ch, block);
}

void AISVesselForm::Timer4_Timer() { TenSecond_Timer(Timer4, c4_, 4, RuleB(g)); }

void AISVesselForm::Timer9_Timer() { TenSecond_Timer(Timer9, c9_, 9, RuleA(g)); }

// Base station and SAR aircraft reports: every tick, every 10 s after the
// first one.
void AISVesselForm::TenSecond_Timer(Timer* t, ReportCounters& c, Integer MsgType, bool block) {
    if (TxPaused) return;
    const std::string ch = NextChannel(c, false);
    Send_Msg(MsgType, ch, DueCommentBlock(block));
    t->SetInterval(10000);
}

void AISVesselForm::Timer21_Timer() {
    // Counted on through a transmit pause: the first tick after it reports.
    if (!MinuteCountReports(Timer21, c21_, 3)) return;
    if (TxPaused) return;
    const Integer mode = g.AtoNReportingMode[slot_];
    std::string ch = NextChannel(c21_, false);
    if (mode == 2) ch = "A";  // "C - Using only channel A every 3 min"
    const std::string block = DueCommentBlock(RuleA(g));
    Send_Msg(21, ch, block);
    // "B - Both channels within 4 sec every 3 min": 4 s later the short
    // interval makes the next tick report at once, on the other channel.
    if (mode == 1 && c21_.MinuteCount == 3) Timer21->SetInterval(4000);
    c21_.MinuteCount = 0;
    Send_TidewellUpdate();
}

void AISVesselForm::Timer27_Timer() {
    if (!MinuteCountReports(Timer27, c27_, 3)) return;
    if (TxPaused) return;
    const std::string ch = NextChannel(c27_, true);
    Send_Msg(27, ch, "");
    c27_.MinuteCount = 0;
}

void AISVesselForm::Timer26_Timer() {
    AISObject& v = Object();
    CountTick(c26_.MinuteCount);
    if (c26_.MinuteCount < v.Msg26IntervalMinutes || TxPaused) return;
    const std::string ch = NextChannel(c26_, true);
    const std::string block = DueCommentBlock(RuleA(g));
    Send_Msg(26, ch, block);
    lblMsg26sent.Caption = "Scheduled Msg 26 sent " + FormatDate(UTCNow(g), "hh:mm:ss");
    ControlsChanged();
    c26_.MinuteCount = 0;
}

void AISVesselForm::timerASM_Timer() {
    if (TxPaused || g.PauseAll) return;
    if (timerASM->Interval() == 60000) {
        CountTick(cASM_.MinuteCount);
        if (cASM_.MinuteCount < 6) return;
    }
    const Integer FI = g.BSASMFI[slot_];
    Object().FI = FI;
    const std::string ch = NextChannel(cASM_, false);
    // Without a channel the monitor shows the message all the same.
    Send_ObjectMessage(g, slot_, BinaryFI_MsgType(FI), ch, TypeOfTarget::BinaryMessage);
    MsgMonitor_Sent(2, ch);
    cASM_.MinuteCount = 0;
    if (timerASM->Interval() == 1000) timerASM->SetInterval(60000);
}

// ---- Assigned mode ----------------------------------------------------------

void AISVesselForm::timerAssignedMode_Timer() {
    AISObject& v = Object();
    if (timerAssignedMode->Tag == "RESET") {
        cAssigned_.MinuteCount = 0;
        timerAssignedMode->Tag.clear();
    }
    CountTick(cAssigned_.MinuteCount);
    if (v.AssignedModeMinutes > static_cast<Single>(cAssigned_.MinuteCount)) return;
    End_AssignedMode();
}

void AISVesselForm::End_AssignedMode() {
    AISObject& v = Object();
    v.AssignedMode = false;
    v.AssignedModeMinutes = 0;
    cAssigned_.MinuteCount = 0;
    timerAssignedMode->SetEnabled(false);
    timerAssignedMode->SetInterval(0);
    lblAssignedMode.Visible = false;
    lblAssignedMode2.Visible = false;
    ControlsChanged();
    if (slot_ > 10) cmbAssignedModeFlag_Click(0);
    Init_MsgInterval(false);
}

void AISVesselForm::Start_AssignedMode(Single AssignedInterval) {
    AISObject& v = Object();
    // A new assignment counts its minutes afresh.
    if (v.AssignedMode) timerAssignedMode->Tag = "RESET";
    v.AssignedMode = true;
    v.AssignedModeMinutes = static_cast<Single>(Int(4 + static_cast<double>(g.Rnd()) * 4.9));
    v.AssignedInterval = AssignedInterval;
    const VBDate until = g.host->Now() + static_cast<double>(v.AssignedModeMinutes) / 1440.0;
    lblAssignedMode = {"In Assigned mode by BStn Msg16 until " + FormatDate(until, "hh:mm:ss"), true};
    ControlsChanged();
    timerAssignedMode->SetInterval(60000);
    timerAssignedMode->SetEnabled(false);
    timerAssignedMode->SetEnabled(true);
    if (slot_ > 10) cmbAssignedModeFlag_Click(1);
    Init_MsgInterval(false);
}

void AISVesselForm::cmbAssignedModeFlag_Click(Integer ListIndex) {
    Object().AssignedModeFlag = ListIndex;
    ControlsChanged();
    if (Kind() == WindowKind::AtoN) Send_Msg(21, "A");
}

// ---- Scheduled message 26 ---------------------------------------------------

void AISVesselForm::Schedule_Msg26(Integer Minutes) {
    AISObject& v = Object();
    v.Msg26Scheduled = true;
    v.Msg26IntervalMinutes = Minutes;
    Timer26->SetEnabled(true);
    lblMsg26sent = {"Scheduled Msg 26 sent " + FormatDate(UTCNow(g), "hh:mm:ss"), true};
    ControlsChanged();
}

void AISVesselForm::Cease_Msg26() {
    Object().Msg26Scheduled = false;
    Timer26->SetEnabled(false);
    lblMsg26sent.Visible = false;
    ControlsChanged();
}

// ---- Buttons ------------------------------------------------------------------

void AISVesselForm::cmdPause_Click() {
    TxPaused = !TxPaused;
    ControlsChanged();
}

void AISVesselForm::cmdMsg5_Click() {
    const WindowKind kind = Kind();
    if (kind == WindowKind::AtoN) {
        Send_Msg(21, "A");
    } else if (kind == WindowKind::ClassB) {
        g.host->MsgBox(
            "From ITU-R M.1371-5 this message is defined as not to be used any more. All contents is covered "
            "by Msg 18, Msg 24A and 24B. However still possible to send from here to comply with equipment "
            "not "
            "upgraded to M.1371-5.",
            vbInformation, ProgramTitle);
        Send_Msg(19, "A");
    } else if (kind == WindowKind::AIS_SART) {
        Send_Msg(1, "A");
        if (IsEPIRB(Object())) {
            EPIRB_Msg14();
            Send_Msg(14, "A");
        }
    } else if (kind == WindowKind::LongRange) {
        Send_Msg(27, "A");
    } else {
        Send_Msg(5, "A");
    }
}

void AISVesselForm::cmdMsg24_Click(const std::function<void()>& ShowVendorDialog) {
    g.CurrentObjectNo = slot_;
    if (ShowVendorDialog) ShowVendorDialog();
    const std::string ch = g.Msg24Channel;
    if (ch == "X") return;
    const std::string block = DueCommentBlock(CommentBlockDue(g, slot_));
    Send_Msg(MsgType::Msg24A, ch, block);
    Timer24B->Tag = ch;
    Timer24B->SetEnabled(true);
}

// ---- AIS-SART bursts ----------------------------------------------------------

void AISVesselForm::timerSART_Timer() {
    if (timerSART->Interval() < 60000) timerSART->SetInterval(60000);
    timerSART2->SetEnabled(true);
}

// One report of a burst of eight, 2 s apart on A, B, A, B, ...; bursts 0 and
// 4 of each cycle of eight send messages 14 as their fifth and sixth report,
// the others carry the slot time-outs 7 down to 0. The sequence goes on while
// paused, without sending.
void AISVesselForm::timerSART2_Timer() {
    AISObject& v = Object();
    const std::string ch = BurstReportNo % 2 == 0 ? "A" : "B";
    ++BurstReportNo;
    if (!TxPaused && !g.PauseAll) {
        const std::string block = DueCommentBlock(RuleA(g));
        if ((BurstNo == 0 || BurstNo == 4) && (BurstReportNo == 5 || BurstReportNo == 6)) {
            if (IsEPIRB(v)) EPIRB_Msg14();
            Send_Msg(14, ch, block);
        } else {
            if (!v.CommStateManual) v.SlotTimeout = static_cast<Integer>(7 - BurstNo);
            Send_Msg(1, ch, block);
        }
    }
    if (BurstReportNo >= 8) {
        timerSART2->SetEnabled(false);
        BurstReportNo = 0;
        if (++BurstNo >= 8) BurstNo = 0;
    }
}

void AISVesselForm::EPIRB_Msg14() {
    AISObject& v = Object();
    if (v.Text == "EPIRB TEST MODE " || v.Text == "EPIRB ACTIVE ") {
        SavedEPIRBText = v.Text;
        v.Text = g.EPIRBHexId;
    } else {
        v.Text = SavedEPIRBText;
    }
}

}  // namespace kw
