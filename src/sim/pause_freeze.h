#pragma once
// PAUSE ALL and FREEZE, the two buttons of the object table that stop the
// simulation for the user, and CONTINUE, which each of them reads while
// engaged. FREEZE stops the tick only, so that every object goes on reporting
// its last position; PAUSE ALL also stops the regular reporting timers of the
// active objects (the transmitters that test PauseAll send nothing besides).
// Every timer is set from the state that results, never inverted, so that a
// timer switched during a pause is left as its switch says.
#include "core/vb_types.h"

namespace kw {

struct Global_Module;

namespace PauseButton {
enum : Integer { Freeze = 0, PauseAll = 1 };
}

inline constexpr char kPauseAllCaption[] = "PAUSE ALL";
inline constexpr char kFreezeCaption[] = "FREEZE";
inline constexpr char kContinueCaption[] = "CONTINUE";
inline constexpr char kPauseAllToolTip[] = "All calculations and transmission of AIS messages will stop";
inline constexpr char kFreezeToolTip[] =
    "All calculations will stop, but transmission of AIS messages will continue";

// The Click of frmTable.cmdPause(Index): engages or releases FREEZE (0) or
// PAUSE ALL (1), sets the buttons, the label lblPause and the timers. A
// button that is disabled (the other one is engaged) does nothing. The
// simulation tick calls it with 0 at a scenario check point.
void cmdPause_Click(Global_Module& g, Integer Index);

}  // namespace kw
