/*
 * Checks the conversion between a position and its range in metres and bearing in radians from the
 * reference point RefLat, RefLon. The Set functions turn range and bearing into a position, the
 * Calc functions do the reverse, for AIS objects and VTS targets alike. Both work in place on the
 * global state, where an object and its range and bearing share an index, so the reference and the
 * inputs must be set before a call.
 */
#include "core/range_bearing.h"

#include <gtest/gtest.h>

#include "core/geodesy.h"
#include "core/global_module.h"

namespace kw {
namespace {

struct RangeBearing : testing::Test {
    Global_Module g;
    RangeBearing() {
        g.RefLat = 69.6433056;
        g.RefLon = 18.9467778;
    }
    AISObject& Obj(int slot) { return g.AISObjects[slot]; }
};

// Ten miles at 45 degrees is 7.071 miles north, or 0.11785 degrees of latitude. The same distance
// east is 0.33973 degrees of longitude, as meridians lie closer together this far north.
TEST_F(RangeBearing, PlacesAnObjectAndComputesItBack) {
    g.ObjRange[3] = 18520;  // 10 nautical miles
    g.ObjBearing[3] = 0.7853981633975;
    ASSERT_TRUE(Set_PosFromRangeBearing(g, 3));
    EXPECT_NEAR(Obj(3).Lat, 69.7611567, 5e-8);
    EXPECT_NEAR(Obj(3).Lon, 19.2865061, 5e-8);

    // Cleared first, so the values checked below can only come from Calc_RangeBearing.
    g.ObjRange[3] = 0;
    g.ObjBearing[3] = 0;
    ASSERT_TRUE(Calc_RangeBearing(g, 3));
    EXPECT_NEAR(g.ObjRange[3], 18520, 1e-6);
    EXPECT_NEAR(g.ObjBearing[3] * kRadToDeg, 45, 1e-11);
}

TEST_F(RangeBearing, VTSTargetsLikewise) {
    g.VTSRange[7] = 18520;
    g.VTSBearing[7] = 0.7853981633975;
    ASSERT_TRUE(Set_VTSPosFromRangeBearing(g, 7));
    EXPECT_NEAR(g.VTSTargets[7].Lat, 69.7611567, 5e-8);
    EXPECT_NEAR(g.VTSTargets[7].Lon, 19.2865061, 5e-8);
    g.VTSRange[7] = 0;
    ASSERT_TRUE(Calc_VTSRangeBearing(g, 7));
    EXPECT_NEAR(g.VTSRange[7], 18520, 1e-6);

    // One missing coordinate is enough: the latitude is real, yet range and bearing become 0 and
    // the call still succeeds.
    g.VTSTargets[2].Lat = 70;
    g.VTSTargets[2].Lon = VTSTarget::LonNotAvailable;
    g.VTSRange[2] = 5;
    g.VTSBearing[2] = 5;
    ASSERT_TRUE(Calc_VTSRangeBearing(g, 2));
    EXPECT_EQ(g.VTSRange[2], 0.0);
    EXPECT_EQ(g.VTSBearing[2], 0.0);
}

TEST_F(RangeBearing, BearingsOfTheFourDirections) {
    struct Case {
        double dLat, dLon, bearing;
    };
    // Bearings run clockwise from north and are never negative: west is 4.712, three quarters of a
    // turn, not -1.571.
    const Case cases[] = {
        {0, 0, 0},   {0, 0.5, 1.570796326795},     {0, -0.5, 4.7123889803850005},
        {0.5, 0, 0}, {-0.5, 0, 3.141592653589793},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dLat << ", " << c.dLon);
        Obj(1).Lat = g.RefLat + c.dLat;
        Obj(1).Lon = g.RefLon + c.dLon;
        g.ObjBearing[1] = -1;
        ASSERT_TRUE(Calc_RangeBearing(g, 1));
        EXPECT_DOUBLE_EQ(g.ObjBearing[1], c.bearing);
        if (c.dLat == 0 && c.dLon == 0) {
            EXPECT_EQ(g.ObjRange[1], 0.0);
        }
    }
}

TEST_F(RangeBearing, OneNauticalMileNorth) {
    g.ObjRange[1] = 1852;
    g.ObjBearing[1] = 0;
    ASSERT_TRUE(Set_PosFromRangeBearing(g, 1));
    EXPECT_NEAR(Obj(1).Lat, 69.6599722, 1e-7);  // known to seven decimals, cut
    EXPECT_NEAR(Obj(1).Lon, g.RefLon, 1e-12);
}

TEST_F(RangeBearing, ObjectsStopNearThePole) {
    Obj(1).Lat = 89.995;
    Obj(1).SOG = 12;
    Calc_RangeBearing(g, 1);
    EXPECT_EQ(Obj(1).SOG, 0);

    // Placing uses the wider limit of 89.99.
    Obj(2).Lat = 89.991;
    Obj(2).SOG = 12;
    Calc_RangeBearing(g, 2);
    EXPECT_EQ(Obj(2).SOG, 12);
    Set_PosFromRangeBearing(g, 2);
    EXPECT_EQ(Obj(2).SOG, 0);

    // The limit holds at the south pole as well.
    g.VTSTargets[1].Lat = -89.995;
    g.VTSTargets[1].SOG = 8;
    Calc_VTSRangeBearing(g, 1);
    EXPECT_EQ(g.VTSTargets[1].SOG, 0);
}

// The not-available latitude must not count as one near the pole, or the object would lose its
// speed.
TEST_F(RangeBearing, NotAvailableLatitudeKeepsItsSpeed) {
    Obj(4).Lat = AISObject::LatNotAvailable;
    Obj(4).Lon = 10;
    Obj(4).SOG = 12;
    g.ObjRange[4] = 99;
    g.ObjBearing[4] = 1;
    ASSERT_TRUE(Calc_RangeBearing(g, 4));
    EXPECT_EQ(g.ObjRange[4], 0.0);
    EXPECT_EQ(g.ObjBearing[4], 0.0);
    EXPECT_EQ(Obj(4).SOG, 12);

    // Placing it by range and bearing gives it a real position, speed kept.
    g.ObjRange[4] = 1852;
    ASSERT_TRUE(Set_PosFromRangeBearing(g, 4));
    EXPECT_EQ(Obj(4).SOG, 12);
    EXPECT_NEAR(Obj(4).Lat, 69.6599722, 1e-7);
}

TEST_F(RangeBearing, NothingComputedAtThePole) {
    g.RefLat = 90;
    Obj(1).Lat = 70;
    Obj(1).Lon = 5;
    g.ObjRange[1] = 123;
    g.ObjBearing[1] = 2;
    EXPECT_FALSE(Calc_RangeBearing(g, 1));
    EXPECT_EQ(g.ObjRange[1], 123.0);
    EXPECT_EQ(g.ObjBearing[1], 2.0);

    g.RefLat = 89.5;
    // A hundred miles are 1 degree 40 minutes, which from 89.5 would pass the pole, so the old
    // position stays.
    g.ObjRange[1] = 100 * 1852;
    g.ObjBearing[1] = 0;
    EXPECT_FALSE(Set_PosFromRangeBearing(g, 1));
    EXPECT_EQ(Obj(1).Lat, 70);
    EXPECT_EQ(Obj(1).Lon, 5);
}

}  // namespace
}  // namespace kw
