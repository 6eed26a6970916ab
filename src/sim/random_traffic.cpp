#include "sim/random_traffic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "core/geodesy.h"
#include "core/global_module.h"
#include "core/vb.h"
#include "encode/ais_message.h"
#include "sim/output_message.h"
#include "table/random_objects.h"

namespace kw {

namespace {

constexpr std::int64_t kMsPerDay = 86400000;

// One reading of the clock for a whole pass.
struct PassClock {
    double T = 0;             // seconds since local midnight, with the fraction
    std::int64_t NowSec = 0;  // monotonic local time in whole seconds since 1899-12-30
    std::int64_t AnchorSec = 0;
    std::int32_t NowRel = 0;       // NowSec - AnchorSec
    std::int64_t HubMs = 0;        // the hub's time of the pass (as it runs, however late)
    std::int64_t LocalMs = 0;      // the computer's clock, local ms since 1899-12-30
    std::int64_t MsToNextSec = 0;  // until NowSec steps on
};

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

PassClock ReadPassClock(Global_Module& g) {
    RandomTrafficState& s = g.RndTraffic;
    PassClock c;
    const double now = g.host->Now();
    g.HeldNow = now;  // for the messages of the pass
    g.HeldAtHubMs = g.hub.NowMs();
    // Whole milliseconds, so that 12:00:01 does not read as 12:00:00.999.
    const auto localMs = static_cast<std::int64_t>(std::llround(now * kMsPerDay));
    // A timer running late reads its due time on the hub's clock; the pass
    // counts from when it really runs, as the computer's clock does.
    c.HubMs = g.hub.NowMs() + g.hub.LateMs();
    c.LocalMs = localMs;
    if (!s.ClockAnchored) {
        s.ClockAnchored = true;
        s.AnchorLocalMs = localMs;
        s.AnchorHubMs = c.HubMs;
        s.ClockOffsetMs = localMs - c.HubMs;
    }
    // The looks are planned on the computer's clock, as the due seconds are:
    // when that clock is set (it moves against the hub's), every object is
    // looked at afresh.
    constexpr std::int64_t kClockSetMs = 500;
    if (std::abs(localMs - c.HubMs - s.ClockOffsetMs) > kClockSetMs) s.ScheduleStale = true;
    s.ClockOffsetMs = localMs - c.HubMs;
    c.T = static_cast<double>(localMs - FloorDiv(localMs, kMsPerDay) * kMsPerDay) / 1000.0;
    const std::int64_t monotonicMs = s.AnchorLocalMs + (c.HubMs - s.AnchorHubMs);
    c.NowSec = FloorDiv(monotonicMs, 1000);
    c.MsToNextSec = (c.NowSec + 1) * 1000 - monotonicMs;
    c.AnchorSec = FloorDiv(s.AnchorLocalMs, 1000);
    c.NowRel = static_cast<std::int32_t>(c.NowSec - c.AnchorSec);
    return c;
}

// A report time as stored in the record, and back in whole seconds from the
// clock's anchor (a time long before it, such as the zero date of an object
// that never reported, as a large negative number).
VBDate SecondsToDate(std::int64_t sec) { return static_cast<double>(sec) / 86400.0; }
std::int32_t AnchoredSeconds(const PassClock& c, VBDate d) {
    constexpr std::int64_t kFar = std::int64_t{1} << 30;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::llround(d * 86400.0) - c.AnchorSec, -kFar, kFar));
}

// At least 2 whole seconds since the last report: only the first pass of a
// due second sends.
bool TwoSecondsSince(const PassClock& c, std::int32_t last) { return std::int64_t{c.NowRel} - last >= 2; }

// Whether the second of T shifted by offset falls on the period.
bool DueSecond(double T, Single offset, int period) {
    const auto second = static_cast<int>(std::floor(T + static_cast<double>(offset)));
    return second % period == 0;
}

// Milliseconds from the pass until a report with this phase, period and last
// report is next worth a look: the start of its next due second, or, in a due
// second whose report the 2 s guard holds back but may yet let go, the next
// step of the guard's clock.
std::int64_t MsToNextLook(const PassClock& c, Single offset, int period, std::int32_t last) {
    const double x = c.T + static_cast<double>(offset);
    const double second = std::floor(x);
    const double next = (std::floor(second / period) + 1) * period;
    // A hair of tolerance against the rounding of the sum: a look a little
    // early only finds the report not yet due and plans the next one.
    const auto ms =
        std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil((next - x) * 1000.0 - 1e-6)));
    if (DueSecond(c.T, offset, period) && !TwoSecondsSince(c, last) && c.NowRel != last)
        return std::min(ms, c.MsToNextSec);
    return ms;
}

