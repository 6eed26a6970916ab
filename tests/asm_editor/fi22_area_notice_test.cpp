// FI 22/23 without its window: what the panel shows of the notice and its
// first sub-area, the entry rules of its boxes, the nine tabs of further
// sub-areas on the program-wide set, and random content.
#include "asm_editor/fi22_area_notice.h"

#include <gtest/gtest.h>

#include <set>

#include "asm_editor/panel_engine_fixture.h"
#include "core/ais_tables.h"
#include "core/global_module.h"
#include "core/random.h"

namespace kw {
namespace {

const FieldSpec& Box(int i) {
    for (const FieldSpec& f : FI22HeaderBoxes)
        if (f.Index == i) return f;
    for (const ShapeBox& b : FI22ShapeBoxes)
        if (b.Spec.Index == i) return b.Spec;
    throw std::out_of_range("no such box");
}

const FieldSpec& TabBox(int tab, const std::string& name) {
    for (const ShapeBox& b : SubAreaTabBoxes[static_cast<std::size_t>(tab)])
        if (b.Spec.Box == name) return b.Spec;
    throw std::out_of_range(name);
}

// A field's address, whatever its type.
const void* Address(const FieldRef& r) {
    return std::visit([](auto* p) -> const void* { return p; }, r);
}

class FI22Test : public test::PanelEngineTest<3> {
  protected:
    FI22Test() {
        g.GeoFormat = {"Degrees", 2, 4, 1, " deg", "0.0000"};
        Init_AISTables(g);
    }
    AreaNoticeData& a() { return v().AreaNotice; }
};

TEST_F(FI22Test, ListItems) {
    const auto notices = NoticeDescriptionItems(g);
    ASSERT_EQ(notices.size(), 128u);
    EXPECT_EQ(notices[0], " 0 -Caution Area:Marine mammals habitat");
    EXPECT_EQ(notices[22], " 22 -(reserved for future use)");
    EXPECT_EQ(notices[126], " 126 -Cancellation-cancel area as identified by Message Link ID");
    EXPECT_EQ(notices[127], " 127 -n/a (default)");
    EXPECT_EQ(SubAreaTypeItems()[4], "4-Polygon");
    EXPECT_EQ(ShapeListItems(ShapeListKind::ScaleFactor),
              (std::vector<std::string>{"1", "10", "100", "1000"}));
    EXPECT_EQ(ShapeListItems(ShapeListKind::Precision).size(), 5u);
    EXPECT_EQ(RandomSubAreasItems().front(), "0");
    EXPECT_EQ(RandomSubAreasItems().back(), "9");
    EXPECT_EQ(TypeOfRandomSubAreasItems()[2], "Only Polygons");
}

TEST_F(FI22Test, TheSetUpShowsTheStoredNotice) {
    // An all-zero record.
    const std::pair<int, const char*> zero[] = {{0, "n/a"}, {1, "0"},   {2, " 0.0000 deg"}, {4, "0"},
                                                {7, "0"},   {9, "000"}, {12, "n/a"},        {15, "0.0"},
                                                {19, "0"},  {23, "n/a"}};
    for (auto [box, shown] : zero) EXPECT_EQ(entry.Shown(Box(box)), shown) << box;
    EXPECT_EQ(entry.ListIndex(FI22UTCLists[0]), 0);  // month "n/a"
    EXPECT_EQ(entry.ListIndex(FI22UTCLists[2]), 0);  // hour 00

    struct Case {
        void (*set)(AreaNoticeData&);
        int box;
        const char* shown;
    };
    const Case cases[] = {
        {[](AreaNoticeData& n) { n.Duration = 262143; }, 1, "n/a"},
        {[](AreaNoticeData& n) { n.Duration = 262142; }, 1, "262142"},
        {[](AreaNoticeData& n) { n.PointAngle[2] = 360; }, 16, "n/a"},
        {[](AreaNoticeData& n) { n.PointAngle[2] = 45.5f; }, 16, "45.5"},
        {[](AreaNoticeData& n) { n.Orientation = 5; }, 9, "005"},
        {[](AreaNoticeData& n) { n.Radius = 7; }, 12, "7"},
        {[](AreaNoticeData& n) { n.Lat = 91; }, 5, "n/a"},
        {[](AreaNoticeData& n) { n.Lon = 181; }, 11, "n/a"},
        {[](AreaNoticeData& n) { n.Text = "ABC@@@@@@@@@@@"; }, 23, "ABC@@@@@@@@@@@"},
    };
    for (const Case& c : cases) {
        c.set(a());
        EXPECT_EQ(entry.Shown(Box(c.box)), c.shown) << c.box;
    }

    // A start month of 0 leaves the notice description as it is.
    a().NoticeType = 5;
    a().UTCMonth = 0;
    EXPECT_EQ(entry.ListIndex(NoticeDescriptionList), 5);
    EXPECT_EQ(a().NoticeType, 5);

    // The tabs show every number, but positions and text not available.
    SubArea& s = g.SubAreas[4];
    s.PolylineAngle[1] = 360;
    s.SectorRadius = 0;
    s.CircleLat = 91;
    const std::pair<const char*, const char*> tab[] = {
        {"txtXP1Angle3", "360.0"},   {"txtXRadius2", "0"}, {"txtXLat0", "n/a"},
        {"txtXLon0", " 0.0000 deg"}, {"txtXText5", "n/a"}, {"txtXOrientation1", "000"}};
    for (auto [name, shown] : tab) EXPECT_EQ(entry.Shown(TabBox(3, name)), shown) << name;
}

TEST_F(FI22Test, EntriesKeepTheFieldsWithinTheirLimits) {
    struct Case {
        int box;
        const char* typed;
        const char* shown;
        double stored;
    };
    const Case cases[] = {
        {0, "2000", "1023", 1023},  {0, "-7", "7", 7},
        {0, "2.5", "2", 2},         {0, "3.5", "4", 4},
        {0, "abc", "0", 0},         {1, "300000", "262142", 262142},
        {4, "12,6", "13", 13},      {4, "5000", "4095", 4095},
        {4, "70000", "4095", 4095},  // beyond a 16-bit field: kept as it was
        {12, "5000", "4095", 4095}, {12, "0", "0", 0},
        {9, "7", "007", 7},         {9, "400", "359", 359},
        {13, "360", "359", 359},    {7, "300", "255", 255},
        {15, "45.3", "45.5", 45.5}, {15, "45.2", "45.0", 45},
        {15, "2.25", "2.0", 2},     {15, "2.75", "3.0", 3},
        {18, "361", "360.0", 360},  {18, "720", "360.0", 360},
        {22, "5000", "1023", 1023},
    };
    for (const Case& c : cases) {
        const FieldSpec& f = Box(c.box);
        EXPECT_EQ(Type(f, c.typed), c.shown) << c.box << " " << c.typed;
        EXPECT_EQ(NumberOf(f.Field(g, v())), c.stored) << c.box << " " << c.typed;
    }
    EXPECT_EQ(a().PointAngle[4], 360.0f);
    EXPECT_EQ(a().PointDistance[4], 1023);
    EXPECT_EQ(v().LinkageId, 0);

    // The double-click stores the field's not-available value.
    EXPECT_EQ(entry.DblClick(Box(1)), "n/a");
    EXPECT_EQ(a().Duration, 262143);
    EXPECT_EQ(entry.DblClick(Box(17)), "n/a");
    EXPECT_EQ(a().PointAngle[3], 360.0f);
    EXPECT_EQ(entry.DblClick(Box(4)), "n/a");
    EXPECT_EQ(a().Radius, 0);
    EXPECT_EQ(entry.Shown(Box(4)), "0");
}

TEST_F(FI22Test, OnePositionRadiusScaleAndSetOfPointsServeEveryShape) {
    EXPECT_EQ(Type(Box(2), "59.5"), " 59.5000 deg");
    EXPECT_EQ(entry.Shown(Box(5)), " 59.5000 deg");
    EXPECT_EQ(entry.Shown(Box(10)), " 59.5000 deg");
    EXPECT_EQ(Type(Box(11), "-10.25"), " -10.2500 deg");
    EXPECT_EQ(a().Lon, -10.25f);
    Type(Box(12), "33");
    EXPECT_EQ(entry.Shown(Box(4)), "33");
    entry.ListClick(FI22ShapeLists[3].Spec, 2);  // the rectangle's scale factor
    for (const ShapeList& l : FI22ShapeLists)
        EXPECT_EQ(entry.ListIndex(l.Spec), l.Kind == ShapeListKind::ScaleFactor ? 2 : 0);
    entry.ListClick(FI22ShapeLists[4].Spec, 4);
    EXPECT_EQ(a().Precision, 4);

    // The polygon shows the polyline's points under its own caption.
    EXPECT_EQ(FirstSubAreaFrame(AreaShape::Polygon), 3);
    EXPECT_EQ(PointsFrameCaption(AreaShape::Polygon), "Sub Area type 4 - Waypoint/Polygon points");
    EXPECT_EQ(PointsFrameCaption(AreaShape::Circle), "Sub Area type 3 - Waypoint/Polyline points");
    EXPECT_EQ(FirstSubAreaFrame(AreaShape::AssociatedText), 5);
    EXPECT_EQ(SubAreaFrameCaption(AreaShape::AssociatedText), "Sub Area type 5 - Associated text");
    EXPECT_EQ(SubAreaFrameCaption(9), "");
}

TEST_F(FI22Test, TextIsCapitalsPaddedToFourteen) {
    for (const FieldSpec* f : {&Box(23), &TabBox(6, "txtXText5")}) {
        EXPECT_EQ(Type(*f, "abc"), "ABC@@@@@@@@@@@");
        EXPECT_EQ(Type(*f, ""), "@@@@@@@@@@@@@@");
        EXPECT_TRUE(host.boxes.empty());
        EXPECT_EQ(Type(*f, "abcdefghijklmnop"), "ABCDEFGHIJKLMN");
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, "Max 14 characters");
        EXPECT_FALSE(host.boxes[0].own);
        host.boxes.clear();
        // "n/a" is never a text: what was typed before stays.
        EXPECT_EQ(Type(*f, "n/a"), "n/a");
    }
    EXPECT_EQ(a().Text, "ABCDEFGHIJKLMN");
    EXPECT_EQ(g.SubAreas[7].Text, "ABCDEFGHIJKLMN");
}

TEST_F(FI22Test, TabBoxesFollowTheirShapesRules) {
    const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
        {"txtXRadius", {"4100", "4095"}},     {"txtXRadius", {"-12", "12"}},
        {"txtXRadius2", {"4100", "4095"}},    {"txtXEDim1", {"255.4", "255"}},
        {"txtXNDim1", {"256", "255"}},        {"txtXP1Dist3", {"1024", "1023"}},
        {"txtXP4Dist4", {"1024", "1023"}},    {"txtXOrientation1", {"360", "359"}},
        {"txtXLeftBound2", {"360", "359"}},   {"txtXRightBound2", {"5", "005"}},
        {"txtXP1Angle3", {"360", "360.0"}},   {"txtP4Angle3", {"400", "360.0"}},
        {"txtXP2Angle4", {"12.3", "12.5"}},   {"txtP3Angle4", {"12.2", "12.0"}},
        {"txtP4Angle4", {"12.25", "12.0"}},   {"txtXLat1", {"12.5", " 12.5000 deg"}},
        {"txtXLon2", {"-1", " -1.0000 deg"}},
    };
    for (const auto& [name, io] : cases) EXPECT_EQ(Type(TabBox(2, name), io.first), io.second) << name;
    const SubArea& s = g.SubAreas[3];
    EXPECT_EQ(s.CircleRadius, 12);
    EXPECT_EQ(s.SectorRadius, 4095);
    EXPECT_EQ(s.RectEDim, 255);
    EXPECT_EQ(s.PolylineDist[1], 1023);
    EXPECT_EQ(s.PolygonDist[4], 1023);
    EXPECT_EQ(s.RectOrientation, 359);
    EXPECT_EQ(s.SectorRightBound, 5);
    EXPECT_EQ(s.PolylineAngle[4], 360.0f);
    EXPECT_EQ(s.PolygonAngle[2], 12.5f);
    EXPECT_EQ(s.PolygonAngle[4], 12.0f);
    EXPECT_EQ(s.RectLat, 12.5f);
    EXPECT_EQ(s.SectorLon, -1.0f);

