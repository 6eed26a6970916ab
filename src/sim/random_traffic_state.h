#pragma once
// What the random-traffic timers keep for the whole run (their work is in
// sim/random_traffic.h). Zero at start; never reset, so that a re-created
// random object inherits the schedule state of its number.
#include <cstdint>
#include <string>
#include <vector>

#include "core/vb_types.h"
#include "sim/look_wheel.h"

namespace kw {

class Timer;

// Countdown from message 24 part A to part B of the random Class B objects of
// one kind, per object number.
struct RndMsg24BState {
    VBArray<Integer, 1, 1000> Counter;  // 0 = no part B pending
    VBArray<Integer, 1, 1000> Delay;    // passes; drawn once per object number
    VBArray<char, 1, 1000> Channel;     // 'A' or 'B', the channel of part A
};

struct RandomTrafficState {
    // The three timers, created in the hub by the first Update_RandomTimers.
    Timer* timerRndOutput = nullptr;
    Timer* timerRndOutputAIS_SART = nullptr;
    Timer* timerRndSimulator = nullptr;

    RndMsg24BState Msg24BClassBSO;
    RndMsg24BState Msg24BClassBCS;

    // Per random AIS-SART: the pass within the 60-pass cycle, the report
    // within the burst of 8 and the burst number 0-7.
    VBArray<Integer, 1, 1000> RndSARTTick;
    VBArray<Integer, 1, 1000> RndSARTReportNo;
    VBArray<Integer, 1, 1000> RndSARTBurstNo;

    // The "2 s since the last report" guard runs on the hub's clock, which
    // never goes back, read as a local time anchored once to the host's
    // clock; setting the computer's clock back does not silence anyone.
    bool ClockAnchored = false;
    std::int64_t AnchorLocalMs = 0;  // local time of the anchor, ms since 1899-12-30
    std::int64_t AnchorHubMs = 0;

    // What timerRndOutput looks at: each live object of the kinds it sends
    // is looked at when its next position or static report second begins,
    // not in every pass; Looks holds when, on the computer's clock (local ms),
    // by object in the sending order (LookBase[kind index] + number - 1).
    LookWheel Looks;
    std::int32_t LookBase[7] = {};
    // Keys (index in the sending order of the kinds << 16 | object number)
    // whose part-B countdown runs; the 100 ms passes step them (may repeat).
    std::vector<std::int32_t> PendingPartB;
    std::vector<std::int32_t> PassKeys;     // the pass's work, reused from pass to pass
    VBArray<Integer, 0, 7> ScheduledCount;  // the counts the schedule was made for
    bool ScheduleStale = true;              // look at every live object in the next pass
    std::int64_t ClockOffsetMs = 0;         // host clock - hub clock at the last pass
    std::int64_t LastPassMs = -1;           // hub ms of the last 100 ms pass
    // Wakes the output between the 100 ms passes for a report due there.
    Timer* timerRndOutputDue = nullptr;

    // Sentences of the message being sent, reused from message to message.
    VBArray<std::string, 1, 3> Sentences;
};

}  // namespace kw
