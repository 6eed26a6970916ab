#pragma once
// The random objects on the air: three timers of the hub send their reports
// and move them, without windows, counters or displays of their own.
//   timerRndOutput          every 100 ms: position and static reports of
//                           every kind but AIS-SART, message 24 part B; it
//                           looks only at the objects whose report second
//                           has come, and a report due between two passes
//                           wakes it there (timerRndOutputDue); these
//                           timers may run a little late so that the app
//                           serves them in shared wakes
//   timerRndOutputAIS_SART  every 1000 ms: the AIS-SART bursts
//   timerRndSimulator       every 1000 ms: dead reckoning on the ellipsoid
// The schedule follows the host's clock (seconds since local midnight), so
// tests run it in virtual time.
#include <string>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;
struct AISObject;

// The one call after the random counts change (and after random objects are
// created): grows the random arrays to the counts, has the next output pass
// look at every live object afresh, and runs timerRndSimulator while any of
// the eight counts is above 0, timerRndOutput while any count but AIS-SART's
// is, timerRndOutputAIS_SART while AIS-SART's is, stopping each otherwise.
// Creates the timers in the hub on first use; a timer whose state does not
// change keeps its phase.
void Update_RandomTimers(Global_Module& g);

// Encodes message MsgType of a random object and writes it to the channel
// (dropped when no channel is configured). A Channel other than "A" or "B"
// becomes one of them at random, and the caller gets it back.
void Send_RandomMsg(Global_Module& g, AISObject& Vessel, Integer MsgType, std::string& Channel);

// The timers' handlers (one pass each).
void timerRndOutput_Timer(Global_Module& g);
void timerRndOutputAIS_SART_Timer(Global_Module& g);
void timerRndSimulator_Timer(Global_Module& g);

// Position-report period in seconds of a random object of ObjectKind kind
// (AIS-SART excepted).
Integer RndReportPeriod(int kind, const AISObject& o);

}  // namespace kw
