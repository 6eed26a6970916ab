#pragma once
// FI 32, tidal window, without its window: three positions, each with its
// latitude, longitude, current speed and direction boxes, a from and an
// until time (chosen in the date and time picker), "Set UTC n/a", the switch
// that adds the until time of position 2 (beyond the published layout) and
// random content.
#include <array>
#include <string>

#include "asm_editor/field_entry.h"

namespace kw {

struct Global_Module;

// txtData32(k + 1) to (k + 4) of position p = 1..3, k = 10 x (p - 1):
// latitude, longitude, current speed, current direction.
extern const std::array<FieldSpec, 12> FI32Boxes;
// The box of position p (1..3) and row (1..4) in FI32Boxes.
const FieldSpec& FI32Box(int p, int row);

// What cmdFrom(p) and cmdUntil(p) show at opening: "n/a" for a window whose
// from time is not available; position 2's until time always "n/a" (it is
// not part of the published message).
std::string FI32FromText(FieldEntry& e, int p);
std::string FI32UntilText(FieldEntry& e, int p);

// A time button pressed: the picker is told what it sets ("TW from 1" ..
// "TW until 3"), and for which record (the editor's, a VTS target's record
// 100 included).
void cmdTime_Click(FieldEntry& e, bool Until, int p);

// Position p's from and until times not available.
void cmdNA_Click(FieldEntry& e, int p);

// Switches the until time of position 2 on or off; returns the new state
// (FI32UntilPos2).
bool cmdAddToUTCPOs2_Click(Global_Module& g);
inline constexpr const char* UntilPos2Info =
    " 'Until UTC' for pos #2 will be used. Msg will be 11 bits longer than spec.";

// Random positions near the sender, currents, and windows two hours apart
// from the computer's local time; afterwards every time button shows its
// time (FI32TimeText).
void cmdRandom32_Click(FieldEntry& e);
// A time button's time as stored, not available or not.
std::string FI32TimeText(FieldEntry& e, bool Until, int p);

}  // namespace kw
