#pragma once
// The dialog of the random objects' MMSI bases, as three-digit prefixes: a
// working copy of the eight bases (one per kind), the checks of a typed
// prefix, and OK copying the copy back. New bases apply to random objects
// created afterwards.
#include <array>
#include <string>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

struct RandomPrefixEdit {
    std::array<Long, 8> EditedMMSIBase{};  // by ObjectKind
};

// A base as its prefix: base / 1000000 with three digits ("001", "970").
std::string MMSIPrefixText(Long base);

// The dialog's load: the working copy from DefaultRndMMSI.
RandomPrefixEdit Load_RandomPrefixes(const Global_Module& g);

// Box k lost the focus with text: the checks and their message boxes; the
// working copy changes when the prefix is accepted. Returns the text the box
// shows afterwards.
std::string txtDefaultMMSI_LostFocus(Global_Module& g, RandomPrefixEdit& e, int k, const std::string& text);

// OK: DefaultRndMMSI takes the working copy, and the user is told that the
// random objects must be reset for it to show.
void RandomPrefixes_OK(Global_Module& g, const RandomPrefixEdit& e);

}  // namespace kw
