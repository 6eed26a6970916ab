#pragma once
// FI 25, dangerous cargo indication, without its window: the total amount
// and its unit, the count of cargo rows and the 28 rows (a code and the
// detail that code asks) on the entry engine with their code tables, which
// detail each row shows, and random content. Rows after the count keep
// their values and are not sent.
#include <array>
#include <string>
#include <vector>

#include "asm_editor/field_entry.h"

namespace kw {

struct DangerousCargo25Data;

inline constexpr int NoOfCargoRows = 28;

extern const FieldSpec TotalAmountBox;                      // txtData25(0)
extern const std::array<FieldSpec, NoOfCargoRows> UNBoxes;  // txtUN(1) to (28), element i - 1 for row i
extern const ListSpec CargoUnitList;                        // cmbCargoUnit
extern const ListSpec NoOfCargoTypesList;                   // cmbNoOfCargoTypes: the count is the item + 1

// The lists of one cargo row: cmbCargoCode(i), cmbIMDG(i), cmbBC(i),
// cmbOiltype(i), cmbCategory(i).
struct CargoRowLists {
    ListSpec Code, IMDG, BC, OilType, Category;
};
// Element i - 1 for row i.
extern const std::array<CargoRowLists, NoOfCargoRows> CargoRows;

std::vector<std::string> CargoUnitItems();
std::vector<std::string> NoOfCargoTypesItems();  // "1" .. "28"
std::vector<std::string> CargoCodeItems();
std::vector<std::string> IMDGClassItems();
std::vector<std::string> BCClassItems();
std::vector<std::string> OilTypeItems();
std::vector<std::string> MarpolCategoryItems();

// The detail boxes row i shows for its code: the IMDG class for the IMDG
// Code and for the BC Code's class B, the UN number for the IGC Code, the
// BC class, the oil type or the MARPOL category.
struct CargoRowDetails {
    bool IMDG = false, UN = false, BC = false, OilType = false, Category = false;
};
CargoRowDetails CargoDetails(const DangerousCargo25Data& c, int Row);
// The height of frmCargoCodes for `Count` rows, twips.
int CargoFrameHeight(int Count);

// After a count was picked: the row after the last goes back to "0 - n/a".
void NoOfCargoTypesPicked(FieldEntry& e);
// The count within 1-28 and list choices outside their lists (only a
// configuration file holds one) as their nearest row; the row after the count keeps
// its code. The panel then shows the record.
void SetUp_FI25(FieldEntry& e);
// Draws every row, the rows after the count too.
void cmdRandom25_Click(FieldEntry& e);

}  // namespace kw
