#include "object_window/window_placement.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "core/vb.h"

namespace kw {

std::string VesselTopKey(int slot) { return "frmAISVesselTop" + Str(slot); }
std::string VesselLeftKey(int slot) { return "frmAISVesselLeft" + Str(slot); }

int DefaultVesselTop(int tableHeight, int slot) {
    return tableHeight + 300 * (slot <= 14 ? slot : slot - 10);
}

int DefaultVesselLeft(int slot) { return slot * 500; }

TwipsSize CollapsedVesselSize() { return {kVesselCollapsedWidth, kVesselCollapsedHeight}; }

TwipsSize ExpandedVesselSize(int nmeaFrameTop, int nmeaFrameHeight, bool ownShip) {
    return {kVesselExpandedWidth, nmeaFrameTop + 600 + (ownShip ? nmeaFrameHeight : 0)};
}

std::optional<int> StoredTwips(const std::string& text, int limit) {
    const char* begin = text.c_str();
    while (*begin == ' ') ++begin;
    if (*begin == '\0') return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(begin, &end);
    while (end && *end == ' ') ++end;
    if (errno != 0 || !end || *end != '\0' || !std::isfinite(v) || std::fabs(v) > 1e8) return std::nullopt;
    const auto twips = static_cast<int>(std::lround(v));
    if (twips < 0 || twips >= limit) return std::nullopt;
    return twips;
}

}  // namespace kw
