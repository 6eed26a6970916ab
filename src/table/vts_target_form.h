#pragma once
// The engine half of the VTS target window (frmVTSTarget): the table of up
// to four user targets with its entry rules and once-a-second movement, the
// random targets, and base station 11 reporting all of them in VTS target
// binary messages (DAC 1, FI 17), once or periodically, with the window's
// one-row message monitor. The state lives for the whole run in
// Global_Module::VTSForm; the Qt window shows it.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/box_edit.h"
#include "core/vb_types.h"
#include "object_window/vessel_form.h"

namespace kw {

struct Global_Module;
struct VTSTarget;
class Timer;

// The seven box arrays of a target row, in column order.
namespace VTSBox {
enum Value : int { TargetID, Lat, Lon, SOG, COG, Dist, Brg };
inline constexpr int Count = 7;
}  // namespace VTSBox

// Rows 1 to 4 of the table are offered; the count list stops at 4.
inline constexpr int MaxUserVTSTargets = 4;
inline constexpr int MaxRndVTSTargets = 100;

// The items of the lists, in order.
inline constexpr const char* VTSIdTypeItems[4] = {"0 - MMSI No.", "1 - IMO No.", "2 - Call Sign",
                                                  "3 - Other"};
struct VTSPeriod {
    const char* Text;
    int Interval;   // ms of timerSendVTSTargets
    Integer Ticks;  // PeriodTicks: ticks per message, 0 every tick
};
inline constexpr VTSPeriod VTSPeriods[4] = {
    {"10 sec", 10000, 0}, {"30 sec", 30000, 0}, {"1 min", 60000, 0}, {"5 min", 60000, 5}};
inline constexpr int VTSPeriodPreset = 1;  // "30 sec"

// The message monitor: columns 0 "Msg ID", 1 "Interval", 2 "Tx", 3 "Last msg".
inline constexpr const char* VTSMonitorHeadings[4] = {"Msg ID", "Interval", "Tx", "Last msg"};
inline constexpr int VTSMonitorColWidth[4] = {600, 700, 300, 800};  // twips

// What the window shows of the engine.
class VTSTargetView {
  public:
    virtual ~VTSTargetView() = default;
    // New text for a box of target row 1-4; a box being edited keeps the
    // user's text.
    virtual void BoxChanged(int row, VTSBox::Value box, const std::string& text) = 0;
    // A cell of the monitor's value row changed (column 0-3).
    virtual void MonitorChanged(int col) = 0;
    // The engine unchecked chkRegularMsg (no channel to send on).
    virtual void RegularMsgChanged() = 0;
};

// The result of the identifier text rule on a new text of txtTargetID.
struct TargetIDText {
    std::string Text;
    bool Cut = false;  // the text was cut to its limit: the caret is not put back
};

// The identifier text rule of a row with identifier type IdType, from the
// text's first character on: types 0 and 1 keep at most 9 characters ("Max 9
// digits allowed!"); types 2 and 3 at most 7 ("Max 7 characters allowed!"),
// lower-case letters as capitals and a character below 32 or above 122 as
// "*", each after its box. Other types are not checked.
TargetIDText Check_TargetIDText(Global_Module& g, Integer IdType, std::string text);

class VTSTargetForm {
  public:
    explicit VTSTargetForm(Global_Module& g);
    ~VTSTargetForm();
    VTSTargetForm(const VTSTargetForm&) = delete;
    VTSTargetForm& operator=(const VTSTargetForm&) = delete;

    void SetView(VTSTargetView* view) { view_ = view; }

    // ---- State kept for the whole run ------------------------------------

    Integer SenderObjectNo = 11;
    // Entry boxes: the text at the focus and Esc (TextAtFocus, EscPressed).
    BoxEdit Edit;
    std::string VTSChannel = " ";  // channel letter of the next send cycle
    Integer PeriodTicks = 0;
    Integer PeriodTickCount = 0;
    bool PeriodPresetDone = false;

    // ---- Controls as the engine keeps them (set afresh at every load) -----

