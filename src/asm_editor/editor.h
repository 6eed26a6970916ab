#pragma once
// The binary message editor without its window: the layout of the one FI
// panel it shows, the header (sender, destination, DAC), the small panels of
// FI 2 and 16, and SEND. It works on one record (the table's), given with the
// chosen FI and its name. Opening it stores nothing: the header's DAC and the
// FI 2 requests show their defaults (DAC 1, requested DAC 1, requested FI 0),
// which SEND stores unless the user chose otherwise first.
#include <optional>
#include <string>

#include "asm_editor/field_entry.h"
#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// One FI panel as designed (twips); FI 23, 28 and 30 use the panel of 22, 27, 29.
struct FIPanelDesign {
    Integer Panel;
    const char* Caption;
    int Width, Height;
};
Integer FIPanelIndex(Integer FI);
const FIPanelDesign* Find_FIPanel(Integer Panel);

// Where the panel goes and how large the window is (twips): panel at 240,
// 1600; the buttons 200 below it; the window 1200 below the buttons and 1200
// right of the panel, at least 7060 wide.
struct EditorLayout {
    int PanelLeft = 240;
    int PanelTop = 1600;
    int PanelWidth = 0;
    int PanelHeight = 0;
    int ButtonTop = 0;
    int Width = 0;
    int Height = 0;
};
EditorLayout Layout_Editor(Integer FI);

// Message 8 (broadcast, no destination) rather than 6.
bool FIBroadcast(Integer FI);
// lblMessageType: "Binary Message FI 21 - Weather observation report from ship";
// FI 23, 28 and 30 carry their addressed names.
std::string EditorCaption(Integer FI, const std::string& chosenName);

// The header's DAC list and the FI 2 lists.
inline constexpr const char* DACItems[3] = {" 0 - Test", " 1 - International", " 2 - Regional"};
inline constexpr int DefaultDACIndex = 1;
inline constexpr int RequestedDACItemCount = 6;  // "0".."5"
inline constexpr int RequestedFIItemCount = 64;  // "0".."63"

class BinaryMessageEditor {
  public:
    BinaryMessageEditor(Global_Module& g, int record, Integer FI, std::string FIName);

    int RecordNo() const { return Entry.RecordNo(); }
    Integer FI() const { return fi_; }
    std::string Caption() const { return EditorCaption(fi_, name_); }
    std::string SenderMMSIText();
    std::string SenderName();
    std::string DestinationText();

    // The header. The destination: the box's text, or nothing when refused
    // (the user was told; the focus goes back to the box).
    std::optional<std::string> txtMMSI_Target_LostFocus(const std::string& text);
    void cmbDAC_Click(int ListIndex);
    // A typed DAC: 0-1000 stored; outside, a message and true: the list goes
    // back to " 1 - International" (stored). Text that is no number yet is
    // left alone.
    bool cmbDAC_Change(const std::string& text);

    // FI 2: the requested DAC (typed as the header's) and FI.
    void cmbDAC_Interrogation_Click(int ListIndex);
    bool cmbDAC_Interrogation_Change(const std::string& text);
    void cmbFI_Interrogation_Click(int ListIndex);

    // FI 16: persons on board, checked on every loss of focus.
    std::string PAXText();
    std::optional<std::string> txtPAX_LostFocus(const std::string& text);

    enum class SendOutcome { Sent, NotSent, Armed };
    // SEND Ch A (0) or Ch B (1). Either way the editor and the table close.
    SendOutcome cmdSend_Click(int Index);

    // The entry conventions of the panels' boxes and lists, on this record.
    FieldEntry Entry;

  private:
    AISObject& Record();
    // A list's choice stored: the default shown is no longer pending.
    void Store(Integer& field, bool& pending, int value);
    // A typed DAC into field; out of range, the message and the default.
    bool TypedDAC(const std::string& text, Integer& field, bool& pending);
    void ApplyDefaults();
    void SetStatus(const std::string& text);

    Global_Module& g;
    Integer fi_;
    std::string name_;
    // The defaults shown but not yet stored.
    bool dacPending_ = true;
    bool requestedDACPending_ = true;
    bool requestedFIPending_ = true;
};

}  // namespace kw
