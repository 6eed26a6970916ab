#pragma once
// VSD from the connected application: the own ship's ship type, draught,
// persons on board, destination, ETA and navigational status.
#include <string>
#include <string_view>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// One parsed VSD sentence; an empty numeric field reads -9999.
struct VSDRecord {
    Integer ShipType = 0;
    Single Draught = 0;  // metres
    Integer PersonsOnBoard = 0;
    std::string Destination;
    std::string ETATime;  // hhmmss as received
    Integer ETADay = 0;
    Integer ETAMonth = 0;
    Integer NavStatus = 0;
    Integer RegionalFlags = 0;  // not used
};

// Fields 1 to 9 into the record; a field that does not fit, or a tenth
// field, is reported in the box "Error ExtractVSD".
void ExtractVSD(Global_Module& g, std::string_view Sentence, VSDRecord& VSD);

// The own ship is the first active Class A vessel marked as own ship; with
// none nothing happens. Each value the sentence carries replaces the own
// ship's: an empty field, or a value that the own ship's reports cannot
// carry (ship type 0-99, draught 0-25.5 m, persons 0-8191, status 0-15, a
// date or time that does not exist), leaves the stored one. The destination
// is kept as its box would take it: 20 characters by the six-bit rule. The
// status and the ship type are chosen through the object window's lists, so
// their handling runs as for a user's choice (message 5, an immediate
// position report for status 1 or 5, the reporting intervals). Then the
// window shows the data and the popup tells the user, whatever the popup
// switch says.
void Handle_VSD(Global_Module& g, std::string_view Sentence);

}  // namespace kw
