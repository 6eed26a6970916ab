/*
 * Ties the route panel's boxes and lists to the record's Route block and fills that block with
 * random content. The box and list tables are constants built from accessor functions, so they
 * name a field without holding a record; the entry engine supplies the record when it reads or
 * writes. The waypoint count governs how many rows show and how many positions are randomised, so
 * it has to be stored before either is worked out.
 */
#include "asm_editor/fi27_route.h"

#include <algorithm>

#include "asm_editor/panel_common.h"
#include "core/global_module.h"
#include "core/vb.h"

namespace kw {

namespace {

using R = RouteInfoData;

template <auto Member>
constexpr FieldAccess Route = SubField<&AISObject::Route, Member>;

// The waypoint number is a template argument because each box needs its own plain accessor
// function. The array is indexed from 1, so element 0 is not reached through these boxes.
template <int I>
FieldRef WPLat(Global_Module&, AISObject& v) {
    return &v.Route.WPLat[I];
}
template <int I>
FieldRef WPLon(Global_Module&, AISObject& v) {
    return &v.Route.WPLon[I];
}

// Expands one entry per index of the sequence. Index 0 becomes box 1 bound to WPLat[1] or
// WPLon[1], which keeps the box number and the waypoint number equal.
template <std::size_t... I>
constexpr std::array<FieldSpec, sizeof...(I)> WaypointBoxes(EntryKind kind, std::index_sequence<I...>) {
    if (kind == EntryKind::Latitude)
        return {Position("txtWPLat", static_cast<int>(I) + 1, kind, WPLat<static_cast<int>(I) + 1>)...};
    return {Position("txtWPLon", static_cast<int>(I) + 1, kind, WPLon<static_cast<int>(I) + 1>)...};
}

constexpr auto kWaypoints = std::make_index_sequence<MaxWaypoints>{};

// Int(r x n): one of 0 to n - 1, the product in single precision.
int Draw(Global_Module& g, float n) { return static_cast<int>(Int(g.Rnd() * n)); }

}  // namespace

const std::array<FieldSpec, 2> FI27Boxes = {
    LinkageIdBox("txtData27"),
    Number("txtData27", 1, Route<&R::Duration>, {.Max = 262142, .NotAvailable = R::DurationNotAvailable}),
};

const std::array<FieldSpec, MaxWaypoints> FI27WPLatBoxes = WaypointBoxes(EntryKind::Latitude, kWaypoints);
const std::array<FieldSpec, MaxWaypoints> FI27WPLonBoxes = WaypointBoxes(EntryKind::Longitude, kWaypoints);

const ListSpec SenderClassList{"cmbSenderClass", kSingle, Route<&R::SenderClass>};
const ListSpec RouteTypeList = ListWithNA("cmbRouteType", kSingle, Route<&R::RouteType>, 0);
const std::array<ListSpec, 4> FI27UTCLists = {
    UTCList("cmbUTC27", 0, UTCPart::Month, Route<&R::UTCMonth>),
    UTCList("cmbUTC27", 1, UTCPart::Day, Route<&R::UTCDay>),
    UTCList("cmbUTC27", 2, UTCPart::Hour, Route<&R::UTCHour>),
    UTCList("cmbUTC27", 3, UTCPart::Minute, Route<&R::UTCMinute>),
};
const ListSpec NoOfWPList{"cmbNoOfWP", kSingle, Route<&R::WaypointCount>};

std::vector<std::string> SenderClassItems() {
    std::vector<std::string> items = {" 0 - ship (default)", " 1 - authority"};
    for (int i = 2; i <= 7; ++i) items.push_back(Str(i) + " not used");
    return items;
}

std::vector<std::string> RouteTypeItems() {
    std::vector<std::string> items = {" 0 - n/a (default)",           " 1 - mandatory route",
                                      " 2 - recommended route",       " 3 - alternative route",
                                      " 4 - recommended through ice", " 5 - ship route plan"};
    for (int i = 6; i <= 30; ++i) items.push_back(Str(i) + " not used");
    items.emplace_back(" 31 - cancellation");
    return items;
}

std::vector<std::string> NoOfWPItems() {
    std::vector<std::string> items;
    for (int i = 0; i <= MaxWaypoints; ++i) items.push_back(Str(i));
    return items;
}

// Str puts a blank before a positive number and std::to_string does not, so both branches give two
// characters for 1 to 16.
std::string WaypointCaption(int i) { return i < 10 ? Str(i) : std::to_string(i); }

int ShownWaypoints(FieldEntry& e) { return std::clamp<int>(e.Record().Route.WaypointCount, 0, MaxWaypoints); }

void cmdRandom27_Click(FieldEntry& e) {
    Global_Module& g = e.Global();
    AISObject& v = e.Record();
    v.LinkageId = static_cast<Integer>(Draw(g, 1022));
    e.ListClick(SenderClassList, Draw(g, 2));
    // Adding 1 passes over row 0, the n/a choice: the draw gives 0 to 4, hence route types 1 to 5.
    e.ListClick(RouteTypeList, 1 + Draw(g, 5));
    e.ListClick(FI27UTCLists[0], 1 + Draw(g, 11));
    e.ListClick(FI27UTCLists[1], 1 + Draw(g, 27));
    e.ListClick(FI27UTCLists[2], Draw(g, 23));
    e.ListClick(FI27UTCLists[3], Draw(g, 59));
    v.Route.Duration = Draw(g, 262142);
    // Goes before the loop, which reads the count that this click stores.
    e.ListClick(NoOfWPList, 1 + Draw(g, 15));
    for (int i = 1; i <= v.Route.WaypointCount; ++i) {
        v.Route.WPLat[i] = static_cast<Single>(RandomLatNear(g, v.Lat));
        v.Route.WPLon[i] = static_cast<Single>(RandomLonNear(g, v.Lon));
    }
    // The list clicks report their own changes, but the duration and the waypoints are written
    // straight into the record and need this report after the last write.
    e.Stored();
}

}  // namespace kw