    // Leaving a box unchanged, or one that reads "n/a", stores nothing.
    g.SubAreas[3].CircleLat = 91;
    entry.GotFocus("n/a");
    EXPECT_EQ(entry.LostFocus(TabBox(2, "txtXLat0"), "n/a"), "n/a");
    entry.GotFocus("12");
    EXPECT_EQ(entry.LostFocus(TabBox(2, "txtXRadius"), "12"), "12");
    EXPECT_EQ(g.SubAreas[3].CircleLat, 91.0f);
    EXPECT_FALSE(TabBox(2, "txtXLat0").DoubleClickNA);
}

// The one table behind the nine tabs: each box of tab k is element k of its
// control array and edits its own field of SubAreas(k + 1), and nothing else.
TEST_F(FI22Test, EveryTabBoxEditsItsOwnFieldOfItsOwnSubArea) {
    for (int k = 0; k < NoOfSubAreaTabs; ++k) {
        std::set<const void*> fields;
        std::set<std::string> names;
        for (const ShapeBox& b : SubAreaTabBoxes[static_cast<std::size_t>(k)]) {
            EXPECT_EQ(b.Spec.Index, k);
            names.insert(b.Spec.Box);
            fields.insert(Address(b.Spec.Field(g, v())));
            const auto before = g.SubAreas;
            Type(b.Spec, "7");
            for (int j = 1; j <= NoOfSubAreaTabs; ++j)
                EXPECT_EQ(g.SubAreas[j] == before[j], j != k + 1) << b.Spec.Box << " tab " << k;
        }
        for (const ShapeList& l : SubAreaTabLists[static_cast<std::size_t>(k)]) {
            fields.insert(Address(l.Spec.Field(g, v())));
            entry.ListClick(l.Spec, 3);
        }
        entry.ListClick(SubAreaTypeLists[static_cast<std::size_t>(k)], AreaShape::Polygon);
        EXPECT_EQ(g.SubAreas[k + 1].AreaType, AreaShape::Polygon);
        EXPECT_EQ(names.size(), 30u);
        EXPECT_EQ(fields.size(), 38u);
        const auto* first = reinterpret_cast<const char*>(&g.SubAreas[k + 1]);
        for (const void* f : fields) {
            EXPECT_GE(static_cast<const char*>(f), first);
            EXPECT_LT(static_cast<const char*>(f), first + sizeof(SubArea));
        }
    }
    EXPECT_EQ(g.SubAreas[9].PolygonScale, 3);
    EXPECT_EQ(g.SubAreas[9].SectorPrecision, 3);
    EXPECT_EQ(g.SubAreas[1].Text, "7@@@@@@@@@@@@@");
}

