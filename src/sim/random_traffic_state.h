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

    // What the 100 ms pass needs of each live object, in a compact copy, so
    // that the pass does not walk the large records ten times a second. It is
    // read again from the records at every new second of the clock and at
    // once after ScheduleStale is set (the creation sets it).
    struct ScheduleRow {
        Single ReportOffset = 0;
        Single StaticOffset = 0;
        // LastReportTime and LastStaticTime in whole seconds from the clock's
        // anchor (written together with the records' fields).
        std::int32_t LastReport = 0;
        std::int32_t LastStatic = 0;
        Integer Period = 0;  // s, of the position report
    };
    std::vector<ScheduleRow> Schedule[8];  // by ObjectKind, sized to capacity once
    VBArray<Integer, 0, 7> ScheduleRows;   // rows 1..n of each kind are current
    std::int64_t ScheduleSecond = -1;      // the clock's second they were read in
    bool ScheduleStale = true;

    // Sentences of the message being sent, reused from message to message.
    VBArray<std::string, 1, 3> Sentences;
};

}  // namespace kw