// The kinds timerRndOutput sends, in their order, with their messages.
struct OutputKind {
    int Kind;
    Integer PositionMsg;
    Integer StaticMsg;  // 0: none
};
constexpr OutputKind kOutputKinds[] = {
    {ObjectKind::ClassA, 1, 5},       {ObjectKind::BaseStation, 4, 0},  {ObjectKind::SARAircraft, 9, 5},
    {ObjectKind::ClassB_SO, 18, 240}, {ObjectKind::ClassB_CS, 18, 240}, {ObjectKind::AtoN, 21, 0},
    {ObjectKind::LongRange, 27, 0},
};

// The kinds that move, in the order they are moved.
constexpr int kMovingKinds[] = {ObjectKind::ClassA,      ObjectKind::ClassB_SO, ObjectKind::ClassB_CS,
                                ObjectKind::SARAircraft, ObjectKind::AIS_SART,  ObjectKind::LongRange};

constexpr int kNoOfOutputKinds = static_cast<int>(std::size(kOutputKinds));
constexpr int kKeyShift = 16;  // object numbers up to 10000 fit below
std::int32_t MakeKey(int index, int n) { return static_cast<std::int32_t>((index << kKeyShift) | n); }
int KindIndexOf(std::int32_t key) { return key >> kKeyShift; }
int ObjectOf(std::int32_t key) { return key & ((1 << kKeyShift) - 1); }
AISObject& RecordOf(Global_Module& g, std::int32_t key) {
    return RndObject(g, kOutputKinds[KindIndexOf(key)].Kind, ObjectOf(key));
}

RndMsg24BState* Msg24BState(Global_Module& g, int kind) {
    if (kind == ObjectKind::ClassB_SO) return &g.RndTraffic.Msg24BClassBSO;
    if (kind == ObjectKind::ClassB_CS) return &g.RndTraffic.Msg24BClassBCS;
    return nullptr;
}

// Message 24 part B: started by part A, sent Delay - 1 passes later on part
// A's channel. Runs in every pass of the object's number; the record is read
// only to send.
void Step_Msg24B(Global_Module& g, RndMsg24BState& b, std::int32_t key, bool partASent,
                 const std::string& partAChannel) {
    const int n = ObjectOf(key);
    if (partASent) {
        b.Counter[n] = 1;
        b.Channel[n] = partAChannel[0];
        // Drawn once per object number for the whole run: 100 to 580 passes.
        if (b.Delay[n] == 0) b.Delay[n] = CInt(g.Rnd() * 480.0f + 100.0f);
    }
    if (b.Counter[n] == 0) return;
    ++b.Counter[n];
    if (b.Counter[n] > b.Delay[n]) {
        std::string channel(1, b.Channel[n]);
        Send_RandomMsg(g, RecordOf(g, key), MsgType::Msg24B, channel);
        b.Counter[n] = 0;
    }
}

// A 100 ms pass's step of a running countdown, for an object not looked at.
void StepCountdown(Global_Module& g, std::int32_t key) {
    RndMsg24BState& b = *Msg24BState(g, kOutputKinds[KindIndexOf(key)].Kind);
    Step_Msg24B(g, b, key, false, {});
    if (b.Counter[ObjectOf(key)] != 0) g.RndTraffic.PendingPartB.push_back(key);
}

// The records are some kilobytes each and a pass touches each one once:
// asking for the lines it reads first a few objects ahead hides most of the
// wait for memory (and for the page tables) behind the work on the others.
constexpr std::size_t kPrefetchAhead = 4;
void PrefetchRecord(const AISObject& o) {
    const char* p = reinterpret_cast<const char*>(&o);
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
    __builtin_prefetch(p + 128);
    __builtin_prefetch(&o.NextChannelB);
}

void SetRunning(Timer* t, bool on) {
    if (t->Enabled() != on) t->SetEnabled(on);
}

Timer* MakeTimer(Global_Module& g, const char* name, int ms, void (*handler)(Global_Module&)) {
    Timer* t = g.hub.Create(name, [&g, handler] { handler(g); });
    t->SetInterval(ms);
    return t;
}

