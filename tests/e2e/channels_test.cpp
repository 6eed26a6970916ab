// The three channels of the real program on real loopback sockets and a
// pseudo-terminal pair: two TCP clients at once, UDP unicast to a local
// receiver, and the serial path read raw and by gpsd. A small random
// population beside the default scenario gives steady traffic of every kind
// (the heartbeat, every 15 s, among it); every user-controlled object of
// the default scenario must come through too.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/global_module.h"
#include "core/settings.h"
#include "e2e/e2e_support.h"

namespace kw::e2e {
namespace {

// Lines each receiver must get (in each phase of the two-client test).
constexpr std::size_t kLinesPerPhase = 30;
constexpr int kPhaseMs = 40000;

// Whether all holds the lines of part one after the other, from some line on.
bool HoldsInOrder(const std::vector<std::string>& all, const std::vector<std::string>& part) {
    if (part.empty()) return true;
    for (std::size_t i = 0; i + part.size() <= all.size(); ++i)
        if (std::equal(part.begin(), part.end(), all.begin() + static_cast<std::ptrdiff_t>(i))) return true;
    return false;
}

class ProgramChannels : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApp();
        ASSERT_TRUE(dir.isValid());
        Global_Module& g = s.g();
        g.HeartbeatInterval = HeartbeatRate::Interval15s;
        // About ten messages a second, some of two sentences (messages 5
        // and 24), AIS-SART bursts with messages 14 in the first 15 s.
        g.NoOfRndClassA = 40;
        g.NoOfRndBaseStations = g.NoOfRndSAR = g.NoOfRndClassBCS = g.NoOfRndAtoN = 5;
        g.NoOfRndClassBSO = 10;
        g.NoOfRndSART = g.NoOfRndLongRange = 2;
    }

    // Writes the scenario; returns the MMSIs the program starts with.
    std::set<long> Configure() {
        EXPECT_TRUE(s.Write(dir.path()));
        objects = ActiveObjects(*ReadBack(dir.filePath("Kelpwind10.ini"), host));
        std::set<long> mmsis;
        for (const ExpectedObject& e : objects) mmsis.insert(e.mmsi);
        return mmsis;
    }

    // Waits until enough lines have come, every user-controlled object among them.
    bool WaitForTraffic(ProgramRun& run, const std::function<std::vector<std::string>()>& lines,
                        const std::set<long>& mmsis) {
        DecodeWatch watch;
        return WaitUntil(
            [&] {
                if (!run.Running()) return true;
                if (lines().size() < kLinesPerPhase) return false;
                return watch.SeesAll(WithoutLineEnds(lines()), mmsis);
            },
            kReportsMs);
    }

    QTemporaryDir dir;
    test::RecordingHost host;
    Scenario s;
    std::vector<ExpectedObject> objects;
};

TEST_F(ProgramChannels, TwoTcpClientsGetTheSameSentencesAndOneLeavingLeavesTheOtherServed) {
    const quint16 port = s.ServeTcp();
    Configure();
    ProgramRun run(dir.path());
    LineClient first, second;
    ASSERT_TRUE(first.Connect(port, run)) << run.Output();
    ASSERT_TRUE(second.Connect(port, 5000)) << run.Output();

    // Both connected: the second gets what the first gets from then on.
    EXPECT_TRUE(WaitUntil(
        [&] {
            return !run.Running() ||
                   (second.Lines().size() >= kLinesPerPhase && HoldsInOrder(first.Lines(), second.Lines()));
        },
        kPhaseMs))
        << "first: " << first.Lines().size() << " lines, second: " << second.Lines().size();
    ASSERT_TRUE(run.Running()) << run.Output();
    EXPECT_GE(second.Lines().size(), kLinesPerPhase);

    // The first leaves; the second goes on receiving.
    first.Disconnect();
    const std::size_t before = second.Lines().size();
    EXPECT_TRUE(WaitUntil([&] { return !run.Running() || second.Lines().size() >= before + kLinesPerPhase; },
                          kPhaseMs))
        << "the second client got " << second.Lines().size() - before << " lines after the first left";
    EXPECT_TRUE(second.Connected());
    ASSERT_TRUE(run.Running()) << run.Output();
    ExpectSoundLines(first.Lines());
    ExpectSoundLines(second.Lines());
}

