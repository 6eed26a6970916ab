#pragma once
// The group assignment dialog (message 23) of a base station: the area
// (shared with the channel management dialog), the station type, the ship
// and cargo type addressed, the Tx/Rx mode, reporting interval and quiet
// time, kept in the base station's record. Nothing in the simulation acts
// on the message.
#include <vector>

#include "core/ais_object.h"
#include "msg_dialogs/channel_management.h"

namespace kw {

struct AISTables;

// Station type, Tx/Rx mode, reporting interval and quiet time, in that order.
const std::vector<RecordListSpec>& Msg23Lists();

// The ship list: codes 0, 10, 20, 30-40, 50-59, 60, 70, 80, 90, each entry
// the code in three characters, " - " and its type text. Codes 30-39 and
// 50-59 are exact types; the others are decades a cargo digit is added to.
CodeList Msg23ShipList(const AISTables& t);
// " 0 - Not specified", then " n - " and the cargo text of n for 1 to 9.
CodeList Msg23CargoList(const AISTables& t);

bool ExactShipType(Integer code);

// What the two lists show for a stored ship and cargo type.
struct ShipTypeShown {
    int ShipIndex;  // -1: no entry for it
    int CargoIndex;
    bool CargoEnabled;
};
ShipTypeShown Msg23_ShipTypeShown(const CodeList& ships, Integer ShipType);

// A ship entry picked (the cargo list shows cargoIndex): an exact type is
// stored as it is, a decade with the cargo digit added. Returns whether the
// cargo list is enabled.
bool Msg23_ShipChosen(AISObject& v, const CodeList& ships, int shipIndex, int cargoIndex);
// A cargo entry picked: added to the ship entry's code; 0 with no ship entry.
void Msg23_CargoChosen(AISObject& v, const CodeList& ships, int shipIndex, int cargoIndex);

}  // namespace kw
