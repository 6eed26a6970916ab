#pragma once
// Entry of an object window's fields: what leaving a box stores, what each
// check box, option button and list writes, and what it then re-sends or
// reschedules. The window (frmAISVessel) forwards its events here and shows
// the texts that come back. The state of an edit (the text a box had when
// it got the focus, Esc) is the engine form's: TextBeforeEdit, CancelEdit.
//
// Typed numbers are read with ValDecimal ("," or "."; no number reads 0). A
// number beyond its limit is not refused: a box names the limit, which is
// stored. Identifiers (MMSI, IMO number, a SAR aircraft's name) are refused
// with the critical icon and the stored value is shown again.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/vb_types.h"
#include "object_window/record_display.h"
#include "object_window/window_layout.h"

namespace kw {

struct Global_Module;
struct AISObject;
class AISVesselForm;

// What the window shows after a commit or a selection.
struct EntryShown {
    std::map<int, std::string> txtData;  // texts of txtData boxes, by index
    std::optional<std::string> lblLength, lblBredth, Caption;
};

// A text after the typing filter of its box.
struct FilteredText {
    std::string Text;
    bool KeepCaret = true;  // false when the text was cut: the caret goes to its end
};

// The sub-lists of the aid-to-navigation status page, and the speed and
// course boxes, which only a moving aid (page 5) uses.
struct AtoNStatusView {
    struct SubList {
        bool Visible = false;
        std::string Label;
        ListFill Items;
    };
    VBArray<SubList, 1, 3> Lists{};
    bool MovementEnabled = false;
    std::string SOGText = "n/a", COGText = "n/a";
};

// What ticking or clearing the rate-of-turn option box shows.
struct ROTOptionShown {
    bool OptionsEnabled = false;  // the three option buttons; the box is the opposite
    int Selected = -1;            // the option button selected, -1 none
    EntryShown Box;               // the rate-of-turn box and what its commit shows
};

class ObjectEntry {
  public:
    ObjectEntry(Global_Module& g, int slot);

    // ---- Text boxes txtData(1..23) --------------------------------------

    // The edit idiom: a box that gets the focus keeps its text; Esc marks the
    // edit cancelled (the window then moves the focus away).
    void GotFocus(const std::string& text);
    void Escape();
    // A box lost the focus: after Esc it shows its old text again; an
    // unchanged text stores nothing; otherwise the commit runs.
    EntryShown txtData_LostFocus(int Index, const std::string& text);
    // The commit itself: the box's rule, then the static report of a Class A
    // vessel (message 5) or an aid to navigation (message 21) for boxes 10
    // and above.
    EntryShown txtData_Commit(int Index, const std::string& text);
    // While the user types into the name (11), call sign (12), vendor id (18)
    // or destination (20): capitals, "*" for characters outside the six-bit
    // set, each with a box, and the length limit. Other boxes pass unchanged.
    FilteredText txtData_Change(int Index, const std::string& text);

    // The texts of the largest values box Index can show after a commit, as
    // the box's rule leaves them (positions, range and bearing in the user's
    // formats); none for a free text, which the box scrolls.
    std::vector<std::string> LargestShown(int Index) const;
    // The same for the aid's dimension boxes and the EPIRB identifier.
    std::vector<std::string> txtDimension_LargestShown(int Index) const;
    static std::vector<std::string> txtHex_LargestShown();

    // The SSD's source identifier while typed: capitals, at most two
    // characters (a third brings a box and is cut).
    FilteredText txtSourceId_Change(const std::string& text);

    // ---- EPIRB identifier (txtHex), dimensions of an aid (txtDimension) ----

    // Capitals; other characters than 0-9 and A-F become "0", at most 15.
    FilteredText txtHex_Change(const std::string& text);
    // The text to show, or nothing when the box keeps its text. A committed
    // identifier is filled to 15 characters with leading "0".
    std::optional<std::string> txtHex_LostFocus(const std::string& text);
    std::optional<std::string> txtDimension_LostFocus(int Index, const std::string& text);

    // ---- Check boxes and option buttons ----------------------------------

    void chkDTE_Click(bool ticked);
    void chkRAIM_Click(bool ticked);
    void chkOutOfPos_Click(bool ticked);
    void chkVirtualFlag_Click(bool ticked);
    // "=COG": when ticked the heading takes the course; returns the heading
    // box's text then. The course and heading boxes read it too.
    std::optional<std::string> chkCOGHDG_Click(bool ticked);
    bool COGHDG = false;
    ROTOptionShown chkROTOption_Click(bool ticked);
    // Stores the option's coded rate and writes the Class A table cell;
    // false (nothing changed) when the vessel has no row in the table.
    bool optROT_Click(int Index);
    void optSpecialMan_Click(int Index);

    // ---- Lists (the selected index, item i standing for code i) ----------

    void cmbNavigationalStatus_Click(int Index);
    // code: the ship type of the chosen item; cargo: the cargo list's index.
    // Returns the cargo list's index and whether it is enabled.
    std::pair<int, bool> cmbShip_Click(int code, int cargo);
    // shipCode: the selected ship type's code, none without a selection.
    void cmbCargo_Click(std::optional<int> shipCode, int cargo);
    void cmbPositionAccuracy_Click(int Index);
    void cmbPositionDevice_Click(int Index);
    // Returns the four dimension boxes' texts (txtDimension(0..3)).
    VBArray<std::string, 0, 3> cmbTypeOfAidToNav_Click(int Index);
    // The stored dimensions as those boxes show them: plain whole numbers.
    VBArray<std::string, 0, 3> AtoNDimensions() const;
    void cmbClassBUnitFlag_Click(int Index);
    // The lists that only store (their value goes with the next report).
    void cmbCode_Click(Integer AISObject::*field, int Index);
    void cmbReportingMode_Click(int Index);
    AtoNStatusView cmbAtN_Status0_Click(int page);
    void cmbAtN_Status_Click(int Index, int selected);

    // The status page's sub-lists for the stored page, as the load shows them.
    AtoNStatusView AtoNStatus() const;

    // The kind's cell of the object table in this object's row.
    void Cell(int col, const std::string& text);
    // The name cell of the object's row, as its kind shows the name.
    void NameCell();

  private:
    AISObject& Object() const;
    bool ApplyRule(int Index, std::string text, EntryShown& s);
    void PositionRule(int Index, std::string text, EntryShown& s);
    void SpeedRule(const std::string& text, EntryShown& s);
    void RateOfTurnRule(const std::string& text, EntryShown& s);
    void RangeBearingRule(int Index, std::string text, EntryShown& s);
    bool MMSIRule(const std::string& text, EntryShown& s);
    void NameRule(const std::string& text, EntryShown& s);
    // A 0/1 flag of the record; the kind `resender` re-sends its report.
    void Flag_Click(Integer AISObject::*field, bool ticked, WindowKind resender, Integer MsgType);
    // Re-sends message n on channel A without a comment block.
    void Resend(Integer MsgType);
    // A Single shown as a Single (7 significant digits), in the locale's form.
    std::string Number(Single v, const char* pattern) const;

    Global_Module& g;
    int slot_;
    AISVesselForm& form_;
};

// A whole number of metres from a typed text: a magnitude above `limit`
// brings the box "Max value is <limit> m!" and gives the limit; halves round
// to the even number (12.5 gives 12, 13.5 gives 14).
Integer WholeMetres(Global_Module& g, const std::string& text, int limit);

}  // namespace kw
