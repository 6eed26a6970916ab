#pragma once
// One display and entry format for positions, distances or bearings. The
// three in use are Global_Module's GeoFormat, DistFormat and BrgFormat.
#include <string>

#include "core/vb_types.h"

namespace kw {

struct DisplayFormat {
    std::string UnitName;  // "Degrees", "Meter", "Nautical miles", "Radians" ...
    Integer Format = 0;    // index of the option chosen in the format dialog
    Integer Decimals = 0;  // of seconds, of minutes or of the number, by format
    Double Factor = 0;     // display units per stored unit (metre, radian)
    std::string Suffix;    // unit text after plain numbers, with a leading blank
    std::string Mask;      // number mask for plain numbers: "0", "0.0", "0.00" ...

    bool operator==(const DisplayFormat&) const = default;
};

}  // namespace kw
