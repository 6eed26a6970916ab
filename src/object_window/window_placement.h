#pragma once
// Where an object window goes and how big it is, in twips. The window only
// applies these; the rules are tested without widgets.
#include <optional>
#include <string>

namespace kw {

inline constexpr int kVesselCollapsedWidth = 3900;
inline constexpr int kVesselCollapsedHeight = 7140;
inline constexpr int kVesselExpandedWidth = 9225;

struct TwipsSize {
    int width = 0;
    int height = 0;
    bool operator==(const TwipsSize&) const = default;
};

// Settings keys of a slot's stored position: "frmAISVesselTop 7".
std::string VesselTopKey(int slot);
std::string VesselLeftKey(int slot);

// Default top below the object table; slots from 15 on start a second staircase.
int DefaultVesselTop(int tableHeight, int slot);
// Default left when the table shows the window.
int DefaultVesselLeft(int slot);

TwipsSize CollapsedVesselSize();
// Expanded: down to the own-ship sentence frame, which only an own ship shows.
TwipsSize ExpandedVesselSize(int nmeaFrameTop, int nmeaFrameHeight, bool ownShip);

// A stored position as written (a number as text); nothing when it does not
// read as a number or lies outside [0, limit) (off every screen), so that
// the default applies.
std::optional<int> StoredTwips(const std::string& text, int limit);

}  // namespace kw
