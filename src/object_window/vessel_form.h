#pragma once
// The engine half of an object window: the form-level state, the timers and
// the public methods of the window of one user slot, kept apart from the Qt
// window (frmAISVessel) that shows them. There is one for each of the slots
// 1-30 for the whole run, in Global_Module::VesselForm; other engine code
// calls a slot's methods there, e.g. g.VesselForm[slot].Send_Msg(5, "A").
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/vb_types.h"
#include "encode/ais_message.h"
#include "encode/other_sentences.h"
#include "object_window/window_layout.h"
#include "sim/timer_hub.h"

namespace kw {

struct Global_Module;
struct AISObject;

// Colours as the grids take them (BGR numbers).
inline constexpr Long vbGreen = 0x00FF00;
inline constexpr Long vbRed = 0x0000FF;
inline constexpr Long vbWhite = 0xFFFFFF;
inline constexpr Long NoColor = -1;

// One cell of the window's message monitor grid.
struct MonitorCell {
    std::string Text;
    Long BackColor = NoColor;
};

// What the window shows of the engine state. The Qt window implements it;
// with no window attached the engine runs all the same.
class VesselFormView {
  public:
    virtual ~VesselFormView() = default;
    // A cell of the message monitor changed (row 0-3, column 0-3).
    virtual void MsgMonitorChanged(int row, int col) = 0;
    // The simulation tick wrote a box of the dynamic data (txtData(Index)); a
    // box the user is editing keeps the user's text.
    virtual void DataTextChanged(int /*Index*/, const std::string& /*text*/) {}
    // The monitor was rebuilt for the kind: its number of rows changed.
    virtual void MsgMonitorLayoutChanged() {}
    // The pause button, the assigned-mode and message 26 labels or the
    // assigned-mode list changed.
    virtual void ControlsChanged() {}
    // The voyage data changed from outside the window (a VSD): the status
    // and ship lists, destination, draught and ETA show the record again.
    virtual void VoyageDataChanged() {}
};

// A label of the window as the engine sets it.
struct LabelState {
    std::string Caption;
    bool Visible = false;
};

// The own ship's sentence boxes of the window ("GPS Msg", "Gyro Msg", "UTC
// Msg") and the position sentence chosen; the position options are enabled
// while the GPS box is ticked.
struct OwnShipBoxes {
    bool chkNMEAgps = false;
    bool chkNMEAGyro = false;
    bool chkNMEAzda = false;
    Integer optNMEAPos = 0;
};

// The controls of the repeated-report test as the engine sets them. A list
// index of -1 shows no entry.
struct RepeatControls {
    std::string cmdRepeatCaption = "ON";
    bool cmdRepeatEnabled = true;
    bool ListsEnabled = true;  // latency, rate and number of repeats
    int cmbRepeatLatency = 0, cmbRepeatInterval = 0, cmbRepeatNo = 0;
    bool cmbRepeatIndicatorEnabled = false;
    int cmbRepeatIndicator = 0;  // 0 "n/a", 1-3
    bool lblRepeatOngoingVisible = false;
    VBArray<LabelState, 1, 3> lblRepeated{};
    RepeatControls();
};

// A reporting timer's own counters: ticks since its last report, and its
// reports (whose parity chooses the channel). Kept for the window's whole
// life, through unloads; only the timer's handler resets them.
struct ReportCounters {
    Long MinuteCount = 0;
    Long SendCount = 0;
};

class AISVesselForm {
  public:
    AISVesselForm(Global_Module& g, int slot);
    ~AISVesselForm();
    AISVesselForm(const AISVesselForm&) = delete;
    AISVesselForm& operator=(const AISVesselForm&) = delete;

    Integer Slot() const { return slot_; }
    // The slot as decimal text without a blank ("7").
    const std::string& Tag() const { return tag_; }
    // The record the window works on: AISObjects(Tag).
    AISObject& Object();

    void SetView(VesselFormView* view) { view_ = view; }

    // ---- Form-level state ----------------------------------------------

