#pragma once
// The engine half of an object window: the form-level state, the timers and
// the public methods of the window of one user slot, kept apart from the Qt
// window (frmAISVessel) that shows them. There is one for each of the slots
// 1-30 for the whole run, in Global_Module::VesselForm; other engine code
// calls a slot's methods there, e.g. g.VesselForm[slot].Send_Msg(5, "A").
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/vb_types.h"
#include "encode/ais_message.h"
#include "sim/timer_hub.h"

namespace kw {

struct Global_Module;
struct AISObject;

// Colours as the grids take them (BGR numbers).
inline constexpr Long vbGreen = 0x00FF00;
inline constexpr Long vbRed = 0x0000FF;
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
    // The reporting timers' own counters (minute, send and burst counts)
    // belong here next to their handlers.

    // ---- Public methods -----------------------------------------------

    // Sends one message of the slot's object: encode, repeat copies of an
    // armed message 1, comment block, fault options, output, then the
    // bookkeeping of the message type (counter, object-table cell, message
    // monitor row or status-bar text). Nothing at all while FormLoading.
    void Send_Msg(Integer MsgType, const std::string& cChannel, const std::string& CommentBlock = "");
    // The same for every window (see sim/comment_block.h).
    std::string GenerateCommentBlock();
    std::string CommentBlockSplit(const std::string& CommentBlock, Integer i, Integer NoOfSplit);
    // The reporting schedule (Init_MsgInterval, Init_MsgMonitor), the
    // own-ship sentences (NMEATimerOn) and the EPIRB message 14
    // (EPIRB_Msg14) join these public methods.

    // The engine half of the window's load (the Qt window's load calls it):
    // the kind text, the first-report offset, the slot time-out and the
    // reporting schedule (Init_MsgInterval) are set up here.
    void Load();
    // Back to the state the window had when it was created: every timer at
    // its design interval and state, form-level state cleared. The next load
    // sets the window up afresh.
    void Unload();

    // ---- Message monitor (hfgMsgMonitor) ------------------------------

    // Rows 0-3 (0 the headers), columns 0 "Msg ID", 1 "Interval", 2 "Tx",
    // 3 "Last msg sent".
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

  private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    Timer* MakeTimer(const std::string& name, int designInterval);
    void Prepare_RepeatCopies(Integer MsgType, const std::string& cChannel);
    void Bookkeeping(Integer MsgType, const std::string& cChannel);
    void MsgMonitorChanged(int row, int col);

    struct TimerDesign {
        Timer* timer;
        int interval;
    };

    Global_Module& g;
    Integer slot_;
    std::string tag_;
    VesselFormView* view_ = nullptr;
    std::array<std::array<MonitorCell, 4>, 4> msgMonitor_{};
    std::vector<TimerDesign> design_;
};

// The fault options of the Options menu on the sentences of one message:
// "Simulate faulty checksum" (unless checksums are disabled) turns the last
// character into "F", or "E" when it is "F"; then "Simulate cutted messages"
// cuts each sentence to the integer part of a fresh random fraction of its
// length.
void Apply_MessageFaults(Global_Module& g, AISMessageArray& AISMessage, Integer NoOfSplit);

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
