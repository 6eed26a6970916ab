#pragma once
// The two IEC 62388 Ed.2 test scenarios: ten Class A targets (slots 1-10)
// placed by range and bearing from the reference position, with fixed
// courses and speeds, and the scenario flags the simulation tick reads.
#include <array>
#include <string>

#include "core/vb_types.h"
#include "table/active_counts.h"

namespace kw {

struct Global_Module;

struct IEC62388Target {
    Double RangeNm;
    Double BearingDeg;
    Single COG;
    Single SOG;
};

inline constexpr int kIEC62388Targets = 10;

// The targets of scenario 0 ("Scenario 1") or 1 ("Scenario 2"), slot 1 first.
const std::array<IEC62388Target, kIEC62388Targets>& IEC62388Scenario(int ScenarioIndex);

// Places slots 1-10: range, bearing, course, speed and heading; nothing else
// of the objects changes.
void IEC62388_Setup(Global_Module& g, int ScenarioIndex);

// "IEC 62388 Ed.2 Scenario 1 Active" or "... 2 Active".
std::string IEC62388ActiveCaption(int ScenarioIndex);

// START, as far as the engine goes: the ten targets placed (those whose
// windows are loaded set their reporting intervals from the new speed), the
// GUI refresh switched off when asked, ten Class A objects active (their
// windows loaded as a rising count loads them, so that they report), and the
// scenario clock started from 0. The caller then loads the object table again.
void IEC62388_Start(Global_Module& g, int ScenarioIndex, bool DisableGUI, const ObjectWindowOps& ops);

// STOP: the scenario clock stops; the objects go on moving.
void IEC62388_Stop(Global_Module& g);

// Cancel: STOP, and the freeze and the suppressed refreshing end.
void IEC62388_Cancel(Global_Module& g);

}  // namespace kw