    bool Loaded = false;       // the window is loaded (not only created)
    bool FormLoading = false;  // the load is laying the window out: Send_Msg does nothing
    bool TxPaused = false;     // "Tx Pause" of this window
    // Text-box editing: the text a box had when it got the focus, and Esc.
    std::string TextBeforeEdit;
    bool CancelEdit = false;
    // The labels that the timers and the message dialogs show or hide.
    LabelState lblAssignedMode{"In Assigned mode by BaseStn Msg16 at hh:mm:ss", false};
    LabelState lblAssignedMode2{"Msg 2 in Assigned  mode", false};
    LabelState lblMsg26sent{"Scheduled Msg 26 sent hh:mm:ss", false};
    // The caption of a base station's check box "Activate ASM 6 min message".
    std::string chkBaseStnASMCaption = kBaseStnASMCaption;
    static constexpr const char* kBaseStnASMCaption = "Activate ASM 6 min message";
    // The "Tx Pause" button's caption and its label: both follow TxPaused.
    std::string cmdPauseCaption() const { return TxPaused ? "Cont Tx" : "Tx Pause"; }
    bool lblVesselPauseVisible() const { return TxPaused; }

    // ---- Public methods -----------------------------------------------

    // Sends one message of the slot's object: encode, repeat copies of an
    // armed message 1, comment block, fault options, output, then the
    // bookkeeping of the message type (counter, object-table cell, message
    // monitor row or status-bar text). Nothing at all while FormLoading.
    void Send_Msg(Integer MsgType, const std::string& cChannel, const std::string& CommentBlock = "");
    // The same for every window (see sim/comment_block.h).
    std::string GenerateCommentBlock();
    std::string CommentBlockSplit(const std::string& CommentBlock, Integer i, Integer NoOfSplit);
    // The own ship's sentence timer runs exactly while one of the three
    // sentence boxes is ticked.
    void NMEATimerOn();

    // The reporting schedule of the slot's kind: intervals, tick counts and
    // enabled states of the reporting timers from speed, turning, status,
    // own-ship mark and assigned mode; FirstMsg (the end of the load) delays
    // the first position report by the first-report offset. No timer is
    // switched on while PAUSE ALL is engaged. Ends with Init_MsgMonitor.
    void Init_MsgInterval(bool FirstMsg = false);
    // Rebuilds the message monitor's rows and their id and interval texts.
    void Init_MsgMonitor();
    // An EPIRB-AIS unit's message 14 text: the status text is set aside and
    // the beacon's identifier sent; the next call puts the status text back.
    void EPIRB_Msg14();

    // PAUSE ALL: every regular reporting timer of the slot's kind (position,
    // static, base station, AtoN, long range, the AIS-SART burst start) is
    // set running or stopped from what is switched on now: running while the
    // window is loaded and PauseAll is clear. A timer already in that state
    // keeps its countdown. Call it for every slot after PauseAll changes.
    void Switch_ReportingTimers();

    // ---- Buttons and dialogs -----------------------------------------

    // "Tx Pause" / "Cont Tx": the timers keep running and counting, their
    // ticks send nothing while paused.
    void cmdPause_Click();
    // The send-once button of the kind (message 5, 19, 21, 1 and 14, 27), on
    // channel A without comment block, paused or not.
    void cmdMsg5_Click();
    // "Send a Msg 24": ShowVendorDialog shows the modal vendor dialog, which
    // leaves the chosen channel in Msg24Channel ("X" when closed unsent);
    // then part A goes out on it and part B 10 s later on the same channel.
    void cmdMsg24_Click(const std::function<void()>& ShowVendorDialog);
    // The assigned-mode list's selection: stored in the record; an aid to
    // navigation re-sends message 21.
    void cmbAssignedModeFlag_Click(Integer ListIndex);
    // What the message 16 dialog does to each user object it assigns: the
    // assigned mode with the interval in seconds for 4 to 8 minutes of
    // timerAssignedMode (counted afresh), its label, the list, the schedule.
    void Start_AssignedMode(Single AssignedInterval);
    // The end of the assigned mode: labels hidden, list back to autonomous,
    // the normal schedule again.
    void End_AssignedMode();
    // The message composer's schedule of message 26 every Minutes minutes
    // (its label shows the start), and its "Cease Msg 26".
    void Schedule_Msg26(Integer Minutes);
    void Cease_Msg26();