TEST_F(ProgramChannels, UdpUnicastSendsOneSoundSentenceADatagram) {
    const quint16 port = FreeUdpPort();
    DatagramReceiver receiver;
    ASSERT_TRUE(receiver.Bind(port));
    s.g().CommType = CommKind::UDP;
    s.g().UDPPort = port;
    s.g().UDPUnicast = true;
    s.g().UnicastIP = "127.0.0.1";
    const std::set<long> mmsis = Configure();
    ProgramRun run(dir.path());

    EXPECT_TRUE(WaitForTraffic(
        run, [&] { return receiver.Datagrams(); }, mmsis))
        << receiver.Datagrams().size() << " datagrams";
    ASSERT_TRUE(run.Running()) << run.Output();
    ASSERT_FALSE(receiver.Datagrams().empty());
    for (const std::string& d : receiver.Datagrams())
        EXPECT_EQ(std::count(d.begin(), d.end(), '\n'), 1) << "one sentence a datagram: " << d;
    ExpectSoundLines(receiver.Datagrams());
}

TEST_F(ProgramChannels, SerialSentencesReachTheFarEndOfAPseudoTerminal) {
    PtyPair pty(dir.path());
    std::string why;
    ASSERT_TRUE(pty.Start(why)) << why;
    PtyReader far;
    ASSERT_TRUE(far.Open(pty.Far()));
    s.g().CommType = 1;
    s.g().BaudRate = 57600;
    const std::set<long> mmsis = Configure();
    ProgramRun run(dir.path(), {"KELPWIND_COM1=" + pty.Near()});

    EXPECT_TRUE(WaitForTraffic(
        run, [&] { return far.Lines(); }, mmsis))
        << far.Lines().size() << " lines";
    ASSERT_TRUE(run.Running()) << run.Output();
    ASSERT_FALSE(far.Lines().empty());
    ExpectSoundLines(far.Lines());
}

TEST_F(ProgramChannels, GpsdOnTheFarEndOfTheSerialPathSeesTheObjects) {
    PtyPair pty(dir.path());
    std::string why;
    ASSERT_TRUE(pty.Start(why)) << why;
    s.g().CommType = 1;
    s.g().BaudRate = 57600;
    Configure();
    ProgramRun run(dir.path(), {"KELPWIND_COM1=" + pty.Near()});
    Gpsd gpsd(dir.path(), pty.Far(), [&] { return run.ElapsedMs(); });
    ASSERT_TRUE(gpsd.Start(why)) << why << "\n" << run.Output();

    // Twenty random objects, and every user-controlled object with all its messages.
    const std::vector<RandomRange> ranges = RandomRanges(s.g());
    auto randomSeen = [&] {
        std::set<long> seen;
        for (const auto& r : gpsd.Reports())
            for (const RandomRange& k : ranges)
                if (Num(r.fields, "mmsi") >= k.first && Num(r.fields, "mmsi") <= k.last)
                    seen.insert(Num(r.fields, "mmsi"));
        return seen.size();
    };
    EXPECT_TRUE(WaitUntil(
        [&] { return !run.Running() || (randomSeen() >= 20 && EverythingSeen(objects, gpsd.Reports())); },
        kReportsMs))
        << randomSeen() << " random objects seen";
    ASSERT_TRUE(run.Running()) << run.Output();
    std::set<long> seen;
    for (const auto& r : gpsd.Reports()) seen.insert(Num(r.fields, "mmsi"));
    for (const ExpectedObject& e : objects) EXPECT_TRUE(seen.count(e.mmsi)) << e.kind << " " << e.mmsi;
}

}  // namespace
}  // namespace kw::e2e
