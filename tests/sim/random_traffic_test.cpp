#include "sim/random_traffic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/geodesy.h"
#include "core/global_module.h"
#include "encode/encode_test_util.h"
#include "sim/main_window.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"
#include "table/random_objects.h"

namespace kw {
namespace {

// One sentence written to the channel, with the virtual time it left at.
struct Sent {
    std::int64_t ms;
    std::string sentence;  // without CR LF
    int MsgId() const { return static_cast<int>(test::FieldValue(Bits(), {1, 6})); }
    std::int64_t MMSI() const { return test::FieldValue(Bits(), {9, 38}); }
    char Channel() const { return Field(4)[0]; }
    int SentenceNo() const { return std::stoi(Field(2)); }
    std::string Bits() const { return test::PayloadBits(Field(5)); }
    std::string Field(int i) const {
        std::size_t from = 0;
        for (int k = 0; k < i; ++k) from = sentence.find(',', from) + 1;
        return sentence.substr(from, sentence.find_first_of(",*", from) - from);
    }
};

class TimedHost : public test::RecordingHost {
  public:
    explicit TimedHost(const TimerHub* hub) : RecordingHost(hub), hub_(hub) {}
    bool WriteChannel(const std::string& text) override {
        sent.push_back({hub_->NowMs(), text.substr(0, text.size() - 2)});
        return RecordingHost::WriteChannel(text);
    }
    double Now() override {
        ++clockReads;
        return RecordingHost::Now();
    }
    std::vector<Sent> sent;
    int clockReads = 0;

  private:
    const TimerHub* hub_;
};

// A state with a channel and the default random MMSI bases. The clock starts
// at 12:00:00.000 local time, a multiple of every period; the 100 ms pass
// first runs at 12:00:00.100, the 1 s passes at 12:00:01.
struct Scene {
    Scene() : host(&g.hub) {
        g.host = &host;
        g.CommType = CommKind::TCPServer;
        g.TalkerID = "AI";
        Fill_DefaultRndMMSI(g);
    }

    // Random object n of a kind, the count raised to n at least, with its
    // MMSI and report phases (the static one away from the start unless asked).
    AISObject& Obj(int kind, int n, Single reportOffset = 0, Single staticOffset = 180) {
        Integer& count = NoOfRnd(g, kind);
        if (count < n) count = static_cast<Integer>(n);
        AISObject& o = RndObject(g, kind, n);
        o.MMSI = g.DefaultRndMMSI[kind] + n;
        o.ReportOffset = reportOffset;
        o.StaticOffset = staticOffset;
        return o;
    }

    void Run(std::int64_t ms) {
        Update_RandomTimers(g);
        g.hub.Advance(ms);
    }

    // First sentences of the messages with one message id.
    std::vector<Sent> Messages(int msgId) const {
        std::vector<Sent> out;
        for (const Sent& s : host.sent) {
            if (s.SentenceNo() == 1 && s.MsgId() == msgId) out.push_back(s);
        }
        return out;
    }

