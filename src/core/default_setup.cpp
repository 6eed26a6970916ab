#include "core/default_setup.h"

namespace kw {

// Stand-in until the default scenario is built: the state stays as it starts.
void Load_DefaultSetup(Global_Module& /*g*/) {}

}  // namespace kw
