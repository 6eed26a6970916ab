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

// What a thread has done since it began, as the system counts it, and when
// that was read (seconds on the monotonic clock).
struct ThreadTimes {
    QString name;
    double at = 0;
    // On a core, and ready to run but waiting for one.
    double onCore = 0;
    double waiting = 0;
    // How often it went to sleep: waited for an event, a timer, a lock. The
    // system counts these apart from the times the thread was taken off its
    // core still ready to run (another's turn, or its own sched_yield),
    // which are waits for a core: a thread that spins never sleeps, however
    // often a busy machine takes its core away. (Counting the times it got a
    // core, the third figure of schedstat, would count those too.)
    long sleeps = 0;
    // On a core or waiting for one when read.
    bool ready = false;
};

double MonotonicSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

std::map<QString, ThreadTimes> ThreadsOf(qint64 pid) {
    std::map<QString, ThreadTimes> threads;
    const QString tasks = QString("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks + "/" + tid + "/stat");
        QFile schedstat(tasks + "/" + tid + "/schedstat");
        QFile status(tasks + "/" + tid + "/status");
        QFile comm(tasks + "/" + tid + "/comm");
        if (!stat.open(QIODevice::ReadOnly) || !schedstat.open(QIODevice::ReadOnly) ||
            !status.open(QIODevice::ReadOnly))
            continue;
        ThreadTimes t;
        // The state follows the command's closing parenthesis.
        const QByteArray line = stat.readAll();
        t.ready = line.mid(line.lastIndexOf(')') + 2, 1) == "R";
        t.at = MonotonicSeconds();
        // Nanoseconds on a core, then nanoseconds waiting for one.
        const QList<QByteArray> times = schedstat.readAll().simplified().split(' ');
        t.onCore = times.value(0).toDouble() / 1e9;
        t.waiting = times.value(1).toDouble() / 1e9;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:")) t.sleeps = line.mid(24).trimmed().toLong();
        if (comm.open(QIODevice::ReadOnly)) t.name = QString::fromUtf8(comm.readAll().trimmed());
        threads[tid] = t;
    }
    return threads;
}

// The threads of a process read at a moment when none of them is waiting
// for a core. The system adds a wait to a thread's count once it has ended:
// a wait under way at a reading would be counted whole at the next, its part
// from before the reading too, and on a busy machine one wait can be longer
// than many of a thread's sleeps. Read again until then; a thread that works
// on for a fifth of a second of its own without sleeping, far longer than a
// quiet one or any of the test's own, is never read asleep, and is taken as
// it is.
std::map<QString, ThreadTimes> SettledThreadsOf(qint64 pid) {
    const std::map<QString, ThreadTimes> first = ThreadsOf(pid);
    std::map<QString, ThreadTimes> threads = first;
    const auto settled = [&] {
        return std::all_of(threads.begin(), threads.end(), [&](const auto& t) {
            const auto was = first.find(t.first);
            return !t.second.ready || (was != first.end() && t.second.sleeps == was->second.sleeps &&
                                       t.second.onCore - was->second.onCore > 0.2);
        });
    };
    while (!settled()) {
        const timespec pause{0, 1000000};
        ::nanosleep(&pause, nullptr);
        threads = ThreadsOf(pid);
    }
    return threads;
}

