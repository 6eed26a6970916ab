/*
 * Known-answer checks for the FI 22 area notice writer: fill the record or the user's sub-area
 * list, run Write_FI22, and read the fields back by data bit numbers counted from 1. The record's
 * own sub-area takes bits 56 to 142 after a 55-bit header, and up to nine more of 87 bits follow,
 * taken from g.SubAreas or made with g.rng. The writer moves the fixture's pos on, so a test that
 * writes again must first renew bits and pos together. Random content is compared with a copy of
 * the generator taken before the write and stepped in the writer's own draw order.
 */
#include "encode/fi_area_notice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/global_module.h"
#include "core/helpers.h"
#include "fi_test_util.h"

namespace kw {
namespace {

using test::DataBits;
using test::kMsg8DataStart;

// Data bit of the first bit of sub-area j (1 = the record's own).
int SubAreaAt(int j) { return 56 + 87 * (j - 1); }

// Position code in 1/1000 minute, cut toward zero as the tests expect of the writer: 4.5 degrees
// is 270 minutes, so 270000.
std::int64_t Pos1000(double deg) { return static_cast<std::int64_t>(std::trunc(DegToMin(deg) * 1000)); }

// GoogleTest builds a new fixture for each test, so the generator, record and buffer start afresh
// there; inside one test they keep their state from one Write to the next.
struct AreaNoticeFixture : ::testing::Test {
    Global_Module g;
    AISObject v;
    BitArray bits{1032};
    Integer pos = kMsg8DataStart;

