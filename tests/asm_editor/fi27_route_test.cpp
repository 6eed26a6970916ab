// FI 27/28 without its window: the lists, the entry rules of the boxes and
// lists, the rows the count shows, and random content.
#include "asm_editor/fi27_route.h"

#include <gtest/gtest.h>

#include "asm_editor/panel_engine_fixture.h"
#include "core/coord_text.h"
#include "core/global_module.h"

namespace kw {
namespace {

// Drives the FI 27/28 boxes and lists as a user would, by typing, double-clicking and picking
// rows. The checks compare the text shown with the value stored in the record, since the two can
// differ for the same content. r() reaches the route part of the record behind v(), so a test can
// also plant values that entry would not store. The random fill is run many times and judged by
// ranges.
class FI27Test : public test::PanelEngineTest<3> {
  protected:
    RouteInfoData& r() { return v().Route; }
};

TEST_F(FI27Test, TheListsAsShown) {
    const auto sender = SenderClassItems();
    ASSERT_EQ(sender.size(), 8u);
    EXPECT_EQ(sender[0], " 0 - ship (default)");
    EXPECT_EQ(sender[1], " 1 - authority");
    EXPECT_EQ(sender[7], " 7 not used");
    const auto type = RouteTypeItems();
    // The row number is the code stored on a click, so unused codes keep a row too. Without the
    // placeholders, cancellation would no longer sit at row 31.
    ASSERT_EQ(type.size(), 32u);
    EXPECT_EQ(type[0], " 0 - n/a (default)");
    EXPECT_EQ(type[4], " 4 - recommended through ice");
    EXPECT_EQ(type[5], " 5 - ship route plan");
    EXPECT_EQ(type[6], " 6 not used");
    EXPECT_EQ(type[30], " 30 not used");
    EXPECT_EQ(type[31], " 31 - cancellation");
    const auto count = NoOfWPItems();
    ASSERT_EQ(count.size(), 17u);
    EXPECT_EQ(count[0], " 0");
    EXPECT_EQ(count[16], " 16");
    EXPECT_EQ(WaypointCaption(9), " 9");
    EXPECT_EQ(WaypointCaption(10), "10");
}

TEST_F(FI27Test, ANeverEditedRecordShows) {
    EXPECT_EQ(entry.Shown(FI27Boxes[0]), "n/a");
    EXPECT_EQ(entry.Shown(FI27Boxes[1]), "0");  // 0 minutes is a duration
    EXPECT_EQ(entry.ListIndex(SenderClassList), 0);
    EXPECT_EQ(entry.ListIndex(RouteTypeList), 0);
    for (const ListSpec& l : FI27UTCLists) EXPECT_EQ(entry.ListIndex(l), 0);
    EXPECT_EQ(ShownWaypoints(entry), 0);
    // ShownWaypoints caps the stored count, so 40 gives MaxWaypoints and a loop over the shown
    // rows stays within the waypoints.
    r().WaypointCount = 40;  // only a file could hold it
    EXPECT_EQ(ShownWaypoints(entry), MaxWaypoints);
}

TEST_F(FI27Test, BoxesClampAndSetNotAvailable) {
    struct Case {
        const FieldSpec* f;
        const char* typed;
        const char* shown;
        double stored;
    };
    const FieldSpec* linkage = &FI27Boxes[0];
    const FieldSpec* duration = &FI27Boxes[1];
    // The sign is dropped, a comma counts as a decimal point, and halves go to the even number:
    // "-45.5" becomes 45.5 and then 46, while "2.5" becomes 2.
    const Case cases[] = {
        {duration, "300000", "262142", 262142},
        {duration, "262143", "262142", 262142},
        {duration, "90,4", "90", 90},
        {duration, "-45.5", "46", 46},
        {linkage, "1024", "1023", 1023},
        {linkage, "-12", "12", 12},
        {linkage, "5000", "1023", 1023},
        {linkage, "2.5", "2", 2},
        {linkage, "0", "0", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Type(*c.f, c.typed), c.shown) << c.typed;
        EXPECT_EQ(NumberOf(c.f->Field(g, v())), c.stored) << c.typed;
    }
    EXPECT_EQ(entry.Shown(*linkage), "n/a");  // a stored 0 opens as not available

    EXPECT_EQ(entry.DblClick(*duration), "n/a");
    EXPECT_EQ(r().Duration, RouteInfoData::DurationNotAvailable);
    EXPECT_EQ(Type(*duration, "n/a"), "n/a");
    EXPECT_EQ(r().Duration, RouteInfoData::DurationNotAvailable);

    // Escape has to come between GotFocus and LostFocus: it makes LostFocus discard the typed
    // "99", give back the "7" remembered at GotFocus and leave the record alone.
    v().LinkageId = 7;
    entry.GotFocus("7");
    entry.Escape();
    EXPECT_EQ(entry.LostFocus(*linkage, "99"), "7");
    EXPECT_EQ(v().LinkageId, 7);
}

TEST_F(FI27Test, WaypointsAndTheNotAvailableListItems) {
    g.GeoFormat = {"Degrees", 2, 4, 1, " deg", "0.0000"};
    // The box arrays count from 0 and the record's waypoints from 1, so box 15 belongs to
    // WPLat[16].
    const FieldSpec& lat16 = FI27WPLatBoxes[15];
    const FieldSpec& lon1 = FI27WPLonBoxes[0];
    EXPECT_EQ(Type(lat16, "59.5"), LatLon_To_Text(g, 59.5, "LAT"));
    EXPECT_EQ(r().WPLat[16], 59.5f);
    Type(lon1, "-10.25");
    EXPECT_EQ(r().WPLon[1], -10.25f);
    EXPECT_EQ(entry.DblClick(lat16), "n/a");
    EXPECT_EQ(r().WPLat[16], 91.0f);
    EXPECT_EQ(entry.Shown(lat16), "n/a");  // also when the editor opens again
    entry.DblClick(lon1);
    EXPECT_EQ(r().WPLon[1], 181.0f);

    // Not available is row 0 for month and day, which have no real 0. Hour and minute do, so
    // theirs follows the last real value: 24 and 60.
    entry.ListClick(FI27UTCLists[0], 0);
    entry.ListClick(FI27UTCLists[1], 0);
    entry.ListClick(FI27UTCLists[2], 24);
    entry.ListClick(FI27UTCLists[3], 60);
    EXPECT_EQ(r().UTCMonth, 0);
    EXPECT_EQ(r().UTCDay, 0);
    EXPECT_EQ(r().UTCHour, 24);
    EXPECT_EQ(r().UTCMinute, 60);
    entry.ListClick(RouteTypeList, 31);
    entry.ListClick(NoOfWPList, 16);
    EXPECT_EQ(r().RouteType, 31);
    EXPECT_EQ(ShownWaypoints(entry), 16);
}

TEST_F(FI27Test, RandomContentStaysInItsRangesAndNearTheSender) {
    v().Lat = 54.25;
    v().Lon = 10.5;
    // Fills the waypoints with the not-available latitude, so that a slot the random fill leaves
    // alone can be recognised after the runs.
    for (int i = 1; i <= MaxWaypoints; ++i) r().WPLat[i] = 91;
    for (int run = 0; run < 300; ++run) {
        cmdRandom27_Click(entry);
        const RouteInfoData& d = r();
        EXPECT_LE(v().LinkageId, 1021);
        EXPECT_LE(d.SenderClass, 1);
        EXPECT_GE(d.RouteType, 1);
        EXPECT_LE(d.RouteType, 5);
        EXPECT_GE(d.UTCMonth, 1);
        EXPECT_LE(d.UTCMonth, 11);
        EXPECT_GE(d.UTCDay, 1);
        EXPECT_LE(d.UTCDay, 27);
        EXPECT_LE(d.UTCHour, 22);
        EXPECT_LE(d.UTCMinute, 58);
        EXPECT_LE(d.Duration, 262141);
        // ASSERT, not EXPECT, because the count bounds the loop below; a wrong one would index
        // past the waypoints.
        ASSERT_GE(d.WaypointCount, 1);
        ASSERT_LE(d.WaypointCount, 15);
        for (int i = 1; i <= d.WaypointCount; ++i) {
            EXPECT_GE(d.WPLat[i], 54.25f);
            EXPECT_LT(d.WPLat[i], 55.25f);
            EXPECT_GE(d.WPLon[i], 10.5f);
            EXPECT_LT(d.WPLon[i], 11.5f);
        }
    }
    EXPECT_EQ(r().WPLat[16], 91.0f);  // never drawn: beyond every count
}

TEST_F(FI27Test, RandomWaypointsStayOnTheGlobe) {
    // Close enough to the pole and the date line for an offset of up to one degree to cross both.
    // Latitude is held at 90; longitude wraps, so 179.9 + 0.5 = 180.4 becomes -179.6.
    v().Lat = 89.9;
    v().Lon = 179.9;
    bool wrapped = false;
    for (int run = 0; run < 100; ++run) {
        cmdRandom27_Click(entry);
        for (int i = 1; i <= r().WaypointCount; ++i) {
            EXPECT_LE(r().WPLat[i], 90.0f);
            EXPECT_GE(r().WPLat[i], 89.9f);
            const float lon = r().WPLon[i];
            EXPECT_TRUE((lon >= 179.9f && lon <= 180.0f) || (lon >= -180.0f && lon < -179.1f)) << lon;
            wrapped = wrapped || lon < 0;
        }
    }
    // Without a wrapped longitude in some run, the checks above would pass without having tested
    // the western range.
    EXPECT_TRUE(wrapped);
}

}  // namespace
}  // namespace kw
