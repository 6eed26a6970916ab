#pragma once
// FI 19, marine traffic signal, without its window: the four boxes and five
// lists on the entry engine, their code tables, and random content.
#include <array>
#include <string>
#include <vector>

#include "asm_editor/field_entry.h"

namespace kw {

// txtData19(0) to (3): linkage ID, station name, latitude, longitude.
extern const std::array<FieldSpec, 4> FI19Boxes;
// cmbUTC19(0) and (1): hour and minute of the next signal shift.
extern const std::array<ListSpec, 2> FI19UTCLists;
extern const ListSpec SignalStatusList;   // cmbFi19SignalStatus
extern const ListSpec SignalServiceList;  // cmbFi19SignalService
extern const ListSpec NextSignalList;     // cmbFi19NextSignal

std::vector<std::string> SignalStatusItems();
// The 32 signals of cmbFi19SignalService and cmbFi19NextSignal.
std::vector<std::string> SignalItems();

// A list choice outside its list (only a configuration file holds one)
// becomes the list's nearest row; the panel then shows the record.
void SetUp_FI19(FieldEntry& e);
void cmbRandom19_Click(FieldEntry& e);

}  // namespace kw
