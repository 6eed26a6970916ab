#pragma once
// The record of one simulated station of any kind.
#include <string>

#include "core/vb_types.h"

namespace kw {

struct AISObject {
    Long MMSI = 0;
    std::string Name;
};

}  // namespace kw
