#include "sim/random_traffic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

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
    std::int32_t NowRel = 0;  // NowSec - AnchorSec
};

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

PassClock ReadPassClock(Global_Module& g) {
    RandomTrafficState& s = g.RndTraffic;
    // Whole milliseconds, so that 12:00:01 does not read as 12:00:00.999.
    const auto localMs = static_cast<std::int64_t>(std::llround(g.host->Now() * kMsPerDay));
    if (!s.ClockAnchored) {
        s.ClockAnchored = true;
        s.AnchorLocalMs = localMs;
        s.AnchorHubMs = g.hub.NowMs();
    }
    PassClock c;
    c.T = static_cast<double>(localMs - FloorDiv(localMs, kMsPerDay) * kMsPerDay) / 1000.0;
    c.NowSec = FloorDiv(s.AnchorLocalMs + (g.hub.NowMs() - s.AnchorHubMs), 1000);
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

RndMsg24BState* Msg24BState(Global_Module& g, int kind) {
    if (kind == ObjectKind::ClassB_SO) return &g.RndTraffic.Msg24BClassBSO;
    if (kind == ObjectKind::ClassB_CS) return &g.RndTraffic.Msg24BClassBCS;
    return nullptr;
}

// Message 24 part B: started by part A, sent Delay - 1 passes later on part
// A's channel. Runs in every pass of the object's number.
void Step_Msg24B(Global_Module& g, RndMsg24BState& b, AISObject& o, int n, bool partASent,
                 const std::string& partAChannel) {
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
        Send_RandomMsg(g, o, MsgType::Msg24B, channel);
        b.Counter[n] = 0;
    }
}

void SetRunning(Timer* t, bool on) {
    if (t->Enabled() != on) t->SetEnabled(on);
}

Timer* MakeTimer(Global_Module& g, const char* name, int ms, void (*handler)(Global_Module&)) {
    Timer* t = g.hub.Create(name, [&g, handler] { handler(g); });
    t->SetInterval(ms);
    return t;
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
    }
    bool anyButSART = false;
    for (int kind = 0; kind < ObjectKind::Count; ++kind) {
        if (kind != ObjectKind::AIS_SART && LiveRndCount(g, kind) > 0) anyButSART = true;
    }
    const bool sart = LiveRndCount(g, ObjectKind::AIS_SART) > 0;
    SetRunning(s.timerRndSimulator, anyButSART || sart);
    SetRunning(s.timerRndOutput, anyButSART);
    SetRunning(s.timerRndOutputAIS_SART, sart);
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

void timerRndOutput_Timer(Global_Module& g) {
    if (g.PauseAll) return;
    RandomTrafficState& s = g.RndTraffic;
    const PassClock clock = ReadPassClock(g);
    const auto second = static_cast<std::int64_t>(std::floor(clock.T));
    const bool reread = s.ScheduleStale || second != s.ScheduleSecond;
    s.ScheduleStale = false;
    s.ScheduleSecond = second;
    // Unset until the first report of the pass; carries over from kind to kind.
    std::string channel;
    for (const OutputKind& k : kOutputKinds) {
        const Integer count = LiveRndCount(g, k.Kind);
        Integer& rowsRead = s.ScheduleRows[k.Kind];
        if (reread || rowsRead > count) rowsRead = 0;
        if (count == 0) continue;  // leaves an unused array unbuilt
        std::vector<RandomTrafficState::ScheduleRow>& rows = s.Schedule[k.Kind];
        if (rows.empty()) rows.resize(static_cast<std::size_t>(MaxRnd(k.Kind)));
        AISObject* objects = &RndObject(g, k.Kind, 1);
        RndMsg24BState* msg24B = Msg24BState(g, k.Kind);
        const bool atonOnA = k.Kind == ObjectKind::AtoN && g.AtoNReportingMode[22] == 2;
        for (int n = 1; n <= count; ++n) {
            RandomTrafficState::ScheduleRow& row = rows[static_cast<std::size_t>(n - 1)];
            if (n > rowsRead) {
                const AISObject& o = objects[n - 1];
                row.ReportOffset = o.ReportOffset;
                row.StaticOffset = o.StaticOffset;
                row.LastReport = AnchoredSeconds(clock, o.LastReportTime);
                row.LastStatic = AnchoredSeconds(clock, o.LastStaticTime);
                row.Period = RndReportPeriod(k.Kind, o);
            }
            // The record itself is touched only when it sends.
            if (DueSecond(clock.T, row.ReportOffset, row.Period) && TwoSecondsSince(clock, row.LastReport)) {
                AISObject& o = objects[n - 1];
                if (atonOnA) {
                    channel = "A";
                } else {
                    channel = o.NextChannelB ? "B" : "A";
                    o.NextChannelB = !o.NextChannelB;
                }
                Send_RandomMsg(g, o, k.PositionMsg, channel);
                o.LastReportTime = SecondsToDate(clock.NowSec);
                row.LastReport = clock.NowRel;
            }
            if (k.StaticMsg == 0) continue;
            bool partASent = false;
            if (DueSecond(clock.T, row.StaticOffset, 360) && TwoSecondsSince(clock, row.LastStatic)) {
                AISObject& o = objects[n - 1];
                Send_RandomMsg(g, o, k.StaticMsg, channel);
                o.LastStaticTime = SecondsToDate(clock.NowSec);
                row.LastStatic = clock.NowRel;
                partASent = k.StaticMsg == MsgType::Msg24A;
            }
            if (msg24B && (partASent || msg24B->Counter[n] != 0)) {
                Step_Msg24B(g, *msg24B, objects[n - 1], n, partASent, channel);
            }
        }
        rowsRead = count;
    }
}

void timerRndOutputAIS_SART_Timer(Global_Module& g) {
    if (g.PauseAll) return;
    const Integer count = LiveRndCount(g, ObjectKind::AIS_SART);
    if (count == 0) return;
    const PassClock clock = ReadPassClock(g);
    RandomTrafficState& s = g.RndTraffic;
    AISObject* objects = &RndObject(g, ObjectKind::AIS_SART, 1);
    std::string channel;
    for (int n = 1; n <= count; ++n) {
        AISObject& o = objects[n - 1];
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
        if (count == 0) continue;
        AISObject* objects = &RndObject(g, kind, 1);
        for (int n = 1; n <= count; ++n) {
            AISObject& o = objects[n - 1];
            // A zero run leaves the position exactly as it is (no round trip
            // through radians).
            if (o.SOG == 0) continue;
            const float metres = std::fabs(o.SOG) * 1852.0f / 60.0f / 60.0f;
            double lat = 0;
            double lon = 0;
            Calc_GeodeticPosition(o.Lat * kDegToRad, o.Lon * kDegToRad, metres, o.COG * kDegToRad, lat, lon,
                                  kWGS84SemiMajorAxis, kWGS84EccSquared);
            o.Lat = lat * kRadToDeg;
            o.Lon = lon * kRadToDeg;
        }
    }
}

}  // namespace kw