TEST_F(FI22Test, TheNumberOfSubAreasOpensTheirTabsAndTheChoice) {
    entry.ListClick(RandomSubAreasList, 3);
    EXPECT_EQ(g.NoOfSubAreas, 3);
    for (int k = 0; k < NoOfSubAreaTabs; ++k) EXPECT_EQ(SubAreaTabEnabled(g, k), k < 3) << k;
    EXPECT_TRUE(SubAreaOptionsEnabled(g));
    entry.ListClick(RandomSubAreasList, 0);
    for (int k = 0; k < NoOfSubAreaTabs; ++k) EXPECT_FALSE(SubAreaTabEnabled(g, k)) << k;
    EXPECT_FALSE(SubAreaOptionsEnabled(g));
    entry.ListClick(TypeOfRandomSubAreasList, 2);
    EXPECT_EQ(g.RndSubAreaType, 2);

    // The window widens by the tab control for the user's own sub-areas.
    optAdditionalSubAreas_Click(entry, 1);
    EXPECT_TRUE(g.SubAreasUserControlled);
    const AreaNoticeWidths user = AreaNoticeLayout(g, 4400, 7335, 5895);
    EXPECT_EQ(user.Window, 4400 + 7335 - 2000);
    EXPECT_EQ(user.Panel, 4400 + 7335 - 3000);
    optAdditionalSubAreas_Click(entry, 0);
    EXPECT_FALSE(g.SubAreasUserControlled);
    const AreaNoticeWidths random = AreaNoticeLayout(g, 4400, 7335, 5895);
    EXPECT_EQ(random.Window, 7335);
    EXPECT_EQ(random.Panel, 5895);
}

