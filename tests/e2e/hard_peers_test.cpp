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
    ASSERT_TRUE(WaitUntil([&] { return datagrams.size() >= 5 || !run.Running(); }, kUntilTheRunEnds))
        << run.Output();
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

// What a thread has done since it began, as the system counts it.
struct ThreadWork {
    QString name;
    // On a core, and ready to run but waiting for one.
    double cpuSeconds = 0;
    double waitSeconds = 0;
    // How often it went to sleep of its own accord: waited for an event, a
    // timer, a lock.
    long sleeps = 0;
};

std::map<QString, ThreadWork> ThreadsOf(qint64 pid) {
    std::map<QString, ThreadWork> threads;
    const QString tasks = QString("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks + "/" + tid + "/schedstat");
        QFile status(tasks + "/" + tid + "/status");
        QFile comm(tasks + "/" + tid + "/comm");
        if (!schedstat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly)) continue;
        ThreadWork w;
        // Nanoseconds on a core, then nanoseconds waiting for one.
        const QList<QByteArray> times = schedstat.readAll().simplified().split(' ');
        w.cpuSeconds = times.value(0).toDouble() / 1e9;
        w.waitSeconds = times.value(1).toDouble() / 1e9;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:")) w.sleeps = line.mid(24).trimmed().toLong();
        if (comm.open(QIODevice::ReadOnly)) w.name = QString::fromUtf8(comm.readAll().trimmed());
        threads[tid] = w;
    }
    return threads;
}

// What a process did over a span of time: the CPU time it used, and the
// thread of it that slept the shortest while on average each time it went
// to sleep.
struct WorkSpan {
    double seconds = 0;
    double cpuSeconds = 0;
    QString thread;
    long sleeps = 0;
    double asleepSeconds = 0;
    double AverageSleep() const { return sleeps > 0 ? asleepSeconds / static_cast<double>(sleeps) : 0; }
};

// How a process works over a span of time. A thread's time asleep is the
// span less its time on a core and its time ready to run but waiting for
// one: a thread that polls every few milliseconds sleeps a few milliseconds
// at a time, however long each wake-up then waits for a core, and so wakes
// less often on a busy machine than on an idle one.
class WorkWatch {
  public:
    explicit WorkWatch(qint64 pid) : pid_(pid), cpu_(ProcessCpuSeconds(pid)), start_(ThreadsOf(pid)) {
        clock_.start();
    }

    double Seconds() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

    WorkSpan Span() const {
        WorkSpan span;
        span.seconds = Seconds();
        span.cpuSeconds = ProcessCpuSeconds(pid_) - cpu_;
        for (const auto& [tid, now] : ThreadsOf(pid_)) {
            // A thread that began during the span is taken as asleep before
            // it began: the benefit of the doubt.
            const auto then = start_.find(tid);
            const ThreadWork was = then == start_.end() ? ThreadWork{} : then->second;
            const long sleeps = now.sleeps - was.sleeps;
            if (sleeps <= 0) continue;
            const double asleep = std::max(
                0.0, span.seconds - (now.cpuSeconds - was.cpuSeconds) - (now.waitSeconds - was.waitSeconds));
            if (span.sleeps == 0 || asleep / static_cast<double>(sleeps) < span.AverageSleep()) {
                span.thread = tid + " (" + now.name + ")";
                span.sleeps = sleeps;
                span.asleepSeconds = asleep;
            }
        }
        return span;
    }

  private:
    qint64 pid_;
    double cpu_;
    std::map<QString, ThreadWork> start_;
    QElapsedTimer clock_;
};

// A child process that works workMs of CPU time and sleeps sleepMs, over and
// over: with sleepMs 0 it spins, with workMs 0 it polls. Killed at the end
// of the scope.
class BusyChild {
  public:
    BusyChild(long workMs, long sleepMs) {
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
        const auto cpuMs = [] {
            timespec t{};
            ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return t.tv_sec * 1000L + t.tv_nsec / 1000000;
        };
        volatile unsigned long turns = 0;
        for (;;) {
            const long began = cpuMs();
            do turns = turns + 1;
            while (sleepMs == 0 || cpuMs() - began < workMs);
            ::nanosleep(&pause, nullptr);
        }
    }
    ~BusyChild() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    pid_t Pid() const { return pid_; }

  private:
    pid_t pid_ = -1;
};

// How a process worked, judged beside one that spins and one that polls
// every 5 ms over the same span on the same machine. What a spinner gets and
// how often a poller wakes depend on how busy the machine is; how much of
// what the spinner gets a process uses, and how long its threads sleep at a
// time next to the poller, do not.
struct Verdict {
    bool spins = false;
    bool polls = false;
    std::string figures;
};