// Looks at one object in a pass, as the pass of every object would: its
// position report and static report when due, and its part-B countdown (which
// steps only in the 100 ms passes). Returns when it is next worth a look.
std::int64_t LookAt(Global_Module& g, const PassClock& clock, std::int32_t key, bool countdown,
                    std::string& channel) {
    const OutputKind& k = kOutputKinds[KindIndexOf(key)];
    const int n = ObjectOf(key);
    AISObject& o = RecordOf(g, key);
    const Integer period = RndReportPeriod(k.Kind, o);
    if (DueSecond(clock.T, o.ReportOffset, period) &&
        TwoSecondsSince(clock, AnchoredSeconds(clock, o.LastReportTime))) {
        if (k.Kind == ObjectKind::AtoN && g.AtoNReportingMode[22] == 2) {
            channel = "A";
        } else {
            channel = o.NextChannelB ? "B" : "A";
            o.NextChannelB = !o.NextChannelB;
        }
        Send_RandomMsg(g, o, k.PositionMsg, channel);
        o.LastReportTime = SecondsToDate(clock.NowSec);
    }
    std::int64_t next = MsToNextLook(clock, o.ReportOffset, period, AnchoredSeconds(clock, o.LastReportTime));
    if (k.StaticMsg == 0) return next;
    bool partASent = false;
    if (DueSecond(clock.T, o.StaticOffset, 360) &&
        TwoSecondsSince(clock, AnchoredSeconds(clock, o.LastStaticTime))) {
        Send_RandomMsg(g, o, k.StaticMsg, channel);
        o.LastStaticTime = SecondsToDate(clock.NowSec);
        partASent = k.StaticMsg == MsgType::Msg24A;
    }
    next = std::min(next, MsToNextLook(clock, o.StaticOffset, 360, AnchoredSeconds(clock, o.LastStaticTime)));
    RndMsg24BState* msg24B = Msg24BState(g, k.Kind);
    if (msg24B && (partASent || (countdown && msg24B->Counter[n] != 0)))
        Step_Msg24B(g, *msg24B, key, partASent, channel);
    if (msg24B && msg24B->Counter[n] != 0) g.RndTraffic.PendingPartB.push_back(key);
    return next;
}

// A pass's work on one object: a look, or only a step of its part-B
// countdown (which needs no look at the record until part B goes).
constexpr std::int32_t kCountdownOnly = 1;
std::int32_t LookEntry(std::int32_t key) { return key << 1; }
std::int32_t CountdownEntry(std::int32_t key) { return key << 1 | kCountdownOnly; }
std::int32_t KeyOfEntry(std::int32_t entry) { return entry >> 1; }
bool IsCountdownOnly(std::int32_t entry) { return (entry & kCountdownOnly) != 0; }

// Objects are numbered for the look wheel in the sending order.
std::size_t LookIndex(const RandomTrafficState& s, std::int32_t key) {
    return static_cast<std::size_t>(s.LookBase[KindIndexOf(key)] + ObjectOf(key) - 1);
}
std::int32_t KeyOfLook(const RandomTrafficState& s, std::size_t index) {
    int i = kNoOfOutputKinds - 1;
    while (i > 0 && static_cast<std::size_t>(s.LookBase[i]) > index) --i;
    return MakeKey(i, static_cast<int>(index) - s.LookBase[i] + 1);
}

// The pass's work, in the sending order: every live object after a change of
// the counts, the objects or the clock; otherwise those whose look has come,
// and in the 100 ms passes the part-B countdowns (a look steps its own).
void TakeWork(Global_Module& g, std::int64_t nowLocalMs, bool countdown, std::vector<std::int32_t>& work) {
    RandomTrafficState& s = g.RndTraffic;
    work.clear();
    for (int i = 0; i < kNoOfOutputKinds; ++i) {
        if (LiveRndCount(g, kOutputKinds[i].Kind) != s.ScheduledCount[kOutputKinds[i].Kind])
            s.ScheduleStale = true;
    }
    if (s.ScheduleStale) {
        s.ScheduleStale = false;
        s.PendingPartB.clear();
        std::int32_t total = 0;
        for (int i = 0; i < kNoOfOutputKinds; ++i) {
            const Integer count = LiveRndCount(g, kOutputKinds[i].Kind);
            s.ScheduledCount[kOutputKinds[i].Kind] = count;
            s.LookBase[i] = total;
            total += count;
            for (int n = 1; n <= count; ++n) work.push_back(LookEntry(MakeKey(i, n)));
        }
        s.Looks.Reset(static_cast<std::size_t>(total), nowLocalMs);
        return;
    }
    s.Looks.TakeDue(nowLocalMs, [&](std::size_t i) { work.push_back(LookEntry(KeyOfLook(s, i))); });
    if (countdown) {
        for (std::int32_t key : s.PendingPartB) work.push_back(CountdownEntry(key));
        s.PendingPartB.clear();
    }
    // A look sorts before a countdown of the same object and stands for it.
    std::sort(work.begin(), work.end());
    work.erase(std::unique(work.begin(), work.end(),
                           [](std::int32_t a, std::int32_t b) { return KeyOfEntry(a) == KeyOfEntry(b); }),
               work.end());
}