    // Random sub-areas are placed relative to this sender. It lies far from the pole and from 180
    // degrees, so neither limit plays a part unless a test moves it.
    AreaNoticeFixture() {
        v.Lon = 4.5;
        v.Lat = 52.25;
    }
    // The count is that of the sub-areas after the record's own, so Write(0) still sends one.
    // Writing goes on from the current pos, while the returned bits are numbered from the data
    // start; with a stale pos the two would no longer match.
    DataBits Write(Integer count) {
        Write_FI22(g, v, count, bits, pos);
        return DataBits(bits, kMsg8DataStart);
    }
};

// Several values fill their fields to show the widths: 1023 takes all 10 bits of the linkage,
// 262143 all 18 of the duration and 4095 all 12 of the radius.
TEST_F(AreaNoticeFixture, HeaderAndCircleFirstSubArea) {
    v.LinkageId = 1023;
    AreaNoticeData& a = v.AreaNotice;
    a.NoticeType = 35;
    a.UTCMonth = 12;
    a.UTCDay = 31;
    a.UTCHour = 23;
    a.UTCMinute = 59;
    a.Duration = 262143;
    a.SubAreaType = AreaShape::Circle;
    a.ScaleFactor = 3;
    a.Lon = -4.25f;
    a.Lat = 52.5f;
    a.Precision = 4;
    a.Radius = 4095;
    const DataBits d = Write(0);

    EXPECT_EQ(d(1, 10), 1023);
    EXPECT_EQ(d(11, 17), 35);
    EXPECT_EQ(d(18, 21), 12);
    EXPECT_EQ(d(22, 26), 31);
    EXPECT_EQ(d(27, 31), 23);
    EXPECT_EQ(d(32, 37), 59);
    EXPECT_EQ(d(38, 55), 262143);
    EXPECT_EQ(d(56, 58), 0);
    EXPECT_EQ(d(59, 60), 3);
    EXPECT_EQ(d(61, 85, true), -255000);  // -4° 15' in 1/1000 minute
    EXPECT_EQ(d(86, 109, true), 3150000);
    EXPECT_EQ(d(110, 112), 4);
    EXPECT_EQ(d(113, 124), 4095);
    EXPECT_EQ(d.Raw(125, 142), std::string(18, '0'));  // the circle's spare bits
    // 55 header bits plus one sub-area of 87.
    EXPECT_EQ(pos, kMsg8DataStart + 142);
}

// The fields of all the shapes are set once and then just the shape changes, so each write shows
// which of them that shape picks up. Bits 113 to 142 are laid out differently by rectangle and
// sector.
TEST_F(AreaNoticeFixture, RectangleSectorAndTextFirstSubAreas) {
    AreaNoticeData& a = v.AreaNotice;
    a.ScaleFactor = 1;
    a.Lon = 10;
    a.Lat = -20;
    a.Precision = 2;
    a.Radius = 500;
    a.DimE = 255;
    a.DimN = 17;
    a.Orientation = 359;
    a.LeftBoundary = 10;
    a.RightBoundary = 350;

    a.SubAreaType = AreaShape::Rectangle;
    DataBits d = Write(0);
    EXPECT_EQ(d(56, 58), 1);
    EXPECT_EQ(d(61, 85, true), 600000);
    EXPECT_EQ(d(86, 109, true), -1200000);
    EXPECT_EQ(d(113, 120), 255);
    EXPECT_EQ(d(121, 128), 17);
    EXPECT_EQ(d(129, 137), 359);
    // Two dimensions of 8 bits and an orientation of 9 use 25 of the 30 bits that the sector fills
    // with 12 + 9 + 9. The five left over keep the sub-area at 87 bits.
    EXPECT_EQ(d(138, 142), 0);

    a.SubAreaType = AreaShape::Sector;
    bits = BitArray(1032);
    pos = kMsg8DataStart;
    d = Write(0);
    EXPECT_EQ(d(56, 58), 2);
    EXPECT_EQ(d(113, 124), 500);
    EXPECT_EQ(d(125, 133), 10);
    EXPECT_EQ(d(134, 142), 350);

    a.SubAreaType = AreaShape::AssociatedText;
    a.Text = "KEEP CLEAR";
    bits = BitArray(1032);
    pos = kMsg8DataStart;
    d = Write(0);
    EXPECT_EQ(d(56, 58), 5);
    // Fourteen characters of six bits fill 59 to 142; the text has ten, so four "@" pad it.
    EXPECT_EQ(d.Text(59, 14), "KEEP CLEAR@@@@");

    // An empty text sends 14 "@"; an unknown shape its number only.
    for (Integer shape : {Integer{AreaShape::AssociatedText}, Integer{6}}) {
        a.SubAreaType = shape;
        a.Text.clear();
        bits = BitArray(1032);
        pos = kMsg8DataStart;
        d = Write(0);
        EXPECT_EQ(d(56, 58), shape);
        // "@" has the six-bit code 0, so an empty text and a shape without data look alike here;
        // just the three shape bits tell them apart.
        EXPECT_EQ(d.Raw(59, 142), std::string(84, '0')) << shape;
    }
}

TEST_F(AreaNoticeFixture, PointAnglesGoOutInHalfDegreesRoundedHalfToEven) {
    struct Case {
        Single degrees;
        int halfDegrees;
    };
    // The code is twice the angle, with ties going to the even number: 45.25 gives 90.5 and so 90,
    // 45.75 gives 91.5 and so 92. Rounding halves up would turn the first into 91.
    const Case cases[] = {{45.25f, 90}, {45.75f, 92}, {0.5f, 1}, {359.5f, 719}, {360, 720}};
    for (const Case& c : cases) {
        v.AreaNotice.SubAreaType = AreaShape::Polyline;
        // Points count from 1 in the record and in the user's sub-areas alike, and both paths get
        // the same angle so that their rounding is compared.
        v.AreaNotice.PointAngle[3] = c.degrees;
        v.AreaNotice.PointDistance[3] = 1023;
        g.SubAreasUserControlled = true;
        g.SubAreas[1].AreaType = AreaShape::Polygon;
        g.SubAreas[1].PolygonAngle[4] = c.degrees;
        g.SubAreas[1].PolygonDist[4] = 7;
        bits = BitArray(1032);
        pos = kMsg8DataStart;
        const DataBits d = Write(1);
        // First sub-area: point 3 at data bits 101-110 and 111-120.
        EXPECT_EQ(d(56, 58), 3);
        EXPECT_EQ(d(101, 110), c.halfDegrees) << c.degrees;
        EXPECT_EQ(d(111, 120), 1023);
        // Sub-area 2: point 4 at 20 x 3 + 5 bits after its start.
        const int s = SubAreaAt(2);
        EXPECT_EQ(d(s, s + 2), 4);
        EXPECT_EQ(d(s + 65, s + 74), c.halfDegrees) << c.degrees;
        EXPECT_EQ(d(s + 75, s + 84), 7);
        // Shape, scale and four points of 20 bits make 3 + 2 + 80 = 85, which leaves two spare
        // bits.
        EXPECT_EQ(d(s + 85, s + 86), 0);
    }
}

// Entry k of g.SubAreas goes out as sub-area k + 1, because number 1 is the record's own.
TEST_F(AreaNoticeFixture, UserSubAreasUpToTheCountFromEachShapesOwnFields) {
    g.SubAreasUserControlled = true;
    SubArea& c = g.SubAreas[1];
    c.AreaType = AreaShape::Circle;
    c.CircleScale = 2;
    c.CircleLon = 181;  // not available
    c.CircleLat = 91;
    c.CirclePrecision = 1;
    c.CircleRadius = 77;
    c.RectEDim = 99;  // another shape's field: not sent
    SubArea& r = g.SubAreas[2];
    r.AreaType = AreaShape::Rectangle;
    r.RectScale = 1;
    r.RectLon = -0.5f;
    r.RectLat = 0.25f;
    r.RectPrecision = 3;
    r.RectEDim = 12;
    r.RectNDim = 34;
    r.RectOrientation = 45;
    g.SubAreas[3].AreaType = AreaShape::AssociatedText;
    g.SubAreas[3].Text = "NOT SENT";
    // The generator is copied by value before the write. The next draw of both agrees at the end
    // if Write left g.rng where it was.
    const Random before = g.rng;
    const DataBits d = Write(2);

    int s = SubAreaAt(2);
    EXPECT_EQ(d(s, s + 2), 0);
    EXPECT_EQ(d(s + 3, s + 4), 2);
    // Not-available positions pass through the same scaling as real ones: 181 x 60000 is 10860000
    // and 91 x 60000 is 5460000.
    EXPECT_EQ(d(s + 5, s + 29), 10860000);
    EXPECT_EQ(d(s + 30, s + 53), 5460000);
    EXPECT_EQ(d(s + 54, s + 56), 1);
    EXPECT_EQ(d(s + 57, s + 68), 77);
    EXPECT_EQ(d.Raw(s + 69, s + 86), std::string(18, '0'));
    s = SubAreaAt(3);
    EXPECT_EQ(d(s, s + 2), 1);
    EXPECT_EQ(d(s + 5, s + 29, true), -30000);
    EXPECT_EQ(d(s + 30, s + 53, true), 15000);
    EXPECT_EQ(d(s + 57, s + 64), 12);
    EXPECT_EQ(d(s + 65, s + 72), 34);
    EXPECT_EQ(d(s + 73, s + 81), 45);
    s = SubAreaAt(4);
    EXPECT_EQ(d.Raw(s, s + 86), std::string(87, '0'));
    EXPECT_EQ(pos, kMsg8DataStart + 142 + 2 * 87);
    // User sub-areas draw nothing from the generator.
    Random after = before;
    EXPECT_EQ(g.Rnd(), after.Next());
}

// Nine random sub-areas of all shapes, drawn in field order.
TEST_F(AreaNoticeFixture, RandomSubAreasOfAllShapesFollowTheGeneratorInFieldOrder) {
    g.RndSubAreaType = 0;
    Random ref = g.rng;
    const DataBits d = Write(9);

    // The mixed type hands out shapes in a fixed order by position and spends no draw on the
    // choice, which is why the reference generator is not stepped for it.
    const int shapes[] = {0, 1, 2, 0, 3, 0, 4, 5, 5};
    for (int j = 2; j <= 10; ++j) EXPECT_EQ(d(SubAreaAt(j), SubAreaAt(j) + 2), shapes[j - 2]) << j;
    EXPECT_EQ(d.Text(SubAreaAt(9) + 3, 14), "RANDOM TEXT 1@");
    EXPECT_EQ(d.Text(SubAreaAt(10) + 3, 14), "RANDOM TEXT 2@");
    EXPECT_EQ(pos, kMsg8DataStart + 925);

    // Turns one draw into a whole number from 0 up to below the range. Each call uses up a draw,
    // so the order of the checks below is itself part of the test: moving or dropping one shifts
    // all those after it.
    auto code = [&](float range) { return static_cast<std::int64_t>(std::floor(range * ref.Next())); };
    // Sub-area 2, circle: scale, longitude, latitude, precision, radius.
    int s = SubAreaAt(2);
    EXPECT_EQ(d(s + 3, s + 4), code(4));
    EXPECT_EQ(d(s + 5, s + 29, true), Pos1000(v.Lon + ref.Next()));
    EXPECT_EQ(d(s + 30, s + 53, true), Pos1000(v.Lat + ref.Next()));
    EXPECT_EQ(d(s + 54, s + 56), code(4));
    EXPECT_EQ(d(s + 57, s + 68), code(4095));
    // Sub-area 3, rectangle: then the two dimensions and the orientation.
    s = SubAreaAt(3);
    EXPECT_EQ(d(s + 3, s + 4), code(4));
    EXPECT_EQ(d(s + 5, s + 29, true), Pos1000(v.Lon + ref.Next()));
    EXPECT_EQ(d(s + 30, s + 53, true), Pos1000(v.Lat + ref.Next()));
    EXPECT_EQ(d(s + 54, s + 56), code(4));
    EXPECT_EQ(d(s + 57, s + 64), code(254));
    EXPECT_EQ(d(s + 65, s + 72), code(254));
    EXPECT_EQ(d(s + 73, s + 81), code(359));
    // Sub-area 4, sector: 7 draws; sub-area 5, circle: 5 draws.
    for (int i = 0; i < 12; ++i) ref.Next();
    // Sub-area 6, polyline: scale, then angle and distance per point.
    s = SubAreaAt(6);
    EXPECT_EQ(d(s + 3, s + 4), code(4));
    for (int k = 0; k < 4; ++k) {
        // Random angles are drawn in whole degrees and then doubled into half degrees, so the code
        // is even.
        EXPECT_EQ(d(s + 5 + 20 * k, s + 14 + 20 * k), 2 * code(359)) << k;
        EXPECT_EQ(d(s + 15 + 20 * k, s + 24 + 20 * k), code(1022)) << k;
    }
    // Circle 5 and polygon 9 draws; the texts draw nothing: 47 in all.
    for (int i = 0; i < 14; ++i) ref.Next();
    EXPECT_EQ(g.Rnd(), ref.Next());

    // Every random position lies within one degree east and north of the sender.
    for (int j : {2, 3, 4, 5, 7}) {
        // Sub-areas 6 and 8 to 10 are left out because polyline, polygon and texts carry no
        // position.
        s = SubAreaAt(j);
        EXPECT_GE(d(s + 5, s + 29, true), Pos1000(v.Lon)) << j;
        EXPECT_LE(d(s + 5, s + 29, true), Pos1000(v.Lon + 1)) << j;
        EXPECT_GE(d(s + 30, s + 53, true), Pos1000(v.Lat)) << j;
        EXPECT_LE(d(s + 30, s + 53, true), Pos1000(v.Lat + 1)) << j;
    }
}

// Random positions stay on the globe: the latitude is held at the pole, the
// longitude goes round past 180 degrees; a sender without a position gives
// none.
TEST_F(AreaNoticeFixture, RandomPositionsStayOnTheGlobe) {
    struct Case {
        double lon, lat;
    };
    // The senders stand just short of 180 degrees, just past it, near each pole, and at the
    // not-available position. From 179.9, a draw of 0.5 gives 180.4, which must go out as -179.6.
    const Case cases[] = {{179.9, 10}, {-179.99, -30}, {10, 89.8}, {179.95, 89.95}, {-5, -89.5}, {181, 91}};
    constexpr std::int64_t kLonNA = 10860000, kLatNA = 5460000;
    g.RndSubAreaType = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lon) + " " + std::to_string(c.lat));
        v.Lon = c.lon;
        v.Lat = c.lat;
        bits = BitArray(1032);
        pos = kMsg8DataStart;
        const DataBits d = Write(9);
        for (int j : {2, 3, 4, 5, 7}) {  // the circles, the rectangle and the sector
            const int s = SubAreaAt(j);
            const auto lon = d(s + 5, s + 29, true), lat = d(s + 30, s + 53, true);
            if (c.lon == 181) {
                EXPECT_EQ(lon, kLonNA) << j;
                EXPECT_EQ(lat, kLatNA) << j;
                continue;
            }
            EXPECT_GE(lon, -10800000) << j;
            EXPECT_LE(lon, 10800000) << j;
            // East of the sender by up to one degree, across 180 degrees too.
            const auto east = (lon - Pos1000(c.lon) + 21600000) % 21600000;
            // 21600000 is the full circle, added first because C++ gives a negative remainder for
            // a negative number. From 179.9 (10794000) to -179.6 (-10776000) the difference is
            // -21570000, which becomes 30000, half a degree.
            EXPECT_LE(east, 60000) << j;
            EXPECT_GE(lat, Pos1000(c.lat)) << j;
            EXPECT_LE(lat, std::min<std::int64_t>(Pos1000(c.lat + 1), 5400000)) << j;
        }
    }
}

