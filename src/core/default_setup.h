#pragma once
// The scenario and settings of a first run, when no configuration file exists.

namespace kw {

struct Global_Module;

void Load_DefaultSetup(Global_Module& g);

}  // namespace kw