// The output wakes for the first look planned before the next 100 ms pass
// (the pass takes the later ones). The passes and these wakes may run up to
// kOutputSlackMs late, so that the app serves them all in a few shared wakes:
// with a full population, whose report phases are spread over every
// millisecond, about one wake every kOutputSlackMs instead of one for each
// look or two for each pass, and never a report more than that after its
// second begins (plus the timer's own lateness).
constexpr int kOutputSlackMs = 75;

void PlanWake(Global_Module& g, const PassClock& clock) {
    RandomTrafficState& s = g.RndTraffic;
    Timer* wake = s.timerRndOutputDue;
    const std::int64_t nextPass = s.LastPassMs + s.timerRndOutput->Interval();
    std::int64_t soonest = 0;
    std::int64_t at = nextPass;
    if (s.Looks.AnyBy(clock.LocalMs + (nextPass - 1 - clock.HubMs), soonest))
        at = clock.HubMs + std::max<std::int64_t>(1, soonest - clock.LocalMs);
    if (!s.timerRndOutput->Enabled() || at >= nextPass) {
        if (wake->Enabled()) wake->SetEnabled(false);
        return;
    }
    // The hub counts the interval from a late timer's due time.
    wake->SetInterval(static_cast<int>(at - g.hub.NowMs()));
    if (!wake->Enabled()) wake->SetEnabled(true);
}

// One pass of the output: the 100 ms pass (countdown set) or a wake between two.
void RunOutputPass(Global_Module& g, bool countdown) {
    RandomTrafficState& s = g.RndTraffic;
    if (countdown) s.LastPassMs = g.hub.NowMs();
    if (g.PauseAll) {
        if (s.timerRndOutputDue->Enabled()) s.timerRndOutputDue->SetEnabled(false);
        return;
    }
    const PassClock clock = ReadPassClock(g);
    // The buffer of the last pass, taken over so that a pass run meanwhile
    // (from a nested event loop) works on a buffer of its own.
    std::vector<std::int32_t> work;
    work.swap(s.PassKeys);
    TakeWork(g, clock.LocalMs, countdown, work);
    // Unset until the first report of the pass; carries over from kind to kind.
    std::string channel;
    for (std::size_t i = 0; i < work.size(); ++i) {
        if (i + kPrefetchAhead < work.size() && !IsCountdownOnly(work[i + kPrefetchAhead]))
            PrefetchRecord(RecordOf(g, KeyOfEntry(work[i + kPrefetchAhead])));
        const std::int32_t key = KeyOfEntry(work[i]);
        if (IsCountdownOnly(work[i])) {
            StepCountdown(g, key);
        } else {
            s.Looks.Plan(LookIndex(s, key), clock.LocalMs + LookAt(g, clock, key, countdown, channel));
        }
    }
    s.PassKeys.swap(work);
    PlanWake(g, clock);
}

// Dead reckoning over one second at the object's speed and course.
void MoveOneSecond(AISObject& o) {
    // A zero run leaves the position exactly as it is (no round trip
    // through radians).
    if (o.SOG == 0) return;
    const float metres = std::fabs(o.SOG) * 1852.0f / 60.0f / 60.0f;
    double lat = 0;
    double lon = 0;
    Calc_GeodeticPosition(o.Lat * kDegToRad, o.Lon * kDegToRad, metres, o.COG * kDegToRad, lat, lon,
                          kWGS84SemiMajorAxis, kWGS84EccSquared);
    o.Lat = lat * kRadToDeg;
    o.Lon = lon * kRadToDeg;
}

}  // namespace

Integer RndReportPeriod(int kind, const AISObject& o) {
    switch (kind) {
        case ObjectKind::ClassA:
            if (o.NavStatus == 1 || o.NavStatus == 5) return 180;
            if (o.SOG < 14) return 10;
            if (o.SOG < 23) return 6;
            return 2;
        case ObjectKind::BaseStation:
        case ObjectKind::SARAircraft:
            return 10;
        case ObjectKind::ClassB_SO:
            if (o.SOG < 2) return 180;
            if (o.SOG < 14) return 30;
            if (o.SOG < 23) return 15;
            return 5;
        case ObjectKind::ClassB_CS:
            return o.SOG < 2 ? 180 : 30;
        default:  // aids to navigation, long range
            return 180;
    }
}

