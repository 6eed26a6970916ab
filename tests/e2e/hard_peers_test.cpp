// The running program against peers that are hard to serve: UDP equipment
// that sends from a port of its own choosing, and more TCP connections than
// the program may open files.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>
#include <algorithm>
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
    EXPECT_TRUE(WaitUntil([&] { return Messages11From(datagrams, vessel2) >= 1 || !run.Running(); }, 10000))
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
        10000))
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

// Seconds the program's threads have run or stood ready to run, waiting for
// a core. A thread that spins is ready all the time, however busy the
// machine, while one that waits for events is ready only now and then.
double ReadySeconds(qint64 pid) {
    double ns = 0;
    for (const QString& task :
         QDir(QString("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QString("/proc/%1/task/%2/schedstat").arg(pid).arg(task));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
        if (fields.size() >= 2) ns += fields[0].toDouble() + fields[1].toDouble();
    }
    return ns / 1e9;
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
    ASSERT_TRUE(first.Connect(port, kStartMs)) << run.Output();
    ASSERT_TRUE(WaitUntil([&] { return first.Lines().size() >= 3 || !run.Running(); }, 10000))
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
    EXPECT_TRUE(WaitUntil([&] { return WaitingToBeTaken(port) > 0 || !run.Running(); }, 10000))
        << run.OpenFiles() << " files open";
    ASSERT_TRUE(run.Running()) << run.Output();
    QTest::qWait(500);

    // While the limit holds.
    const double cpu0 = run.CpuSeconds();
    const double ready0 = ReadySeconds(run.Pid());
    ASSERT_GT(ready0, 0) << "the system keeps no count of the time a thread stands ready";
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(2000);
    const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;
    const double share = (run.CpuSeconds() - cpu0) / seconds;
    const double ready = (ReadySeconds(run.Pid()) - ready0) / seconds;
    RecordProperty("cpu_percent_while_out_of_files", std::to_string(share * 100));
    std::printf("CPU while the open-files limit holds: %.1f %% of a core, ready to run %.1f %% of the time\n",
                share * 100, ready * 100);
    // A refusal that spins keeps the program ready to run most of the time
    // (75 % to 100 %), however little of a core a busy machine gives it,
    // where its CPU share may fall below a fifth of a core; the program's
    // own work here keeps it ready a few per cent of the time (under 10 %
    // with the sanitizers on a machine with six busy loops a core). A
    // quarter of the time lies far from both.
    EXPECT_LT(ready, 0.25) << ready * 100 << " % of the time ready to run\n" << run.Output();
    EXPECT_TRUE(run.Running()) << run.Output();
    EXPECT_TRUE(SomethingListensOn(port));

    // The held connections close.
    for (int fd : held) ::close(fd);
    held.clear();
    EXPECT_TRUE(WaitUntil([&] { return run.OpenFiles() <= filesAtStart + 2 || !run.Running(); }, 20000))
        << run.OpenFiles() << " files open, " << filesAtStart << " at start";
    ASSERT_TRUE(run.Running()) << run.Output();
    EXPECT_TRUE(SomethingListensOn(port));

    // A new client is served.
    LineClient next;
    ASSERT_TRUE(next.Connect(port, 5000)) << run.Output();
    EXPECT_TRUE(WaitUntil([&] { return next.Lines().size() >= 3 || !run.Running(); }, 10000))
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
    // Generous: every wait holds on a machine with every core busy.
    constexpr int kServedMs = 30000;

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