    // ---- Binary messages (binary_messages.cpp) -----------------------------

    // "ASM Msg" (and "Send SpecMsg" of the older standard): ShowTable opens
    // the FI table modally over the main window for this object. A base
    // station whose six-minute message is on may not send one besides.
    void cmdBinaryMessage_Click(const std::function<void()>& ShowTable);
    // "Activate ASM 6 min message" of a base station: ticked, the editor's
    // next SEND (ShowTable opens the FI table) gives the repetition its FI;
    // cleared, the repetition stops and the next arming starts afresh.
    void chkBaseStnASM_Click(bool ticked, const std::function<void()>& ShowTable);
    // A base station's six-minute binary message gets its FI from the
    // editor's SEND: BSASMFI, timerASM on, the pending set-up done, and the
    // check box names the FI.
    void Arm_BinaryMsgRepetition(Integer FI);
    // The repetition's timer: the message one second after the arming, then
    // on every sixth minute, B and A in turn; nothing, not even the minute
    // count, while the window or everything is paused.
    void timerASM_Timer();

    // ---- Own ship (own_ship.cpp) -------------------------------------------

    // The mark: VDO sentences, one-second Class A reports, the own ship's
    // sensor sentences. Ticking warns of every other active own ship it sees
    // (a Class B window looks at Class A objects only), marks the name in the
    // object table and ticks the sentence boxes whose options are set.
    void chkOwnShip_Click(bool ticked);
    // The sentence boxes and options: one set of options for every window.
    void chkNMEAgps_Click(bool ticked);
    void chkNMEAGyro_Click(bool ticked);
    void chkNMEAzda_Click(bool ticked);
    void optNMEAPos_Click(Integer Index);
    // One SSD sentence of the window's object: DTE 0 or 1, the source
    // identifier left-aligned in two characters.
    void cmdSSD_Click(Integer DTE, const std::string& SourceId);
    OwnShipBoxes NMEABoxes;
    // Sentence ticks since the load, 0-10: a ZDA goes out at every tenth.
    Integer NMEATickCount = 0;
    // One sentence tick: the position sentence, then VTG, HDT and ROT a
    // tenth of a second apart each, and on every tenth tick ZDA after ROT.
    void timerNMEA_Timer();

    // ---- Radar target labels (radar_labels.cpp) ------------------------------

    // "Send NMEA TLB": a label every 10 s from the tick of the box, with the
    // talker as it is now.
    void chkTTD_TLB_Click(bool ticked);
    void timerTTD_Timer();
    TLBRecord ObjectTLB;

    // ---- Repeated-report test (repeated_reports.cpp) ------------------------------

    void cmbRepeatLatency_Click(int Index);
    void cmbRepeatInterval_Click(int Index);
    // Entries "0", "1", "2", "3", "cont".
    void cmbRepeatNo_Click(int Index);
    // Entries "n/a", "1", "2", "3"; "n/a" is refused while a continuous run
    // is chosen, which always sends a copy of its own number.
    void cmbRepeatIndicator_Click(int Index);
    void cmbRepeatIndicator2_Click(int Index);
    void lblRepeated_Click(int Index);
    // "ON" arms the test, "off" stops a continuous run.
    void cmdRepeat_Click();
    void timerRepeat_Timer();
    RepeatControls Repeat;
    Integer RepeatCopyNo = 0;  // copy of the next tick of a counted run, 0 idle

    // ---- Joystick steering (joystick_steering.cpp) --------------------------

    // Steering by joystick: one object at a time; ticking it in this window
    // releases the window that steered before.
    void chkJoystick_Click(bool ticked);
    // Every 200 ms: the stick's deflection steps the rate of turn and the
    // speed, the buttons set fixed values.
    void timerJoystick_Timer();
    // Ticked: the speed and rate-of-turn boxes are not for typing then.
    bool chkJoystick = false;