// A quiet process uses a sliver of what the spinner gets: out of
// descriptors the program uses one or two percent of a core (with the
// sanitizers), under a tenth of what the spinner gets even with four busy
// loops to a core. A process with a thread that spins, or that works most of
// the time and sleeps now and then, gets more than half as much as the
// spinner.
constexpr double kMostOfTheSpinnersCpu = 0.25;
// A quiet thread sleeps until its next timer or event, a tenth of a second
// at a time or longer: twenty times as long as the poller. One that polls
// every few milliseconds, or works and sleeps a millisecond, sleeps no
// longer at a time than the poller.
constexpr double kShortestSleepInPollersSleeps = 4;

Verdict Judge(const WorkSpan& watched, const WorkSpan& spinner, const WorkSpan& poller) {
    Verdict v;
    const double cpuShare = watched.cpuSeconds / spinner.cpuSeconds;
    v.spins = cpuShare > kMostOfTheSpinnersCpu;
    v.figures = QString("%1 ms of CPU in %2 s, %3 % of the spinner's %4 ms")
                    .arg(watched.cpuSeconds * 1000, 0, 'f', 0)
                    .arg(watched.seconds, 0, 'f', 1)
                    .arg(cpuShare * 100, 0, 'f', 1)
                    .arg(spinner.cpuSeconds * 1000, 0, 'f', 0)
                    .toStdString();
    if (watched.sleeps > 0) {
        const double sleepShare = watched.AverageSleep() / poller.AverageSleep();
        v.polls = sleepShare < kShortestSleepInPollersSleeps;
        v.figures += QString("; thread %1 slept %2 times, %3 ms at a time, %4 times the poller's %5 ms")
                         .arg(watched.thread)
                         .arg(watched.sleeps)
                         .arg(watched.AverageSleep() * 1000, 0, 'f', 2)
                         .arg(sleepShare, 0, 'f', 2)
                         .arg(poller.AverageSleep() * 1000, 0, 'f', 2)
                         .toStdString();
    }
    return v;
}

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
    ASSERT_TRUE(first.Connect(port, run)) << run.Output();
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

    // While the limit holds, watched beside the yardstick of this machine as
    // busy as it is now: a process that spins and one that polls every
    // 5 ms. Beside them two more that the same judge must see for what they
    // are: one that polls every millisecond, and one that works 15 ms and
    // sleeps 1 ms.
    {
        const BusyChild spinning(0, 0), polling(0, 5), pollingFast(0, 1), working(15, 1);
        for (const BusyChild* c : {&spinning, &polling, &pollingFast, &working}) ASSERT_GT(c->Pid(), 0);
        const WorkWatch program(run.Pid()), spinner(spinning.Pid()), poller(polling.Pid()),
            fastPoller(pollingFast.Pid()), worker(working.Pid());
        // Three seconds, for the program's timers to come round many times;
        // longer on a machine so busy that the yardstick has counted too
        // little by then to compare with.
        EXPECT_TRUE(WaitUntil(
            [&] {
                return spinner.Seconds() >= 3 && spinner.Span().cpuSeconds >= 0.3 &&
                       poller.Span().sleeps >= 100;
            },
            kServedMs));
        const WorkSpan programSpan = program.Span(), spinnerSpan = spinner.Span(), pollerSpan = poller.Span();
        const Verdict quiet = Judge(programSpan, spinnerSpan, pollerSpan);
        const Verdict fast = Judge(fastPoller.Span(), spinnerSpan, pollerSpan);
        const Verdict busy = Judge(worker.Span(), spinnerSpan, pollerSpan);
        const double share = programSpan.cpuSeconds / programSpan.seconds;
        RecordProperty("cpu_percent_while_out_of_files", std::to_string(share * 100));
        std::printf("CPU while the open-files limit holds: %.1f %% of a core\n", share * 100);
        std::printf("the program: %s\n", quiet.figures.c_str());
        std::printf("a process that polls every millisecond: %s\n", fast.figures.c_str());
        std::printf("a process that works 15 ms and sleeps 1 ms: %s\n", busy.figures.c_str());
        EXPECT_TRUE(fast.polls) << "a process that polls every millisecond passes for quiet: "
                                << fast.figures;
        EXPECT_TRUE(busy.spins) << "a process that works 15 ms and sleeps 1 ms passes for quiet: "
                                << busy.figures;
        EXPECT_FALSE(quiet.spins) << "the program works like a process that spins: " << quiet.figures << "\n"
                                  << run.Output();
        EXPECT_FALSE(quiet.polls) << "a thread of the program polls: " << quiet.figures << "\n"
                                  << run.Output();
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
        kUntilTheRunEnds))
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
