#pragma once
// "Setup N/A Items": the fields of one user-controlled object that the user
// marks not available. Ticking a box stores the field's AIS not-available
// value, clearing it a plain default; the object window and the object table
// follow, a static-data box re-sends the static report, the speed and course
// box re-arms the reporting intervals. Opening only shows the record's state:
// it stores and sends nothing.
#include <string>

#include "core/vb_types.h"
#include "object_window/object_entry.h"
#include "object_window/window_layout.h"

namespace kw {

struct Global_Module;

// A check box or option button of the dialog.
struct NACheckBox {
    std::string Caption;
    bool Value = false;  // ticked, or selected
    bool Enabled = true;
    bool Visible = true;
};

class NotAvailableSetup {
  public:
    // Opening: the boxes from the record, then the kind's layout.
    NotAvailableSetup(Global_Module& g, int slot);

    // (0) position, (1) speed and course, (2) heading (a SAR aircraft's
    // altitude), (3) rate of turn (shown only), (4) time stamp.
    VBArray<NACheckBox, 0, 4> chkNoAvailable;
    // Time stamp 60 + i.
    VBArray<NACheckBox, 0, 3> optTimeStamp;
    // Name, call sign, IMO number, destination, ETA, draught, dimensions.
    VBArray<NACheckBox, 0, 6> chkStaticData;
    std::string lblVessel;  // the object window's caption
    bool lblROTVisible = true, lblIMOVisible = true, lblBaseStnUTCVisible = false;
    // Twips: the narrow width leaves out the static-data column.
    int Width = kWideWidth;
    static constexpr int kWideWidth = 5325, kNarrowWidth = 4080;

    static constexpr const char* lblROT = "- ROT See separate control in main window (n/a =128)";
    static constexpr const char* lblIMO = "- IMO No, Ship dim and Draught n/a when set to 0 in main window";
    static constexpr const char* lblBaseStnUTC =
        "For a basestation also Year,Month,Day,Hour. Minute will be N/A  (=0/0/0/24/60)";

    // The user ticks or clears a box, or selects an option; the returned
    // texts are what the object window shows.
    EntryShown chkNoAvailable_Click(int Index, bool ticked);
    void optTimeStamp_Click(int Index);
    EntryShown chkStaticData_Click(int Index, bool ticked);

  private:
    AISObject& Object();
    void FromRecord();
    void KindLayout();
    void ResendStatic();

    Global_Module& g;
    int slot_;
    WindowKind kind_;
    ObjectEntry entry_;
};

}  // namespace kw