// How a thread worked over a span of time. Its time asleep is the span less
// its time on a core and its time waiting for one. Both figures below leave
// the waits out, so neither changes with how busy the machine is: a thread
// that spins is on a core all the time it is not waiting for one, at any
// load, and one that polls every few milliseconds sleeps a few milliseconds
// at a time, however long each wake-up then waits for a core.
struct ThreadSpan {
    QString thread;
    double seconds = 0;
    double onCore = 0;
    double waiting = 0;
    double asleep = 0;
    long sleeps = 0;
    // Of the time it did not wait for a core, the share it spent on one.
    double BusyShare() const { return onCore + asleep > 0 ? onCore / (onCore + asleep) : 0; }
    // A thread that did not go to sleep in the span slept, if at all, once:
    // from before the span.
    double AverageSleep() const { return asleep / static_cast<double>(std::max(1L, sleeps)); }
    std::string Figures() const {
        return QString(
                   "thread %1: %2 % busy (%3 ms on a core, %4 ms waiting for one, in %5 s), slept %6 "
                   "times, %7 ms at a time")
            .arg(thread)
            .arg(BusyShare() * 100, 0, 'f', 1)
            .arg(onCore * 1000, 0, 'f', 0)
            .arg(waiting * 1000, 0, 'f', 0)
            .arg(seconds, 0, 'f', 1)
            .arg(sleeps)
            .arg(AverageSleep() * 1000, 0, 'f', 2)
            .toStdString();
    }
};

// How each thread of a process works from now on.
class WorkWatch {
  public:
    explicit WorkWatch(qint64 pid) : pid_(pid), began_(MonotonicSeconds()), start_(SettledThreadsOf(pid)) {}

    std::vector<ThreadSpan> Spans() const { return SpansTo(SettledThreadsOf(pid_)); }

    // How often its threads have gone to sleep in all since the watch began.
    long Sleeps() const {
        long n = 0;
        for (const ThreadSpan& s : SpansTo(ThreadsOf(pid_))) n += s.sleeps;
        return n;
    }

  private:
    std::vector<ThreadSpan> SpansTo(const std::map<QString, ThreadTimes>& threads) const {
        std::vector<ThreadSpan> spans;
        for (const auto& [tid, now] : threads) {
            // A thread that began during the span is taken as asleep before
            // it began: the benefit of the doubt.
            const auto then = start_.find(tid);
            ThreadTimes was;
            was.at = began_;
            if (then != start_.end()) was = then->second;
            ThreadSpan s;
            s.thread = tid + " (" + now.name + ")";
            s.seconds = now.at - was.at;
            s.onCore = now.onCore - was.onCore;
            s.waiting = now.waiting - was.waiting;
            s.asleep = std::max(0.0, s.seconds - s.onCore - s.waiting);
            s.sleeps = now.sleeps - was.sleeps;
            spans.push_back(s);
        }
        return spans;
    }

    qint64 pid_;
    double began_;
    std::map<QString, ThreadTimes> start_;
};

// A child process that works workMs of CPU time and sleeps sleepMs, over and
// over: with workMs 0 it polls. Killed at the end of the scope.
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
            while (cpuMs() - began < workMs);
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

// A quiet thread is on a core a sliver of the time it does not wait for
// one: out of descriptors, the program's busiest thread a few per cent
// (with the sanitizers). One that spins is on a core all that time; one
// busy most of the time, working with short rests, past the limit.
constexpr double kBusiestShare = 0.6;
// A quiet thread sleeps until its next timer or event, most of a tenth of a
// second at a time, or longer. One that polls every few milliseconds, or
// works and rests a few milliseconds at a time, sleeps less than this at a
// time.
constexpr double kShortestAverageSleep = 0.0125;

// How a process worked: whether a thread of it was busy most of its time,
// and whether one slept only a short while at a time; with the figures of
// the busiest and of the one that slept the shortest while.
struct Verdict {
    bool busy = false;
    bool polls = false;
    std::string figures;
};

