/*
 * Builds the tables that tie each dangerous-cargo control to its field in the record's DGCargo25
 * block, and supplies the item texts, the row layout and the content that go with them. Templates
 * generate one UN box and five lists for each of the 28 rows. The tables count from element 0
 * while the record's row arrays are addressed from 1, so row i is CargoRows[i - 1] but
 * UNNumber[i]. Set-up and random fill change the record partly through the entry engine and partly
 * directly, and finish with Stored.
 */
#include "asm_editor/fi25_cargo.h"

#include <algorithm>
#include <utility>

#include "asm_editor/panel_common.h"
#include "core/global_module.h"
#include "core/vb.h"

namespace kw {

namespace {

using C = DangerousCargo25Data;

template <auto Member>
constexpr FieldAccess Cargo = SubField<&AISObject::DGCargo25, Member>;

// Element I of a row array of the cargo block.
template <auto Array, int I>
FieldRef RowField(Global_Module&, AISObject& v) {
    return &(v.DGCargo25.*Array)[I];
}

template <std::size_t... I>
std::array<FieldSpec, NoOfCargoRows> MakeUNBoxes(std::index_sequence<I...>) {
    // The index sequence starts at 0, hence I + 1 for both the control's index and the record's
    // row.
    return {Number("txtUN", static_cast<int>(I + 1), RowField<&C::UNNumber, static_cast<int>(I + 1)>,
                   {.Max = 3364, .NotAvailable = 0})...};
}

template <int I>
CargoRowLists RowLists() {
    return {{"cmbCargoCode", I, RowField<&C::CodeType, I>},
            {"cmbIMDG", I, RowField<&C::IMDGClass, I>},
            {"cmbBC", I, RowField<&C::BCClass, I>},
            {"cmbOiltype", I, RowField<&C::OilType, I>},
            {"cmbCategory", I, RowField<&C::MarpolCategory, I>}};
}

template <std::size_t... I>
std::array<CargoRowLists, NoOfCargoRows> MakeCargoRows(std::index_sequence<I...>) {
    return {RowLists<static_cast<int>(I + 1)>()...};
}

// These are item numbers of CargoCodeItems; reordering that list would make CargoDetails open the
// wrong boxes.
enum Code { IMDGCode = 1, IGCCode = 2, BCCode = 3, MarpolAnnexI = 4, MarpolAnnexII = 5 };
constexpr Integer kBCClassB = 2;
constexpr int kRowUnit = 255;  // the height of lblCargoCode(0)

}  // namespace

const FieldSpec TotalAmountBox =
    Number("txtData25", 0, Cargo<&C::TotalAmount>, {.Max = 1023, .NotAvailable = BlockNA::Value});
const std::array<FieldSpec, NoOfCargoRows> UNBoxes = MakeUNBoxes(std::make_index_sequence<NoOfCargoRows>());
const ListSpec CargoUnitList{"cmbCargoUnit", kSingle, Cargo<&C::AmountUnit>};
const ListSpec NoOfCargoTypesList{"cmbNoOfCargoTypes", kSingle, Cargo<&C::CargoCount>,
                                  ListStore::IndexPlusOne};
const std::array<CargoRowLists, NoOfCargoRows> CargoRows =
    MakeCargoRows(std::make_index_sequence<NoOfCargoRows>());

std::vector<std::string> CargoUnitItems() { return {"0 - n/a", "1 - kg", "2 - tonnes", "3 - 1,000 tonnes"}; }

std::vector<std::string> NoOfCargoTypesItems() {
    std::vector<std::string> items;
    for (int i = 1; i <= NoOfCargoRows; ++i) items.push_back(std::to_string(i));
    return items;
}

std::vector<std::string> CargoCodeItems() {
    return {"0 - n/a",         "1 - IMDG Code",      "2 - IGC Code",
            "3 - BC Code",     "4 - MARPOL Annex I", "5 - MARPOL Annex II",
            "6 - Regional use"};
}

// 1 + 9 + 90 = 100 items, so the item number equals the stored class and matches the 100 given to
// KeepInList in SetUp_FI25.
std::vector<std::string> IMDGClassItems() {
    std::vector<std::string> items = {"0 - n/a"};
    for (int i = 1; i <= 9; ++i) items.push_back(Str(i) + " (not used)");
    for (int i = 10; i <= 99; ++i) items.push_back(Str(i));
    return items;
}

std::vector<std::string> BCClassItems() { return {"0 - n/a", "1 - A", "2 - B", "3 - C", "4 - MHB"}; }

std::vector<std::string> OilTypeItems() {
    return {"0 - n/a",         "1 - asphalt solutions", "2 - oils",
            "3 - distillates", "4 - gas oil",           "5 - gasoline blending stocks",
            "6 - gasoline",    "7 - jet fuels",         "8 - naphta"};
}

std::vector<std::string> MarpolCategoryItems() { return {"0 - n/a", "1 - X", "2 - Y", "3 - Z", "4 - other"}; }

// Everything starts hidden and the code opens its own boxes. Code 3 with BC class 2 shows the BC
// and IMDG lists; with class 1 it shows the BC list alone.
CargoRowDetails CargoDetails(const C& c, int Row) {
    CargoRowDetails d;
    switch (c.CodeType[Row]) {
        case IMDGCode:
            d.IMDG = true;
            break;
        case IGCCode:
            d.UN = true;
            break;
        case BCCode:
            d.BC = true;
            d.IMDG = c.BCClass[Row] == kBCClassB;
            break;
        case MarpolAnnexI:
            d.OilType = true;
            break;
        case MarpolAnnexII:
            d.Category = true;
            break;
        default:  // not available, regional use and codes outside the list
            break;
    }
    return d;
}

// Two units come on top of the rows: 1 row gives 3 x 255 = 765, 28 rows give 7650.
int CargoFrameHeight(int Count) { return (Count + 2) * kRowUnit; }

void NoOfCargoTypesPicked(FieldEntry& e) {
    const int n = e.Record().DGCargo25.CargoCount;
    // Element n is row n + 1: after a count of 3, CargoRows[3] is row 4. With 28 no row follows
    // and the index would run past the table.
    if (n < NoOfCargoRows) e.ListClick(CargoRows[static_cast<std::size_t>(n)].Code, 0);
}

void SetUp_FI25(FieldEntry& e) {
    C& c = e.Record().DGCargo25;
    c.CargoCount = static_cast<Integer>(std::clamp<int>(c.CargoCount, 1, NoOfCargoRows));
    // The number is the list's item count and must change together with the matching Items
    // function.
    e.KeepInList(CargoUnitList, 4);
    for (const CargoRowLists& r : CargoRows) {
        e.KeepInList(r.Code, 7);
        e.KeepInList(r.IMDG, 100);
        e.KeepInList(r.BC, 5);
        e.KeepInList(r.OilType, 9);
        e.KeepInList(r.Category, 5);
    }
    e.Stored();
}

void cmdRandom25_Click(FieldEntry& e) {
    Global_Module& g = e.Global();
    C& c = e.Record().DGCargo25;
    c.TotalAmount = static_cast<Single>(RandomBelow(g, 1022));
    e.ListClick(CargoUnitList, RandomBelow(g, 3));
    e.ListClick(NoOfCargoTypesList, RandomBelow(g, NoOfCargoRows));
    NoOfCargoTypesPicked(e);
    for (int i = 1; i <= NoOfCargoRows; ++i) {
        const CargoRowLists& r = CargoRows[static_cast<std::size_t>(i - 1)];
        e.ListClick(r.Code, RandomBelow(g, 5));
        // The offset of 10 passes over "n/a" and the nine items marked "not used".
        e.ListClick(r.IMDG, 10 + RandomBelow(g, 89));
        e.ListClick(r.BC, RandomBelow(g, 4));
        e.ListClick(r.OilType, RandomBelow(g, 8));
        e.ListClick(r.Category, RandomBelow(g, 4));
        c.UNNumber[i] = static_cast<Integer>(RandomBelow(g, 3363));
    }
    e.Stored();
}

}  // namespace kw
