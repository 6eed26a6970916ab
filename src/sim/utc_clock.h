#pragma once
// UTC as the program counts it: the computer's local time plus UTCOffset
// minutes (the user may have fixed the offset by hand).
#include <cstdint>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// The current UTC date and time as a date value.
VBDate UTCNow(Global_Module& g);

// Whole seconds from 1970-01-01 00:00:00 to the current UTC time.
std::int64_t UTCSecondsSince1970(Global_Module& g);

}  // namespace kw
