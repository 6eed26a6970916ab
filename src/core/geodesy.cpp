#include "core/geodesy.h"

#include <cmath>

namespace kw {

namespace {

constexpr double kQuarterPi = 0.7853981633975;
constexpr double kSmallDifference = 0.000001;
constexpr double kSmallLatChange = 0.00001;
constexpr double kArcTolerance = 1.0001;

// Mercator function (meridional part in radians).
double Mercator(double lat) { return std::log(std::tan(lat / 2 + kQuarterPi)); }

void ClampNearUnit(double& x) {
    if (x > 1 && x < kArcTolerance) x = 1;
    if (x < -1 && x > -kArcTolerance) x = -1;
}

}  // namespace

double ArcSin(double& x) {
    ClampNearUnit(x);
    if (x > 1 || x < -1) return 0;
    if (x == 1) return 4 * std::atan(1.0) / 2;
    if (x == -1) return -4 * std::atan(1.0) / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}

double ArcCos(double& x) {
    ClampNearUnit(x);
    if (x >= 1 || x < -1) return 0;
    if (x == -1) return 4 * std::atan(1.0);
    return kHalfPi - std::atan(x / std::sqrt(1 - x * x));
}

bool Calc_DistCourse(double Lat1, double Lon1, double Lat2, double Lon2, double& Distance, double& Course) {
    if (std::fabs(Lat1 - Lat2) < kSmallDifference && std::fabs(Lon1 - Lon2) < kSmallDifference) {
        Distance = 0;
        Course = 0;
        return true;
    }
    const double dLat = Lat2 - Lat1;
    double dLon = Lon2 - Lon1;
    if (std::fabs(dLon) > kPi) dLon = dLon > 0 ? dLon - kTwoPi : dLon + kTwoPi;
    // The Mercator function has no value at a pole.
    if (std::fabs(Lat1) == kHalfPi || std::fabs(Lat2) == kHalfPi) return false;

    const double dM = Mercator(Lat2) - Mercator(Lat1);
    double d = 0;
    double course = 0;
    if (std::fabs(dM) < kSmallDifference) {  // east-west line
        d = std::cos(Lat1) * dLon;
        course = kHalfPi;
    } else {
        double c = dM / std::sqrt(dLon * dLon + dM * dM);
        course = ArcCos(c);
        d = std::sqrt(dLat * dLat + std::pow(dLon * dLat / dM, 2));
    }
    if (dLon < 0) course = kTwoPi - course;
    const double distance = std::fabs(d * 180 / kPi * 60);
    // Latitudes beyond the poles have no Mercator value either.
    if (!std::isfinite(distance) || !std::isfinite(course)) return false;
    Distance = distance;
    Course = course;
    return true;
}

bool Calc_NewPosition(double Lat1, double Lon1, double Distance, double Course, double& Lat2, double& Lon2) {
    const double dLat = Distance / 60 * kDegToRad * std::cos(Course);
    const double lat2 = Lat1 + dLat;
    if (std::fabs(lat2) > kHalfPi) return false;

    double dLon = 0;
    if (std::fabs(dLat) < kSmallLatChange) {  // east-west course
        dLon = (Distance / 60 * kDegToRad * std::sin(Course)) / std::cos(Lat1);
    } else {
        dLon = std::tan(Course) * (Mercator(lat2) - Mercator(Lat1));
    }
    double lon2 = Lon1 + dLon;
    if (std::fabs(lon2) > kPi)
        lon2 = lon2 > 0 ? -(kPi - (std::fabs(lon2) - kPi)) : kPi - (std::fabs(lon2) - kPi);
    // Ending exactly on a pole, or an unusable distance, gives no position
    // rather than one that is not a number.
    if (!std::isfinite(lat2) || !std::isfinite(lon2)) return false;
    Lat2 = lat2;
    Lon2 = lon2;
    return true;
}

void Calc_GeodeticPosition(double Lat1, double Lon1, double Distance, double Azimuth, double& Lat2,
                           double& Lon2, double SemiMajorAxis, double EccSquared) {
    if (Distance == 0) {
        Lat2 = Lat1;
        Lon2 = Lon1;
        return;
    }
    const double e2 = EccSquared;
    const double ep2 = e2 / (1 - e2);
    const double sinLat1 = std::sin(Lat1);
    const double cosLat1 = std::cos(Lat1);
    const double cosAz = std::cos(Azimuth);
    const double sinAz = std::sin(Azimuth);

    const double r1 = -ep2 * cosLat1 * cosLat1 * cosAz * cosAz;
    const double r2 = 3 * ep2 * (1 - r1) * cosLat1 * sinLat1 * cosAz;
    const double n1 = SemiMajorAxis / std::sqrt(1 - e2 * sinLat1 * sinLat1);
    const double sigma = Distance / n1;
    // Plain products in place of pow: they can differ from it only in the last
    // bit of correction terms that lie far below the result's last digit.
    const double sigma3 = sigma * sigma * sigma;
    const double theta = sigma - r1 * (1 + r1) * sigma3 / 6 - r2 * (1 + r2) * (sigma3 * sigma) / 24;
    const double zeta = 1 - r1 * theta * theta / 2 - r2 * (theta * theta * theta) / 6;
    const double sinPsi = sinLat1 * std::cos(theta) + cosLat1 * std::sin(theta) * cosAz;
    if (std::fabs(sinPsi) == 1) {
        Lat2 = sinPsi < 0 ? -kHalfPi : kHalfPi;
        Lon2 = 0;
        return;
    }
    const double cosPsi = std::sqrt(1 - sinPsi * sinPsi);
    const double tanPsi = sinPsi / cosPsi;
    double s = sinAz * std::sin(theta) / cosPsi;
    const double dLon = ArcSin(s);

    Lat2 = std::atan((1 + ep2) * (1 - e2 * zeta * sinLat1 / sinPsi) * tanPsi);
    double lon2 = Lon1 + dLon;
    if (std::fabs(lon2) > kPi) lon2 = lon2 <= 0 ? lon2 + kTwoPi : lon2 - kTwoPi;
    Lon2 = lon2;
}

void Calc_ECEF(double Lat, double Lon, double Height, double& X, double& Y, double& Z, double SemiMajorAxis,
               double EccSquared) {
    const double sinLat = std::sin(Lat);
    const double n = SemiMajorAxis / std::sqrt(1 - EccSquared * sinLat * sinLat);
    X = std::cos(Lat) * (n + Height) * std::cos(Lon);
    Y = std::cos(Lat) * (n + Height) * std::sin(Lon);
    Z = (n * (1 - EccSquared) + Height) * sinLat;
}

}  // namespace kw
