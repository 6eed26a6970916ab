#pragma once
// Window geometry in twips, the unit of the layouts and of the placements
// kept in the settings (group "Settings").
#include <QRect>

class QWidget;

namespace kw {

inline constexpr int kTwipsPerPixel = 15;

// The placement kept under <prefix>Left, <prefix>Top, <prefix>Width and
// <prefix>Height, in pixels; a key that is missing or holds no whole number
// takes its value from defaultTwips.
QRect ReadPlacement(const char* prefix, const QRect& defaultTwips);

// Keeps the window's position and size under the same keys, in twips.
void SavePlacement(const char* prefix, const QWidget& w);

}  // namespace kw
