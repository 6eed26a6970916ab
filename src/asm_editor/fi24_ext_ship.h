#pragma once
// FI 24, extended ship static and voyage-related data, without its window:
// the ten boxes and the lists on the entry engine with their code tables,
// the set-up, and random content. The linkage ID, the last and next port
// and the persons on board are fields the record shares with other
// contents.
#include <array>
#include <string>
#include <vector>

#include "asm_editor/field_entry.h"

namespace kw {

inline constexpr int NoOfSOLASLists = 26;

// txtData24(0) to (9): linkage ID, air draught, last, next and second port,
// shaft horse power, gross tonnage, bunker oil, persons on board, Lloyd's
// ship type.
extern const std::array<FieldSpec, 10> FI24Boxes;
extern const ListSpec IceClassList;      // cmbIceClass
extern const ListSpec VHFChannelList;    // cmbVHFChannel: the channel is the item + 1
extern const ListSpec LadenBallastList;  // cmbBallast
extern const ListSpec HeavyOilList;      // cmbHeavyOil
extern const ListSpec LightOilList;      // cmbLightOil
extern const ListSpec DieselList;        // cmbDiesel
// cmbSOLASStatus(1) to (26), element i - 1 for item i.
extern const std::array<ListSpec, NoOfSOLASLists> SOLASLists;

std::vector<std::string> IceClassItems(Global_Module& g);
std::vector<std::string> VHFChannelItems();  // "VHF Ch 01" .. "VHF Ch 88"
std::vector<std::string> LadenBallastItems();
std::vector<std::string> FuelOilItems();  // heavy and light fuel oil and diesel
std::vector<std::string> SOLASStatusItems();
// "1) AIS Class A" .. "26) not used".
const char* SOLASLabel(int Item);

// A not-available ice class is held as its "n/a (default)" item, 15; a
// list choice outside its list (only a configuration file holds one)
// becomes the list's nearest row. The panel then shows the record.
void SetUp_FI24(FieldEntry& e);
// Leaves SOLAS item 26 ("not used") alone.
void cmdRandom24_Click(FieldEntry& e);

}  // namespace kw
