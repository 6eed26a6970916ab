#pragma once
// FI 21, the weather observation report from ship, without its window: the
// boxes and lists of both report types on the entry engine, the set-up that
// stamps the observation with the station's position, the present UTC time
// and its motion, random content and "Set all N/A".
#include <array>
#include <string>
#include <vector>

#include "asm_editor/fi21_wmo_lists.h"
#include "asm_editor/field_entry.h"

namespace kw {

inline constexpr int NoOfFI21Boxes = 19;
// txtData21(0) to (18): location, latitude, longitude, the type 0 values
// (3-15) and the ship's data of type 1 (16-18: course, speed, heading).
extern const std::array<FieldSpec, NoOfFI21Boxes> FI21Boxes;
// cmbUTC21(0) to (3): month, day, hour, minute.
extern const std::array<ListSpec, 4> FI21UTCLists;
extern const ListSpec PresentWeatherList;                      // cmbPresentWeather
extern const ListSpec AirPressTendFi21List;                    // cmbAirPressTendFi21
extern const std::array<ListSpec, NoOfWMOLists> WMOListSpecs;  // cmbWMO(0) to (37)

std::vector<std::string> PresentWeatherItems();
std::vector<std::string> AirPressTendFi21Items();

// The ship's data of the WMO report from the station's motion, in the
// report's steps: a course or heading to the nearest 5 degrees (360 or more,
// the station's not-available codes, gives 127); a speed in knots to the
// nearest 0.5 m/s, at most 15 m/s (not available: 31).
Single WMO_ShipDirection(Single Degrees);
Single WMO_ShipSpeed(Single Knots, bool NotAvailable);

// The set-up's writes: the report type (1 for any other than 0), the
// station's position, the present UTC time, the ship's data; a list choice
// outside its list (only a configuration file holds one) becomes the list's
// nearest row. The panel then shows the record.
void SetUp_FI21(FieldEntry& e);
void optTypeofReport_Click(FieldEntry& e, int Index);
void chkMaxRangeOfEquipment21_Click(FieldEntry& e, bool Ticked);
// Both act on the report type chosen and leave the other type's fields,
// the check box and the report type alone.
void cmdRandom21_Click(FieldEntry& e);
void cmdN_A_Fi21_Click(FieldEntry& e);

}  // namespace kw
