#include "object_window/vessel_form.h"

#include <cmath>
#include <limits>
#include <span>

#include "core/global_module.h"
#include "core/settings.h"
#include "core/vb.h"
#include "sim/comment_block.h"
#include "sim/output_message.h"
#include "sim/utc_clock.h"
#include "table/object_table.h"

namespace kw {

AISVesselForm::AISVesselForm(Global_Module& gm, int slot)
    : g(gm), slot_(static_cast<Integer>(slot)), tag_(std::to_string(slot)) {
    // Every timer is off as the window is designed: disabled, or at interval 0.
    Timer1 = MakeTimer("Timer1", 65000);
    Timer4 = MakeTimer("Timer4", 0);
    Timer5 = MakeTimer("Timer5", 60000);
    Timer9 = MakeTimer("Timer9", 10000);
    Timer18 = MakeTimer("Timer18", 0);
    Timer19 = MakeTimer("Timer19", 60000);
    Timer21 = MakeTimer("Timer21", 60000);
    Timer24A = MakeTimer("Timer24A", 1);
    Timer24B = MakeTimer("Timer24B", 10000);
    Timer26 = MakeTimer("Timer26", 60000);
    Timer27 = MakeTimer("Timer27", 60000);
    timerAssignedMode = MakeTimer("timerAssignedMode", 0);
    timerSART = MakeTimer("timerSART", 60000);
    timerSART2 = MakeTimer("timerSART2", 2000);
    timerASM = MakeTimer("timerASM", 1000);
    timerNMEA = MakeTimer("timerNMEA", 1000);
    timerTTD = MakeTimer("timerTTD", 0);
    timerRepeat = MakeTimer("timerRepeat", 0);
    timerJoystick = MakeTimer("timerJoystick", 200);
    timerNMEAStep = MakeTimer("timerNMEAStep", 0);
    timerNMEA->SetHandler([this] { timerNMEA_Timer(); });
    timerNMEAStep->SetHandler([this] { Run_NMEASteps(true); });
    timerTTD->SetHandler([this] { timerTTD_Timer(); });
    timerRepeat->SetHandler([this] { timerRepeat_Timer(); });
    timerJoystick->SetHandler([this] { timerJoystick_Timer(); });
    for (int r = 1; r <= 3; ++r) {
        timerFlash[r] = MakeTimer("timerFlash(" + std::to_string(r) + ")", 0);
        timerFlash[r]->SetHandler([this, r] { timerFlash_Timer(r); });
    }
    Init_ReportTimerHandlers();
}

AISVesselForm::~AISVesselForm() {
    for (const TimerDesign& d : design_) g.hub.Remove(d.timer);
}

Timer* AISVesselForm::MakeTimer(const std::string& name, int designInterval) {
    Timer* t = g.hub.Create("frmAISVessel(" + tag_ + ")." + name);
    t->SetInterval(designInterval);
    // A timer with an interval is designed disabled; one at 0 is enabled and
    // starts when it is given an interval.
    t->SetEnabled(designInterval == 0);
    design_.push_back({t, designInterval});
    return t;
}

AISObject& AISVesselForm::Object() { return g.AISObjects[slot_]; }

void AISVesselForm::Unload() {
    for (const TimerDesign& d : design_) {
        d.timer->SetEnabled(d.interval == 0);
        d.timer->SetInterval(d.interval);
        d.timer->Tag.clear();
    }
    Loaded = false;
    FormLoading = false;
    TxPaused = false;
    TextBeforeEdit.clear();
    CancelEdit = false;
    chkBaseStnASMCaption = kBaseStnASMCaption;
    // The check box comes back clear, and the repetition with it.
    if (Kind() == WindowKind::BaseStation) g.BSASMActive[slot_] = false;
    // The controls come back as designed; the tick counts are the window's
    // own and stay.
    NMEABoxes = {};
    nmeaSteps_.clear();
    Repeat = {};
    RepeatCopyNo = 0;
    if (chkJoystick) chkJoystick_Click(false);
    for (int r = 0; r <= 3; ++r) {
        for (int c = 0; c <= 3; ++c) {
            MsgMonitorCell(r, c) = MonitorCell{};
            MsgMonitorChanged(r, c);
        }
    }
}

void AISVesselForm::Send_Sentence(const std::string& sentence, Integer TypeOfTarget) {
    AISMessageArray out;
    out[1] = sentence;
    Output_Message(g, slot_, TypeOfTarget, out, 1);
}

std::string AISVesselForm::GenerateCommentBlock() { return kw::GenerateCommentBlock(g); }

std::string AISVesselForm::CommentBlockSplit(const std::string& CommentBlock, Integer i, Integer NoOfSplit) {
    return kw::CommentBlockSplit(g, CommentBlock, i, NoOfSplit);
}

void AISVesselForm::MsgMonitorChanged(int row, int col) {
    if (view_) view_->MsgMonitorChanged(row, col);
}

void AISVesselForm::MsgMonitor_Sent(int r, const std::string& cChannel) {
    MonitorCell& tx = MsgMonitorCell(r, 2);
    tx.BackColor = vbGreen;
    tx.Text = " " + cChannel;
    MsgMonitorChanged(r, 2);
    MsgMonitorCell(r, 3).Text = " UTC " + FormatDate(UTCNow(g), "hh:mm:ss");
    MsgMonitorChanged(r, 3);
    timerFlash[r]->SetInterval(100);
}

void AISVesselForm::timerFlash_Timer(int Index) {
    MsgMonitorCell(Index, 2).BackColor = vbRed;
    MsgMonitorChanged(Index, 2);
    timerFlash[Index]->SetInterval(0);
}

void Apply_MessageFaults(Global_Module& g, AISMessageArray& AISMessage, Integer NoOfSplit) {
    if (NoOfSplit > 3) NoOfSplit = 3;
    if (g.FaultyChecksum && !g.ChecksumDisabled) {
        // The last character is the second checksum digit.
        for (int i = 1; i <= NoOfSplit; ++i) {
            std::string& s = AISMessage[i];
            if (!s.empty()) s.back() = s.back() == 'F' ? 'E' : 'F';
        }
    }
    if (g.CuttedMsgs) {
        for (int i = 1; i <= NoOfSplit; ++i) {
            std::string& s = AISMessage[i];
            const double n = Int(static_cast<double>(g.Rnd()) * static_cast<double>(s.size()));
            s.resize(static_cast<std::size_t>(n));
        }
    }
}

void AISVesselForm::Prepare_RepeatCopies(Integer MsgType, const std::string& cChannel) {
    AISObject& v = Object();
    for (Integer k = 1; k <= 3; ++k) {
        v.RepeatIndicator = k;
        AISMessageArray copy;
        Integer n = 0;
        Build_AISMessage(g, g.TalkerID, cChannel, v, MsgType, g.ApplicationMMSI, std::span(g.VTSTargets.a),
                         g.NoOfVTSTargets, copy, n, g.ChecksumDisabled);
        v.RepeatSentence[k] = copy[1];
    }
    v.RepeatIndicator = 0;
    timerRepeat->SetEnabled(true);
    timerRepeat->SetInterval(v.RepeatLatency * 1000);
    v.RepeatArmed = false;
}

void AISVesselForm::Send_Msg(Integer MsgType, const std::string& cChannel, const std::string& CommentBlock) {
    if (FormLoading) return;
    AISObject& v = Object();

    // Part A carries the name as it stands now.
    if (MsgType == MsgType::Msg24A && v.Name24A != v.Name) v.Name24A = v.Name;

    AISMessageArray AISMessage;
    Integer NoOfSplit = 0;
    Build_AISMessage(g, g.TalkerID, cChannel, v, MsgType, g.ApplicationMMSI, std::span(g.VTSTargets.a),
                     g.NoOfVTSTargets, AISMessage, NoOfSplit, g.ChecksumDisabled);

    // Only a message 1 starts the repeated-report test, not 2 or 3. The copies
    // go out later from timerRepeat, without comment block or fault.
    if (v.RepeatArmed && MsgType == 1) Prepare_RepeatCopies(MsgType, cChannel);

    Put_CommentBlock(g, CommentBlock, AISMessage, NoOfSplit);
    Apply_MessageFaults(g, AISMessage, NoOfSplit);

    if (g.CommType != CommKind::None) {
        Output_Message(g, slot_, TypeOfTarget::UserObject, AISMessage, NoOfSplit);
    }

    // The bookkeeping stops at the first step that fails, keeping what was done.
    Bookkeeping(MsgType, cChannel);
}

namespace {

// Counters are 32-bit; a counter at its limit cannot count on.
bool Count(Long& counter) {
    if (counter == std::numeric_limits<Long>::max()) return false;
    ++counter;
    return true;
}

// What a send of one message type counts and shows. The first row whose codes
// and slots match applies; a message type without a row leaves no trace.
struct BookkeepingRow {
    Integer firstType, lastType;  // message codes
    int firstSlot, lastSlot;      // sending slots, 0 0 = any
    int counter;                  // element of TxCount, 0 = none
    int grid;                     // object-table grid (TableGrid), 0 = none
    int rowOffset;                // grid row = slot - rowOffset
    int col;
    bool withSecond;   // cell: count "/" second of the report, else the count alone
    bool guiOptional;  // the cell is skipped while DisableGUIUpdate is set
    int monitorRow;    // row of the message monitor, 0 = none
};

constexpr BookkeepingRow kBookkeeping[] = {
    {1, 3, 25, 27, 1, TableGrid::hfgAIS_SART, 24, 6, true, true, 1},
    {1, 3, 0, 0, 1, TableGrid::hfgAISVessels, 0, 8, true, true, 1},
    {4, 4, 0, 0, 4, TableGrid::hfgBaseStation, 10, 4, true, false, 1},
    {5, 5, 16, 18, 5, TableGrid::hfgSARAircraft, 15, 9, false, false, 2},
    {5, 5, 0, 0, 5, TableGrid::hfgAISVessels, 0, 9, false, false, 2},
    {9, 9, 0, 0, 9, TableGrid::hfgSARAircraft, 15, 8, true, false, 1},
    {14, 14, 25, 27, 14, TableGrid::hfgAIS_SART, 24, 7, false, false, 2},
    {18, 18, 0, 0, 18, TableGrid::hfgClassB, 18, 8, true, false, 1},
    // Message 19 shares the "msg 24" column.
    {19, 19, 0, 0, 19, TableGrid::hfgClassB, 18, 9, true, false, 2},
    {21, 21, 0, 0, 21, TableGrid::hfgNavAid, 21, 4, true, false, 1},
    {27, 27, 0, 0, 27, TableGrid::hfgLongrange, 27, 6, false, false, 1},
    // Part A is counted whatever the slot, shown only by a Class B window;
    // part B is never counted.
    {MsgType::Msg24A, MsgType::Msg24A, 19, 21, 24, TableGrid::hfgClassB, 18, 9, false, false, 2},
    {MsgType::Msg24A, MsgType::Msg24A, 0, 0, 24, 0, 0, 0, false, false, 0},
    {MsgType::Msg24B, MsgType::Msg24B, 19, 21, 0, 0, 0, 0, false, false, 3},
};

}  // namespace

void AISVesselForm::Bookkeeping(Integer MsgType, const std::string& cChannel) {
    AISObject& v = Object();
    const int slot = slot_;

    // The inquiry, its reply and the interrogation show in the status bar only.
    std::string status;
    if (MsgType == 10) {
        status = " - Msg 10, UTC & date inquiry, sent from " + v.Name + " to MMSI" + Str(g.ApplicationMMSI);
    } else if (MsgType == 11) {
        status = " - Msg 11, UTC/Date response, sent from " + v.Name +
                 " as a reply to a received Msg 10, UTC/Date inquiry";
    } else if (MsgType == 15) {
        status = " - Msg 15, Interrogation, sent from " + v.Name;
    }
    if (!status.empty()) {
        g.host->SetStatusText(2, FormatDate(UTCNow(g), "hh:mm:ss") + status);
        return;
    }

    for (const BookkeepingRow& r : kBookkeeping) {
        if (MsgType < r.firstType || MsgType > r.lastType) continue;
        if (r.firstSlot != 0 && (slot < r.firstSlot || slot > r.lastSlot)) continue;
        Long n = 0;
        if (r.counter != 0) {
            Long& counter = v.TxCount[r.counter];
            if (!Count(counter)) return;
            n = counter;
        }
        if (r.grid != 0 && !(r.guiOptional && g.DisableGUIUpdate)) {
            const std::string text = r.withSecond ? Str(n) + "/" + Format(v.TimeStamp, "00") : Str(n);
            if (!Set_TableCell(g, static_cast<TableGrid::Value>(r.grid), slot - r.rowOffset, r.col, text)) {
                return;
            }
        }
        if (r.monitorRow != 0) MsgMonitor_Sent(r.monitorRow, cChannel);
        return;
    }
}

VesselFormArray::VesselFormArray(Global_Module& g) {
    for (int slot = lbound(); slot <= ubound(); ++slot) {
        forms_[static_cast<std::size_t>(slot - 1)] = std::make_unique<AISVesselForm>(g, slot);
    }
}

AISVesselForm& VesselFormArray::operator[](int slot) {
    assert(slot >= lbound() && slot <= ubound());
    return *forms_[static_cast<std::size_t>(slot - 1)];
}

}  // namespace kw
