#include "core/display_format_dialog.h"

#include <algorithm>

#include "core/coord_text.h"
#include "core/geodesy.h"
#include "core/global_module.h"
#include "core/helpers.h"

namespace kw {

namespace {

// Captions are Windows-1252: "\xB0" is the degree sign.
constexpr FormatOption kGeoOptions[] = {
    {" DD\xB0 MM' SS.sss\" N", "Degrees", " deg", kRadToDeg, 2, true},
    {" DD\xB0 MM.mmm' N", "Degrees", " deg", kRadToDeg, 4, true},
    {" +/-DD.dddd", "Degrees", " deg", kRadToDeg, 10, true},
};

constexpr FormatOption kDistOptions[] = {
    {" Meter, m", "Meter", " m", 1.0, 4, true},
    {" Kilometer, km", "Kilometer", " km", 1.0 / 1000, 6, true},
    {" Natical Mile, nmile  (1852 m)", "Nautical miles", " nmile", 1.0 / kMetresPerNauticalMile, 4, true},
    {" Feet, ft  (0.3048 m)", "Feet", " ft", 1.0 / 0.3048, 4, true},
    {" Stat. Mile, mile (1609.344 m)", "Stat. Mile", " s.mile", 1.0 / 1609.344, 6, true},
};

constexpr FormatOption kBrgOptions[] = {
    {" Degrees : DDD\xB0 MM' SS.sss\" ", "Degrees", " deg", kRadToDeg, 4, true},
    {" Degress : DDD\xB0 MM.mmm' ", "Degrees", " deg", kRadToDeg, 4, true},
    {" Decimal degrees :  DDD.dddd", "Degrees", " deg", kRadToDeg, 4, true},
    {" Decimal radians :  R.rrrrrrrrrr", "Radians", " rad", 1.0, 13, false},
    {" Decimal grads (GON) :  GGG.gggggg      (400 degrees circle)", "Grads (gon)", " gon", 63.66197723675394,
     10, false},
};

}  // namespace

std::span<const FormatOption> FormatOptions(FormatDialogKind kind) {
    switch (kind) {
        case FormatDialogKind::Geo:
            return kGeoOptions;
        case FormatDialogKind::Dist:
            return kDistOptions;
        case FormatDialogKind::Brg:
            break;
    }
    return kBrgOptions;
}

DisplayFormat& FormatRecord(Global_Module& g, FormatDialogKind kind) {
    switch (kind) {
        case FormatDialogKind::Geo:
            return g.GeoFormat;
        case FormatDialogKind::Dist:
            return g.DistFormat;
        case FormatDialogKind::Brg:
            break;
    }
    return g.BrgFormat;
}

int FormatDialog_InitialOption(FormatDialogKind kind, const DisplayFormat& f) {
    const int n = static_cast<int>(FormatOptions(kind).size());
    return f.Format >= 0 && f.Format < n ? f.Format : 0;
}

void FormatDialog_SelectDecimals(DisplayFormat& f, int decimals) {
    f.Decimals = static_cast<Integer>(std::max(decimals, 0));
    f.Mask = f.Decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(f.Decimals), '0');
}

void FormatDialog_SelectOption(DisplayFormat& f, FormatDialogKind kind, int i) {
    const auto options = FormatOptions(kind);
    i = std::clamp(i, 0, static_cast<int>(options.size()) - 1);
    const FormatOption& o = options[static_cast<std::size_t>(i)];
    f.Format = static_cast<Integer>(i);
    f.UnitName = o.UnitName;
    f.Suffix = o.Suffix;
    f.Factor = o.Factor;
    // Also for the formats without an upper limit of their own, so that the
    // list always holds the entry to select.
    FormatDialog_SelectDecimals(f, std::min<int>(f.Decimals, o.LastDecimals));
}

std::string FormatDialog_Example(Global_Module& g, FormatDialogKind kind, const DisplayFormat& f) {
    const char sep = DisplayDecimalSeparator(g);
    switch (kind) {
        case FormatDialogKind::Geo:
            if (f.Format == 0) return FormatDegMinSec(g.RefLat, "LAT", f.Decimals, sep);
            if (f.Format == 1) return FormatDegMin(g.RefLat, "LAT", f.Decimals, sep);
            return Format(g.RefLat, f.Mask, sep) + f.Suffix;
        case FormatDialogKind::Dist:
            return FormatDistance(f.Factor * kMetresPerNauticalMile, f.Mask, sep) + f.Suffix;
        case FormatDialogKind::Brg:
            break;
    }
    if (f.Format == 0) return FormatDegMinSec(90, "BRG", f.Decimals, sep);
    if (f.Format == 1) return FormatDegMin(90, "BRG", f.Decimals, sep);
    return Format(f.Factor * kHalfPi, f.Mask, sep) + f.Suffix;
}

void FormatDialog_Apply(Global_Module& g, FormatDialogKind kind, const DisplayFormat& f) {
    FormatRecord(g, kind) = f;
    // The object table shows the reference position at once in the new format.
    if (kind == FormatDialogKind::Geo) g.host->RecordChanged(0);
}

}  // namespace kw
