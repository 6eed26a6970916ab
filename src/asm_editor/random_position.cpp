#include "asm_editor/random_position.h"

#include <algorithm>

#include "core/global_module.h"

namespace kw {

RandomPosition RandomPositionNear(Global_Module& g, double Lat, double Lon) {
    RandomPosition p{};
    p.Lat = std::min(Lat + g.Rnd(), 90.0);
    p.Lon = Lon + g.Rnd();
    if (p.Lon > 180) p.Lon -= 360;
    return p;
}

}  // namespace kw
