#pragma once
// What the random-traffic timers keep for the whole run (their work is in
// sim/random_traffic.h). Zero at start; never reset, so that a re-created
// random object inherits the schedule state of its number.
#include <cstdint>
#include <string>
#include <vector>

#include "core/vb_types.h"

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
    // is looked at when its next position or static report second begins (or
    // when a part-B countdown runs), not in every pass. Due is a min-heap of
    // (local ms of the computer's clock, object); an entry counts only while
    // its ms equals the object's NextLook, so that a moved look leaves its old
    // entry to be dropped.
    struct DueEntry {
        std::int64_t Ms = 0;
        std::int32_t Key = 0;  // index in the sending order of the kinds << 16 | object number
    };
    std::vector<DueEntry> Due;
    std::vector<std::int64_t> NextLook[7];   // by the kind's index in the sending order, element n - 1
    std::vector<std::int32_t> PendingPartB;  // keys whose part-B countdown runs (may repeat)
    VBArray<Integer, 0, 7> ScheduledCount;   // the counts the schedule was made for
    bool ScheduleStale = true;               // look at every live object in the next pass
    std::int64_t ClockOffsetMs = 0;          // host clock - hub clock at the last pass
    std::int64_t LastPassMs = -1;            // hub ms of the last 100 ms pass
    // Wakes the output between the 100 ms passes for a report due there.
    Timer* timerRndOutputDue = nullptr;

    // Sentences of the message being sent, reused from message to message.
    VBArray<std::string, 1, 3> Sentences;
};

}  // namespace kw