void Update_RandomTimers(Global_Module& g) {
    RandomTrafficState& s = g.RndTraffic;
    if (s.timerRndOutput == nullptr) {
        s.timerRndOutput = MakeTimer(g, "timerRndOutput", 100, timerRndOutput_Timer);
        s.timerRndOutputAIS_SART = MakeTimer(g, "timerRndOutputAIS_SART", 1000, timerRndOutputAIS_SART_Timer);
        s.timerRndSimulator = MakeTimer(g, "timerRndSimulator", 1000, timerRndSimulator_Timer);
        // After timerRndOutput, so that at the same instant the 100 ms pass goes first.
        s.timerRndOutputDue = g.hub.Create("timerRndOutputDue", [&g] { RunOutputPass(g, false); });
        for (Timer* t : {s.timerRndOutput, s.timerRndOutputAIS_SART, s.timerRndSimulator, s.timerRndOutputDue})
            t->SetSlack(kOutputSlackMs);
    }
    bool anyButSART = false;
    for (int kind = 0; kind < ObjectKind::Count; ++kind) {
        const Integer count = LiveRndCount(g, kind);
        // The arrays grow here, between passes, to what the counts ask for.
        if (count > 0) RndObject(g, kind, count);
        if (kind != ObjectKind::AIS_SART && count > 0) anyButSART = true;
    }
    s.ScheduleStale = true;
    const bool sart = LiveRndCount(g, ObjectKind::AIS_SART) > 0;
    SetRunning(s.timerRndSimulator, anyButSART || sart);
    SetRunning(s.timerRndOutput, anyButSART);
    SetRunning(s.timerRndOutputAIS_SART, sart);
    if (!anyButSART) SetRunning(s.timerRndOutputDue, false);
}

void Send_RandomMsg(Global_Module& g, AISObject& Vessel, Integer MsgType, std::string& Channel) {
    if (Channel != "A" && Channel != "B") Channel = g.Rnd() < 0.5f ? "B" : "A";
    AISMessageArray& sentences = g.RndTraffic.Sentences;
    Integer count = 0;
    Build_AISMessage(g, g.TalkerID, Channel, Vessel, MsgType, g.ApplicationMMSI, std::span(g.VTSTargets.a),
                     g.NoOfVTSTargets, sentences, count, g.ChecksumDisabled);
    if (g.CommType != CommKind::None) {
        Output_Message(g, TypeOfTarget::RandomObject, TypeOfTarget::RandomObject, sentences, count);
    }
}

void timerRndOutput_Timer(Global_Module& g) { RunOutputPass(g, true); }

void timerRndOutputAIS_SART_Timer(Global_Module& g) {
    if (g.PauseAll) return;
    const Integer count = LiveRndCount(g, ObjectKind::AIS_SART);
    if (count == 0) return;
    const PassClock clock = ReadPassClock(g);
    RandomTrafficState& s = g.RndTraffic;
    std::string channel;
    for (int n = 1; n <= count; ++n) {
        AISObject& o = g.RndSART[n];
        // Every 2 s within the first 15 passes of each 60-pass cycle.
        if (DueSecond(clock.T, o.ReportOffset, 2) && s.RndSARTTick[n] < 15) {
            channel = o.NextChannelB ? "B" : "A";
            o.NextChannelB = !o.NextChannelB;
            Integer& reportNo = s.RndSARTReportNo[n];
            Integer& burstNo = s.RndSARTBurstNo[n];
            ++reportNo;
            Integer msg = 1;
            if ((reportNo == 5 || reportNo == 6) && (burstNo == 0 || burstNo == 4)) {
                msg = 14;  // the safety text, twice in bursts 0 and 4
            } else {
                o.SlotTimeout = static_cast<Integer>(7 - burstNo);
            }
            Send_RandomMsg(g, o, msg, channel);
            if (reportNo == 8) {
                reportNo = 0;
                burstNo = static_cast<Integer>(burstNo == 7 ? 0 : burstNo + 1);
            }
        }
        s.RndSARTTick[n] = static_cast<Integer>(s.RndSARTTick[n] == 59 ? 0 : s.RndSARTTick[n] + 1);
    }
}

void timerRndSimulator_Timer(Global_Module& g) {
    for (int kind : kMovingKinds) {
        const Integer count = LiveRndCount(g, kind);
        WithRndArray(g, kind, [count](auto& objects) {
            for (int n = 1; n <= count; ++n) {
                if (n + static_cast<int>(kPrefetchAhead) <= count)
                    PrefetchRecord(objects[n + static_cast<int>(kPrefetchAhead)]);
                MoveOneSecond(objects[n]);
            }
        });
    }
}

}  // namespace kw
