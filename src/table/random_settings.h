#pragma once
// The random-traffic frame of the object table: the random count per kind,
// the placement radius, "Reset All", "Set all =0" and the radar test modes.
// The random-traffic timers follow the counts after every change.
#include <string>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// Click of cmbRandomObjects(Kind) with the selected item (= the new count):
// a rise creates the added objects, the timers follow, the total is counted.
void cmbRandomObjects_Click(Global_Module& g, int Kind, Integer ListIndex);

// A count typed into cmbRandomObjects(Kind) (focus loss or Enter): the item
// to select, the number rounded halves to even; or -1 after the
// "Input error" box when it lies outside 0 to the kind's maximum (the list
// then reads "0", nothing else changes).
int cmbRandomObjects_Typed(Global_Module& g, int Kind, const std::string& text);

// The radius list's entries "5" to "100", and the entry for MaxRadius (30
// nautical miles when 0), or -1 when it has none.
inline constexpr int kRadiusEntries = 20;
int MaxRadiusListIndex(const Global_Module& g);
// Click of cmbMaxRadius: MaxRadius := 5 * (ListIndex + 1).
void cmbMaxRadius_Click(Global_Module& g, int ListIndex);

// "Reset All": every live random object created afresh.
void cmdRndReset_Click(Global_Module& g);
// "Set all =0": every count that is not 0 goes to 0 through the list's Click.
void cmdRndZero_Click(Global_Module& g);

// "Radar Test" unticked: both modes off and the random Class A objects
// created afresh in the normal way. Ticking it changes nothing here (the
// window enables the two options).
void chkECDISTest_Click(Global_Module& g, bool ticked);
// An option chosen: 0 "All update 2 sec", 1 "All at anchor"; the random
// Class A objects are created afresh in that mode.
void optECDISTest_Click(Global_Module& g, int Index);

}  // namespace kw