    // ---- Load ------------------------------------------------------------

    // The engine half of the window's load. BeginLoad (the load's first
    // steps, FormLoading set): slot time-out, first-report offset, kind text,
    // the window's labels and pause as designed, an AIS-SART's text from its
    // status (so that its first burst carries it). EndLoad (after the record is
    // shown, FormLoading cleared): the kind's reporting timers on, slot 1's
    // first reports, an aid to navigation's speed and course, the EPIRB
    // identifier's default, and the schedule (Init_MsgInterval with FirstMsg). Load
    // runs both.
    void BeginLoad();
    void EndLoad();
    void Load();
    // Back to the state the window had when it was created: every timer at
    // its design interval and state, form-level state cleared. The next load
    // sets the window up afresh.
    void Unload();

    // ---- Message monitor (hfgMsgMonitor) ------------------------------

    // Rows 0-3 (0 the headers), columns 0 "Msg ID", 1 "Interval", 2 "Tx",
    // 3 "Last msg sent". The kind shows MsgMonitorRows() of them.
    int MsgMonitorRows() const { return msgMonitorRows_; }
    static constexpr int MsgMonitorColWidth[4] = {600, 780, 300, 1220};  // twips
    MonitorCell& MsgMonitorCell(int row, int col) { return msgMonitor_.at(Index(row)).at(Index(col)); }
    const MonitorCell& MsgMonitorCell(int row, int col) const {
        return msgMonitor_.at(Index(row)).at(Index(col));
    }
    // After a send of the message of row r: the "Tx" cell turns green with the
    // channel, the time of the send in UTC, and the flash timer runs.
    void MsgMonitor_Sent(int r, const std::string& cChannel);
    // End of the flash of row Index: the "Tx" cell turns red again.
    void timerFlash_Timer(int Index);

    // ---- Refresh by the simulation tick ---------------------------------

    // New text for txtData(Index) of the shown window.
    void Show_DataText(int Index, const std::string& text) {
        if (view_) view_->DataTextChanged(Index, text);
    }

    void Show_VoyageData() {
        if (view_) view_->VoyageDataChanged();
    }

    // ---- Timers (all on the program's timer hub) -----------------------

    // Reporting timers.
    Timer* Timer1 = nullptr;   // position report, Class A and AIS-SART
    Timer* Timer4 = nullptr;   // base station report
    Timer* Timer5 = nullptr;   // static and voyage data
    Timer* Timer9 = nullptr;   // SAR aircraft position report
    Timer* Timer18 = nullptr;  // Class B position report
    Timer* Timer19 = nullptr;
    Timer* Timer21 = nullptr;  // aid-to-navigation report
    Timer* Timer24A = nullptr;
    Timer* Timer24B = nullptr;
    Timer* Timer26 = nullptr;  // scheduled message 26
    Timer* Timer27 = nullptr;  // long-range report
    Timer* timerAssignedMode = nullptr;
    // AIS-SART bursts, base station's binary message, own-ship sentences,
    // radar target labels, repeated reports, joystick.
    Timer* timerSART = nullptr;
    Timer* timerSART2 = nullptr;
    Timer* timerASM = nullptr;
    Timer* timerNMEA = nullptr;
    Timer* timerTTD = nullptr;
    Timer* timerRepeat = nullptr;
    Timer* timerJoystick = nullptr;
    // End of the message monitor's flashes, rows 1-3.
    VBArray<Timer*, 1, 3> timerFlash{};

    // ---- Timer events ------------------------------------------------

    void Timer1_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer9_Timer();
    void Timer18_Timer();
    void Timer21_Timer();
    void Timer24A_Timer();
    void Timer24B_Timer();
    void Timer26_Timer();
    void Timer27_Timer();
    void timerAssignedMode_Timer();
    void timerSART_Timer();
    void timerSART2_Timer();
    // Steps of the own ship's sentence tick that wait their tenth of a second.
    Timer* timerNMEAStep = nullptr;

