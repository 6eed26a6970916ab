// The entry conventions of the editor's boxes and lists, on real record
// fields of every type the panels use.
#include "asm_editor/field_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

#include "asm_editor/panel_engine_fixture.h"
#include "core/coord_text.h"
#include "core/global_module.h"

namespace kw {
namespace {

// Enters text and picks into boxes and lists through one shared entry object, then checks both
// what the record holds and what the control shows. Each accessor below lends a pointer to one
// record field, and a spec joins such an accessor to limits, a pattern and a not-available value,
// so that the same entry code serves number, text and position fields. The entry object, the
// record behind v() and the recording host keep their state through a test, so the order of steps
// counts wherever one builds on the value or the message boxes of the step before.
FieldRef LinkageId(Global_Module&, AISObject& v) { return &v.LinkageId; }
FieldRef WaterDepth(Global_Module&, AISObject& v) { return &v.Berthing.WaterDepth; }
FieldRef AirTemperature(Global_Module&, AISObject& v) { return &v.Met.AirTemperature; }
FieldRef Duration(Global_Module&, AISObject& v) { return &v.AreaNotice.Duration; }
FieldRef PortBerth(Global_Module&, AISObject& v) { return &v.Clearance.PortBerth; }
FieldRef NoticeText(Global_Module&, AISObject& v) { return &v.AreaNotice.Text; }
FieldRef ClearanceLat(Global_Module&, AISObject& v) { return &v.Clearance.Lat; }
FieldRef TidalLon(Global_Module&, AISObject& v) { return &v.TidalWindow.Lon[2]; }
FieldRef UTCHour(Global_Module&, AISObject& v) { return &v.Clearance.UTCHour; }
FieldRef VHFChannel(Global_Module&, AISObject& v) { return &v.ExtShip.VHFChannel; }
FieldRef Ice(Global_Module&, AISObject& v) { return &v.Met.Ice; }
FieldRef WMOValue(Global_Module&, AISObject& v) { return &v.Weather.WMOValue[3]; }

// Names neither a minimum nor a not-available value. The tests below rely on 0 for both, so a
// stored linkage of 0 shows as "n/a".
constexpr FieldSpec kLinkage = Number("txtData18", 0, LinkageId, {.Max = 1023});
constexpr FieldSpec kDepth = Number("txtData20", 2, WaterDepth, {.Max = 25.5, .Pattern = "0.0"});
// Signed keeps the minus sign that the other number boxes drop. The not-available -9999 lies far
// outside -60 to 60, so clamping typed text can never produce it.
constexpr FieldSpec kAirTemp =
    Number("txtData31", 5, AirTemperature,
           {.Min = -60, .Max = 60, .Signed = true, .Pattern = "0.0\xB0", .NotAvailable = -9999});
// Max stops one short of the not-available 262143, so a large number cannot turn into "n/a":
// 300000 is stored as 262142.
constexpr FieldSpec kDuration = Number("txtData22", 1, Duration, {.Max = 262142, .NotAvailable = 262143});
constexpr FieldSpec kPortBerth =
    Text("txtData18", 1, PortBerth, {.MaxLength = 20, .LengthMessage = "Max 20 characters"});
constexpr FieldSpec kNoticeText =
    Text("txtData22", 23, NoticeText, {.MaxLength = 14, .LengthMessage = "Max 14 characters", .Pad = '@'});
constexpr FieldSpec kLat = Position("txtData18", 3, EntryKind::Latitude, ClearanceLat);
constexpr FieldSpec kLon = Position("txtData32", 12, EntryKind::Longitude, TidalLon);

class FieldEntryTest : public test::PanelEngineTest<12> {
  protected:
    // A known position format lets the widest texts be written out below, such as " -89.5000 deg"
    // with the four decimals of the pattern and the unit at its end.
    FieldEntryTest() { g.GeoFormat = {"Degrees", 2, 4, 1, " deg", "0.0000"}; }
};

TEST_F(FieldEntryTest, NumbersTakeTheAbsoluteValueRoundHalfToEvenAndClamp) {
    struct Case {
        const FieldSpec* f;
        const char* typed;
        double stored;
        const char* shown;
    };
    // Storing and showing round differently: the whole number 2.5 is stored as 2, half to even,
    // while 5.25 stays in the record and shows as "5.3". 3.14f and -12.35f are written as floats
    // because the field holds the float nearest to the typed number, which the double 3.14 would
    // not equal.
    const Case cases[] = {
        {&kLinkage, "-17", 17, "17"},         {&kLinkage, "1500", 1023, "1023"},
        {&kLinkage, "2.5", 2, "2"},           {&kLinkage, "3.5", 4, "4"},
        {&kLinkage, "12,7", 13, "13"},        {&kLinkage, "abc", 0, "0"},
        {&kDepth, "30", 25.5, "25.5"},        {&kDepth, "3.14", 3.14f, "3.1"},
        {&kDepth, "5.25", 5.25, "5.3"},       {&kAirTemp, "-12.35", -12.35f, "-12.4\xB0"},
        {&kAirTemp, "-70", -60, "-60.0\xB0"}, {&kDuration, "300000", 262142, "262142"},
    };
    for (const Case& c : cases) {
        // The "1" is the text the box had on focus. No case types "1", as unchanged text would
        // store nothing.
        EXPECT_EQ(Type(*c.f, "1", c.typed), c.shown) << c.typed;
        EXPECT_EQ(NumberOf(c.f->Field(g, v())), c.stored) << c.typed;
    }
}

// Conversion to the field's type comes before the clamp. 1500 fits the linkage and is cut to 1023,
// but 40000 does not fit, so nothing is stored and the old text comes back; 1e300 does the same to
// the float depth.
TEST_F(FieldEntryTest, ANumberBeyondItsTypeKeepsTheOldValue) {
    v().LinkageId = 5;
    EXPECT_EQ(Type(kLinkage, "5", "40000"), "5");
    EXPECT_EQ(v().LinkageId, 5);
    v().Berthing.WaterDepth = 2;
    EXPECT_EQ(Type(kDepth, "2.0", "1e300"), "2.0");
    EXPECT_EQ(v().Berthing.WaterDepth, 2.0f);
}

TEST_F(FieldEntryTest, EscUnchangedAndNotAvailableTextsStoreNothing) {
    v().LinkageId = 7;
    entry.GotFocus("7");
    entry.Escape();
    // After Esc the typed "99" is dropped and the text remembered at focus returns. This leave
    // also uses up the cancel mark, which is why the same entry is stored three lines further on.
    EXPECT_EQ(entry.LostFocus(kLinkage, "99"), "7");
    EXPECT_EQ(v().LinkageId, 7);
    EXPECT_FALSE(entry.EditCancelled);  // for the one leave that follows
    EXPECT_EQ(Type(kLinkage, "7", "99"), "99");
    EXPECT_EQ(v().LinkageId, 99);

    // Unchanged text: another control changed the record meanwhile.
    entry.GotFocus("99");
    v().LinkageId = 3;
    // The text is compared with the one at focus, not with the record. Comparing with the record
    // would find 99 against 3 and overwrite the newer value.
    EXPECT_EQ(entry.LostFocus(kLinkage, "99"), "99");
    EXPECT_EQ(v().LinkageId, 3);

    EXPECT_EQ(Type(kLinkage, "3", "n/a"), "n/a");
    EXPECT_EQ(v().LinkageId, 3);
    // Direct assignments to the record do not pass through the host. Of the four leaves only the
    // change from 7 to 99 stored, so record 12 is reported once.
    EXPECT_TRUE(host.changed == std::vector<int>{12});  // the one store
}

TEST_F(FieldEntryTest, DoubleClickStoresNotAvailableAndTheSetUpShowsNA) {
    v().LinkageId = 9;
    v().Clearance.PortBerth = "QUAY";
    v().Clearance.Lat = 60.5f;
    v().AreaNotice.Duration = 15;
    v().TidalWindow.Lon[2] = 5;
    for (const FieldSpec* f : {&kLinkage, &kPortBerth, &kLat, &kDuration, &kLon})
        EXPECT_EQ(entry.DblClick(*f), "n/a");
    EXPECT_EQ(v().LinkageId, 0);
    EXPECT_EQ(v().Clearance.PortBerth, "");
    // 91 and 181 lie just outside the ranges of latitude and longitude, so no real position can be
    // mistaken for them.
    EXPECT_EQ(v().Clearance.Lat, 91.0f);
    EXPECT_EQ(v().AreaNotice.Duration, 262143);
    EXPECT_EQ(v().TidalWindow.Lon[2], 181.0);
    for (const FieldSpec* f : {&kLinkage, &kPortBerth, &kLat, &kDuration, &kLon})
        EXPECT_EQ(entry.Shown(*f), "n/a");
    // Leaving the box afterwards keeps the not-available value.
    EXPECT_EQ(Type(kLinkage, "9", "n/a"), "n/a");
    // The text "n/a" differs from the old "9" and would be read as a number if it were not singled
    // out. It is skipped, and the 0 from the double click stays.
    EXPECT_EQ(v().LinkageId, 0);

    v().Met.AirTemperature = -9999;
    EXPECT_EQ(entry.Shown(kAirTemp), "n/a");
    v().Met.AirTemperature = 5;
    EXPECT_EQ(entry.Shown(kAirTemp), "5.0\xB0");
    v().LinkageId = 12;
    EXPECT_EQ(entry.Shown(kLinkage), "12");
    v().Berthing.WaterDepth = 0;
    EXPECT_EQ(entry.Shown(kDepth), "n/a");  // 0 is the depth's not-available value
}

TEST_F(FieldEntryTest, TextsAreCutWithTheirMessageCheckedOnceAndPadded) {
    EXPECT_EQ(Type(kPortBerth, "n/a", "north quay berth number 7"), "NORTH QUAY BERTH NUM");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Max 20 characters");
    EXPECT_EQ(host.boxes[0].style, vbOKOnly);
    EXPECT_EQ(host.boxes[0].title, "Kelpwind");

    host.boxes.clear();
    // The brace, the tilde and the control character are replaced, the letters are raised to
    // capitals. Several bad characters are counted in one message; a single one, as in "pier{"
    // below, is named instead.
    EXPECT_EQ(Type(kPortBerth, "n/a", "a{b~\x01"), "A*B**");
    ASSERT_EQ(host.boxes.size(), 1u);  // one box for the whole text
    EXPECT_EQ(host.boxes[0].text, "3 characters are not allowed! Each is replaced by a '*'");
    host.boxes.clear();
    EXPECT_EQ(Type(kPortBerth, "n/a", "pier{"), "PIER*");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Character '{' is not allowed! Will be replaced by a '*'");

    host.boxes.clear();
    // Three letters are followed by 11 pad characters to reach the full 14. Padding raises no
    // message, so of the three entries here only the 16-character one, cut to 14, leaves a box.
    EXPECT_EQ(Type(kNoticeText, "n/a", "abc"), "ABC@@@@@@@@@@@");
    EXPECT_EQ(v().AreaNotice.Text, "ABC@@@@@@@@@@@");
    EXPECT_EQ(Type(kNoticeText, "x", ""), "@@@@@@@@@@@@@@");
    EXPECT_EQ(Type(kNoticeText, "x", "sixteen letters!"), "SIXTEEN LETTER");
    EXPECT_EQ(v().AreaNotice.Text.size(), 14u);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Max 14 characters");
}

TEST_F(FieldEntryTest, PositionsAreReadAndShownInTheUsersFormat) {
    EXPECT_EQ(Type(kLat, "n/a", "59.5"), LatLon_To_Text(g, 59.5, "LAT"));
    // 59.5 and -10.25 are exact in binary, so equality holds both for the float latitude and for
    // the double longitude.
    EXPECT_EQ(v().Clearance.Lat, 59.5f);
    EXPECT_EQ(Type(kLon, "n/a", "-10.25"), LatLon_To_Text(g, -10.25, "LON"));
    EXPECT_EQ(v().TidalWindow.Lon[2], -10.25);
    EXPECT_EQ(entry.Shown(kLat), LatLon_To_Text(g, 59.5, "LAT"));
}

// What each box must show whole: what typing its extremes leaves there.
TEST_F(FieldEntryTest, TheLargestValuesAreTheLimitsInThePatternAndNotAvailable) {
    using Texts = std::vector<std::string>;
    EXPECT_EQ(entry.LargestShown(kLinkage), (Texts{"1023", "0", "n/a"}));
    EXPECT_EQ(entry.LargestShown(kAirTemp), (Texts{"60.0\xB0", "-60.0\xB0", "n/a"}));
    EXPECT_EQ(entry.LargestShown(kDuration), (Texts{"262142", "0", "n/a"}));
    EXPECT_EQ(entry.LargestShown(kLat), (Texts{" -89.5000 deg", "n/a"}));
    EXPECT_EQ(entry.LargestShown(kLon), (Texts{" -179.5000 deg", "n/a"}));
    // Free text scrolls in its box.
    EXPECT_TRUE(entry.LargestShown(kPortBerth).empty());
    // Huge entries must end in one of the listed texts. The depth clamps 1e9 to 25.5, but for the
    // linkage it is too big to convert, so the old text "n/a" returns, which its list holds too.
    for (const FieldSpec* f : {&kLinkage, &kDepth, &kAirTemp, &kDuration}) {
        for (const char* typed : {"1e9", "-1e9"}) {
            const std::string shown = Type(*f, "n/a", typed);
            const Texts largest = entry.LargestShown(*f);
            EXPECT_NE(std::find(largest.begin(), largest.end(), shown), largest.end()) << typed;
        }
    }
}

TEST_F(FieldEntryTest, ListsStoreTheirIndexByRule) {
    const ListSpec hour{"cmbUTC18", 2, UTCHour};
    const ListSpec vhf{"cmbVHFChannel", 0, VHFChannel, ListStore::IndexPlusOne};
    // The 1 is the last row that stands for a value; the row above it, 2, stores -9999.
    const ListSpec ice{"cmbIce", 0, Ice, ListStore::NAAboveLast, 1};
    const ListSpec wmo{"cmbWMO", 3, WMOValue};
    struct Case {
        const ListSpec* l;
        int index;
        double stored;
    };
    const Case cases[] = {{&hour, 24, 24}, {&hour, 0, 0},    {&vhf, 0, 1}, {&vhf, 87, 88},
                          {&ice, 1, 1},    {&ice, 2, -9999}, {&wmo, 5, 5}};
    for (const Case& c : cases) {
        entry.ListClick(*c.l, c.index);
        EXPECT_EQ(NumberOf(c.l->Field(g, v())), c.stored) << c.l->List << " " << c.index;
        // The way back from the stored value must give the same row, for instance 88 in the VHF
        // field gives row 87.
        EXPECT_EQ(entry.ListIndex(*c.l), c.index) << c.l->List;
    }
}

// The one rule of every list for a value a configuration file put beyond
// it: the nearest row that carries a value, -9999 the "n/a" row.
TEST_F(FieldEntryTest, AValueBeyondAListIsItsNearestRow) {
    // Most of these specs borrow the UTC hour as a plain number field; what differs is the place
    // of the "n/a" row, 0 for the month and 24 for the hour.
    const ListSpec month = UTCList("cmbUTC18", 0, UTCPart::Month, UTCHour);
    const ListSpec hour = UTCList("cmbUTC18", 2, UTCPart::Hour, UTCHour);
    const ListSpec status = ListWithNA("cmbFi19SignalStatus", kSingle, UTCHour, 0);
    const ListSpec weather = ListWithNA("cmbPresentWeather", kSingle, UTCHour, 8);
    const ListSpec plain{"cmbSenderClass", kSingle, UTCHour};
    const ListSpec vhf{"cmbVHFChannel", 0, VHFChannel, ListStore::IndexPlusOne};
    const ListSpec ice{"cmbIce", 0, Ice, ListStore::NAAboveLast, 1};
    const ListSpec wmo{"cmbWMO", 3, WMOValue, ListStore::Index, 0, 0, true};
    struct Case {
        const ListSpec* l;
        int rows;
        double stored;
        int row;
        double kept;
    };
    // Clamping skips the "n/a" row: a month of -1 goes to row 1, not 0, and an hour of 25 to row
    // 23, not 24. The exact number of that row is kept, as hour 24 shows. A VHF value of 0 selects
    // no row (-1) and stays 0, while -5 moves to the first row and is stored as 1.
    const Case cases[] = {
        {&month, 13, 13, 12, 12},    {&month, 13, -1, 1, 1},     {&month, 13, -9999, 0, 0},
        {&month, 13, 0, 0, 0},       {&hour, 25, 25, 23, 23},    {&hour, 25, 32767, 23, 23},
        {&hour, 25, 24, 24, 24},     {&hour, 25, -9999, 24, 24}, {&hour, 25, -30000, 0, 0},
        {&status, 4, 4, 3, 3},       {&status, 4, 32767, 3, 3},  {&status, 4, -9999, 0, 0},
        {&weather, 16, -9999, 8, 8}, {&weather, 16, 16, 15, 15}, {&weather, 16, -1, 0, 0},
        {&plain, 8, -9999, 0, 0},    {&plain, 8, 9, 7, 7},       {&vhf, 88, 0, -1, 0},
        {&vhf, 88, 100, 87, 88},     {&vhf, 88, -5, 0, 1},       {&ice, 3, 2, 1, 1},
        {&ice, 3, -9999, 2, -9999},  {&ice, 3, -1, 0, 0},        {&wmo, 10, 2.5, 2, 2},
        {&wmo, 10, 12, 9, 9},        {&wmo, 10, -1, 1, 1},       {&wmo, 10, -9999, 0, 0},
        {&wmo, 10, 1e30, 9, 9},
    };
    for (const Case& c : cases) {
        std::visit(
            [&](auto* p) {
                using T = std::remove_reference_t<decltype(*p)>;
                // Writes straight into the field, as loading a file would, past the limits of the
                // entry code. The cast is to the field's own type, so 1e30 is given only to the
                // WMO field, which holds fractions.
                if constexpr (!std::is_same_v<T, std::string>) *p = static_cast<T>(c.stored);
            },
            c.l->Field(g, v()));
        // The row is asked for first, because KeepInList then rewrites the value it is worked out
        // from.
        EXPECT_EQ(entry.NearestRow(*c.l, c.rows), c.row) << c.l->List << " " << c.stored;
        entry.KeepInList(*c.l, c.rows);
        EXPECT_EQ(NumberOf(c.l->Field(g, v())), c.kept) << c.l->List << " " << c.stored;
    }
}

TEST(UTCLists, ItemsAndThePresentTime) {
    struct Case {
        UTCPart part;
        std::size_t count;
        const char *first, *last;
    };
    // Months and days start at 1, which leaves row 0 for "n/a" and makes row and number equal.
    // Hours and minutes start at 0, so "n/a" follows the last one: 24 hours and one row make 25.
    const Case cases[] = {{UTCPart::Month, 13, "n/a", "12"},
                          {UTCPart::Day, 32, "n/a", "31"},
                          {UTCPart::Hour, 25, "00", "n/a"},
                          {UTCPart::Minute, 61, "00", "n/a"}};
    for (const Case& c : cases) {
        const auto items = UTCListItems(c.part);
        ASSERT_EQ(items.size(), c.count);
        EXPECT_EQ(items.front(), c.first);
        EXPECT_EQ(items.back(), c.last);
    }
    EXPECT_EQ(UTCListItems(UTCPart::Hour)[23], "23");

    // Local 2026-12-14 00:30 with UTC one hour behind: 2026-12-13 23:30.
    Global_Module g;
    // The time is a count of days from 1899-12-30, where 46370 is 2026-12-14, and 30 of a day's
    // 1440 minutes make 00:30.
    test::RecordingHost host(nullptr, 46370.0 + 30.0 / 1440);
    g.host = &host;
    g.UTCOffset = -60;
    EXPECT_EQ(PresentUTC(g, UTCPart::Month), 12);
    EXPECT_EQ(PresentUTC(g, UTCPart::Day), 13);
    EXPECT_EQ(PresentUTC(g, UTCPart::Hour), 23);
    EXPECT_EQ(PresentUTC(g, UTCPart::Minute), 30);
}

}  // namespace
}  // namespace kw
