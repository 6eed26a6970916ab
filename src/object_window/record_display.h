#pragma once
// What an object window's boxes, lists and check boxes show of its record
// right after a load.
#include <string>
#include <vector>

#include "core/vb.h"
#include "core/vb_types.h"

namespace kw {

struct Global_Module;

struct RecordTexts {
    VBArray<std::string, 1, 23> txtData;  // empty where the record gives no text (9, 19, 21, 22)
    bool headingNA = false;               // heading not available: "n/a" and chkHDG_n_a ticked
    bool rotOption = false;               // rate of turn beyond the number range: chkROTOption ticked
    std::string lblLength, lblBredth, cmdETA;
};

RecordTexts DisplayTexts(Global_Module& g, int slot);

// One drop-down list as the load fills it.
struct ListFill {
    std::vector<std::string> items;
    std::vector<int> data;  // item data (the ship-type codes); empty where the list carries none
    int selected = -1;      // -1: no item (a stored code the list has no item for)
};

// The lists and check boxes of a slot's window after the load. A stored code
// outside its list (only a configuration file can bring one) selects nothing.
struct RecordLists {
    int optSpecialMan = -1;  // the selected option, -1 none
    // The rate-of-turn option of the stored code while chkROTOption is ticked
    // (0 n/a, 1 stb, 2 port); -1 (none, buttons disabled) otherwise.
    int optROT = -1;
    ListFill cmbNavigationalStatus, cmbPositionDevice, cmbAltitudeSensor, cmbTransmissionControl;
    ListFill cmbClassBUnitFlag, cmbClassBDisplayFlag, cmbClassBDSCFlag, cmbClassBBandFlag;
    ListFill cmbClassBMsg22Flag, cmbAssignedModeFlag, cmbCommStateFlag;
    ListFill cmbRepeatIndicator;
    bool chkRAIM = false, chkDTE = false;
    ListFill cmbPositionAccuracy, cmbShip, cmbCargo;
    bool cmbCargoEnabled = true;  // false for the ship types that carry no cargo digit
    ListFill cmbAtN_Status0;      // cmbAtN_Status(0), the status page
    ListFill cmbGNSS_Status, cmbRepeatIndicator2;
    ListFill cmbTypeOfAidToNav;  // no items outside aid-to-navigation windows
};

RecordLists DisplayLists(const Global_Module& g, int slot);

// Codes 0 to count - 1 of a code table, " 3 - text", at the stored code
// (none when the code is outside the list).
template <class Texts>
ListFill CodedList(const Texts& texts, int count, int code) {
    ListFill l;
    for (int i = 0; i < count; ++i) l.items.push_back(Str(i) + " - " + texts[i]);
    l.selected = code >= 0 && code < count ? code : -1;
    return l;
}

// The ship types 30-39 and 50-59 are whole codes of their own: no cargo digit.
bool WithoutCargo(int shipType);

// The rate-of-turn option a stored rate selects: 0 "n/a" above 730, 1 "stb"
// above 708, 2 "port" below -709, else 0.
int ROTOptionIndex(Single rot);

// The Class A repeated-report lists, each at its first item.
struct RepeatLists {
    ListFill cmbRepeatLatency, cmbRepeatInterval, cmbRepeatNo;
};

RepeatLists ClassARepeatLists();

}  // namespace kw
