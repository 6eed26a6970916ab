/*
 * Ties berthing data to its boxes and lists and keeps two facts consistent: whether the service
 * types are known at all, and the status of each single service. The coupling lives in two
 * functions that run after a pick is stored, one for each direction, and they change the other
 * side through ListClick. Set-up clamps the stored choices, applies the coupling once and then
 * calls Stored(); the random fill runs it after each service it draws. Services are numbered from
 * 1, while the tables that describe them start at element 0.
 */
#include "asm_editor/fi20_berthing.h"

#include <utility>

#include "asm_editor/panel_common.h"
#include "core/global_module.h"

namespace kw {

namespace {

using B = BerthingData;

template <auto Member>
constexpr FieldAccess Berthing = SubField<&AISObject::Berthing, Member>;

// A pointer to member cannot name one element of an array, so SubField does not serve here; each
// service gets its own accessor with the index fixed at compile time.
template <int I>
FieldRef ServiceStatus(Global_Module&, AISObject& v) {
    return &v.Berthing.ServiceStatus[I];
}

// The sequence runs from 0 and services from 1, hence I + 1: element 0 is cmbTypeOfService(1) on
// ServiceStatus[1], element 25 is service 26. ServiceStatus[0] has no list, and the array needs 27
// elements.
template <std::size_t... I>
std::array<ListSpec, NoOfBerthServices> MakeServiceLists(std::index_sequence<I...>) {
    return {ListWithNA("cmbTypeOfService", static_cast<int>(I + 1), ServiceStatus<static_cast<int>(I + 1)>,
                       0)...};
}

constexpr const char* kBox = "txtData20";
constexpr UTCPart kParts[] = {UTCPart::Month, UTCPart::Day, UTCPart::Hour, UTCPart::Minute};
// Codes of two different lists that happen to be equal: "1-Service types are known" and
// "1-available".
constexpr int kKnown = 1, kAvailable = 1;

}  // namespace

const std::array<FieldSpec, 6> FI20Boxes = {
    LinkageIdBox(kBox),
    Number(kBox, 1, Berthing<&B::BerthLength>, {.Max = 511, .NotAvailable = 0}),
    // The set-up shows whole metres, an entry tenths.
    Number(kBox, 2, Berthing<&B::WaterDepth>,
           {.Max = 25.5, .Pattern = "0.0", .NotAvailable = 0, .SetUpPattern = "0"}),
    Text(kBox, 3, Berthing<&B::BerthName>, {.MaxLength = 20, .LengthMessage = "Max 20 characters"}),
    Position(kBox, 4, EntryKind::Latitude, Berthing<&B::Lat>),
    Position(kBox, 5, EntryKind::Longitude, Berthing<&B::Lon>),
};

const std::array<ListSpec, 4> FI20UTCLists = {
    UTCList("cmbUTC20", 0, UTCPart::Month, Berthing<&B::UTCMonth>),
    UTCList("cmbUTC20", 1, UTCPart::Day, Berthing<&B::UTCDay>),
    UTCList("cmbUTC20", 2, UTCPart::Hour, Berthing<&B::UTCHour>),
    UTCList("cmbUTC20", 3, UTCPart::Minute, Berthing<&B::UTCMinute>),
};
const ListSpec MooringPositionList =
    ListWithNA("cmbMooringPosition", kSingle, Berthing<&B::MooringPosition>, 0);
// Built without a not-available value, unlike the other lists: its row 0 means that the service
// types are unknown.
const ListSpec ServiceAvailabilityList{"cmbServiceAvailability", kSingle, Berthing<&B::ServicesAvailability>};
const std::array<ListSpec, NoOfBerthServices> ServiceLists =
    MakeServiceLists(std::make_index_sequence<NoOfBerthServices>());

std::vector<std::string> MooringPositionItems() {
    return {"0-n/a",          "1-port side to", "2-stb side to", "3-Mediterranean mooring",
            "4-Mooring buoy", "5-Anchorage",    "6-reserved",    "7-reserved"};
}

std::vector<std::string> ServiceAvailabilityItems() {
    return {"0-Service types unknown", "1-Service types are known"};
}

std::vector<std::string> ServiceStatusItems() {
    return {"0-not available", "1-available", "2-unknown", "3-reserved"};
}

// Service must be 1 to 26, as it indexes the table directly: 3 reads kLabels[2], "3) Chandler".
const char* ServiceLabel(int Service) {
    static constexpr const char* kLabels[NoOfBerthServices] = {"1) Agent",
                                                               "2) Bunker/fuel",
                                                               "3) Chandler",
                                                               "4) Stevedore",
                                                               "5) Electrical",
                                                               "6) Potable water",
                                                               "7) Customs hou",
                                                               "8) Cartage",
                                                               "9) Crane(s)",
                                                               "10) Lift(s)",
                                                               "11) Medical fac.",
                                                               "12) Nav repair",
                                                               "13) Provisions",
                                                               "14) Ship repair",
                                                               "15) Surveyor",
                                                               "16) Steam",
                                                               "17) Tugs",
                                                               "18) Waste disp.solid",
                                                               "19) Waste disp.liquid",
                                                               "20) Waste dsip.hazar",
                                                               "21) Ballast exchange",
                                                               "22) Additional service",
                                                               "23) Reserved",
                                                               "24) Reserved",
                                                               "25) Reserved",
                                                               "26) Reserved"};
    return kLabels[Service - 1];
}

// Works one way only: turning to "known" leaves the statuses as they are, while any other value
// resets all of them, and going back to "known" does not bring them back.
void ServiceAvailabilityPicked(FieldEntry& e) {
    if (e.Record().Berthing.ServicesAvailability == kKnown) return;
    for (const ListSpec& l : ServiceLists) e.ListClick(l, 0);
}

// Call it after the status is stored, since it reads the record and not the pick. Taking the last
// available service away does not make the types unknown again.
void ServicePicked(FieldEntry& e, int Service) {
    if (e.Record().Berthing.ServiceStatus[Service] == kAvailable)
        e.ListClick(ServiceAvailabilityList, kKnown);
}

void SetUp_FI20(FieldEntry& e) {
    KeepWithinUTCLists(e, FI20UTCLists, kParts);
    e.KeepInList(MooringPositionList, 8);
    e.KeepInList(ServiceAvailabilityList, 2);
    for (const ListSpec& l : ServiceLists) e.KeepInList(l, 4);
    // Must follow the clamping. A stored availability of 5 first becomes row 1, "known", and the
    // statuses survive; tested before that, it would differ from kKnown and clear them all.
    ServiceAvailabilityPicked(e);
    e.Stored();
}

void cmdRandom20_Click(FieldEntry& e) {
    Global_Module& g = e.Global();
    AISObject& v = e.Record();
    v.LinkageId = static_cast<Integer>(RandomBelow(g, 1022));
    PickRandomUTC(e, FI20UTCLists, kParts);
    e.ListClick(MooringPositionList, RandomBelow(g, 5));
    // The availability is not drawn itself: the first service drawn as available makes it known.
    // If none is, it keeps the value it had.
    for (int i = 1; i <= NoOfBerthServices; ++i) {
        e.ListClick(ServiceLists[static_cast<std::size_t>(i - 1)], RandomBelow(g, 2));
        ServicePicked(e, i);
    }
    B& b = v.Berthing;
    b.BerthLength = static_cast<Integer>(RandomBelow(g, 511));
    // Not rounded to the tenths an entry shows: a draw of 0.5 stores 12.75.
    b.WaterDepth = g.Rnd() * 25.5f;
    b.BerthName = "RANDOM BERTH";
    b.Lat = RandomLatNear(g, v.Lat);
    b.Lon = RandomLonNear(g, v.Lon);
    e.Stored();
}

}  // namespace kw
