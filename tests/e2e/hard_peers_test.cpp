// The running program against peers that are hard to serve: UDP equipment
// that sends from a port of its own choosing, and more TCP connections than
// the program may open files.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>
#include <algorithm>
#include <csignal>
#include <ctime>
#include <map>
#include <optional>

#include "core/global_module.h"
#include "core/settings.h"
#include "e2e/e2e_support.h"
#include "e2e/x_session.h"
#include "encode/ais_message.h"
#include "encode/sentences.h"
#include "support/tcp_table.h"

namespace kw::e2e {
namespace {

// How long a wait for the running program's answer, output or change of
// state may take before the test gives up: a limit only against a program
// that hangs, far above the slowest run on a machine with every core busy
// and the sanitizers on.
constexpr int kServedMs = 60000;

// The decoded messages 11 from mmsi among datagrams.
int Messages11From(const std::vector<std::string>& datagrams, long mmsi) {
    std::vector<std::string> candidates;
    for (const std::string& d : datagrams)
        if (d.rfind("!AIVDM,1,1,,B,;", 0) == 0) candidates.push_back(d.substr(0, d.find('\r')));
    if (candidates.empty()) return 0;
    int n = 0;
    for (const auto& decoded : test::GpsDecode(candidates))
        if (decoded.at("type") == "11" && Num(decoded, "mmsi") == mmsi) ++n;
    return n;
}

// Unicast to this machine. The test's receiver takes the program's output
// on the loopback address and sends every datagram straight back, from that
// address and the program's own port, as a socket of the program's own
// would: those are not handled. Equipment on a port of its own choosing is:
// its UTC inquiry is answered and its VSD applied.
TEST(ProgramUdpPeers, EquipmentOnAPortOfItsOwnIsAnsweredAndTheProgramsOwnEchoIsNot) {
    EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Scenario s;
    const quint16 port = FreeUdpPort();
    s.g().CommType = CommKind::UDP;
    s.g().UDPPort = port;
    s.g().UDPUnicast = true;
    s.g().UnicastIP = "127.0.0.1";
    s.g().AISObjects[1].OwnShip = true;
    const long own = s.g().AISObjects[1].MMSI;
    const long vessel2 = s.g().AISObjects[2].MMSI;
    ASSERT_TRUE(s.Write(dir.path()));

    // The more specific binding gets what the program sends to 127.0.0.1.
    QUdpSocket receiver;
    ASSERT_TRUE(receiver.bind(QHostAddress::LocalHost, port, QUdpSocket::ShareAddress));
    std::vector<std::string> datagrams;
    QObject::connect(&receiver, &QUdpSocket::readyRead, [&] {
        while (receiver.hasPendingDatagrams()) {
            const QByteArray d = receiver.receiveDatagram().data();
            datagrams.emplace_back(d.constData(), static_cast<std::size_t>(d.size()));
            // Back to the program's socket, which is bound on every address.
            receiver.writeDatagram(d, QHostAddress("127.0.0.2"), port);
        }
    });
    // The equipment sends to another loopback address, which only the
    // program's socket (bound on every address) takes.
    QUdpSocket equipment;
    ASSERT_TRUE(equipment.bind(QHostAddress("127.0.0.3"), 0));
    ASSERT_NE(equipment.localPort(), port);

    ProgramRun run(dir.path());
    ASSERT_TRUE(WaitUntil([&] { return datagrams.size() >= 5 || !run.Running(); }, kStartMs)) << run.Output();
    ASSERT_TRUE(run.Running()) << run.Output();

    // The inquiry from the equipment's own port is answered.
    QElapsedTimer asked;
    asked.start();
    equipment.writeDatagram(QByteArray::fromStdString(UTCInquiryTo(vessel2)), QHostAddress("127.0.0.2"),
                            port);
    EXPECT_TRUE(
        WaitUntil([&] { return Messages11From(datagrams, vessel2) >= 1 || !run.Running(); }, kServedMs))
        << datagrams.size() << " datagrams, no message 11 of " << vessel2;
    ASSERT_TRUE(run.Running()) << run.Output();
    const qint64 answerMs = asked.elapsed();

    // The same inquiry as if from the program's own socket: not handled.
    // The echo of the answer above came back the same way and was not
    // handled either (nothing else to see of it: the count stays).
    receiver.writeDatagram(QByteArray::fromStdString(UTCInquiryTo(vessel2)), QHostAddress("127.0.0.2"), port);
    QTest::qWait(static_cast<int>(std::max<qint64>(3000, 3 * answerMs)));
    EXPECT_EQ(Messages11From(datagrams, vessel2), 1) << "a datagram from the program's own port was handled";

    // The equipment's VSD is applied: the own ship's next message 5 carries it.
    std::string vsd = "$ECVSD,84,9.8,25,HAMBURG,143000,17,05,0,0";
    AppendChecksum(vsd);
    equipment.writeDatagram(QByteArray::fromStdString(vsd + "\r\n"), QHostAddress("127.0.0.2"), port);
    std::optional<test::GpsdObject> m5;
    EXPECT_TRUE(WaitUntil(
        [&] {
            m5 = OwnShipMessage5To(WithoutLineEnds(datagrams), own, "HAMBURG");
            return m5.has_value() || !run.Running();
        },
        kServedMs))
        << datagrams.size() << " datagrams, no message 5 with the new destination";
    ASSERT_TRUE(run.Running()) << run.Output();
    // Nothing went to the equipment: replies go to the configured destination.
    EXPECT_FALSE(equipment.hasPendingDatagrams());
    ExpectSoundLines(datagrams);
}

// Connections that wait in the queue of the program's listening socket on
// port, not yet taken by the program, as the system's table says.
long long WaitingToBeTaken(quint16 port) {
    for (const test::TcpSocketRow& row : test::TcpSockets())
        if (row.localPort == port && row.remotePort == 0) return row.unread;
    return 0;
}

// Whether something listens on the TCP port, as the system's tables say.
bool SomethingListensOn(quint16 port) {
    const std::vector<test::TcpSocketRow> rows = test::TcpSockets();
    return std::any_of(rows.begin(), rows.end(), [&](const test::TcpSocketRow& r) {
        return r.localPort == port && r.state == test::kTcpListen;
    });
}

// Watches how the threads of a process work over a span of time: the CPU
// time each uses and how often it goes to sleep of its own accord (waits
// for an event, a timer, a lock). A thread that spins keeps running without
// waiting for anything: all the CPU it gets comes in one stretch, however
// little a busy machine gives it. One that busily polls goes to sleep and
// wakes up again hundreds of times a second. A thread that waits for events
// runs a short while at each of its few wake-ups. Neither the CPU time a
// thread uses at each wake-up nor how often it wakes depends on how long it
// waits for a core, so the verdict holds at any load.
class SpinWatch {
  public:
    explicit SpinWatch(qint64 pid) : pid_(pid), start_(Threads()) { clock_.start(); }

