#pragma once
// FI 27 and 28, route information, without its window: one panel for both
// FIs on the same record fields. The linkage ID and duration boxes, the
// waypoint boxes, the lists (sender, route type, start time, waypoint count)
// and random content. Only waypoints 1 to the count are shown and sent; the
// others keep their positions for when the count grows again.
#include <array>
#include <string>
#include <vector>

#include "asm_editor/field_entry.h"
#include "core/binary_blocks.h"

namespace kw {

// txtData27(0) linkage ID, txtData27(1) duration.
extern const std::array<FieldSpec, 2> FI27Boxes;
// txtWPLat(i) and txtWPLon(i) of waypoint i at [i - 1].
extern const std::array<FieldSpec, MaxWaypoints> FI27WPLatBoxes;
extern const std::array<FieldSpec, MaxWaypoints> FI27WPLonBoxes;

extern const ListSpec SenderClassList;
extern const ListSpec RouteTypeList;
// cmbUTC27(0) to (3): month, day, hour, minute.
extern const std::array<ListSpec, 4> FI27UTCLists;
// cmbNoOfWP: the row is the number of waypoints.
extern const ListSpec NoOfWPList;

std::vector<std::string> SenderClassItems();
std::vector<std::string> RouteTypeItems();
std::vector<std::string> NoOfWPItems();
// lblWPNo(i): " 1" to " 9", then "10" to "16".
std::string WaypointCaption(int i);
// How many waypoint rows the count shows (a count from a file beyond the
// rows shows them all).
int ShownWaypoints(FieldEntry& e);

void cmdRandom27_Click(FieldEntry& e);

}  // namespace kw
