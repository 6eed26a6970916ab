#include "asm_editor/fi22_area_notice.h"

#include <algorithm>
#include <utility>

#include "asm_editor/panel_common.h"
#include "core/global_module.h"
#include "core/vb.h"

namespace kw {

namespace {

using A = AreaNoticeData;
using S = SubArea;
using AreaShape::AssociatedText;
using AreaShape::Circle;
using AreaShape::Polygon;
using AreaShape::Polyline;
using AreaShape::Rectangle;
using AreaShape::Sector;
using enum ShapeListKind;

constexpr const char* kBox = "txtData22";
constexpr EntryKind kLat = EntryKind::Latitude;
constexpr EntryKind kLon = EntryKind::Longitude;

constexpr const char* kPointLabels[2][4] = {
    {"Point 1 Angle     (Half-deg step)", "Point 2 Angle", "Point 3 Angle", "Point 4 Angle"},
    {"Point 1 Distance (max 1023*sf)", "Point 2 Distance", "Point 3 Distance", "Point 4 Distance"},
};
constexpr const char* kTextLabel = "Max 14 char";
constexpr TextRule kTextRule{
    .MaxLength = AreaNoticeTextLength, .LengthMessage = "Max 14 characters", .Pad = '@'};

// A whole number up to max, shown even when 0 (a radius of 0 is a point).
constexpr NumberRule Whole(double max, const char* pattern = "0") {
    return {.Max = max, .Pattern = pattern, .ShowsNA = false};
}
// A point angle in half-degree steps; 360 is the not-available value.
constexpr NumberRule Angle(bool showsNA) {
    return {.Max = 360, .Pattern = "0.0", .NotAvailable = 360, .Step = 0.5, .ShowsNA = showsNA};
}

// ---- The first sub-area: fields of the station's record -------------------

template <auto Member>
constexpr FieldAccess Notice = SubField<&AISObject::AreaNotice, Member>;

template <int P>
FieldRef NoticeAngle(Global_Module&, AISObject& v) {
    return &v.AreaNotice.PointAngle[P];
}
template <int P>
FieldRef NoticeDistance(Global_Module&, AISObject& v) {
    return &v.AreaNotice.PointDistance[P];
}

// Point P's angle (box 14 + P) and distance (box 18 + P).
template <int P>
constexpr std::array<ShapeBox, 2> FirstPoint() {
    return {{{Polyline, kPointLabels[0][P - 1], Number(kBox, 14 + P, NoticeAngle<P>, Angle(true))},
             {Polyline, kPointLabels[1][P - 1], Number(kBox, 18 + P, NoticeDistance<P>, Whole(1023))}}};
}

// ---- The further sub-areas: one table for the nine tabs --------------------

template <int K, auto Member>
FieldRef Tab(Global_Module& g, AISObject&) {
    return &(g.SubAreas[K + 1].*Member);
}
template <int K, auto Member, int P>
FieldRef TabPoint(Global_Module& g, AISObject&) {
    return &(g.SubAreas[K + 1].*Member)[P];
}

// The rows of tab K's frames, in the order they are shown.
template <int K>
struct TabTable {
    std::array<ShapeBox, NoOfSubAreaTabBoxes> rows{};
    int n = 0;

    constexpr void Add(Integer shape, const char* label, FieldSpec f) {
        f.DoubleClickNA = false;
        rows[static_cast<std::size_t>(n++)] = {shape, label, f};
    }
    template <auto Lat, auto Lon>
    constexpr void Position(Integer shape, const char* lat, const char* lon) {
        Add(shape, "Lat", kw::Position(lat, K, kLat, Tab<K, Lat>));
        Add(shape, "Lon", kw::Position(lon, K, kLon, Tab<K, Lon>));
    }
    template <auto Angles, auto Distances, int P>
    constexpr void Point(Integer shape, const char* angle, const char* distance) {
        Add(shape, kPointLabels[0][P - 1], Number(angle, K, TabPoint<K, Angles, P>, Angle(false)));
        Add(shape, kPointLabels[1][P - 1], Number(distance, K, TabPoint<K, Distances, P>, Whole(1023)));
    }
    // The names are the window's own, irregular as they are.
    template <auto Angles, auto Distances>
    constexpr void Points(Integer shape, const char* const (&names)[8]) {
        Point<Angles, Distances, 1>(shape, names[0], names[1]);
        Point<Angles, Distances, 2>(shape, names[2], names[3]);
        Point<Angles, Distances, 3>(shape, names[4], names[5]);
        Point<Angles, Distances, 4>(shape, names[6], names[7]);
    }

