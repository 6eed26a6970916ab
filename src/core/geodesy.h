#pragma once
// Rhumb-line sailing (Mercator) and closed-form WGS-84 geodesy. All angles
// in radians, north and east positive, courses clockwise from north.
// Rhumb-line distances are nautical miles of one minute of arc.

namespace kw {

// The program's angle constants. Pi is kept to eleven decimals on purpose:
// stored bearings and every wrap were computed with it, and results are
// compared against those.
inline constexpr double kPi = 3.14159265359;
inline constexpr double kTwoPi = 6.28318530718;
inline constexpr double kHalfPi = 1.570796326795;
inline constexpr double kDegToRad = 0.017453292519944444;  // kPi / 180
inline constexpr double kRadToDeg = 57.29577951307855;     // 180 / kPi
inline constexpr double kMetresPerNauticalMile = 1852;

// WGS-84, as every caller passes it.
inline constexpr double kWGS84SemiMajorAxis = 6378137;
inline constexpr double kWGS84EccSquared = 0.0066943799901413165;  // 2f - f^2, f = 1/298.257223563

// Inverse sine and cosine that forgive arguments a hair outside +-1 (and
// clamp the caller's variable to +-1 then); beyond 1.0001 they give 0.
double ArcSin(double& x);
double ArcCos(double& x);

// Distance (nautical miles) and course (0 to 2 pi) along the rhumb line from
// 1 to 2, the short way across the 180th meridian. Returns false and leaves
// Distance and Course alone when either latitude is exactly at a pole.
bool Calc_DistCourse(double Lat1, double Lon1, double Lat2, double Lon2, double& Distance, double& Course);

// The position reached along a rhumb line. Returns false and leaves Lat2 and
// Lon2 alone when the line would pass a pole.
bool Calc_NewPosition(double Lat1, double Lon1, double Distance, double Course, double& Lat2, double& Lon2);

// Destination on the ellipsoid from a start, a distance in metres and an
// azimuth, by a closed series (no iteration).
void Calc_GeodeticPosition(double Lat1, double Lon1, double Distance, double Azimuth, double& Lat2,
                           double& Lon2, double SemiMajorAxis, double EccSquared);

// Earth-centred, earth-fixed coordinates (metres) of a geodetic position.
void Calc_ECEF(double Lat, double Lon, double Height, double& X, double& Y, double& Z, double SemiMajorAxis,
               double EccSquared);

}  // namespace kw