    Global_Module g;
    TimedHost host;
};

std::vector<std::int64_t> Times(const std::vector<Sent>& v) {
    std::vector<std::int64_t> t;
    for (const Sent& s : v) t.push_back(s.ms);
    return t;
}

std::string Channels(const std::vector<Sent>& v) {
    std::string c;
    for (const Sent& s : v) c += s.Channel();
    return c;
}

TEST(RandomReportPeriod, ByKindSpeedAndStatus) {
    struct Case {
        int kind;
        Single sog;
        Integer status;
        Integer period;
    } cases[] = {
        {ObjectKind::ClassA, 13.9f, 0, 10},    {ObjectKind::ClassA, 14, 0, 6},
        {ObjectKind::ClassA, 22.9f, 0, 6},     {ObjectKind::ClassA, 23, 0, 2},
        {ObjectKind::ClassA, 30, 1, 180},      {ObjectKind::ClassA, 30, 5, 180},
        {ObjectKind::BaseStation, 0, 0, 10},   {ObjectKind::SARAircraft, 100, 0, 10},
        {ObjectKind::ClassB_SO, 1.9f, 0, 180}, {ObjectKind::ClassB_SO, 2, 0, 30},
        {ObjectKind::ClassB_SO, 14, 0, 15},    {ObjectKind::ClassB_SO, 23, 0, 5},
        {ObjectKind::ClassB_CS, 1.9f, 0, 180}, {ObjectKind::ClassB_CS, 40, 0, 30},
        {ObjectKind::AtoN, 0, 0, 180},         {ObjectKind::LongRange, 20, 0, 180},
    };
    for (const Case& c : cases) {
        AISObject o;
        o.SOG = c.sog;
        o.NavStatus = c.status;
        EXPECT_EQ(RndReportPeriod(c.kind, o), c.period) << c.kind << " " << c.sog << " " << c.status;
    }
}

// Each due second sends once, as it begins, alternating the channels.
TEST(RandomTraffic, ClassAReportsOnItsPeriodAndAlternatesChannels) {
    struct Case {
        Single sog;
        Integer status;
        Single offset;
        std::int64_t untilMs;  // the reports looked at
        std::vector<std::int64_t> times;
    } cases[] = {
        {15, 0, 0, 19000, {100, 6000, 12000, 18000}},
        // A fractional phase: due from 12:00:05.45 on, it leaves then, between
        // two 100 ms passes (the output wakes for it); so at 12:00:05.463.
        {15, 0, 0.55f, 12000, {100, 5450, 11450}},
        {15, 0, 0.537f, 12000, {100, 5463, 11463}},
        {15, 1, 0, 400000, {100, 180000, 360000}},
        {0, 5, 0, 200000, {100, 180000}},
        {5, 0, 0, 21000, {100, 10000, 20000}},
        {25, 0, 0, 5000, {100, 2000, 4000}},
    };
    // One object per case, side by side on one clock.
    Scene s;
    int n = 0;
    for (const Case& c : cases) {
        AISObject& o = s.Obj(ObjectKind::ClassA, ++n, c.offset);
        o.SOG = c.sog;
        o.NavStatus = c.status;
    }
    s.Run(400000);
    n = 0;
    for (const Case& c : cases) {
        const std::int64_t mmsi = 1000000 + ++n;
        std::vector<Sent> reports;
        for (const Sent& r : s.Messages(1)) {
            if (r.MMSI() == mmsi && r.ms < c.untilMs) reports.push_back(r);
        }
        EXPECT_EQ(Times(reports), c.times) << "SOG " << c.sog << " status " << c.status;
        std::string alternating;
        for (std::size_t i = 0; i < c.times.size(); ++i) alternating += i % 2 ? 'B' : 'A';
        EXPECT_EQ(Channels(reports), alternating);
    }
}

// A report due between two passes leaves when its second begins on the
// computer's clock, whatever that reads against the hub's (here 30 ms ahead).
TEST(RandomTraffic, ReportsBetweenPassesLeaveWhenTheirSecondBegins) {
    Scene s;
    s.host.SetClock(46370.5 + 0.030 / 86400);
    s.Obj(ObjectKind::ClassA, 1, 0.55f).SOG = 15;   // due from 12:00:05.45, hub 5420
    s.Obj(ObjectKind::ClassA, 2, 0.537f).SOG = 15;  // due from 12:00:05.463, hub 5433
    s.Obj(ObjectKind::ClassA, 3, 0.525f).SOG = 15;  // 0.525f is a hair under: 12:00:05.476, hub 5446
    s.Run(12000);
    const std::vector<std::int64_t> expected[] = {{100, 5420, 11420}, {100, 5433, 11433}, {100, 5446, 11446}};
    for (std::int64_t mmsi = 1000001; mmsi <= 1000003; ++mmsi) {
        std::vector<std::int64_t> times;
        for (const Sent& r : s.Messages(1)) {
            if (r.MMSI() == mmsi) times.push_back(r.ms);
        }
        EXPECT_EQ(times, expected[mmsi - 1000001]) << mmsi;
    }
}

// The schedule follows the counts from one pass to the next: a new object
// reports from its first due second, one above a lowered count no more.
TEST(RandomTraffic, CountsChangedMidRun) {
    Scene s;
    s.Obj(ObjectKind::ClassA, 1).SOG = 15;  // every 6 s from 12:00:00
    s.Run(3000);
    s.Obj(ObjectKind::ClassA, 2, 0.25f).SOG = 15;  // due from 12:00:05.75
    s.Run(9000);                                   // to 12:00:12
    s.g.NoOfRndClassA = 1;
    s.Run(12000);
    std::vector<std::int64_t> first, second;
    for (const Sent& r : s.Messages(1)) (r.MMSI() == 1000001 ? first : second).push_back(r.ms);
    EXPECT_EQ(first, (std::vector<std::int64_t>{100, 6000, 12000, 18000, 24000}));
    EXPECT_EQ(second, (std::vector<std::int64_t>{5750, 11750}));
}

TEST(RandomTraffic, EveryKindSendsItsPositionAndStaticMessages) {
    struct Case {
        int kind;
        std::vector<int> msgIds;  // of the first pass, in order
    } cases[] = {
        {ObjectKind::ClassA, {1, 5}},      {ObjectKind::BaseStation, {4}},
        {ObjectKind::SARAircraft, {9, 5}}, {ObjectKind::ClassB_SO, {18, 24}},
        {ObjectKind::ClassB_CS, {18, 24}}, {ObjectKind::AtoN, {21}},
        {ObjectKind::LongRange, {27}},
    };
    for (const Case& c : cases) {
        Scene s;
        s.Obj(c.kind, 1, 0, 0);  // position and static report both due at once
        s.Run(1000);             // ten passes of the due second
        std::vector<int> ids;
        for (const Sent& sent : s.host.sent) {
            if (sent.SentenceNo() == 1) ids.push_back(sent.MsgId());
        }
        EXPECT_EQ(ids, c.msgIds) << "kind " << c.kind;
    }
}

// A pass reads the clock once for all it sends.
TEST(RandomTraffic, APassReadsTheClockOnce) {
    Scene s;
    for (int n = 1; n <= 40; ++n) s.Obj(ObjectKind::ClassA, n, 0, 0);  // all due in the first pass
    s.Run(150);
    EXPECT_EQ(s.host.sent.size(), 40u * 3);  // a position report and two sentences of static data each
    EXPECT_EQ(s.host.clockReads, 1);
}

// Decision: the "2 s since the last report" guard runs on a clock that never
// goes back.
TEST(RandomTraffic, AClockSetBackDoesNotSilenceTheObjects) {
    Scene s;
    s.Obj(ObjectKind::ClassA, 1).SOG = 15;
    s.Run(7000);
    ASSERT_EQ(Times(s.Messages(1)), (std::vector<std::int64_t>{100, 6000}));
    s.host.SetClock(46370.5 - 1.0 / 24);  // the computer's clock goes back an hour
    s.Run(12000);
    EXPECT_EQ(Times(s.Messages(1)), (std::vector<std::int64_t>{100, 6000, 12000, 18000}));
}

// A static report takes the pass's channel: the last position report's, or a
// drawn one when no position report went before it in the pass.
TEST(RandomTraffic, StaticReportChannelFollowsThePass) {
    Scene s;
    // 1: static due, position not; 2: both due, position on B; 3: static only.
    s.Obj(ObjectKind::ClassA, 1, 5, 0);
    s.Obj(ObjectKind::ClassA, 2, 0, 0).NextChannelB = true;
    s.Obj(ObjectKind::ClassA, 3, 5, 0);
    Random copy = s.g.rng;
    const char drawn = copy.Next() < 0.5f ? 'B' : 'A';
    s.Run(100);

    std::vector<std::pair<std::int64_t, char>> seen;  // every sentence: MMSI and channel
    for (const Sent& sent : s.host.sent) {
        seen.push_back({sent.SentenceNo() == 1 ? sent.MMSI() : seen.back().first, sent.Channel()});
    }
    const std::vector<std::pair<std::int64_t, char>> expected = {
        {1000001, drawn}, {1000001, drawn},  // message 5, two sentences
        {1000002, 'B'},                      // message 1
        {1000002, 'B'},   {1000002, 'B'},    // message 5
        {1000003, 'B'},   {1000003, 'B'},
    };
    EXPECT_EQ(seen, expected);
}

TEST(RandomTraffic, ClassBPartBFollowsPartAAfterItsDelayOnTheSameChannel) {
    Scene s;
    AISObject& so = s.Obj(ObjectKind::ClassB_SO, 1, 0, 0);
    so.SOG = 1;  // position every 180 s
    so.NextChannelB = true;
    s.g.RndTraffic.Msg24BClassBSO.Delay[1] = 100;
    s.Obj(ObjectKind::ClassB_CS, 1, 0, 0).SOG = 1;
    s.Run(420000);

    struct Part {
        int no;
        std::int64_t ms;
        char channel;
        bool operator==(const Part&) const = default;
    };
    auto parts = [&](std::int64_t mmsi) {
        std::vector<Part> out;
        for (const Sent& sent : s.Messages(24)) {
            if (sent.MMSI() == mmsi) {
                out.push_back(
                    {static_cast<int>(test::FieldValue(sent.Bits(), {39, 40})), sent.ms, sent.Channel()});
            }
        }
        return out;
    };
    // Part A in the first pass on the position report's channel B, part B 99
    // passes later; the same delay again at the next static report.
    const std::vector<Part> so_parts = parts(4000001);
    ASSERT_EQ(so_parts.size(), 4u);
    EXPECT_EQ(so_parts[0], (Part{0, 100, 'B'}));
    EXPECT_EQ(so_parts[1], (Part{1, 10000, 'B'}));
    EXPECT_EQ(so_parts[2].no, 0);
    EXPECT_EQ(so_parts[2].ms, 360000);
    EXPECT_EQ(so_parts[3], (Part{1, 369900, so_parts[2].channel}));

    // A delay not yet drawn is drawn once, 100 to 580 passes, and kept.
    const Integer delay = s.g.RndTraffic.Msg24BClassBCS.Delay[1];
    EXPECT_GE(delay, 100);
    EXPECT_LE(delay, 580);
    const std::vector<Part> cs_parts = parts(5000001);
    ASSERT_EQ(cs_parts.size(), 4u);
    EXPECT_EQ(cs_parts[1].ms - cs_parts[0].ms, (delay - 1) * 100);
    EXPECT_EQ(cs_parts[3].ms - cs_parts[2].ms, (delay - 1) * 100);
    EXPECT_EQ(cs_parts[1].channel, cs_parts[0].channel);
}

// A countdown steps once a pass whether or not its object reports in that
// pass, and part B keeps its place in the sending order among the reports.
TEST(RandomTraffic, PartBCountdownStepsOncePerPassInTheSendingOrder) {
    Scene s;
    s.Obj(ObjectKind::ClassB_SO, 1, 0.5f, 0).SOG = 25;  // every 5 s: 0.1, 4.5, 9.5 s
    s.g.RndTraffic.Msg24BClassBSO.Delay[1] = 100;
    s.Obj(ObjectKind::ClassB_SO, 2, 0).SOG = 25;  // 0.1, 5, 10 s
    s.Run(10050);
    // (MMSI, message id, part number of a message 24) of what left at 10 s.
    std::vector<std::tuple<std::int64_t, int, std::int64_t>> at10s;
    for (const Sent& r : s.host.sent) {
        if (r.ms == 10000)
            at10s.emplace_back(r.MMSI(), r.MsgId(),
                               r.MsgId() == 24 ? test::FieldValue(r.Bits(), {39, 40}) : -1);
    }
    // Part B of the first, 99 passes after part A as if it had not reported
    // meanwhile, then the second's position.
    EXPECT_EQ(at10s, (std::vector<std::tuple<std::int64_t, int, std::int64_t>>{{4000001, 24, 1},
                                                                               {4000002, 18, -1}}));
}

TEST(RandomTraffic, AtoNModeCKeepsRandomAidsOnChannelA) {
    struct Case {
        Integer mode;
        std::string channels;
        bool nextB;
    } cases[] = {{2, "AAA", false}, {0, "ABA", true}, {1, "ABA", true}};
    for (const Case& c : cases) {
        Scene s;
        s.g.AtoNReportingMode[22] = c.mode;
        AISObject& aton = s.Obj(ObjectKind::AtoN, 1);
        s.Run(361000);
        EXPECT_EQ(Times(s.host.sent), (std::vector<std::int64_t>{100, 180000, 360000}));
        EXPECT_EQ(Channels(s.host.sent), c.channels) << "mode " << c.mode;
        EXPECT_EQ(aton.NextChannelB, c.nextB);
    }
}

TEST(RandomTraffic, PauseStopsTransmissionAndCountersButNotMovement) {
    Scene s;
    AISObject& a = s.Obj(ObjectKind::ClassA, 1);
    a.SOG = 15;  // due north
    a.Lat = 57.7;
    a.Lon = 11.9;
    s.Obj(ObjectKind::ClassB_SO, 1, 0, 0).SOG = 1;
    s.g.RndTraffic.Msg24BClassBSO.Delay[1] = 100;
    s.Obj(ObjectKind::AIS_SART, 1);
    s.Run(3000);  // part A sent, part B pending; the AIS-SART cycle has begun
    const std::size_t sentBefore = s.host.sent.size();
    const Integer counter = s.g.RndTraffic.Msg24BClassBSO.Counter[1];
    const Integer tick = s.g.RndTraffic.RndSARTTick[1];
    ASSERT_GT(counter, 0);
    ASSERT_EQ(tick, 3);
    const double lat = a.Lat;

    s.g.PauseAll = true;
    s.Run(60000);
    EXPECT_EQ(s.host.sent.size(), sentBefore);
    EXPECT_EQ(s.g.RndTraffic.Msg24BClassBSO.Counter[1], counter);
    EXPECT_EQ(s.g.RndTraffic.RndSARTTick[1], tick);
    EXPECT_NEAR((a.Lat - lat) * 60, 0.25, 0.01);  // a minute at 15 kn: a quarter of a mile

    // Released, the countdown goes on from where it stood.
    s.g.PauseAll = false;
    s.Run(100);
    EXPECT_EQ(s.g.RndTraffic.Msg24BClassBSO.Counter[1], counter + 1);
}

TEST(RandomTraffic, MovementByDeadReckoningOnTheEllipsoid) {
    struct Case {
        int kind;
        Single sog;
        Single cog;
    } cases[] = {
        {ObjectKind::ClassA, 10, 45},     {ObjectKind::ClassB_SO, 12, 300},
        {ObjectKind::ClassB_CS, 6, 180},  {ObjectKind::SARAircraft, 120, 90},
        {ObjectKind::AIS_SART, 3, 270},   {ObjectKind::LongRange, 20, 10},
        {ObjectKind::ClassA, 0, 45},      {ObjectKind::AIS_SART, 0, 0},
        {ObjectKind::BaseStation, 10, 0}, {ObjectKind::AtoN, 10, 0},
    };
    constexpr double lat0 = 57.123456789;
    constexpr double lon0 = -11.987654321;
    for (const Case& c : cases) {
        Scene s;
        AISObject& o = s.Obj(c.kind, 1);
        o.SOG = c.sog;
        o.COG = c.cog;
        o.Lat = lat0;
        o.Lon = lon0;
        s.g.PauseAll = true;  // movement only
        s.Run(60000);         // 60 moves
        if (c.sog == 0 || c.kind == ObjectKind::BaseStation || c.kind == ObjectKind::AtoN) {
            EXPECT_EQ(o.Lat, lat0) << c.kind;  // exactly where it was
            EXPECT_EQ(o.Lon, lon0) << c.kind;
            continue;
        }
        // A minute's run; the rhumb line on the sphere agrees within 0.6 %.
        double dist = 0;
        double course = 0;
        ASSERT_TRUE(Calc_DistCourse(lat0 * kDegToRad, lon0 * kDegToRad, o.Lat * kDegToRad, o.Lon * kDegToRad,
                                    dist, course));
        EXPECT_NEAR(dist, c.sog / 60.0, c.sog / 60.0 * 0.006) << c.kind;
        EXPECT_NEAR(course * kRadToDeg, c.cog, 0.5) << c.kind;
    }
}

// Every 2 s in the first 15 s of each minute-long cycle; bursts of 8 reports
// in which the 5th and 6th of bursts 0 and 4 are the safety text, and the
// slot time-out of message 1 runs from 7 down to 0 over eight bursts.
TEST(RandomTraffic, AISSARTBursts) {
    Scene s;
    AISObject& o = s.Obj(ObjectKind::AIS_SART, 1);
    o.Text = "SART ACTIVE ";
    o.KindText = "AIS-SART";
    s.Run(60000);
    EXPECT_EQ(Times(s.host.sent), (std::vector<std::int64_t>{2000, 4000, 6000, 8000, 10000, 12000, 14000}));
    EXPECT_EQ(Channels(s.host.sent), "ABABABA");
    s.Run(9 * 60000);  // 70 reports: eight bursts and a bit

    std::string kinds;
    std::vector<int> timeouts;
    for (const Sent& sent : s.host.sent) {
        kinds += sent.MsgId() == 14 ? 'T' : 'P';
        if (sent.MsgId() == 1)
            timeouts.push_back(static_cast<int>(test::FieldValue(sent.Bits(), {152, 154})));
    }
    ASSERT_EQ(kinds.size(), 70u);
    EXPECT_EQ(kinds.substr(0, 16), "PPPPTTPPPPPPPPPP");
    EXPECT_EQ(kinds.substr(32, 8), "PPPPTTPP");
    EXPECT_EQ(kinds.substr(64, 6), "PPPPTT");  // burst 0 again
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 'T'), 6);
    std::vector<int> expected;
    for (int burst = 0; burst < 8; ++burst) {
        for (int r = 0; r < ((burst == 0 || burst == 4) ? 6 : 8); ++r) expected.push_back(7 - burst);
    }
    for (int r = 0; r < 4; ++r) expected.push_back(7);
    EXPECT_EQ(timeouts, expected);
}