    // Why the process spun since the watch began, or empty when it did not.
    std::string Spin() const {
        const double seconds = static_cast<double>(clock_.elapsed()) / 1000.0;
        std::string why;
        for (const auto& [tid, now] : Threads()) {
            const auto then = start_.find(tid);
            const Work was = then == start_.end() ? Work{} : then->second;
            const double cpu = now.cpuSeconds - was.cpuSeconds;
            const long sleeps = now.sleeps - was.sleeps;
            // The CPU time of a stretch between two sleeps, on average.
            const double stretch = cpu / static_cast<double>(sleeps + 1);
            const double wakeUps = static_cast<double>(sleeps) / seconds;
            if (stretch > kLongestStretchSeconds || wakeUps > kMostWakeUpsPerSecond)
                why += QString("thread %1: %2 ms of CPU in %3 s, %4 sleeps; ")
                           .arg(tid)
                           .arg(cpu * 1000, 0, 'f', 1)
                           .arg(seconds, 0, 'f', 1)
                           .arg(sleeps)
                           .toStdString();
        }
        return why;
    }

  private:
    // An event loop's work at a wake-up takes a millisecond or two (more
    // with the sanitizers); a spin runs for as long as it is watched, and
    // even a fiftieth of a core gives it 60 ms in the three seconds.
    static constexpr double kLongestStretchSeconds = 0.02;
    // Out of descriptors and without clients the program wakes for its
    // timers, some ten times a second; a thread that polls every
    // millisecond wakes several hundred times a second even on a busy
    // machine, where each wake-up waits for a core.
    static constexpr double kMostWakeUpsPerSecond = 100;

    struct Work {
        double cpuSeconds = 0;
        long sleeps = 0;
    };

    std::map<QString, Work> Threads() const {
        std::map<QString, Work> threads;
        const QString tasks = QString("/proc/%1/task").arg(pid_);
        for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile schedstat(tasks + "/" + tid + "/schedstat");
            QFile status(tasks + "/" + tid + "/status");
            if (!schedstat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly)) continue;
            Work w;
            // Nanoseconds on a core first.
            w.cpuSeconds = schedstat.readAll().simplified().split(' ').value(0).toDouble() / 1e9;
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("voluntary_ctxt_switches:")) w.sleeps = line.mid(24).trimmed().toLong();
            threads[tid] = w;
        }
        return threads;
    }

    qint64 pid_;
    std::map<QString, Work> start_;
    QElapsedTimer clock_;
};

