#pragma once
// FI 31, meteorological and hydrographic data, without its window: the 26
// parameter boxes and five lists on the entry engine, the set-up that stamps
// the observation with the present UTC time, and random content. The
// observation's position is the station's own and is not entered here.
#include <array>
#include <string>
#include <vector>

#include "asm_editor/field_entry.h"

namespace kw {

// txtData31(3) to (32) that carry a parameter (11, 14, 29 and 31 carry none).
extern const std::array<FieldSpec, 26> FI31Boxes;
// cmbAirPressTend, cmbWaterLevelTrend, cmbSeaState, cmbPrecipitation, cmbIce:
// each ends in an "n/a" item, stored as -9999.
extern const ListSpec AirPressTendList;
extern const ListSpec WaterLevelTrendList;
extern const ListSpec SeaStateList;
extern const ListSpec PrecipitationList;
extern const ListSpec IceList;

std::vector<std::string> TrendItems();  // cmbAirPressTend and cmbWaterLevelTrend
std::vector<std::string> SeaStateItems();
std::vector<std::string> PrecipitationItems();
std::vector<std::string> IceItems();

// The set-up's writes: the observation time (the present UTC time) and, for
// a list choice outside its list, its nearest row. Returns what cmdDate shows
// ("01 Mar 23:30").
std::string SetUp_FI31(FieldEntry& e);
// txtData31(1) and (2): the station's position ("LAT" or "LON").
std::string FI31PositionText(FieldEntry& e, const char* Kind);
void chkMaxRangeOfEquipment_Click(FieldEntry& e, bool Ticked);
// Leaves the check box, the position and the time alone.
void cmdRandom31_Click(FieldEntry& e);

}  // namespace kw