TEST(RandomTraffic, TimersRunByTheCounts) {
    struct Case {
        int kind;  // the one kind with objects; -1 none
        bool output, sart, simulator;
    } cases[] = {
        {-1, false, false, false},
        {ObjectKind::AIS_SART, false, true, true},
        {ObjectKind::BaseStation, true, false, true},
        {ObjectKind::LongRange, true, false, true},
    };
    Scene s;
    for (const Case& c : cases) {
        for (int k = 0; k < ObjectKind::Count; ++k) NoOfRnd(s.g, k) = k == c.kind ? 5 : 0;
        Update_RandomTimers(s.g);
        const RandomTrafficState& t = s.g.RndTraffic;
        EXPECT_EQ(t.timerRndOutput->Enabled(), c.output) << c.kind;
        EXPECT_EQ(t.timerRndOutputAIS_SART->Enabled(), c.sart) << c.kind;
        EXPECT_EQ(t.timerRndSimulator->Enabled(), c.simulator) << c.kind;
    }
    EXPECT_EQ(s.g.RndTraffic.timerRndOutput->Interval(), 100);
    EXPECT_EQ(s.g.RndTraffic.timerRndOutputAIS_SART->Interval(), 1000);
    EXPECT_EQ(s.g.RndTraffic.timerRndSimulator->Interval(), 1000);
}