// A child process that spins, or with sleepMs > 0 polls: sleeps that long
// and wakes again, forever; killed at the end of the scope.
class SpinningChild {
  public:
    explicit SpinningChild(long sleepMs) {
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ != 0) return;
        // Only what is safe in the child of a process with threads. It
        // ends with this process, however that ends.
        // Nor does it hold this process's connections open.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(0);
        ::close_range(3, ~0U, 0);
        const timespec pause{0, sleepMs * 1000000};
        volatile unsigned long turns = 0;
        for (;;) {
            turns = turns + 1;
            if (sleepMs > 0) ::nanosleep(&pause, nullptr);
        }
    }
    ~SpinningChild() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    pid_t Pid() const { return pid_; }

  private:
    pid_t pid_ = -1;
};

// The program may open 100 files; 140 connections come and are held. It
// stays alive and listening, uses next to no CPU while it cannot take them,
// shows no box that waits, and once they close serves a new client.
TEST(ProgramTcpPeers, MoreConnectionsThanOpenFilesNeitherCrashNorSpinNorStopTheServer) {
    EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Scenario s;
    const quint16 port = s.ServeTcp();
    ASSERT_TRUE(s.Write(dir.path()));
    constexpr int kLimit = 100;
    constexpr int kConnections = 140;

    // Hard too: the program raises its soft limit to the hard one.
    ProgramRun run(dir.path(), {}, {kLimit, kLimit});
    LineClient first;
    ASSERT_TRUE(first.Connect(port, kStartMs)) << run.Output();
    ASSERT_TRUE(WaitUntil([&] { return first.Lines().size() >= 3 || !run.Running(); }, kServedMs))
        << run.Output();
    first.Disconnect();
    const int filesAtStart = run.OpenFiles();
    ASSERT_LT(filesAtStart, kLimit - 10) << "too few descriptors left for the test";

    std::vector<int> held;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < kConnections; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        held.push_back(fd);
    }
    struct Close {
        std::vector<int>& fds;
        ~Close() {
            for (int fd : fds) ::close(fd);
        }
    } closeHeld{held};
    // The program takes what it can; the rest wait to be taken.
    EXPECT_TRUE(WaitUntil([&] { return WaitingToBeTaken(port) > 0 || !run.Running(); }, kServedMs))
        << run.OpenFiles() << " files open";
    ASSERT_TRUE(run.Running()) << run.Output();
    QTest::qWait(500);

    // While the limit holds, watched beside a process that spins and one
    // that polls every millisecond, which the same watch must see for what
    // they are on this machine as busy as it is now.
    {
        const SpinningChild spinning(0), polling(1);
        ASSERT_GT(spinning.Pid(), 0);
        ASSERT_GT(polling.Pid(), 0);
        const double cpu0 = run.CpuSeconds();
        const SpinWatch program(run.Pid()), spinner(spinning.Pid()), poller(polling.Pid());
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(3000);
        const double share = (run.CpuSeconds() - cpu0) / (static_cast<double>(wall.elapsed()) / 1000.0);
        RecordProperty("cpu_percent_while_out_of_files", std::to_string(share * 100));
        std::printf("CPU while the open-files limit holds: %.1f %% of a core\n", share * 100);
        EXPECT_NE(spinner.Spin(), "") << "a process that spins passes for quiet";
        EXPECT_NE(poller.Spin(), "") << "a process that polls every millisecond passes for quiet";
        EXPECT_EQ(program.Spin(), "") << run.Output();
    }
    EXPECT_TRUE(run.Running()) << run.Output();
    EXPECT_TRUE(SomethingListensOn(port));

    // The held connections close.
    for (int fd : held) ::close(fd);
    held.clear();
    EXPECT_TRUE(WaitUntil([&] { return run.OpenFiles() <= filesAtStart + 2 || !run.Running(); }, kServedMs))
        << run.OpenFiles() << " files open, " << filesAtStart << " at start";
    ASSERT_TRUE(run.Running()) << run.Output();
    EXPECT_TRUE(SomethingListensOn(port));

    // A new client is served.
    LineClient next;
    ASSERT_TRUE(next.Connect(port, kServedMs)) << run.Output();
    EXPECT_TRUE(WaitUntil([&] { return next.Lines().size() >= 3 || !run.Running(); }, kServedMs))
        << next.Lines().size() << " lines";
    ASSERT_TRUE(run.Running()) << run.Output();
    ExpectSoundLines(next.Lines());
}

