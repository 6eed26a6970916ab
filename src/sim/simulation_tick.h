#pragma once
// The one-second simulation tick (the main window's timerSimulator): the
// status-bar clock, the turn and dead-reckoning move of every user-controlled
// object, its range and bearing, the object table and the shown object
// windows, and the IEC 62388 scenario clock with its freezes. The tick sends
// nothing; the objects report on their own timers from the positions it
// leaves in their records.
#include <string>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;
struct AISObject;

// "UTC hh:mm:ss": the local time plus UTCOffset minutes.
std::string UTCClockText(Global_Module& g);

// "Time passed mm:ss" of the scenario clock.
std::string IEC62388TimeText(Integer Seconds);

// One second of an object: turns heading and course by the rate of turn,
// then moves it along the rhumb line at its speed. A step that would cross a
// pole is refused.
void Tick_TurnAndMove(AISObject& v);

// After the objects were placed anew all at once: the position cells of every
// row of the object table (base stations and aids to navigation included,
// which the tick leaves alone) and, in every shown object window of an object
// with a position, its position, range and bearing.
void Show_ObjectPositions(Global_Module& g);

// Yes to the move question, whether the reference was typed or received:
// every slot 1-30 goes to the range and bearing it has from the reference
// the question was asked about (FromLat, FromLon, degrees), now taken from
// the current reference, and the table and the object windows show it. A
// slot without a position is not moved (it keeps none); one whose range
// cannot be measured (at a pole) stays where it is.
void Move_AllTargets(Global_Module& g, double FromLat, double FromLon);

// The Timer event of timerSimulator.
void timerSimulator_Timer(Global_Module& g);

}  // namespace kw