// Decision: a stored count beyond the array is taken as the array's capacity.
TEST(RandomTraffic, ACountBeyondTheArrayIsTakenAsItsCapacity) {
    Scene s;
    s.g.NoOfRndLongRange = 3000;
    Init_RandomObjects(s.g, 1, ObjectKind::LongRange);
    s.Run(181000);
    std::set<std::int64_t> mmsis;
    for (const Sent& sent : s.Messages(27)) mmsis.insert(sent.MMSI());
    EXPECT_EQ(mmsis.size(), 100u);
    EXPECT_EQ(*mmsis.begin(), 8000001);
    EXPECT_EQ(*mmsis.rbegin(), 8000100);
}

TEST(RandomTraffic, NoChannelEncodesAndDropsEverything) {
    Scene s;
    s.g.CommType = CommKind::None;
    AISObject& o = s.Obj(ObjectKind::ClassA, 1, 0, 0);
    s.Run(1000);
    EXPECT_TRUE(s.host.sent.empty());
    EXPECT_NE(o.LastReportTime, 0);  // the schedule ran all the same
    EXPECT_NE(o.LastStaticTime, 0);
}

// What the random objects send, read by gpsd's decoder: two of each kind
// created as the object table creates them, for one static-report cycle.
TEST(RandomTraffic, SentencesDecodeInGpsdecode) {
    if (!test::GpsDecodeAvailable()) GTEST_SKIP() << "gpsdecode not installed";
    Scene s;
    s.g.RefLat = 57.7;
    s.g.RefLon = 11.9;
    s.g.MaxRadius = 20;
    for (int kind = 0; kind < ObjectKind::Count; ++kind) {
        NoOfRnd(s.g, kind) = 2;
        Init_RandomObjects(s.g, 1, static_cast<Integer>(kind));
    }
    s.Run(370000);

    std::vector<std::string> sentences;
    std::map<std::int64_t, std::set<int>> sentTypes;  // by MMSI
    for (const Sent& sent : s.host.sent) {
        sentences.push_back(sent.sentence);
        if (sent.SentenceNo() == 1) sentTypes[sent.MMSI()].insert(sent.MsgId());
    }
    const std::map<std::int64_t, std::set<int>> expected = {
        {1000001, {1, 5}},    {1000002, {1, 5}},    {2000001, {4}},      {2000002, {4}},
        {3000001, {5, 9}},    {3000002, {5, 9}},    {4000001, {18, 24}}, {4000002, {18, 24}},
        {5000001, {18, 24}},  {5000002, {18, 24}},  {990000001, {21}},   {990000002, {21}},
        {970000001, {1, 14}}, {970000002, {1, 14}}, {8000001, {27}},     {8000002, {27}},
    };
    EXPECT_EQ(sentTypes, expected);

    std::map<std::int64_t, std::set<int>> decodedTypes;
    for (const test::GpsdObject& d : test::GpsDecode(sentences)) {
        const std::int64_t mmsi = std::stoll(d.at("mmsi"));
        const std::string type = d.at("type");
        decodedTypes[mmsi].insert(std::stoi(type));
        if (type == "1" && mmsi < 2000000) {
            // Around the reference position (1/10000 minute).
            EXPECT_NEAR(std::stod(d.at("lat")) / 600000.0, 57.7, 0.5);
            EXPECT_NEAR(std::stod(d.at("lon")) / 600000.0, 11.9, 0.7);
        }
        if (type == "5" && mmsi == 1000001) {
            EXPECT_EQ(d.at("shipname"), "CLASS A 0001");
            EXPECT_EQ(d.at("callsign"), "A00001");
            EXPECT_EQ(d.at("imo"), "10001");
        }
        if (type == "5" && mmsi == 3000002) {
            EXPECT_EQ(d.at("shipname"), "SAR AIRCRAFT 0000002");
        }
        if (type == "24" && mmsi == 4000001 && d.count("shipname")) {
            EXPECT_EQ(d.at("shipname"), "CLASS B-SO 0001");
        }
        if (type == "24" && mmsi == 5000002 && d.count("callsign")) {
            EXPECT_EQ(d.at("callsign"), "CCS0002");
        }
        if (type == "14") {
            EXPECT_EQ(d.at("text"), "SART ACTIVE");
        }
    }
    EXPECT_EQ(decodedTypes, sentTypes);
}

}  // namespace
}  // namespace kw