    // The reporting timers' band of the object's speed and turning: a change
    // of band is a change of the reporting interval.
    int ReportingBand();

  private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    WindowKind Kind() const { return KindOfSlot(slot_); }
    Timer* MakeTimer(const std::string& name, int designInterval);
    void Prepare_RepeatCopies(Integer MsgType, const std::string& cChannel);
    void Bookkeeping(Integer MsgType, const std::string& cChannel);
    void MsgMonitorChanged(int row, int col);
    void ControlsChanged();
    void Set_MsgMonitorText(int row, int col, const std::string& text);
    std::string TimerIntervalText(const Timer* t);
    // Row 2, column 3 of a base station's monitor while its six-minute
    // message is not sending: waiting for the editor's SEND or off.
    void Show_BinaryMsgWaiting();
    // The comment block of a timer's rule: made and kept in the record when
    // due, else empty.
    std::string DueCommentBlock(bool due);
    std::string NextChannel(ReportCounters& c, bool AFirst);
    void Drop_FirstReportOffset(Timer* t);
    void Position_Timer(Timer* t, ReportCounters& c, Integer MsgType);
    void TenSecond_Timer(Timer* t, ReportCounters& c, Integer MsgType, bool block);
    bool TagCountReports(Timer* t, ReportCounters& c);
    bool MinuteCountReports(Timer* t, ReportCounters& c, int n);
    std::vector<Timer*> RegularTimers();
    void Send_TidewellUpdate();
    void Init_ReportTimerHandlers();

    struct TimerDesign {
        Timer* timer;
        int interval;
    };

    Global_Module& g;
    Integer slot_;
    std::string tag_;
    VesselFormView* view_ = nullptr;
    std::array<std::array<MonitorCell, 4>, 4> msgMonitor_{};
    int msgMonitorRows_ = 4;
    std::vector<TimerDesign> design_;

    // The reporting timers' counters, the assigned-mode minute count and the
    // AIS-SART burst state (reports in this burst, burst 0-7 of the cycle,
    // the EPIRB status text set aside).
    ReportCounters c1_, c4_, c5_, c9_, c18_, c21_, c24A_, c26_, c27_, cAssigned_;
    ReportCounters cASM_;  // the base station's six-minute binary message
    Integer BurstReportNo = 0;
    Integer BurstNo = 0;
    std::string SavedEPIRBText;

    // Sentences of the running own-ship tick still to go; each waits a tenth
    // of a second when its flag says so.
    struct NMEAStep {
        bool pause;
        void (AISVesselForm::*send)();
    };
    std::vector<NMEAStep> nmeaSteps_;
    void Run_NMEASteps(bool waited);
    // One sentence alone through Output_Message.
    void Send_Sentence(const std::string& sentence, Integer TypeOfTarget);
    void Send_Position();
    void Send_VTG();
    void Send_HDT();
    void Send_ROT();
    void Send_ZDA();
};

// The fault options of the Options menu on the sentences of one message:
// "Simulate faulty checksum" (unless checksums are disabled) turns the last
// character into "F", or "E" when it is "F"; then "Simulate cutted messages"
// cuts each sentence to the integer part of a fresh random fraction of its
// length.
void Apply_MessageFaults(Global_Module& g, AISMessageArray& AISMessage, Integer NoOfSplit);

// An AIS-SART's message 14 text for its navigational status: the variant's
// word by the MMSI ("SART" 970xxxxxx, "MOB" 972xxxxxx, "EPIRB" 974xxxxxx,
// else none), then " ACTIVE " for status 14, " TEST MODE " for 15; two
// blanks for any other status.
std::string SARTStatusText(Long MMSI, Integer NavStatus);

// The 30 engine forms, index = slot (1-30).
class VesselFormArray {
  public:
    explicit VesselFormArray(Global_Module& g);
    AISVesselForm& operator[](int slot);
    static constexpr int lbound() { return 1; }
    static constexpr int ubound() { return 30; }

  private:
    std::array<std::unique_ptr<AISVesselForm>, 30> forms_;
};

}  // namespace kw
