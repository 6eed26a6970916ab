/*
 * Ties the clearance data of one record to its panel's boxes and lists, and fills that data when
 * the panel is set up or random content is asked for. The tables only say which field a control
 * edits; the FieldEntry passed in gives the record and takes the picks. Both functions also write
 * fields directly and end with one Stored() call, so what they write must already fit the tables'
 * limits.
 */
#include "asm_editor/fi18_clearance.h"

#include "asm_editor/panel_common.h"
#include "core/global_module.h"

namespace kw {

namespace {

using C = ClearanceTimeData;

template <auto Member>
constexpr FieldAccess Clearance = SubField<&AISObject::Clearance, Member>;

constexpr const char* kBox = "txtData18";
// Same order as FI18UTCLists, since the set-up stamps list i with part i.
constexpr UTCPart kParts[] = {UTCPart::Month, UTCPart::Day, UTCPart::Hour, UTCPart::Minute};

}  // namespace

const std::array<FieldSpec, 5> FI18Boxes = {
    LinkageIdBox(kBox),
    Text(kBox, 1, Clearance<&C::PortBerth>, {.MaxLength = 20, .LengthMessage = "Max 20 characters"}),
    Text(kBox, 2, Clearance<&C::Destination>,
         {.MaxLength = 5, .LengthMessage = "Max 5 characters UN LOCODE"}),
    Position(kBox, 3, EntryKind::Latitude, Clearance<&C::Lat>),
    Position(kBox, 4, EntryKind::Longitude, Clearance<&C::Lon>),
};

const std::array<ListSpec, 4> FI18UTCLists = {
    UTCList("cmbUTC18", 0, UTCPart::Month, Clearance<&C::UTCMonth>),
    UTCList("cmbUTC18", 1, UTCPart::Day, Clearance<&C::UTCDay>),
    UTCList("cmbUTC18", 2, UTCPart::Hour, Clearance<&C::UTCHour>),
    UTCList("cmbUTC18", 3, UTCPart::Minute, Clearance<&C::UTCMinute>),
};

void SetUp_FI18(FieldEntry& e) {
    KeepWithinUTCLists(e, FI18UTCLists, kParts);
    // The month alone decides: without one, all four parts are replaced, even a day or hour that
    // was set. The clamping above comes first because it can change the month tested here.
    if (e.Record().Clearance.UTCMonth == BlockNA::Month) {
        Global_Module& g = e.Global();
        for (std::size_t i = 0; i < FI18UTCLists.size(); ++i)
            *std::get<Integer*>(FI18UTCLists[i].Field(g, e.Record())) = PresentUTC(g, kParts[i]);
    }
    e.Stored();
}

void cmdRandom18_Click(FieldEntry& e) {
    Global_Module& g = e.Global();
    AISObject& v = e.Record();
    v.LinkageId = static_cast<Integer>(RandomBelow(g, 1022));
    PickRandomUTC(e, FI18UTCLists, kParts);
    C& c = v.Clearance;
    // Exactly the 20 characters the box allows; a direct write does not pass through the box's
    // length check.
    c.PortBerth = "PORT THIS BERTH THAT";
    c.Destination = "NO";
    // "NO" and three letters make the 5 characters of the destination's limit.
    for (int i = 0; i < 3; ++i) c.Destination += RandomLetter(g);
    c.Lat = RandomLatNear(g, v.Lat);
    c.Lon = RandomLonNear(g, v.Lon);
    e.Stored();
}

}  // namespace kw