Verdict Judge(const std::vector<ThreadSpan>& threads) {
    Verdict v;
    if (threads.empty()) return v;
    const auto busiest = std::max_element(threads.begin(), threads.end(), [](const auto& a, const auto& b) {
        return a.BusyShare() < b.BusyShare();
    });
    const auto shortest = std::min_element(threads.begin(), threads.end(), [](const auto& a, const auto& b) {
        return a.AverageSleep() < b.AverageSleep();
    });
    v.busy = busiest->BusyShare() > kBusiestShare;
    v.polls = shortest->AverageSleep() < kShortestAverageSleep;
    v.figures = "the busiest " + busiest->Figures();
    if (shortest != busiest) v.figures += "; the shortest sleeper " + shortest->Figures();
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
    ASSERT_TRUE(WaitUntil([&] { return first.Lines().size() >= 3 || !run.Running(); }, kUntilTheRunEnds))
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

    // While the limit holds, each thread of the program is judged by its
    // own times. Beside it, judged alike over the same span, two processes
    // just past the limits, which the judge must see for what they are: one
    // busy 70 % of its time (it works 70 ms and sleeps 30 ms), and one that
    // polls every 10 ms.
    {
        const BusyChild working(70, 30), polling(0, 10);
        for (const BusyChild* c : {&working, &polling}) ASSERT_GT(c->Pid(), 0);
        const double cpuBefore = run.CpuSeconds();
        QElapsedTimer wall;
        wall.start();
        const WorkWatch program(run.Pid()), worker(working.Pid()), poller(polling.Pid());
        // Long enough for each of them to come round many times, and the
        // program's timers with them (a few seconds on an idle machine);
        // however long that takes on a busy one.
        ASSERT_TRUE(
            WaitUntil([&] { return (worker.Sleeps() >= 20 && poller.Sleeps() >= 200) || !run.Running(); },
                      kUntilTheRunEnds));
        ASSERT_TRUE(run.Running()) << run.Output();
        const std::vector<ThreadSpan> programThreads = program.Spans();
        const Verdict quiet = Judge(programThreads), busy = Judge(worker.Spans()),
                      fast = Judge(poller.Spans());
        const double share = (run.CpuSeconds() - cpuBefore) / (static_cast<double>(wall.elapsed()) / 1000.0);
        RecordProperty("cpu_percent_while_out_of_files", std::to_string(share * 100));
        std::printf("CPU while the open-files limit holds: %.1f %% of a core\n", share * 100);
        for (const ThreadSpan& t : programThreads) std::printf("the program's %s\n", t.Figures().c_str());
        std::printf("a process that works 70 ms and sleeps 30 ms: %s\n", busy.figures.c_str());
        std::printf("a process that polls every 10 ms: %s\n", fast.figures.c_str());
        EXPECT_TRUE(busy.busy) << "a process busy 70 % of its time passes for quiet: " << busy.figures;
        EXPECT_FALSE(busy.polls) << "a process that sleeps 30 ms at a time is taken to poll: "
                                 << busy.figures;
        EXPECT_TRUE(fast.polls) << "a process that polls every 10 ms passes for quiet: " << fast.figures;
        EXPECT_FALSE(fast.busy) << "a process that polls is taken to be busy: " << fast.figures;
        EXPECT_FALSE(quiet.busy) << "a thread of the program is busy most of its time: " << quiet.figures
                                 << "\n"
                                 << run.Output();
        EXPECT_FALSE(quiet.polls) << "a thread of the program polls: " << quiet.figures << "\n"
                                  << run.Output();
    }
    EXPECT_TRUE(run.Running()) << run.Output();
    EXPECT_TRUE(SomethingListensOn(port));

    // The held connections close.
    for (int fd : held) ::close(fd);
    held.clear();
    EXPECT_TRUE(
        WaitUntil([&] { return run.OpenFiles() <= filesAtStart + 2 || !run.Running(); }, kUntilTheRunEnds))
        << run.OpenFiles() << " files open, " << filesAtStart << " at start";
    ASSERT_TRUE(run.Running()) << run.Output();
    EXPECT_TRUE(SomethingListensOn(port));

    // A new client is served.
    LineClient next;
    ASSERT_TRUE(next.Connect(port, run)) << run.Output();
    EXPECT_TRUE(WaitUntil([&] { return next.Lines().size() >= 3 || !run.Running(); }, kUntilTheRunEnds))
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
