#include "table/random_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/geodesy.h"
#include "core/global_module.h"
#include "sim/main_window.h"
#include "support/recording_host.h"

namespace kw {
namespace {

class RandomObjectsTest : public ::testing::Test {
  protected:
    RandomObjectsTest() {
        Fill_DefaultRndMMSI(g);
        g.RefLat = 57.7;
        g.RefLon = 11.9;
        g.MaxRadius = 30;
    }
    // Sets a kind's count and creates all of it.
    void Create(int kind, Integer count) {
        NoOfRnd(g, kind) = count;
        Init_RandomObjects(g, 1, static_cast<Integer>(kind));
    }
    Global_Module g;
};

TEST_F(RandomObjectsTest, IdentityIsTheKindsBasePlusTheNumber) {
    struct Case {
        int kind;
        int n;
        Long mmsi;
        const char* name;
    } cases[] = {
        {ObjectKind::ClassA, 7, 1000007, "CLASS A 0007"},
        {ObjectKind::ClassA, 10000, 1010000, "CLASS A 10000"},
        {ObjectKind::BaseStation, 3, 2000003, "BS 0003"},
        {ObjectKind::SARAircraft, 12, 3000012, "SAR AIRCRAFT 0000012"},
        {ObjectKind::ClassB_SO, 2, 4000002, "CLASS B-SO 0002"},
        {ObjectKind::ClassB_CS, 2, 5000002, "CLASS B-CS 0002"},
        {ObjectKind::AtoN, 1, 990000001, "ATN 0001"},
        {ObjectKind::AIS_SART, 4, 970000004, "AIS-SART 0004"},
        {ObjectKind::LongRange, 100, 8000100, "Long-range 0100"},
    };
    for (int kind = 0; kind < ObjectKind::Count; ++kind) Create(kind, MaxRnd(kind));
    for (const Case& c : cases) {
        const AISObject& o = RndObject(g, c.kind, c.n);
        EXPECT_EQ(o.MMSI, c.mmsi) << c.name;
        EXPECT_EQ(o.Name, c.name);
    }

    const AISObject& a = g.RndClassA[7];
    EXPECT_EQ(a.CallSign, "A00007");
    EXPECT_EQ(a.IMONumber, 10007);
    EXPECT_EQ(g.RndClassA[10000].CallSign, "A10000");
    struct ClassBCase {
        int kind;
        const char *name, *vendorId, *callSign;
        Integer unitFlag, selector;
    } classB[] = {{ObjectKind::ClassB_SO, "CLASS B-SO 0002", "VSO0002", "CSO0002", 0, 0},
                  {ObjectKind::ClassB_CS, "CLASS B-CS 0002", "VCS0002", "CCS0002", 1, 1}};
    for (const ClassBCase& c : classB) {
        const AISObject& o = RndObject(g, c.kind, 2);
        EXPECT_EQ(o.Name24A, c.name);
        EXPECT_EQ(o.VendorIdText, c.vendorId);
        EXPECT_EQ(o.CallSign, c.callSign);
        EXPECT_EQ(o.ClassBUnitFlag, c.unitFlag);
        EXPECT_EQ(o.CommStateSelector, c.selector);
        EXPECT_EQ(o.PosMsgId, 18);
    }
    const AISObject& sart = g.RndSART[4];
    EXPECT_EQ(sart.KindText, "AIS-SART");
    EXPECT_EQ(sart.Text, "SART ACTIVE ");
    EXPECT_EQ(sart.Heading, 511);
    EXPECT_EQ(sart.ROT, AISObject::ROTNotAvailable);
    EXPECT_EQ(sart.NavStatus, 14);
}

// Every object of kinds 0-6 lies within the radius, measured with the rhumb
// line (nautical miles of one minute of arc, within 1 % of the ellipsoid's),
// and the objects reach out to the rim on every side.
TEST_F(RandomObjectsTest, PlacementStaysWithinTheRadius) {
    struct Case {
        double lat, lon;
        Single radius;
    } cases[] = {{57.7, 11.9, 30}, {0.5, 179.9, 100}, {-33.9, -18.4, 5}, {75.0, -60.0, 100}};
    for (const Case& c : cases) {
        g.RefLat = c.lat;
        g.RefLon = c.lon;
        g.MaxRadius = c.radius;
        for (int kind = ObjectKind::ClassA; kind <= ObjectKind::AIS_SART; ++kind) {
            Create(kind, 1000);
            double farthest = 0;
            int quadrants[4] = {};
            for (int n = 1; n <= 1000; ++n) {
                const AISObject& o = RndObject(g, kind, n);
                double dist = 0;
                double course = 0;
                ASSERT_TRUE(Calc_DistCourse(c.lat * kDegToRad, c.lon * kDegToRad, o.Lat * kDegToRad,
                                            o.Lon * kDegToRad, dist, course));
                EXPECT_LE(dist, c.radius * 1.01) << "kind " << kind << " object " << n << " at " << c.lat;
                farthest = std::max(farthest, dist);
                ++quadrants[std::min(3, static_cast<int>(course / (kPi / 2)))];
            }
            EXPECT_GT(farthest, c.radius * 0.95) << kind;
            for (int q : quadrants) EXPECT_GT(q, 150) << kind;
        }
    }
}

TEST_F(RandomObjectsTest, LongRangeVesselsLieAnywhere) {
    g.MaxRadius = 5;
    Create(ObjectKind::LongRange, 100);
    double south = 90;
    double north = -90;
    for (int n = 1; n <= 100; ++n) {
        const AISObject& o = g.RndLongRange[n];
        EXPECT_GE(o.Lat, -80);
        EXPECT_LT(o.Lat, 89);
        EXPECT_GE(o.Lon, -180);
        EXPECT_LT(o.Lon, 180);
        south = std::min(south, o.Lat);
        north = std::max(north, o.Lat);
        EXPECT_GE(o.SOG, 0);
        EXPECT_LT(o.SOG, 20);
    }
    EXPECT_LT(south, -40);  // not around the reference position
    EXPECT_GT(north, 40);
}

TEST_F(RandomObjectsTest, ValuesStayWithinTheirRanges) {
    for (int kind = 0; kind < ObjectKind::Count; ++kind) Create(kind, MaxRnd(kind));
    auto within = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
    int underway = 0;
    int scattered = 0;
    for (int n = 1; n <= 10000; ++n) {
        const AISObject& o = g.RndClassA[n];
        ASSERT_TRUE(within(o.ReportOffset, 0, 10) && o.ReportOffset < 10) << n;
        ASSERT_TRUE(within(o.StaticOffset, 0, 360) && o.StaticOffset < 360) << n;
        ASSERT_TRUE(within(o.SlotTimeout, 0, 6)) << n;
        ASSERT_TRUE(within(o.NavStatus, 0, 9)) << n;
        ASSERT_TRUE(within(o.COG, 0, 360) && o.COG < 360) << n;
        ASSERT_TRUE(within(o.Heading, 0, 360) && o.Heading < 360) << n;
        const double off = std::fabs(std::remainder(o.Heading - o.COG, 360.0));
        ASSERT_LE(off, 3.0) << n;
        if (off > 0) ++scattered;
        ASSERT_EQ(o.ROT, 0);
        if (o.NavStatus == 1 || o.NavStatus == 5) {
            ASSERT_EQ(o.SOG, 0) << n;
        } else {
            ++underway;
            ASSERT_TRUE(within(o.SOG, 0, 35) && o.SOG < 35) << n;
            ASSERT_TRUE(within(o.DimA, 5, 55) && within(o.DimB, 5, 55)) << n;
            ASSERT_TRUE(within(o.DimC, 1, 11) && within(o.DimD, 1, 11)) << n;
            ASSERT_TRUE(within(o.Draught, 0, 10)) << n;
        }
        ASSERT_TRUE(within(o.ShipType, 10, 99)) << n;
        ASSERT_TRUE(o.Destination.empty());
    }
    EXPECT_GT(underway, 9500);                          // four in five at status 0, the rest 0-9
    EXPECT_NEAR(scattered, 10000 * 0.2, 10000 * 0.03);  // one heading in five off the course

    for (int kind : {ObjectKind::ClassB_SO, ObjectKind::ClassB_CS}) {
        for (int n = 1; n <= 1000; ++n) {
            const AISObject& o = RndObject(g, kind, n);
            ASSERT_TRUE(within(o.SOG, 0, 40) && o.SOG < 40) << n;
            ASSERT_TRUE(within(o.DimA, 2, 17) && within(o.DimB, 2, 17)) << n;
            ASSERT_TRUE(within(o.DimC, 1, 4) && within(o.DimD, 1, 4)) << n;
            ASSERT_TRUE(within(o.ShipType, 10, 90) && o.ShipType % 10 == 0) << n;
            ASSERT_EQ(o.ROT, 0);
        }
    }
    int stationary = 0;
    for (int n = 1; n <= 1000; ++n) {
        const AISObject& sar = g.RndSAR[n];
        ASSERT_TRUE(within(sar.SOG, 0, 120) && sar.SOG < 120) << n;
        ASSERT_TRUE(within(sar.Altitude, 100, 800)) << n;
        ASSERT_TRUE(within(g.RndAtoN[n].AtoNType, 0, 30)) << n;
        ASSERT_EQ(g.RndAtoN[n].SlotTimeout, 0);
        const AISObject& sart = g.RndSART[n];
        ASSERT_TRUE(within(sart.SOG, 0, 5)) << n;
        if (sart.SOG == 0) ++stationary;
    }
    EXPECT_NEAR(stationary, 500, 60);  // half the beacons stay put
}

TEST_F(RandomObjectsTest, RadarTestModes) {
    Create(ObjectKind::ClassA, 500);  // a normal creation first: sizes set
    const AISObject before = g.RndClassA[1];

    g.ECDISTestAnchor = true;
    Create(ObjectKind::ClassA, 500);
    Single latest = 0;
    for (int n = 1; n <= 500; ++n) {
        const AISObject& o = g.RndClassA[n];
        ASSERT_EQ(o.NavStatus, 1);
        ASSERT_EQ(o.SOG, 0);
        ASSERT_LT(o.ReportOffset, 180);
        latest = std::max(latest, o.ReportOffset);
    }
    EXPECT_GT(latest, 170);
    // Sizes are not drawn at anchor: the previous ones stay.
    EXPECT_EQ(g.RndClassA[1].DimA, before.DimA);
    EXPECT_EQ(g.RndClassA[1].Draught, before.Draught);

    g.ECDISTestAnchor = false;
    g.ECDISTest2Sec = true;
    Create(ObjectKind::ClassA, 500);
    for (int n = 1; n <= 500; ++n) {
        const AISObject& o = g.RndClassA[n];
        ASSERT_EQ(o.NavStatus, 0);
        ASSERT_GE(o.SOG, 24);
        ASSERT_LE(o.SOG, 30);
        ASSERT_LT(o.ReportOffset, 10);
    }
}

TEST_F(RandomObjectsTest, FirstAnchorCreationLeavesSizesZero) {
    g.ECDISTestAnchor = true;
    Create(ObjectKind::ClassA, 50);
    for (int n = 1; n <= 50; ++n) {
        EXPECT_EQ(g.RndClassA[n].DimA, 0);
        EXPECT_EQ(g.RndClassA[n].Draught, 0);
    }
}

TEST_F(RandomObjectsTest, AISSARTTextFollowsTheKindsBase) {
    struct Case {
        Long base;
        const char* text;
    } cases[] = {{970000000, "SART ACTIVE "},
                 {972000000, "MOB ACTIVE "},
                 {974000000, "EPIRB ACTIVE "},
                 {971000000, "kept"}};
    for (const Case& c : cases) {
        g.DefaultRndMMSI[ObjectKind::AIS_SART] = c.base;
        g.RndSART[1].Text = "kept";
        Create(ObjectKind::AIS_SART, 1);
        EXPECT_EQ(g.RndSART[1].Text, c.text);
        EXPECT_EQ(g.RndSART[1].MMSI, c.base + 1);
    }
}

TEST_F(RandomObjectsTest, OnlyTheAskedNumbersAreCreated) {
    // Nothing to create: not even the array is built.
    Init_RandomObjects(g, 1, ObjectKind::ClassA);
    EXPECT_FALSE(g.RndClassA.allocated());
    Init_RandomObjects(g, 1, -1);
    Init_RandomObjects(g, 1, 8);

    Create(ObjectKind::ClassA, 3);
    const AISObject first = g.RndClassA[1];
    const AISObject third = g.RndClassA[3];
    g.NoOfRndClassA = 5;
    Init_RandomObjects(g, 6, ObjectKind::ClassA);  // above the count
    EXPECT_EQ(g.RndClassA[4].MMSI, 0);
    Init_RandomObjects(g, 4, ObjectKind::ClassA);  // the count rose from 3 to 5
    EXPECT_EQ(g.RndClassA[1], first);
    EXPECT_EQ(g.RndClassA[3], third);
    EXPECT_EQ(g.RndClassA[4].MMSI, 1000004);
    EXPECT_EQ(g.RndClassA[5].MMSI, 1000005);
    EXPECT_EQ(g.RndClassA[6].MMSI, 0);
}

TEST_F(RandomObjectsTest, TheSameSequenceAtEveryStart) {
    Global_Module other;
    Fill_DefaultRndMMSI(other);
    other.RefLat = g.RefLat;
    other.RefLon = g.RefLon;
    other.MaxRadius = g.MaxRadius;
    Create(ObjectKind::ClassB_CS, 20);
    other.NoOfRndClassBCS = 20;
    Init_RandomObjects(other, 1, ObjectKind::ClassB_CS);
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(g.RndClassBCS[n], other.RndClassBCS[n]);
}

TEST_F(RandomObjectsTest, CountAllObjects) {
    g.NoOfVessels = 3;
    g.NoOfBaseStations = 1;
    g.NoOfSAR = 1;
    g.NoOfClassB = 1;
    g.NoOfAtoN = 1;
    g.NoOfSART = 1;
    g.NoOfRndClassA = 100;
    g.NoOfRndSART = 50;  // random AIS-SART and long range are not counted
    g.NoOfRndLongRange = 7;
    Count_AllObjects(g);
    EXPECT_EQ(g.NoOfObjects, 108);

    // Everything at its maximum; a stored count beyond its array counts as the capacity.
    g.NoOfVessels = 10;
    g.NoOfBaseStations = 5;
    g.NoOfSAR = g.NoOfClassB = g.NoOfAtoN = g.NoOfSART = g.NoOfLongRange = 3;
    for (int kind = 0; kind < ObjectKind::Count; ++kind) NoOfRnd(g, kind) = MaxRnd(kind);
    g.NoOfRndClassA = 30000;
    Count_AllObjects(g);
    EXPECT_EQ(g.NoOfObjects, 15030);
}

// The table's load creates every kind from its stored count and sets the
// total and the timers going: the stored counts report without any other step.
TEST_F(RandomObjectsTest, TheTablesLoadStartsTheStoredRandomTraffic) {
    test::RecordingHost host(&g.hub);
    g.host = &host;
    g.CommType = CommKind::TCPServer;
    g.TalkerID = "AI";
    g.NoOfVessels = 2;
    g.NoOfRndClassA = 3;
    g.NoOfRndAtoN = 2;
    Load_RandomTraffic(g);
    EXPECT_EQ(g.NoOfObjects, 2 + 3 + 2);
    for (int i = 1; i <= 3; ++i) EXPECT_NE(RndObject(g, ObjectKind::ClassA, i).MMSI, 0);
    g.hub.Advance(60000);
    EXPECT_FALSE(host.written.empty());
}

}  // namespace
}  // namespace kw