TEST_F(FI22Test, RandomContentDrawsInItsOrder) {
    v().Lat = 59.5;
    v().Lon = 10.2;
    cmdRandom22_Click(entry);
    Random r;
    const auto draw = [&r](float n) { return static_cast<int>(std::floor(r.Next() * n)); };
    EXPECT_EQ(v().LinkageId, draw(1022));
    EXPECT_EQ(a().NoticeType, draw(127));
    EXPECT_EQ(a().UTCMonth, draw(11) + 1);
    EXPECT_EQ(a().UTCDay, draw(27) + 1);
    EXPECT_EQ(a().UTCHour, draw(23));
    EXPECT_EQ(a().UTCMinute, draw(59));
    EXPECT_EQ(a().Duration, draw(262142));
    EXPECT_EQ(a().SubAreaType, draw(5));
    EXPECT_EQ(a().ScaleFactor, draw(4));
    EXPECT_EQ(a().Precision, draw(4));
    EXPECT_EQ(a().Lat, static_cast<Single>(59.5 + r.Next()));
    EXPECT_EQ(a().Lon, static_cast<Single>(10.2 + r.Next()));
    EXPECT_EQ(a().Radius, draw(4095));
    EXPECT_EQ(a().DimE, draw(254));
    EXPECT_EQ(a().DimN, draw(254));
    EXPECT_EQ(a().Orientation, draw(359));
    EXPECT_EQ(a().LeftBoundary, draw(359));
    EXPECT_EQ(a().RightBoundary, draw(359));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(a().PointAngle[k], static_cast<Single>(draw(359))) << k;
        EXPECT_EQ(a().PointDistance[k], draw(1022)) << k;
    }
    EXPECT_EQ(a().Text, "RANDOM TEST");
}

