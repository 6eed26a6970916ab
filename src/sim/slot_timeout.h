#pragma once
// The SOTDMA slot time-out of the simulated stations, counted down once a
// minute by the main window's timer_SlotTimeOut, so that successive position
// reports carry the communication-state sub message of each time-out value.
#include "core/vb_types.h"

namespace kw {

struct Global_Module;
class Timer;

// One countdown step: 6, 5, ..., 1, 0, 7, 6, ...
Integer Next_SlotTimeout(Integer SlotTimeout);

// One tick: the active user objects of slots 1-24 whose communication state
// was not set by hand, then the random Class A, base station, SAR aircraft
// and Class B SOTDMA objects. The first tick (Tag "Init", at the first full
// minute after the main window's load) turns the timer into a one-minute timer.
void timer_SlotTimeOut_Timer(Global_Module& g, Timer& t);

}  // namespace kw
