#pragma once
// FI 18, clearance time to enter port, without its window: the five boxes
// and four UTC lists on the entry engine, the set-up that stamps a record
// without a clearance time with the present UTC time, and random content.
#include <array>

#include "asm_editor/field_entry.h"

namespace kw {

// txtData18(0) to (4): linkage ID, port and berth, destination, latitude, longitude.
extern const std::array<FieldSpec, 5> FI18Boxes;
// cmbUTC18(0) to (3): month, day, hour, minute.
extern const std::array<ListSpec, 4> FI18UTCLists;

// A time outside its list becomes its nearest row; a record without a
// clearance month then takes the present UTC time. The panel then shows the
// record.
void SetUp_FI18(FieldEntry& e);
void cmdRandom18_Click(FieldEntry& e);

}  // namespace kw
