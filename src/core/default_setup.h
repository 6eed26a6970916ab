#pragma once
// The scenario and settings of a first run, when no configuration file exists.

namespace kw {

struct Global_Module;

// Writes the default scenario in place over the start state: only the fields
// and settings it names, every other field keeps its value. Its random values
// come from the program's generator, so two first runs build the same scenario.
void Load_DefaultSetup(Global_Module& g);

}  // namespace kw
