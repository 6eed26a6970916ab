#include "encode/fi_area_notice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/global_module.h"
#include "core/vb.h"
#include "encode/app_data.h"

namespace kw {

namespace {

namespace L = SubAreaLayout;

// What one sub-area sends, whatever its source. Only the fields of Shape are read.
struct SubAreaValues {
    Integer Shape = 0;
    Integer ScaleFactor = 0;
    double Lon = 0;
    double Lat = 0;
    Integer Precision = 0;
    Integer Radius = 0;
    Long DimE = 0;
    Long DimN = 0;
    Integer Orientation = 0;
    Integer LeftBoundary = 0;
    Integer RightBoundary = 0;
    std::array<Single, L::NoOfPoints> Angle{};  // degrees, as stored
    std::array<Integer, L::NoOfPoints> Distance{};
    std::string Text;
};

// A point angle in degrees as whole half degrees, halves to even (45.25 -> 90).
Integer HalfDegrees(Single Angle) { return CInt(Angle * 2.0f); }

// The codes of the sub-area fields. A shape of 6 or 7 has no fields of its
// own and sends its number only.
constexpr FieldCodes kShape{0, 7};
constexpr FieldCodes kScaleFactor{0, 3};
constexpr FieldCodes kPrecision{0, 4};
constexpr FieldCodes kRadius{0, 4095};
constexpr FieldCodes kDimension{0, 255};
constexpr FieldCodes kBoundary{0, 359};          // degrees
constexpr FieldCodes kHalfDegrees{0, 719, 720};  // 0 to 359.5 degrees; 360 not available
constexpr FieldCodes kPointDistance{0, 1023};

// Every field goes out within its codes: a negative number from a file is
// the lowest code, not a wrapped high one (-1 east would be 255).
void WriteSubArea(const SubAreaValues& s, BitArray& Bits, int start) {
    const auto shape = static_cast<Integer>(WithinField(s.Shape, kShape));
    Code_To_Bits(shape, kShape, At(L::Shape, start), Bits);
    switch (shape) {
        case AreaShape::Circle:
        case AreaShape::Rectangle:
        case AreaShape::Sector:
            Stored_To_Bits(s.ScaleFactor, kScaleFactor, At(L::ScaleFactor, start), Bits);
            Value_To_Bits(AIS_Position1000(s.Lon), At(L::Lon, start), Bits);
            Value_To_Bits(AIS_Position1000(s.Lat), At(L::Lat, start), Bits);
            Stored_To_Bits(s.Precision, kPrecision, At(L::Precision, start), Bits);
            if (shape == AreaShape::Rectangle) {
                Stored_To_Bits(s.DimE, kDimension, At(L::DimE, start), Bits);
                Stored_To_Bits(s.DimN, kDimension, At(L::DimN, start), Bits);
                Stored_To_Bits(s.Orientation, kBoundary, At(L::Orientation, start), Bits);
            } else {
                Stored_To_Bits(s.Radius, kRadius, At(L::Radius, start), Bits);
                if (shape == AreaShape::Sector) {
                    Stored_To_Bits(s.LeftBoundary, kBoundary, At(L::LeftBoundary, start), Bits);
                    Stored_To_Bits(s.RightBoundary, kBoundary, At(L::RightBoundary, start), Bits);
                }
            }
            break;
        case AreaShape::Polyline:
        case AreaShape::Polygon:
            Stored_To_Bits(s.ScaleFactor, kScaleFactor, At(L::ScaleFactor, start), Bits);
            for (int k = 1; k <= L::NoOfPoints; ++k) {
                const Single angle = s.Angle[k - 1];
                Stored_To_Bits(angle, HalfDegrees(angle), kHalfDegrees, At(L::PointAngle(k), start), Bits);
                Stored_To_Bits(s.Distance[k - 1], kPointDistance, At(L::PointDistance(k), start), Bits);
            }
            break;
        case AreaShape::AssociatedText:
            Text_To_Bits(s.Text, At(L::Text, start), Bits);
            break;
        default:
            break;  // an unknown shape sends its number only
    }
}

SubAreaValues FirstSubArea(const AreaNoticeData& a) {
    SubAreaValues s;
    s.Shape = a.SubAreaType;
    s.ScaleFactor = a.ScaleFactor;
    s.Lon = a.Lon;
    s.Lat = a.Lat;
    s.Precision = a.Precision;
    s.Radius = a.Radius;
    s.DimE = a.DimE;
    s.DimN = a.DimN;
    s.Orientation = a.Orientation;
    s.LeftBoundary = a.LeftBoundary;
    s.RightBoundary = a.RightBoundary;
    for (int k = 1; k <= L::NoOfPoints; ++k) {
        s.Angle[k - 1] = a.PointAngle[k];
        s.Distance[k - 1] = a.PointDistance[k];
    }
    s.Text = a.Text;
    return s;
}

// The user's sub-area keeps one set of fields per shape; only its shape's are sent.
SubAreaValues UserSubArea(const SubArea& u) {
    SubAreaValues s;
    s.Shape = u.AreaType;
    switch (u.AreaType) {
        case AreaShape::Circle:
            s.ScaleFactor = u.CircleScale;
            s.Lon = u.CircleLon;
            s.Lat = u.CircleLat;
            s.Precision = u.CirclePrecision;
            s.Radius = u.CircleRadius;
            break;
        case AreaShape::Rectangle:
            s.ScaleFactor = u.RectScale;
            s.Lon = u.RectLon;
            s.Lat = u.RectLat;
            s.Precision = u.RectPrecision;
            s.DimE = u.RectEDim;
            s.DimN = u.RectNDim;
            s.Orientation = u.RectOrientation;
            break;
        case AreaShape::Sector:
            s.ScaleFactor = u.SectorScale;
            s.Lon = u.SectorLon;
            s.Lat = u.SectorLat;
            s.Precision = u.SectorPrecision;
            s.Radius = u.SectorRadius;
            s.LeftBoundary = u.SectorLeftBound;
            s.RightBoundary = u.SectorRightBound;
            break;
        case AreaShape::Polyline:
        case AreaShape::Polygon: {
            const bool line = u.AreaType == AreaShape::Polyline;
            s.ScaleFactor = line ? u.PolylineScale : u.PolygonScale;
            for (int k = 1; k <= L::NoOfPoints; ++k) {
                s.Angle[k - 1] = line ? u.PolylineAngle[k] : u.PolygonAngle[k];
                s.Distance[k - 1] = line ? u.PolylineDist[k] : u.PolygonDist[k];
            }
            break;
        }
        case AreaShape::AssociatedText:
            s.Text = u.Text;
            break;
        default:
            break;
    }
    return s;
}

// Integer part of Range x r for the next fraction r of the generator, the
// product formed in single precision.
Integer RandomCode(Global_Module& g, float Range) {
    return static_cast<Integer>(std::floor(Range * g.Rnd()));
}

// A random sub-area of the given shape within one degree east and north of
// the sender (on the globe; not available from a sender without a
// position). One fraction per field, in field order: a different order would
// give other sub-areas for the same seed.
SubAreaValues RandomSubArea(Global_Module& g, const AISObject& Vessel, Integer Shape) {
    SubAreaValues s;
    s.Shape = Shape;
    switch (Shape) {
        case AreaShape::Circle:
        case AreaShape::Rectangle:
        case AreaShape::Sector:
            s.ScaleFactor = RandomCode(g, 4);
            s.Lon = LonEastOf(Vessel.Lon, g.Rnd());
            s.Lat = LatNorthOf(Vessel.Lat, g.Rnd());
            s.Precision = RandomCode(g, 4);
            if (Shape == AreaShape::Rectangle) {
                s.DimE = RandomCode(g, 254);
                s.DimN = RandomCode(g, 254);
                s.Orientation = RandomCode(g, 359);
            } else {
                s.Radius = RandomCode(g, 4095);
                if (Shape == AreaShape::Sector) {
                    s.LeftBoundary = RandomCode(g, 359);
                    s.RightBoundary = RandomCode(g, 359);
                }
            }
            break;
        case AreaShape::Polyline:
        case AreaShape::Polygon:
            s.ScaleFactor = RandomCode(g, 4);
            for (int k = 1; k <= L::NoOfPoints; ++k) {
                s.Angle[k - 1] = RandomCode(g, 359);  // whole degrees
                s.Distance[k - 1] = RandomCode(g, 1022);
            }
            break;
        default:
            break;
    }
    return s;
}

// Shape of random sub-area k + 1 (k = 1-9) when all shapes are asked for.
SubAreaValues RandomMixedSubArea(Global_Module& g, const AISObject& Vessel, int k) {
    switch (k) {
        case 2:
            return RandomSubArea(g, Vessel, AreaShape::Rectangle);
        case 3:
            return RandomSubArea(g, Vessel, AreaShape::Sector);
        case 5:
            return RandomSubArea(g, Vessel, AreaShape::Polyline);
        case 7:
            return RandomSubArea(g, Vessel, AreaShape::Polygon);
        case 8:
        case 9: {
            SubAreaValues s;
            s.Shape = AreaShape::AssociatedText;
            s.Text = k == 8 ? RandomSubAreaText1 : RandomSubAreaText2;
            return s;
        }
        default:
            return RandomSubArea(g, Vessel, AreaShape::Circle);  // 1, 4 and 6
    }
}

}  // namespace

void Write_FI22(Global_Module& g, const AISObject& Vessel, Integer Count, BitArray& Bits, Integer& Position) {
    namespace H = FI22Layout;
    const AreaNoticeData& a = Vessel.AreaNotice;
    const int d = Position;
    // Linkage ID 0 and notice 127 are "not available", and so is a duration
    // of 262143 minutes.
    Stored_To_Bits(Vessel.LinkageId, kLinkageIdCodes, At(H::LinkageId, d), Bits);
    Stored_To_Bits(a.NoticeType, {0, 127, 127}, At(H::NoticeType, d), Bits);
    Stored_To_Bits(a.UTCMonth, kMonthCodes, At(H::UTCMonth, d), Bits);
    Stored_To_Bits(a.UTCDay, kDayCodes, At(H::UTCDay, d), Bits);
    Stored_To_Bits(a.UTCHour, kHourCodes, At(H::UTCHour, d), Bits);
    Stored_To_Bits(a.UTCMinute, kMinuteCodes, At(H::UTCMinute, d), Bits);
    Stored_To_Bits(a.Duration, {0, 262142, 262143}, At(H::Duration, d), Bits);

    WriteSubArea(FirstSubArea(a), Bits, d - 1 + H::SubAreaStart(1));
    // The record holds 9 additional sub-areas and the message has room for no more.
    const int count = std::clamp<int>(Count, 0, MaxSubAreas);
    Position = static_cast<Integer>(d - 1 + H::SubAreaStart(2));

    for (int k = 1; k <= count; ++k) {
        const int start = d - 1 + H::SubAreaStart(k + 1);
        if (g.SubAreasUserControlled) {
            WriteSubArea(UserSubArea(g.SubAreas[k]), Bits, start);
        } else if (g.RndSubAreaType == 0) {
            WriteSubArea(RandomMixedSubArea(g, Vessel, k), Bits, start);
        } else if (g.RndSubAreaType == 1 || g.RndSubAreaType == 2) {
            const Integer shape = g.RndSubAreaType == 1 ? AreaShape::Polyline : AreaShape::Polygon;
            WriteSubArea(RandomSubArea(g, Vessel, shape), Bits, start);
        }
        // Any other random type leaves the sub-area zero.
        Position = static_cast<Integer>(start + H::SubAreaBits);
    }
}

}  // namespace kw
