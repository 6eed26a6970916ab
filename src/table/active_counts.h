#pragma once
// The controls above the object table's grids that decide which
// user-controlled objects exist and where the scenario is centred: the
// seven count lists, the reference position boxes and the position-input
// switch.
#include <functional>
#include <optional>
#include <string>

#include "core/vb_types.h"
#include "table/object_table.h"

namespace kw {

struct Global_Module;

// What the count lists do to the object windows.
struct ObjectWindowOps {
    // Hides the slot's window, loading it first (for CurrentObjectNo) when
    // it is not loaded.
    std::function<void(int slot)> LoadHidden;
    // Unloads the slot's window (its reporting timers stop).
    std::function<void(int slot)> Unload;
};

// Click of a count list (cmbNoOfVessels ... cmbNoOfLongRange): the kind's
// count becomes NewCount; the removed slots' windows are unloaded from the
// top down (their own-ship mark and OwnShipObjectNo cleared, for the kinds
// that can be own ship), the added ones loaded hidden and checked for a
// duplicate MMSI; then the table is rebuilt and the objects recounted.
void cmbNoOf_Click(Global_Module& g, TableGrid::Value grid, Integer NewCount, const ObjectWindowOps& ops);

// Focus loss of txtRefLat (latitude) or txtRefLon with the typed text. A
// change of at least 0.00001 degrees asks whether every user object moves
// along: Cancel keeps the reference, No takes the new one, Yes also puts
// every slot 1-30 at its range and bearing from it; No and Yes rebuild the
// table. Returns the box's new text, or nothing when it keeps the typed text.
std::optional<std::string> txtRef_LostFocus(Global_Module& g, bool latitude, std::string text);

// Click of chkNMEARecieve: received position sentences move the reference
// (boxes locked) or not; either way the next one asks again whether the
// objects move along. Returns true when the monitor, open on input, must go
// back to output.
bool chkNMEARecieve_Click(Global_Module& g, bool ticked);

}  // namespace kw