    constexpr TabTable() {
        Position<&S::CircleLat, &S::CircleLon>(Circle, "txtXLat0", "txtXLon0");
        Add(Circle, "Radius (max 4095)", Number("txtXRadius", K, Tab<K, &S::CircleRadius>, Whole(4095)));
        Position<&S::RectLat, &S::RectLon>(Rectangle, "txtXLat1", "txtXLon1");
        Add(Rectangle, "E dim", Number("txtXEDim1", K, Tab<K, &S::RectEDim>, Whole(255)));
        Add(Rectangle, "N dim", Number("txtXNDim1", K, Tab<K, &S::RectNDim>, Whole(255)));
        Add(Rectangle, "Orientation",
            Number("txtXOrientation1", K, Tab<K, &S::RectOrientation>, Whole(359, "000")));
        Position<&S::SectorLat, &S::SectorLon>(Sector, "txtXLat2", "txtXLon2");
        Add(Sector, "Radius  (max 4095)", Number("txtXRadius2", K, Tab<K, &S::SectorRadius>, Whole(4095)));
        Add(Sector, "Left boundary",
            Number("txtXLeftBound2", K, Tab<K, &S::SectorLeftBound>, Whole(359, "000")));
        Add(Sector, "Right boundary",
            Number("txtXRightBound2", K, Tab<K, &S::SectorRightBound>, Whole(359, "000")));
        Points<&S::PolylineAngle, &S::PolylineDist>(
            Polyline, {"txtXP1Angle3", "txtXP1Dist3", "txtXP2Angle3", "txtP2Dist3", "txtP3Angle3",
                       "txtP3Dist3", "txtP4Angle3", "txtXP4Dist3"});
        Points<&S::PolygonAngle, &S::PolygonDist>(
            Polygon, {"txtXP1Angle4", "txtXP1Dist4", "txtXP2Angle4", "txtP2Dist4", "txtP3Angle4",
                      "txtP3Dist4", "txtP4Angle4", "txtXP4Dist4"});
        Add(AssociatedText, kTextLabel, Text("txtXText5", K, Tab<K, &S::Text>, kTextRule));
    }
};

template <int K>
constexpr std::array<ShapeList, 8> TabLists() {
    return {{
        {Circle, Precision, {"cmbXPrecition0", K, Tab<K, &S::CirclePrecision>}},
        {Circle, ScaleFactor, {"cmbXScaleFactor0", K, Tab<K, &S::CircleScale>}},
        {Rectangle, Precision, {"cmbXPrecition1", K, Tab<K, &S::RectPrecision>}},
        {Rectangle, ScaleFactor, {"cmbXScaleFactor1", K, Tab<K, &S::RectScale>}},
        {Sector, Precision, {"cmbXPrecition2", K, Tab<K, &S::SectorPrecision>}},
        {Sector, ScaleFactor, {"cmbXScaleFactor2", K, Tab<K, &S::SectorScale>}},
        {Polyline, ScaleFactor, {"cmbXScaleFactor3", K, Tab<K, &S::PolylineScale>}},
        {Polygon, ScaleFactor, {"cmbXScaleFactor4", K, Tab<K, &S::PolygonScale>}},
    }};
}

template <std::size_t... K>
constexpr auto MakeTabBoxes(std::index_sequence<K...>) {
    static_assert(((TabTable<K>().n == NoOfSubAreaTabBoxes) && ...));
    return std::array{TabTable<K>().rows...};
}
template <std::size_t... K>
constexpr auto MakeTabLists(std::index_sequence<K...>) {
    return std::array{TabLists<K>()...};
}
template <std::size_t... K>
constexpr auto MakeTypeLists(std::index_sequence<K...>) {
    return std::array{ListSpec{"cmbXTypeOfSubArea", K, Tab<K, &S::AreaType>}...};
}

FieldRef NoOfSubAreasField(Global_Module& g, AISObject&) { return &g.NoOfSubAreas; }
FieldRef RndSubAreaTypeField(Global_Module& g, AISObject&) { return &g.RndSubAreaType; }

}  // namespace

const char* ShapeListLabel(ShapeListKind Kind) { return Kind == Precision ? "Precision" : "Scale factor"; }

std::vector<std::string> ShapeListItems(ShapeListKind Kind) {
    if (Kind == Precision) return {"0", "1", "2", "3", "4"};
    return {"1", "10", "100", "1000"};
}

const std::array<FieldSpec, 2> FI22HeaderBoxes = {
    LinkageIdBox(kBox),
    Number(kBox, 1, Notice<&A::Duration>, {.Max = 262142, .NotAvailable = A::DurationNotAvailable}),
};

const std::array<ShapeBox, 22> FI22ShapeBoxes = [] {
    const ShapeBox fixed[] = {
        {Circle, "Lat", Position(kBox, 2, kLat, Notice<&A::Lat>)},
        {Circle, "Lon", Position(kBox, 3, kLon, Notice<&A::Lon>)},
        {Circle, "Radius (max 4095)", Number(kBox, 4, Notice<&A::Radius>, Whole(4095))},
        {Rectangle, "Lat", Position(kBox, 5, kLat, Notice<&A::Lat>)},
        {Rectangle, "Lon", Position(kBox, 6, kLon, Notice<&A::Lon>)},
        {Rectangle, "E dim", Number(kBox, 7, Notice<&A::DimE>, Whole(255))},
        {Rectangle, "N dim", Number(kBox, 8, Notice<&A::DimN>, Whole(255))},
        {Rectangle, "Orientation", Number(kBox, 9, Notice<&A::Orientation>, Whole(359, "000"))},
        {Sector, "Lat", Position(kBox, 10, kLat, Notice<&A::Lat>)},
        {Sector, "Lon", Position(kBox, 11, kLon, Notice<&A::Lon>)},
        // Unlike the circle's, the sector's radius of 0 reads "n/a".
        {Sector, "Radius  (max 4095)", Number(kBox, 12, Notice<&A::Radius>, {.Max = 4095})},
        {Sector, "Left boundary", Number(kBox, 13, Notice<&A::LeftBoundary>, Whole(359, "000"))},
        {Sector, "Right boundary", Number(kBox, 14, Notice<&A::RightBoundary>, Whole(359, "000"))},
    };
    std::array<ShapeBox, 22> boxes{};
    auto out = std::copy(std::begin(fixed), std::end(fixed), boxes.begin());
    for (const auto& point : {FirstPoint<1>(), FirstPoint<2>(), FirstPoint<3>(), FirstPoint<4>()})
        out = std::copy(point.begin(), point.end(), out);
    *out = {AssociatedText, kTextLabel, Text(kBox, 23, Notice<&A::Text>, kTextRule)};
    return boxes;
}();

const std::array<ShapeList, 7> FI22ShapeLists = {{
    {Circle, Precision, {"cmbPrecition", 0, Notice<&A::Precision>}},
    {Circle, ScaleFactor, {"cmbScaleFactor", 0, Notice<&A::ScaleFactor>}},
    {Rectangle, Precision, {"cmbPrecition", 1, Notice<&A::Precision>}},
    {Rectangle, ScaleFactor, {"cmbScaleFactor", 1, Notice<&A::ScaleFactor>}},
    {Sector, Precision, {"cmbPrecition", 2, Notice<&A::Precision>}},
    {Sector, ScaleFactor, {"cmbScaleFactor", 2, Notice<&A::ScaleFactor>}},
    {Polyline, ScaleFactor, {"cmbScaleFactor", 3, Notice<&A::ScaleFactor>}},
}};

const ListSpec NoticeDescriptionList =
    ListWithNA("cmbNoticeDescription", kSingle, Notice<&A::NoticeType>, A::NoticeTypeNotAvailable);
const std::array<ListSpec, 4> FI22UTCLists = {
    UTCList("cmbUTC22", 0, UTCPart::Month, Notice<&A::UTCMonth>),
    UTCList("cmbUTC22", 1, UTCPart::Day, Notice<&A::UTCDay>),
    UTCList("cmbUTC22", 2, UTCPart::Hour, Notice<&A::UTCHour>),
    UTCList("cmbUTC22", 3, UTCPart::Minute, Notice<&A::UTCMinute>),
};
const ListSpec TypeOfSubAreaList{"cmbTypeOfSubArea", kSingle, Notice<&A::SubAreaType>};

std::vector<std::string> NoticeDescriptionItems(const Global_Module& g) {
    std::vector<std::string> items;
    for (int i = 0; i <= A::NoticeTypeNotAvailable; ++i)
        items.push_back(Str(i) + " -" + g.Tables.AreaNoticeText[i]);
    return items;
}

std::vector<std::string> SubAreaTypeItems() {
    return {"0-Circle or point", "1-Rectangle", "2-Sector", "3-Polyline", "4-Polygon", "5-Associated text"};
}

int FirstSubAreaFrame(Integer Shape) { return Shape == Polygon ? Integer{Polyline} : Shape; }

std::string PointsFrameCaption(Integer Shape) {
    return SubAreaFrameCaption(Shape == Polygon ? Polygon : Polyline);
}

std::string SubAreaFrameCaption(Integer Shape) {
    static constexpr const char* kCaptions[] = {
        "Sub Area type 0 - Circle or point",
        "Sub Area type 1 - Rectangle",
        "Sub Area type 2 - Sector",
        "Sub Area type 3 - Waypoint/Polyline points",
        "Sub Area type 4 - Waypoint/Polygon points",
        "Sub Area type 5 - Associated text",
    };
    return Shape >= 0 && Shape <= AssociatedText ? kCaptions[Shape] : "";
}

void cmdRandom22_Click(FieldEntry& e) {
    Global_Module& g = e.Global();
    AISObject& v = e.Record();
    A& a = v.AreaNotice;
    // One draw per value, in this order; products in single precision.
    const auto draw = [&g](float n) { return static_cast<int>(Int(g.Rnd() * n)); };
    v.LinkageId = static_cast<Integer>(draw(1022));
    e.ListClick(NoticeDescriptionList, draw(127));  // never "n/a (default)"
    // Never "n/a": months 1-11, days 1-27, hours 0-22, minutes 0-58.
    e.ListClick(FI22UTCLists[0], draw(11) + 1);
    e.ListClick(FI22UTCLists[1], draw(27) + 1);
    e.ListClick(FI22UTCLists[2], draw(23));
    e.ListClick(FI22UTCLists[3], draw(59));
    a.Duration = draw(262142);
    e.ListClick(TypeOfSubAreaList, draw(5));  // never the associated text
    const int scale = draw(4);
    const int precision = draw(4);
    for (const ShapeList& l : FI22ShapeLists) e.ListClick(l.Spec, l.Kind == ScaleFactor ? scale : precision);
    a.Lat = static_cast<Single>(RandomLatNear(g, v.Lat));
    a.Lon = static_cast<Single>(RandomLonNear(g, v.Lon));
    a.Radius = static_cast<Integer>(draw(4095));
    a.DimE = draw(254);
    a.DimN = draw(254);
    a.Orientation = static_cast<Integer>(draw(359));
    a.LeftBoundary = static_cast<Integer>(draw(359));
    a.RightBoundary = static_cast<Integer>(draw(359));
    for (int k = 1; k <= 4; ++k) {
        a.PointAngle[k] = static_cast<Single>(draw(359));
        a.PointDistance[k] = static_cast<Integer>(draw(1022));
    }
    a.Text = "RANDOM TEST";  // as it stands, without the "@" of typed text
    e.Stored();
}

const std::array<std::array<ShapeBox, NoOfSubAreaTabBoxes>, NoOfSubAreaTabs> SubAreaTabBoxes =
    MakeTabBoxes(std::make_index_sequence<NoOfSubAreaTabs>{});
const std::array<std::array<ShapeList, 8>, NoOfSubAreaTabs> SubAreaTabLists =
    MakeTabLists(std::make_index_sequence<NoOfSubAreaTabs>{});
const std::array<ListSpec, NoOfSubAreaTabs> SubAreaTypeLists =
    MakeTypeLists(std::make_index_sequence<NoOfSubAreaTabs>{});

const ListSpec RandomSubAreasList{"cmbRandomSubAreas", kSingle, NoOfSubAreasField};
const ListSpec TypeOfRandomSubAreasList{"cmbTypeOfRandomSubAreas", kSingle, RndSubAreaTypeField};

std::vector<std::string> RandomSubAreasItems() {
    std::vector<std::string> items;
    for (int i = 0; i <= MaxSubAreas; ++i) items.push_back(std::to_string(i));
    return items;
}

std::vector<std::string> TypeOfRandomSubAreasItems() {
    return {"All types", "Only Polylines", "Only Polygons"};
}

bool SubAreaTabEnabled(const Global_Module& g, int Tab) { return Tab < g.NoOfSubAreas; }

bool SubAreaOptionsEnabled(const Global_Module& g) { return g.NoOfSubAreas != 0; }

void optAdditionalSubAreas_Click(FieldEntry& e, int Index) { e.Global().SubAreasUserControlled = Index == 1; }

AreaNoticeWidths AreaNoticeLayout(const Global_Module& g, int TabWidth, int BaseWidth,
                                  int DesignedPanelWidth) {
    if (g.SubAreasUserControlled) return {TabWidth + BaseWidth - 2000, TabWidth + BaseWidth - 3000};
    return {BaseWidth, DesignedPanelWidth};
}

}  // namespace kw
