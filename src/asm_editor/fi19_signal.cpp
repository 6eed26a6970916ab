/*
 * Ties a traffic signal's data to the boxes and lists that edit it, supplies the texts of the code
 * lists, and prepares or randomises the record. The status and the two signal lists take their row
 * number as the code, so the item functions, the row counts given to KeepInList and the tables
 * have to agree. Set-up clamps the choices before it calls Stored(), while the random fill writes
 * the texts and position itself and picks the list rows through the entry engine.
 */
#include "asm_editor/fi19_signal.h"

#include "asm_editor/panel_common.h"
#include "core/global_module.h"
#include "core/vb.h"

namespace kw {

namespace {

using S = TrafficSignalData;

template <auto Member>
constexpr FieldAccess Signal = SubField<&AISObject::TrafficSignal, Member>;

constexpr const char* kBox = "txtData19";
constexpr UTCPart kParts[] = {UTCPart::Hour, UTCPart::Minute};
constexpr int kStatusRows = 4;
// Rows of both signal lists: the 14 named ones (0 to 13) and the reserved ones from 14 to 31.
constexpr int kSignals = 32;

}  // namespace

const std::array<FieldSpec, 4> FI19Boxes = {
    LinkageIdBox(kBox),
    Text(kBox, 1, Signal<&S::StationName>, {.MaxLength = 20, .LengthMessage = "Max 20 characters"}),
    Position(kBox, 2, EntryKind::Latitude, Signal<&S::Lat>),
    Position(kBox, 3, EntryKind::Longitude, Signal<&S::Lon>),
};

const std::array<ListSpec, 2> FI19UTCLists = {
    UTCList("cmbUTC19", 0, UTCPart::Hour, Signal<&S::UTCHour>),
    UTCList("cmbUTC19", 1, UTCPart::Minute, Signal<&S::UTCMinute>),
};
// The last argument is the list's not-available value, here the code of row "0-n/a"; the two
// signal lists below do the same.
const ListSpec SignalStatusList = ListWithNA("cmbFi19SignalStatus", kSingle, Signal<&S::Status>, 0);
const ListSpec SignalServiceList =
    ListWithNA("cmbFi19SignalService", kSingle, Signal<&S::SignalInService>, 0);
const ListSpec NextSignalList = ListWithNA("cmbFi19NextSignal", kSingle, Signal<&S::NextSignal>, 0);

std::vector<std::string> SignalStatusItems() {
    return {"0-n/a", "1-In regular service", "2-Irregular service", "3-reserved for future use"};
}

// One text table serves the present and the next signal, so a change here alters both lists. A
// text's position is its code: inserting one would shift the meaning of the codes after it.
std::vector<std::string> SignalItems() {
    std::vector<std::string> items = {
        "0-n/a",
        "1-IALA 1:Serious emergency, all vessels to stop.",
        "2-IALA 2:Vessels shall not proceed.",
        "3-IALA 3:Vessels may proceed. One way traffic.",
        "4-IALA 4:Vessels may proceed. Two way traffic.",
        "5-IALA 5:A vessel may proceed after specific instruction.",
        "6-IALA 2a:Equal to 2, but except outside main channel",
        "7-IALA 5a:Equal to 5, but except outside main channel",
        "8-Japan I: In-bound only acceptable",
        "9-Japan O: Out-bound only acceptable",
        "10-Japan F: both in-bound and out-bound accepable",
        "11-Japan XI: Code will shift to I in due time",
        "12-Japan XO: Code will shift to O in due time",
        "13-Japan X: Vessels shall not proceed",
    };
    // Fills up to kSignals, so naming another signal above means starting this loop one higher.
    for (int i = 14; i < kSignals; ++i) items.push_back(Str(i) + " -reserved for future use");
    return items;
}

void SetUp_FI19(FieldEntry& e) {
    KeepWithinUTCLists(e, FI19UTCLists, kParts);
    // These bounds are row counts, not highest codes: with 4 rows the status can be 0 to 3.
    e.KeepInList(SignalStatusList, kStatusRows);
    e.KeepInList(SignalServiceList, kSignals);
    e.KeepInList(NextSignalList, kSignals);
    e.Stored();
}

void cmbRandom19_Click(FieldEntry& e) {
    Global_Module& g = e.Global();
    AISObject& v = e.Record();
    v.LinkageId = static_cast<Integer>(RandomBelow(g, 1022));
    PickRandomUTC(e, FI19UTCLists, kParts);
    S& s = v.TrafficSignal;
    s.StationName = "RANDOM STATION";
    // The station is placed near the record's own position, which is only read here.
    s.Lat = RandomLatNear(g, v.Lat);
    s.Lon = RandomLonNear(g, v.Lon);
    // The three codes go through ListClick like a user's pick, and no Stored() call follows them
    // here.
    e.ListClick(SignalStatusList, RandomBelow(g, 3));
    e.ListClick(SignalServiceList, RandomBelow(g, 13));
    e.ListClick(NextSignalList, RandomBelow(g, 13));
}

}  // namespace kw