    int optMsgType = 1;  // 0 "6 - Addressed Msg to", 1 "8 - Broadcast Msg "
    bool chkRegularMsg = false;
    int cmbPeriod = -1;  // index into VTSPeriods

    Timer* timerVTStargets = nullptr;      // 1000 ms: the movement tick
    Timer* timerSendVTSTargets = nullptr;  // the periodic message
    Timer* timerFlash = nullptr;           // end of the Tx cell's green flash

    // ---- Load and unload -------------------------------------------------

    // The engine half of the window's load, in order: the sender (slot 11),
    // VTSFormOpen, the count limited to 0-4, the count's rows (when a count is
    // set), the random count 0, message 8, regular sending off, the period's
    // preset and the monitor; the movement tick runs.
    void Load();
    // Every timer stopped, VTSFormOpen cleared.
    void Unload();
    // The window's caption, naming the sending base station.
    std::string Caption() const;

    // ---- The target table -----------------------------------------------

    // The count list's pick (0-3): NoOfVTSTargets := index + 1.
    void cmbTargets_Click(int index);
    // A row's type list: the identifier type, and the identifier box refilled.
    void cmbIdType_Click(int row, int index);
    // The text a box of row 1-4 shows by the display rules.
    std::string Shown(int row, VTSBox::Value box);
    // A box of row 1-4 lost the focus with text: the editing idiom and the
    // box's commit rule; returns the text the box then shows. Boxes of the
    // row that follow the commit are shown through the view.
    std::string LostFocus(int row, VTSBox::Value box, const std::string& text);
    // The texts of the largest values the box shows after a commit (an
    // identifier number, positions, range and bearing in the user's formats).
    std::vector<std::string> LargestShown(VTSBox::Value box);
    // The movement tick: every target in use whose position is available
    // runs its speed for one second along its course (rhumb line), then its
    // range and bearing follow; its position and range boxes are refreshed.
    void timerVTStargets_Timer();

    // ---- Random targets ---------------------------------------------------

    // The random count list's pick (0-100); a rise creates the new targets.
    void cmbRandomTargets_Click(int index);

    // ---- Sending -----------------------------------------------------------

    // One send cycle: the user targets in one message, then the random ones
    // in groups of four, all on VTSChannel; the channel then alternates.
    void cmdSendVTSTargets_Click();
    void optMsgType_Click(int index);
    // The destination box's text as it now stands (the application MMSI).
    std::string txtMMSI_Target() const;
    // The destination box lost the focus: the text it shows, or nothing when
    // the number was refused (the box keeps the focus).
    std::optional<std::string> txtMMSI_Target_LostFocus(const std::string& text);
    void chkRegularMsg_Click(bool checked);
    void cmbPeriod_Click(int index);
    void timerSendVTSTargets_Timer();
    void timerFlash_Timer();
    // PAUSE ALL and CONTINUE: while the window is open the periodic timer
    // runs exactly when regular sending is on and PauseAll is clear.
    void Switch_PauseAll();
    // "Send ASM" of row 1-4: the target becomes record 100, the sender of
    // the binary message editor, which showTable opens.
    void cmdASM_Click(int row, const std::function<void()>& showTable);

    // ---- Message monitor -------------------------------------------------

    // Refills the value row's message and period cells from the choices.
    void Init_MsgMonitor();
    const MonitorCell& MonitorValue(int col) const { return monitor_.at(static_cast<std::size_t>(col)); }

  private:
    VTSTarget& Target(int row);
    void Show(int row, VTSBox::Value box);
    void ShowPosition(int row);
    void ShowRangeBearing(int row);
    // Range and bearing of a target whose position is available.
    void RangeBearing(int row);
    std::string Commit(int row, VTSBox::Value box, std::string text);
    void Create_RndVTSTarget(int i);
    // Encodes one message of the targets and writes it when a channel is
    // set; true when the channel took it.
    bool Send_VTSMessage(Integer code, std::span<VTSTarget> targets);
    void MonitorChanged(int col);

    Global_Module& g;
    VTSTargetView* view_ = nullptr;
    std::array<MonitorCell, 4> monitor_{};
};

}  // namespace kw