// Under a real X server (the xcb platform: a new or growing window takes a
// shared-memory segment whose descriptor comes over the X socket) the program
// may open 60 files, and 70 clients that read everything connect. Those it
// cannot take wait. A client's sentence raises the parser's box, the main
// window is resized, the box answered and the File menu opened: through all
// of it the program goes on sending to its clients and answers a UTC
// inquiry, and SIGTERM then ends it with the configuration saved.
TEST(ProgramTcpPeers, OutOfDescriptorsTheWindowsTheClientsAndTheExitSaveGoOn) {
    EnsureApp();
    XSession x(1280, 1000);
    ASSERT_TRUE(x.Ready()) << x.Why();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Scenario s;
    const quint16 port = s.ServeTcp();
    const long vessel2 = s.g().AISObjects[2].MMSI;
    ASSERT_TRUE(s.Write(dir.path()));
    constexpr int kLimit = 60;
    constexpr int kClients = 70;

    ProgramRun run(dir.path(), {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + x.Display()}, {kLimit, kLimit});
    std::optional<QString> mainWindow;
    ASSERT_TRUE(WaitUntil(
        [&] {
            mainWindow = WindowNamed(x.Display(), kMainWindowName);
            return mainWindow || !run.Running();
        },
        kStartMs))
        << run.Output();
    ASSERT_TRUE(mainWindow) << run.Output();

    std::vector<std::unique_ptr<LineClient>> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.push_back(std::make_unique<LineClient>());
        clients.back()->Begin(port);
    }
    // The clients the program serves, with the lines each has had so far.
    const auto served = [&] {
        std::vector<std::pair<LineClient*, std::size_t>> now;
        for (const auto& c : clients)
            if (!c->Lines().empty()) now.emplace_back(c.get(), c->Lines().size());
        return now;
    };
    const auto allServedAgain = [&](const std::vector<std::pair<LineClient*, std::size_t>>& before) {
        return std::all_of(before.begin(), before.end(),
                           [](const auto& c) { return c.first->Lines().size() > c.second; });
    };
    ASSERT_TRUE(WaitUntil([&] { return (!served().empty() && WaitingToBeTaken(port) > 0) || !run.Running(); },
                          kServedMs))
        << served().size() << " clients served, " << WaitingToBeTaken(port) << " waiting\n"
        << run.Output();
    ASSERT_TRUE(run.Running()) << run.Output();
    LineClient& asker = *served().front().first;

    // A line that raises the parser's box, no person needed.
    ASSERT_TRUE(asker.Send("$ECAIR,99999999999999,3,,,,,,,B,,,\r\n"));
    std::optional<QString> box;
    ASSERT_TRUE(WaitUntil(
        [&] {
            box = WindowNamed(x.Display(), "^Error ExtractAIR$");
            return box || !run.Running();
        },
        kServedMs))
        << "no box\n"
        << run.Output();
    ASSERT_TRUE(box) << run.Output();

    // The main window grows, the box is answered, the File menu opens.
    ASSERT_TRUE(Tool(x.Display(), "xdotool", {"windowsize", *mainWindow, "1100", "900"}));
    ASSERT_TRUE(Tool(x.Display(), "xdotool", {"windowactivate", "--sync", *box, "key", "Return"}));
    EXPECT_TRUE(WaitUntil([&] { return !WindowNamed(x.Display(), "^Error ExtractAIR$"); }, kServedMs))
        << "the box stays";
    ASSERT_TRUE(Tool(x.Display(), "xdotool", {"windowactivate", "--sync", *mainWindow, "key", "alt+f"}));

    // Every client served goes on being served, and the inquiry is answered.
    const auto before = served();
    ASSERT_TRUE(asker.Send(UTCInquiryTo(vessel2)));
    EXPECT_TRUE(
        WaitUntil([&] { return Messages11From(asker.Lines(), vessel2) >= 1 || !run.Running(); }, kServedMs))
        << "no message 11 of " << vessel2 << "\n"
        << run.Output();
    EXPECT_TRUE(WaitUntil([&] { return allServedAgain(before) || !run.Running(); }, kServedMs))
        << "a client is no longer served\n"
        << run.Output();
    ASSERT_TRUE(run.Running()) << run.Output();

    // SIGTERM closes it as File Exit does: whatever is in the file now comes
    // from the exit save.
    ASSERT_TRUE(QFile::remove(dir.filePath("Kelpwind10.ini")));
    run.Signal(SIGTERM);
    ASSERT_TRUE(run.WaitForEnd(kServedMs)) << run.Output();
    EXPECT_TRUE(run.EndedNormally()) << run.Output();
    test::RecordingHost host;
    ASSERT_TRUE(QFile::exists(dir.filePath("Kelpwind10.ini"))) << run.Output();
    const auto saved = ReadBack(dir.filePath("Kelpwind10.ini"), host);
    EXPECT_TRUE(saved->SaveSetupAtExit) << "read whole";
    EXPECT_EQ(saved->TCPPort, port);
    for (const auto& c : clients) ExpectSoundLines(c->Lines());
}

}  // namespace
}  // namespace kw::e2e