TEST_F(AreaNoticeFixture, RandomPolylinesOrPolygonsOnlyAndAnUnknownRandomType) {
    struct Case {
        Integer rndType;
        int shape;  // -1: nothing written
    };
    for (const Case& c : {Case{1, 3}, Case{2, 4}, Case{3, -1}}) {
        g.RndSubAreaType = c.rndType;
        bits = BitArray(1032);
        pos = kMsg8DataStart;
        // Copied inside the loop, since the earlier cases have moved the generator on and renewing
        // bits and pos does not rewind it.
        const Random before = g.rng;
        const DataBits d = Write(3);
        for (int j = 2; j <= 4; ++j) {
            const int s = SubAreaAt(j);
            if (c.shape < 0) {
                EXPECT_EQ(d.Raw(s, s + 86), std::string(87, '0')) << j;
                continue;
            }
            EXPECT_EQ(d(s, s + 2), c.shape) << j;
            for (int k = 0; k < 4; ++k) {
                const auto angle = d(s + 5 + 20 * k, s + 14 + 20 * k);
                EXPECT_EQ(angle % 2, 0);
                // The largest whole degree drawn is 358, doubled 716; distances stay below 1022 in
                // the same way.
                EXPECT_LE(angle, 716);
                EXPECT_LE(d(s + 15 + 20 * k, s + 24 + 20 * k), 1021);
            }
            EXPECT_EQ(d(s + 85, s + 86), 0);
        }
        if (c.shape < 0) {
            Random after = before;
            EXPECT_EQ(g.Rnd(), after.Next());
        }
    }
}

// Nine sub-areas are the limit: 142 + 9 x 87 = 925 bits, whatever larger count is asked for. All
// nine get a known shape.
TEST_F(AreaNoticeFixture, CountBeyondTheRecordsSubAreasIsLimited) {
    g.SubAreasUserControlled = true;
    for (int k = 1; k <= 9; ++k) g.SubAreas[k].AreaType = AreaShape::Rectangle;
    Write(32000);
    EXPECT_EQ(pos, kMsg8DataStart + 925);
}

}  // namespace
}  // namespace kw
