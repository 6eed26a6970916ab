#pragma once
// Every user slot active, so that each has its row in the object table.
#include "core/global_module.h"

namespace kw::test {

inline void ActivateEverySlot(Global_Module& g) {
    g.NoOfVessels = 10;
    g.NoOfBaseStations = 5;
    g.NoOfSAR = g.NoOfClassB = g.NoOfAtoN = g.NoOfSART = g.NoOfLongRange = 3;
}

}  // namespace kw::test