TEST_F(FI22Test, RandomContentIsNeverNotAvailableAndStaysOnTheGlobe) {
    g.NoOfSubAreas = 4;
    g.SubAreasUserControlled = true;
    g.SubAreas[2].Text = "KEEP";
    const auto subAreas = g.SubAreas;
    for (int run = 0; run < 300; ++run) {
        v().Lat = 59.5;
        v().Lon = 10.2;
        cmdRandom22_Click(entry);
        EXPECT_NE(a().SubAreaType, AreaShape::AssociatedText);
        EXPECT_NE(a().NoticeType, 127);
        EXPECT_GE(a().UTCMonth, 1);
        EXPECT_LE(a().UTCMonth, 11);
        EXPECT_LE(a().UTCDay, 27);
        EXPECT_LE(a().UTCHour, 22);
        EXPECT_LE(a().UTCMinute, 58);
        EXPECT_LE(a().Precision, 3);
        EXPECT_GE(a().Lat, 59.5f);
        EXPECT_LT(a().Lat, 60.5f);
        EXPECT_GE(a().Lon, 10.2f);
        EXPECT_LT(a().Lon, 11.2f);
        for (int k = 1; k <= 4; ++k) EXPECT_NE(entry.Shown(Box(14 + k)), "n/a");

        // At the pole and the date line the position stays on the globe.
        v().Lat = 89.9;
        v().Lon = 179.9;
        cmdRandom22_Click(entry);
        EXPECT_LE(a().Lat, 90.0f);
        EXPECT_GE(a().Lon, -180.0f);
        EXPECT_LE(a().Lon, 180.0f);
    }
    // A station without a position gives a sub-area without one.
    v().Lat = AISObject::LatNotAvailable;
    v().Lon = AISObject::LonNotAvailable;
    cmdRandom22_Click(entry);
    EXPECT_EQ(entry.Shown(Box(2)), "n/a");
    EXPECT_EQ(entry.Shown(Box(3)), "n/a");
    // The further sub-areas and their settings are not touched.
    EXPECT_EQ(g.SubAreas, subAreas);
    EXPECT_EQ(g.NoOfSubAreas, 4);
    EXPECT_TRUE(g.SubAreasUserControlled);
}

}  // namespace
}  // namespace kw
