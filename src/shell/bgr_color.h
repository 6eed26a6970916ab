#pragma once
// Colours given as numbers are BGR, as the program's records keep them
// (0xFF0000 is blue, 0xFF red).
#include <QColor>

#include "core/vb_types.h"

namespace kw {

inline QColor FromBGR(Long c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace kw
