#pragma once
// FI 20, berthing data, without its window: the six boxes and the lists on
// the entry engine with their code tables, the coupling of the service
// availability with the 26 service statuses, and random content.
#include <array>
#include <string>
#include <vector>

#include "asm_editor/field_entry.h"

namespace kw {

inline constexpr int NoOfBerthServices = 26;

// txtData20(0) to (5): linkage ID, berth length, water depth, berth name,
// latitude, longitude.
extern const std::array<FieldSpec, 6> FI20Boxes;
// cmbUTC20(0) to (3): month, day, hour, minute.
extern const std::array<ListSpec, 4> FI20UTCLists;
extern const ListSpec MooringPositionList;      // cmbMooringPosition
extern const ListSpec ServiceAvailabilityList;  // cmbServiceAvailability
// cmbTypeOfService(1) to (26), element i - 1 for service i.
extern const std::array<ListSpec, NoOfBerthServices> ServiceLists;

std::vector<std::string> MooringPositionItems();
std::vector<std::string> ServiceAvailabilityItems();
std::vector<std::string> ServiceStatusItems();
// "1) Agent" .. "26) Reserved".
const char* ServiceLabel(int Service);

// After a pick stored it: "0-Service types unknown" sets every service to
// "0-not available"; a service "1-available" makes the service types known.
void ServiceAvailabilityPicked(FieldEntry& e);
void ServicePicked(FieldEntry& e, int Service);

// A list choice outside its list (only a configuration file holds one)
// becomes the list's nearest row; unknown service types leave no service
// available. The panel then shows the record.
void SetUp_FI20(FieldEntry& e);
void cmdRandom20_Click(FieldEntry& e);

}  // namespace kw
