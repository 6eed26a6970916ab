#pragma once
// The program's version text (captions, the configuration reader's refusal
// of old files, the about box). ProgramTitle is in core/vb.h.
#include "core/vb.h"

namespace kw {

inline constexpr const char* ProgramVersion = "10.01 2025-03-13";

}  // namespace kw
