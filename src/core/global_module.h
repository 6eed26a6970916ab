#pragma once
// Every program-wide record, array and setting, as members of one state
// object. main() makes the one instance; each test makes its own.
#include <memory>

#include "core/ais_object.h"
#include "core/host.h"
#include "core/random.h"
#include "core/vb_types.h"
#include "sim/timer_hub.h"

namespace kw {

struct Global_Module {
    Global_Module();
    Global_Module(const Global_Module&) = delete;
    Global_Module& operator=(const Global_Module&) = delete;

    // The outside world (not owned); set before anything runs.
    Host* host = nullptr;
    // Every timer of the program.
    TimerHub hub;
    // The program-wide random generator.
    Random rng;
    float Rnd() { return rng.Next(); }

    // User-controlled objects: slots 1-30, and 100 (sender for VTS targets).
    VBHeapArray<AISObject, 1, 100> AISObjects;
};

}  // namespace kw
