/*
 * Checks the position arithmetic against known values: clamped arc functions, distance and course
 * between two points, the new position after a run, the same on the WGS84 ellipsoid, and
 * earth-centred coordinates. Angles go in and come out in radians, and Rad and Deg convert at the
 * edges. Calc_DistCourse and Calc_NewPosition return false when there is no answer and then leave
 * their outputs alone, which the tests show by presetting the outputs.
 */
#include "core/geodesy.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kw {
namespace {

double Rad(double deg) { return deg * kDegToRad; }
double Deg(double rad) { return rad * kRadToDeg; }

TEST(ArcSinCos, ForgiveArgumentsJustOutsideUnit) {
    double x = 1.00005;
    EXPECT_DOUBLE_EQ(ArcSin(x), M_PI / 2);
    EXPECT_EQ(x, 1.0);  // the caller's value is clamped too
    // 1.0002 is beyond the tolerance: the result is 0 and the argument is left as it was, unlike
    // 1.00005 above.
    x = 1.0002;
    EXPECT_EQ(ArcSin(x), 0.0);
    EXPECT_EQ(x, 1.0002);
    x = -1.00005;
    EXPECT_DOUBLE_EQ(ArcCos(x), M_PI);
    EXPECT_EQ(x, -1.0);
    x = 0.5;
    EXPECT_NEAR(ArcCos(x), 1.0471976, 1e-7);
    EXPECT_NEAR(ArcSin(x), 0.5235988, 1e-7);
    x = 1;
    EXPECT_EQ(ArcCos(x), 0.0);
    // 0 is both the true arc cosine of 1 and the answer for an argument out of range, so the
    // result alone does not tell them apart.
    x = -1.5;
    EXPECT_EQ(ArcCos(x), 0.0);
}

TEST(CalcDistCourse, KnownLines) {
    struct Case {
        double lat1, lon1, lat2, lon2;  // degrees
        double distance, course;        // nautical miles, radians
    };
    // One degree of longitude is 60 miles on the equator but 60 * cos 60 = 30 at latitude 60.
    // Courses run clockwise from north without negative values, so west is 3/2 pi and not -pi/2.
    const Case cases[] = {
        {0, 0, 0, 1, 60, 1.570796326795},
        {0, 0, 0, -1, 60, 4.7123889803850005},
        {60, 179.5, 60, -179.5, 30, 1.570796326795},  // the short way over 180
        {10, 20, 10.5, 20.5, 42.0891505, 0.7773528},
        {10, 20, 9.5, 20, 30, 3.141592653589793},
        {10, 20, 10.5, 20, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lat1 << "," << c.lon1 << " -> " << c.lat2 << "," << c.lon2);
        double d = -1, course = -1;
        ASSERT_TRUE(Calc_DistCourse(Rad(c.lat1), Rad(c.lon1), Rad(c.lat2), Rad(c.lon2), d, course));
        EXPECT_NEAR(d, c.distance, 1e-7);
        EXPECT_NEAR(course, c.course, 1e-7);
    }
    EXPECT_NEAR(Deg(0.7773528), 44.5390, 1e-4);
}

TEST(CalcDistCourse, EqualPositionsAndPoles) {
    double d = 5, c = 5;
    // Differences of 9e-7 radians, about 6 m, in both coordinates count as the same position. This
    // is a success with distance and course 0.
    ASSERT_TRUE(Calc_DistCourse(0.3, 0.2, 0.3 + 9e-7, 0.2 - 9e-7, d, c));
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(c, 0.0);

    d = 5, c = 5;
    EXPECT_FALSE(Calc_DistCourse(Rad(90), 0, Rad(60), 0, d, c));
    EXPECT_FALSE(Calc_DistCourse(Rad(60), 0, Rad(-90), 0.1, d, c));
    // Beyond a pole (a not-available 91) there is no Mercator value either.
    EXPECT_FALSE(Calc_DistCourse(Rad(60), 0, Rad(91), 0.1, d, c));
    // Still the preset 5: the three refusals wrote nothing.
    EXPECT_EQ(d, 5.0);
    EXPECT_EQ(c, 5.0);
}

TEST(CalcNewPosition, SailsAndComesBack) {
    double lat = 0, lon = 0;
    ASSERT_TRUE(Calc_NewPosition(Rad(69.6433056), Rad(18.9467778), 10, Rad(45), lat, lon));
    // The expected values have seven decimals, so half a unit of the last one is allowed. The way
    // back below is held to 1e-9, as no rounded value enters it.
    EXPECT_NEAR(Deg(lat), 69.7611567, 5e-8);
    EXPECT_NEAR(Deg(lon), 19.2865061, 5e-8);

    double d = 0, c = 0;
    ASSERT_TRUE(Calc_DistCourse(Rad(69.6433056), Rad(18.9467778), lat, lon, d, c));
    EXPECT_NEAR(d, 10, 1e-9);
    EXPECT_NEAR(Deg(c), 45, 1e-9);
}

TEST(CalcNewPosition, CrossesTheDateLineEastward) {
    double lat = 0, lon = 0;
    // At latitude 60, 6 miles east are 0.1 / cos 60 = 0.2 degrees, so 179.9 becomes 180.1 and
    // wraps to -179.9.
    ASSERT_TRUE(Calc_NewPosition(Rad(60), Rad(179.9), 6, Rad(90), lat, lon));
    EXPECT_NEAR(Deg(lat), 60, 1e-9);
    EXPECT_NEAR(Deg(lon), -179.9, 1e-9);
}

TEST(CalcNewPosition, NoPositionPastOrOnAPole) {
    double lat = 7, lon = 8;
    // 10 miles north are 10 minutes of latitude, which would end at 90.07 degrees.
    EXPECT_FALSE(Calc_NewPosition(Rad(89.9), 0, 10, 0, lat, lon));
    // Ending exactly on the pole has no Mercator value: no position rather
    // than a longitude that is not a number.
    EXPECT_FALSE(Calc_NewPosition(Rad(89.5), 0, 30, 0, lat, lon));
    EXPECT_FALSE(Calc_NewPosition(Rad(60), 0, INFINITY, 0.5, lat, lon));
    EXPECT_EQ(lat, 7.0);
    EXPECT_EQ(lon, 8.0);
}

TEST(CalcGeodeticPosition, Wgs84Examples) {
    double lat = 0, lon = 0;
    // The distance is in metres here: 18520 m is the same 10 miles as in SailsAndComesBack, but
    // the ellipsoid gives a latitude about 0.0008 degrees lower.
    Calc_GeodeticPosition(Rad(69.6433056), Rad(18.9467778), 18520, Rad(45), lat, lon, kWGS84SemiMajorAxis,
                          kWGS84EccSquared);
    // Known to seven decimals (cut, not rounded).
    EXPECT_NEAR(Deg(lat), 69.7603680, 1e-7);
    EXPECT_NEAR(Deg(lon), 19.2858274, 1e-7);

    Calc_GeodeticPosition(0.5, 0.25, 0, 1, lat, lon, kWGS84SemiMajorAxis, kWGS84EccSquared);
    EXPECT_EQ(lat, 0.5);
    EXPECT_EQ(lon, 0.25);

    // One degree of the equator is 6378137 * pi / 180 = 111319.4908 m. The distance given is just
    // short of that, so the longitude must fall below 1, by less than 1e-8.
    Calc_GeodeticPosition(0, 0, 111319.49, Rad(90), lat, lon, kWGS84SemiMajorAxis, kWGS84EccSquared);
    EXPECT_NEAR(Deg(lat), 0, 1e-9);
    EXPECT_GT(1 - Deg(lon), 0);
    EXPECT_LT(1 - Deg(lon), 1e-8);
}

TEST(CalcECEF, EquatorAndPole) {
    double x = 0, y = 0, z = 0;
    Calc_ECEF(0, 0, 0, x, y, z, kWGS84SemiMajorAxis, kWGS84EccSquared);
    EXPECT_EQ(x, 6378137.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
    Calc_ECEF(Rad(90), 0, 0, x, y, z, kWGS84SemiMajorAxis, kWGS84EccSquared);
    EXPECT_NEAR(z, 6356752.314245, 1e-6);
    // Not compared exactly, because pi/2 is rounded in a double and its cosine is tiny but not 0.
    EXPECT_NEAR(x, 0, 1e-6);
}

}  // namespace
}  // namespace kw
