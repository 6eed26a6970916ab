#include "asm_editor/fi24_ext_ship.h"

#include <utility>

#include "asm_editor/panel_common.h"
#include "core/global_module.h"
#include "core/vb.h"

namespace kw {

namespace {

using X = ExtShipData;
using D = DangerousCargoData;

template <auto Member>
constexpr FieldAccess ExtShip = SubField<&AISObject::ExtShip, Member>;
template <auto Member>
constexpr FieldAccess Cargo = SubField<&AISObject::DGCargo, Member>;

FieldRef PersonsOnBoard(Global_Module&, AISObject& v) { return &v.PersonsOnBoard; }

template <int I>
FieldRef SOLASStatus(Global_Module&, AISObject& v) {
    return &v.ExtShip.SOLASStatus[I];
}

template <std::size_t... I>
std::array<ListSpec, NoOfSOLASLists> MakeSOLASLists(std::index_sequence<I...>) {
    return {
        ListWithNA("cmbSOLASStatus", static_cast<int>(I + 1), SOLASStatus<static_cast<int>(I + 1)>, 0)...};
}

constexpr const char* kBox = "txtData24";
constexpr double kNA = BlockNA::Value;
constexpr TextRule kPort{.MaxLength = 5, .LengthMessage = "Max 5 characters UN LOCODE"};
constexpr Integer kIceClassNA = 15;  // "n/a (default)"
constexpr int kVHFChannels = 88;

constexpr NumberRule AtMost(double max, const char* pattern = "0") {
    return {.Max = max, .Pattern = pattern, .NotAvailable = kNA};
}

// A port of call: the country's two letters and three random ones.
std::string RandomPort(Global_Module& g, const char* country) {
    std::string port = country;
    for (int i = 0; i < 3; ++i) port += RandomLetter(g);
    return port;
}

}  // namespace

const std::array<FieldSpec, 10> FI24Boxes = {
    LinkageIdBox(kBox),
    Number(kBox, 1, ExtShip<&X::AirDraught>, AtMost(81.9, "0.0")),
    Text(kBox, 2, Cargo<&D::LastPort>, kPort),
    Text(kBox, 3, Cargo<&D::NextPort>, kPort),
    Text(kBox, 4, ExtShip<&X::SecondPort>, kPort),
    Number(kBox, 5, ExtShip<&X::ShaftHorsePower>, AtMost(262142)),
    Number(kBox, 6, ExtShip<&X::GrossTonnage>, AtMost(262142)),
    Number(kBox, 7, ExtShip<&X::BunkerOil>, AtMost(16382)),
    Number(kBox, 8, PersonsOnBoard, AtMost(8191)),
    Text(kBox, 9, ExtShip<&X::LloydsShipType>,
         {.MaxLength = 7, .LengthMessage = "Max 7 characters STATCODE 5"}),
};

const ListSpec IceClassList = ListWithNA("cmbIceClass", kSingle, ExtShip<&X::IceClass>, kIceClassNA);
const ListSpec VHFChannelList{"cmbVHFChannel", kSingle, ExtShip<&X::VHFChannel>, ListStore::IndexPlusOne};
const ListSpec LadenBallastList = ListWithNA("cmbBallast", kSingle, ExtShip<&X::LadenBallast>, 0);
const ListSpec HeavyOilList = ListWithNA("cmbHeavyOil", kSingle, ExtShip<&X::HeavyFuelOil>, 0);
const ListSpec LightOilList = ListWithNA("cmbLightOil", kSingle, ExtShip<&X::LightFuelOil>, 0);
const ListSpec DieselList = ListWithNA("cmbDiesel", kSingle, ExtShip<&X::Diesel>, 0);
const std::array<ListSpec, NoOfSOLASLists> SOLASLists =
    MakeSOLASLists(std::make_index_sequence<NoOfSOLASLists>());

std::vector<std::string> IceClassItems(Global_Module& g) {
    std::vector<std::string> items;
    for (int i = 0; i <= 15; ++i) items.push_back(Str(i) + " - " + g.Tables.IceClassText[i]);
    return items;
}

std::vector<std::string> VHFChannelItems() {
    std::vector<std::string> items;
    for (int k = 1; k <= kVHFChannels; ++k) items.push_back("VHF Ch " + Format(k, "00"));
    return items;
}

std::vector<std::string> LadenBallastItems() { return {"0 - n/a", "1 - Laden", "2 - Ballast"}; }

std::vector<std::string> FuelOilItems() { return {"0 - n/a", "1 - no", "2 - yes", "3 - not in use"}; }

std::vector<std::string> SOLASStatusItems() {
    return {"0 - n/a", "1 - operational", "2 - not operational", "3 - no data/unknown"};
}

const char* SOLASLabel(int Item) {
    static constexpr const char* kLabels[NoOfSOLASLists] = {
        "1) AIS Class A",  "2) ATA ",         "3) BNWAS",       "4) ECDIS bu",    "5) ECDIS/chart",
        "6) Echo sounde",  "7) Plotting aid", "8) Emerg steer", "9) Nav system",  "10) Gyro",
        "11) LRIT",        "12) Magn comp",   "13) NAVTEX",     "14) ARPA",       "15) Radar S",
        "16) Radar X",     "17) Radio HF",    "18) INMARSAT",   "19) Radio MF",   "20) Radio VHF",
        "21) Speed log 1", "22) Speed log 2", "23) THD",        "24) Track ctrl", "25) VDR/S",
        "26) not used"};
    return kLabels[Item - 1];
}

void SetUp_FI24(FieldEntry& e) {
    e.KeepInList(IceClassList, 16);
    e.KeepInList(VHFChannelList, kVHFChannels);
    e.KeepInList(LadenBallastList, 3);
    for (const ListSpec* l : {&HeavyOilList, &LightOilList, &DieselList}) e.KeepInList(*l, 4);
    for (const ListSpec& l : SOLASLists) e.KeepInList(l, 4);
    e.Stored();
}

void cmdRandom24_Click(FieldEntry& e) {
    Global_Module& g = e.Global();
    AISObject& v = e.Record();
    X& x = v.ExtShip;
    v.LinkageId = static_cast<Integer>(RandomBelow(g, 1022));
    x.AirDraught = static_cast<Single>(Int(static_cast<double>(g.Rnd() * 610.0f + 200.0f)) / 10);
    v.DGCargo.LastPort = RandomPort(g, "NO");
    v.DGCargo.NextPort = RandomPort(g, "SE");
    x.SecondPort = RandomPort(g, "DK");
    x.ShaftHorsePower = static_cast<Single>(RandomBelow(g, 262100));
    x.GrossTonnage = static_cast<Single>(RandomBelow(g, 262100));
    x.BunkerOil = static_cast<Integer>(RandomBelow(g, 16380));
    v.PersonsOnBoard = static_cast<Integer>(RandomBelow(g, 8190));
    // "A", two digits 0-3, a letter, a digit, two letters.
    const auto digit = [&g] { return Format(g.Rnd() * 3.0f, "0"); };
    x.LloydsShipType = "A" + digit() + digit();
    x.LloydsShipType += RandomLetter(g);
    x.LloydsShipType += digit();
    x.LloydsShipType += RandomLetter(g);
    x.LloydsShipType += RandomLetter(g);
    e.Stored();
    e.ListClick(IceClassList, RandomBelow(g, 10));
    e.ListClick(VHFChannelList, RandomBelow(g, 88));
    for (const ListSpec* l : {&LadenBallastList, &HeavyOilList, &LightOilList, &DieselList})
        e.ListClick(*l, RandomBelow(g, 3));
    for (int i = 0; i < NoOfSOLASLists - 1; ++i)
        e.ListClick(SOLASLists[static_cast<std::size_t>(i)], RandomBelow(g, 3));
}

}  // namespace kw
