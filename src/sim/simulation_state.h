#pragma once
// What the simulation tick and the pause and freeze buttons keep between
// events: the main window's tick timer, the scenario clock's display lock,
// and the texts and states of the object table's controls that they write.
// The table window shows these; the engine tells it through
// Host::TableControlsChanged.
#include <string>

#include "core/vb_types.h"

namespace kw {

class Timer;

// One button of the object table as the engine sets it.
struct ButtonState {
    std::string Caption;
    std::string ToolTipText;
    bool Enabled = true;
};

struct SimulationState {
    SimulationState();

    // The main window's timerSimulator while the main window is loaded.
    Timer* timerSimulator = nullptr;

    // The scenario clock lifts DisableGUIUpdate for the tick of a check point
    // and puts it back afterwards.
    bool RestoreGUIDisable = false;

    // frmTable.cmdPause: (0) FREEZE, (1) PAUSE ALL.
    VBArray<ButtonState, 0, 1> cmdPause;
    // frmTable.lblPause, red.
    std::string lblPauseCaption = "PAUSE ENABLED";
    bool lblPauseVisible = false;
    // frmTable.lblIEC62388(1): the scenario clock.
    std::string lblIEC62388Caption;
};

}  // namespace kw
