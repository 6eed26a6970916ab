#pragma once
// The load of the object table window, as far as it changes the engine: the
// count lists and the random lists set to the stored counts (their handlers
// run), the radius, the position-input switch, every random object created
// afresh, and the table built.
#include "table/active_counts.h"

namespace kw {

struct Global_Module;

void Load_ObjectTable(Global_Module& g, const ObjectWindowOps& ops);

// The item a random list selects at the load: its count, or -1 when the
// count has no entry.
int RandomListIndex(Global_Module& g, int Kind);

}  // namespace kw
