// The channels on real loopback sockets and a pseudo-terminal pair.
#include "shell/channels.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkDatagram>
#include <QProcess>
#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>

#include "core/global_module.h"
#include "shell/frmTCPIPConnections.h"
#include "shell/shell_fixture.h"
#include "sim/output_message.h"
#include "support/recording_host.h"

namespace kw {
namespace {

using test::WaitFor;

// The engine's host with its channel output going to the real channels.
class ChannelHost : public test::RecordingHost {
  public:
    bool WriteChannel(const std::string& text) override { return channels && channels->Write(text); }
    Channels* channels = nullptr;
};

quint16 FreeTcpPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

quint16 FreeUdpPort() {
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

class ChannelsTest : public ::testing::Test {
  protected:
    ChannelsTest() : ch(g) {
        test::App();
        g.host = &host;
        host.channels = &ch;
        ch.inputSentence = [this](std::string& s, int source) {
            received.push_back(s);
            sources.push_back(source);
        };
    }

    void Send(const std::string& sentence) {
        AISMessageArray m;
        m[1] = sentence;
        Output_Message(g, 99, 99, m, 1);
    }

    void OpenUnicast(quint16 port, const char* ip) {
        g.CommType = CommKind::UDP;
        g.UDPPort = port;
        g.UDPUnicast = true;
        g.UnicastIP = ip;
        ch.Open_WinsockUDP();
    }

    std::string LastStatus() const { return host.statusTexts.empty() ? "" : host.statusTexts.back().second; }

    Global_Module g;
    ChannelHost host;
    Channels ch;
    std::vector<std::string> received;
    std::vector<int> sources;  // of each received line
};

// A client that collects what the server sends.
struct Client {
    explicit Client(quint16 port) { sock.connectToHost(QHostAddress::LocalHost, port); }
    std::string Take() {
        sock.waitForReadyRead(0);
        data += sock.readAll().toStdString();
        return data;
    }
    QTcpSocket sock;
    std::string data;
};

// Bytes in a socket's queue: FIONREAD what is received and not yet read,
// SIOCOUTQNSD what is written and not yet sent, SIOCOUTQ what is written and
// not yet acknowledged.
qint64 SocketQueue(int socket, unsigned long what) {
    int n = -1;
    return ::ioctl(socket, what, &n) == 0 ? n : -1;
}

// What the program has handed to the system for a client that the client
// has not read: not yet sent at the program's end, not yet read at the
// client's.
qint64 HeldBySystem(int programEnd, int clientEnd) {
    return SocketQueue(programEnd, SIOCOUTQNSD) + SocketQueue(clientEnd, FIONREAD);
}

// The descriptor of the program's end of the connection whose client is at
// local port clientPort, or -1.
int ProgramEnd(const Channels& ch, quint16 clientPort) {
    for (const QTcpSocket* socket : ch.findChildren<QTcpSocket*>())
        if (socket->peerPort() == clientPort) return static_cast<int>(socket->socketDescriptor());
    return -1;
}

// Appends what can be read from a non-blocking descriptor now.
void ReadAvailable(int fd, std::string& into) {
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) into.append(buf, static_cast<std::size_t>(n));
}

// Calls f with each descriptor this process has open, leaving out the one
// the listing itself holds meanwhile.
template <class F>
void ForEachDescriptor(F f) {
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return;
    const int own = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (std::isdigit(static_cast<unsigned char>(entry->d_name[0])) == 0) continue;
        const int fd = std::atoi(entry->d_name);
        if (fd != own) f(fd);
    }
    ::closedir(dir);
}

// The highest descriptor this process has open.
int HighestDescriptor() {
    int highest = -1;
    ForEachDescriptor([&](int fd) { highest = std::max(highest, fd); });
    return highest;
}

// The descriptors this process has open on the socket `inode`.
int DescriptorsOf(ino_t inode) {
    int count = 0;
    ForEachDescriptor([&](int fd) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISSOCK(st.st_mode) && st.st_ino == inode) ++count;
    });
    return count;
}

// Lowers this process's limit of open files so that exactly `room` more
// descriptors can be opened (the gaps below the highest one are filled
// first); the limit comes back with Lift or when it goes.
class DescriptorRoom {
  public:
    bool Lower(int room) {
        const int highest = HighestDescriptor();
        for (int fd = 0; fd >= 0 && fd < highest;) {
            fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd >= 0) fillers_.push_back(fd);
        }
        if (getrlimit(RLIMIT_NOFILE, &before_) != 0) return false;
        rlimit lowered = before_;
        lowered.rlim_cur = static_cast<rlim_t>(HighestDescriptor() + 1 + room);
        lowered_ = lowered.rlim_cur < before_.rlim_cur && setrlimit(RLIMIT_NOFILE, &lowered) == 0;
        return lowered_;
    }
    void Lift() {
        if (lowered_) setrlimit(RLIMIT_NOFILE, &before_);
        lowered_ = false;
    }
    ~DescriptorRoom() {
        Lift();
        for (int fd : fillers_) ::close(fd);
    }

  private:
    std::vector<int> fillers_;
    rlimit before_{};
    bool lowered_ = false;
};

// Client sockets made (before a limit comes down, or a socket option is
// set) and connected to port; they read only when told.
struct RawClients {
    explicit RawClients(int count) {
        for (int i = 0; i < count; ++i)
            fds.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    }
    ~RawClients() { Close(); }
    bool Made() const { return std::find(fds.begin(), fds.end(), -1) == fds.end(); }
    void Connect(quint16 port) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int fd : fds) ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    // The local port of client i, which the program sees as its peer's.
    quint16 Port(std::size_t i) const {
        sockaddr_in at{};
        socklen_t size = sizeof at;
        return ::getsockname(fds[i], reinterpret_cast<sockaddr*>(&at), &size) == 0 ? ntohs(at.sin_port) : 0;
    }
    void Close() {
        for (int fd : fds) ::close(fd);
        fds.clear();
    }
    std::vector<int> fds;
};

class TcpTest : public ChannelsTest {
  protected:
    TcpTest() {
        port = FreeTcpPort();
        g.CommType = CommKind::TCPServer;
        g.TCPPort = port;
        ch.Open_Winsock();
    }
    // One connection comes and goes, its line handled and forgotten. Done
    // before the tests that run out of descriptors, while descriptors are
    // plenty: the sanitized build checks each kind of object the first time
    // it meets it, and that check needs a descriptor of its own.
    void OneConnectionComesAndGoes() {
        Client first(port);
        ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 1; }));
        first.sock.write("$GPTXT\r\n");
        first.sock.disconnectFromHost();
        ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 0; }));
        ASSERT_TRUE(WaitFor([&] { return !received.empty(); }));
        received.clear();
    }
    // The clients connect while only `free` more descriptors can be opened
    // beyond the program's reserve, until the server reports that it could
    // not take them all.
    void ConnectBeyondTheLimit(RawClients& clients, DescriptorRoom& room, int free);
    quint16 port = 0;
};

TEST_F(TcpTest, EveryClientGetsEverySentenceInOrder) {
    EXPECT_TRUE(ch.Listening());
    EXPECT_EQ(LastStatus(), "TCP/IP " + LocalIP().toStdString() + " port  " + std::to_string(port) +
                                " state: Listening for connection");

    Client a(port);
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));
    Client b(port);
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 2; }));
    EXPECT_EQ(g.TCPSocketIndex, 2);
    EXPECT_EQ(LastStatus(), "TCP/IP " + LocalIP().toStdString() + " port  " + std::to_string(port) +
                                " state: Connected to 2 clients");
    ASSERT_EQ(ch.ConnectionList().size(), 2u);
    EXPECT_EQ(ch.ConnectionList()[0].rfind(" 1-Connected to IP : 127.0.0.1 - ", 0), 0u)
        << ch.ConnectionList()[0];
    EXPECT_EQ(ch.ConnectionList()[1].rfind(" 2-Connected to IP : 127.0.0.1 - ", 0), 0u);

    std::string expected;
    for (int i = 0; i < 200; ++i) {
        const std::string s = "!AIVDM,1,1,,A,13u?etPv2;0n:dDPwUM1U1Cb069D," + std::to_string(i);
        Send(s);
        expected += s + "\r\n";
    }
    ASSERT_TRUE(
        WaitFor([&] { return a.Take().size() >= expected.size() && b.Take().size() >= expected.size(); }));
    EXPECT_EQ(a.data, expected);
    EXPECT_EQ(b.data, expected);
}

TEST_F(TcpTest, AClientThatLeavesIsCountedOnceAndFreed) {
    Client a(port);
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));
    Client b(port);
    ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 2; }));
    const std::string peerLocal = a.sock.peerAddress().toString().toStdString();

    a.sock.disconnectFromHost();
    ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 1; }));
    EXPECT_EQ(g.NoOfTCPClients, 1);
    EXPECT_EQ(g.TCPSocketIndex, 2);
    EXPECT_EQ(LastStatus(),
              "TCP/IP " + peerLocal + "  port  " + std::to_string(port) + " state: Connected to 1 clients");
    const std::string& entry = ch.ConnectionList()[0];
    EXPECT_EQ(entry.substr(entry.size() - 13), " disconnected");
    EXPECT_EQ(ch.ConnectionList()[1].find("disconnected"), std::string::npos);

    // The one left goes on receiving.
    Send("$PSHI,010,");
    ASSERT_TRUE(WaitFor([&] { return b.Take() == "$PSHI,010,\r\n"; }));
    b.sock.abort();
    ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 0; }));
    EXPECT_EQ(g.NoOfTCPClients, 0);
}

TEST_F(TcpTest, LinesSplitAcrossSegmentsAreReassembled) {
    Client a(port);
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));
    const char* pieces[] = {"!AIVDM,1,1,,B,", "177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C\r", "\n$GPGGA,1\r\n$GP",
                            "GLL,2\n"};
    for (const char* p : pieces) {
        a.sock.write(p);
        a.sock.flush();
        ASSERT_TRUE(WaitFor([&] { return a.sock.bytesToWrite() == 0; }));
        QTest::qWait(20);  // let each piece arrive as its own segment
    }
    ASSERT_TRUE(WaitFor([&] { return received.size() == 3; }));
    EXPECT_EQ(received[0], "!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C\r\n");
    EXPECT_EQ(received[1], "$GPGGA,1\r\n");
    EXPECT_EQ(received[2], "$GPGLL,2\n");
}

TEST_F(TcpTest, OverlongLinesAndGarbageAreDroppedWithoutHarm) {
    Client a(port);
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));
    QByteArray garbage;
    for (int i = 0; i < 200000; ++i)
        garbage.append(static_cast<char>((i * 7919) % 256 == '\n' ? 0 : (i * 7919) % 256));
    a.sock.write(garbage);  // no LF in 200 kB
    a.sock.write("\n$GPGGA,after\r\n");
    ASSERT_TRUE(WaitFor([&] { return !received.empty(); }));
    EXPECT_EQ(received, std::vector<std::string>{"$GPGGA,after\r\n"});
    // The connection is still served both ways.
    Send("$PSHI,010,");
    ASSERT_TRUE(WaitFor([&] { return a.Take() == "$PSHI,010,\r\n"; }));
}

// A client that does not read: the system takes what it can, then output
// waits for it in the program, and it is disconnected once more than the
// limit waits there, not when the system has no room at all. The output goes
// in sentences of one segment each, handed over one at a time, so that the
// system's buffer fills at a sentence's end and the next finds no room. The
// other client goes on.
TEST_F(TcpTest, AClientThatDoesNotReadIsDisconnectedAndTheOthersGoOn) {
    RawClients slow(1);
    ASSERT_TRUE(slow.Made());
    const int window = 4096;  // a small window: the system sends to it in short segments
    ASSERT_EQ(::setsockopt(slow.fds[0], SOL_SOCKET, SO_RCVBUF, &window, sizeof window), 0);
    slow.Connect(port);
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));
    Client fast(port);
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 2; }));
    const int slowEnd = ProgramEnd(ch, slow.Port(0));
    ASSERT_GE(slowEnd, 0);
    int segment = 0;
    socklen_t size = sizeof segment;
    ASSERT_EQ(::getsockopt(slowEnd, IPPROTO_TCP, TCP_MAXSEG, &segment, &size), 0);

    const std::string sentence(static_cast<std::size_t>(segment) - 2, 'x');
    std::size_t sent = 0;
    qint64 held = 0;  // by the system for the slow one, before the last sentence
    for (int i = 0; i < 64000 && g.NoOfTCPClients == 2; ++i) {
        held = HeldBySystem(slowEnd, slow.fds[0]);
        Send(sentence);
        ch.FlushOutput();
        sent += static_cast<std::size_t>(segment);
        if (i % 64 == 0) QCoreApplication::processEvents();
    }
    EXPECT_EQ(g.NoOfTCPClients, 1);
    EXPECT_EQ(ch.OpenConnections(), 1);
    // It went for what waited in the program: what it was sent, the last
    // sentence included, beyond what the system held before that sentence
    // passes the limit.
    EXPECT_GT(static_cast<qint64>(sent) - held, Channels::kMaxClientBacklog)
        << sent << " bytes sent, " << held << " held by the system";
    ASSERT_TRUE(WaitFor([&] { return fast.Take().size() >= sent; }, 20000));
    EXPECT_EQ(fast.data.size(), sent);
}

// Counts the socket activations the event loop hands out (a notifier that
// fires), of every socket, while it lives.
class SocketActivations : public QObject {
  public:
    SocketActivations() { QCoreApplication::instance()->installEventFilter(this); }
    ~SocketActivations() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::SockAct) ++count;
        return false;
    }
};

// A client that stops reading falls behind: the system holds what it can and
// the rest waits in the program. Once it reads again it gets every byte in
// order, with no further output to set things going; and once nothing waits
// for it, its socket no longer wakes the program.
TEST_F(TcpTest, AClientThatFallsBehindGetsEverythingOnceItReadsAndThenCostsNothing) {
    RawClients client(1);
    ASSERT_TRUE(client.Made());
    client.Connect(port);
    const int fd = client.fds[0];
    ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 1; }));
    const int programEnd = ProgramEnd(ch, client.Port(0));
    ASSERT_GE(programEnd, 0);
    // Sentences until 200 kB of them wait in the program beyond what the
    // system holds, far below the limit that disconnects a client.
    constexpr qint64 kBehind = 200 * 1024;
    std::string expected;
    const auto behind = [&] { return static_cast<qint64>(expected.size()) - HeldBySystem(programEnd, fd); };
    for (int i = 0; i < 20000 && behind() < kBehind; ++i) {
        const std::string sentence = "$PKWTS," + std::to_string(i) + "," + std::string(990, 'x');
        Send(sentence);
        expected += sentence + "\r\n";
        if (i % 16 == 0) QCoreApplication::processEvents();
    }
    ASSERT_GE(behind(), kBehind) << "the system took all " << expected.size() << " bytes";

    std::string got;
    ASSERT_TRUE(WaitFor(
        [&] {
            ReadAvailable(fd, got);
            return got.size() >= expected.size();
        },
        30000))
        << got.size() << " of " << expected.size() << " bytes";
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected);

    // Nothing waits for it now: a quiet second in which no socket wakes the program.
    const SocketActivations activations;
    QTest::qWait(1000);
    EXPECT_EQ(activations.count, 0);
}

// About 10 MB at once, far more than the program keeps waiting: the client
// is slowed, not cut short. Every line is handed over, none dropped, and the
// system's buffers are taken a piece at a time.
TEST_F(TcpTest, AClientThatSendsFasterThanItIsReadIsSlowedAndLosesNothing) {
    Client a(port);
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));
    std::size_t largest = 0;
    ch.echoInput = [&](const std::string& text) { largest = std::max(largest, text.size()); };
    const std::string line = "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A\r\n";
    constexpr long kLines = 200000;
    QByteArray all;
    for (long i = 0; i < kLines; ++i) all.append(line.data(), static_cast<qsizetype>(line.size()));
    a.sock.write(all);
    ASSERT_TRUE(WaitFor([&] { return static_cast<long>(received.size()) == kLines; }, 60000))
        << received.size() << " handed over, " << g.Rx.DroppedOverLimit << " dropped";
    EXPECT_EQ(g.Rx.DroppedOverLimit, 0);
    EXPECT_LE(largest, static_cast<std::size_t>(Channels::kMaxReadPerTurn));
    EXPECT_EQ(std::count(received.begin(), received.end(), line), kLines);
}

// Numbered lines of one sender, "$GPGGA,<tag>,<n>" with CR LF.
std::string NumberedLines(const std::string& tag, int count, std::size_t pad = 0, char padding = 'x') {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "$GPGGA," + tag + "," + std::to_string(i) + std::string(pad, padding) + "\r\n";
    return text;
}

void Write(Client& c, const std::string& text) {
    c.sock.write(text.data(), static_cast<qint64>(text.size()));
    c.sock.flush();
}

// Whether each sender's lines came in their order, none missing: lines
// "$GPGGA,<tag>,<n>..." counted by tag.
bool EachInOrder(const std::vector<std::string>& lines, const std::map<std::string, int>& counts) {
    std::map<std::string, int> next;
    for (const std::string& l : lines) {
        const std::size_t a = l.find(',') + 1, b = l.find(',', a);
        const std::string tag = l.substr(a, b - a);
        if (std::atoi(l.c_str() + b + 1) != next[tag]++) return false;
    }
    for (const auto& [tag, n] : counts)
        if (next[tag] != n) return false;
    return true;
}

// Spends about `us` microseconds, as a handler with work to do.
void Busy(int us) {
    QElapsedTimer t;
    t.start();
    while (t.nsecsElapsed() < us * 1000LL) {
    }
}

// 200 lines of A wait, then one of B arrives: B's line is handed over within
// A's first turn of 50 and the next line, not after all of A's.
TEST_F(TcpTest, SourcesTakeTurnsInThePass) {
    Client a(port);
    ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 1; }));
    Client b(port);
    ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 2; }));
    bool first = true;
    ch.inputSentence = [&](std::string& s, int) {
        received.push_back(s);
        if (!first) return;
        first = false;
        // A's first line: B sends while A's other 199 wait.
        Write(b, "$GPGGA,B,0\r\n");
        ASSERT_TRUE(WaitFor([&] { return ch.WaitingLines() == 200; }));
    };
    Write(a, NumberedLines("A", 200));
    ASSERT_TRUE(WaitFor([&] { return received.size() == 201; }));
    const auto at = std::find(received.begin(), received.end(), "$GPGGA,B,0\r\n") - received.begin();
    EXPECT_LE(at, 50);
    EXPECT_TRUE(EachInOrder(received, {{"A", 200}, {"B", 1}}));
}

// A pass with a handler that takes 1 ms a line and 2,000 lines waiting
// returns after about 10 ms and leaves the rest for the next pass. The
// test runs the event loop one turn at a time to see where a pass ends.
TEST_F(TcpTest, APassEndsAfterItsTimeAndLeavesTheRest) {
    Client a(port);
    ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 1; }));
    int turn = 0;
    std::vector<int> turnOf;  // of each line
    std::vector<qint64> startNs, endNs;
    QElapsedTimer clock;
    clock.start();
    ch.inputSentence = [&](std::string& s, int) {
        if (turnOf.empty()) {
            // Every line waits before the timed passes begin.
            ASSERT_TRUE(WaitFor([&] { return ch.WaitingLines() == 1999; }));
            ++turn;
        }
        turnOf.push_back(turn);
        received.push_back(s);
        startNs.push_back(clock.nsecsElapsed());
        QThread::usleep(1000);
        endNs.push_back(clock.nsecsElapsed());
    };
    Write(a, NumberedLines("A", 2000));
    QElapsedTimer deadline;
    deadline.start();
    while (turnOf.size() < 40 && deadline.elapsed() < 20000) {
        QCoreApplication::processEvents();
        ++turn;
    }
    ASSERT_GE(turnOf.size(), 40u);
    // The first whole pass after the wait: the lines of one turn.
    const int passTurn = turnOf[1];
    std::size_t last = 1;
    while (last + 1 < turnOf.size() && turnOf[last + 1] == passTurn) ++last;
    const std::size_t lines = last;
    const double ms = static_cast<double>(endNs[last] - startNs[1]) / 1e6;
    const double lastLine = static_cast<double>(endNs[last] - startNs[last]) / 1e6;
    EXPECT_GE(lines, 1u);
    EXPECT_LE(lines, 11u) << ms << " ms";
    EXPECT_LT(ms, Channels::kPassMs + lastLine + 20) << lines << " lines";
    EXPECT_GT(ch.WaitingLines(), 1000u);  // the rest waits
    ch.inputSentence = [&](std::string& s, int) { received.push_back(s); };
    ASSERT_TRUE(WaitFor([&] { return received.size() == 2000; }, 20000));
    EXPECT_TRUE(EachInOrder(received, {{"A", 2000}}));
}

// Lines waiting are bounded per source (counting its lines) and over all
// sources, while the senders are slowed and nothing is dropped. The handler
// is slower than the reading, so that the limits are reached.
TEST_F(TcpTest, WaitingLinesAreBoundedPerSourceAndOverAllWithoutLoss) {
    struct Case {
        int clients, lines;
        std::size_t bound;
    } cases[] = {{1, 20000, Channels::kMaxWaitingLines}, {12, 2000, Channels::kMaxWaitingAll}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clients);
        received.clear();
        std::vector<std::unique_ptr<Client>> clients;
        for (int i = 0; i < c.clients; ++i) {
            clients.push_back(std::make_unique<Client>(port));
            ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == i + 1; }));
        }
        std::size_t most = 0, held = 0;
        ch.inputSentence = [&](std::string& s, int) {
            most = std::max(most, ch.WaitingLines());
            held = std::max(held, ch.HeldSources());
            received.push_back(s);
            Busy(20);
        };
        std::map<std::string, int> counts;
        for (int i = 0; i < c.clients; ++i) {
            const std::string tag = "C" + std::to_string(i);
            Write(*clients[static_cast<std::size_t>(i)], NumberedLines(tag, c.lines));
            counts[tag] = c.lines;
        }
        const std::size_t total = static_cast<std::size_t>(c.clients * c.lines);
        ASSERT_TRUE(WaitFor([&] { return received.size() == total; }, 60000)) << received.size();
        // A source stops within the piece it was cutting (lines of 13 bytes and more).
        const std::size_t piece = Channels::kReadPiece / 13 + 1;
        EXPECT_LE(most, c.bound + piece);
        EXPECT_GE(most, c.bound / 2);  // the limit was reached
        EXPECT_GE(held, 1u);           // and a source held back
        EXPECT_EQ(g.Rx.DroppedOverLimit, 0);
        EXPECT_TRUE(EachInOrder(received, counts));
        for (auto& client : clients) client->sock.abort();
        ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 0; }));
    }
}

// A client that writes far more than waits and closes at once (a file piped
// to the port): everything it sent before it closed is still handed over.
TEST_F(TcpTest, WhatAClientSentBeforeClosingIsHandledWhole) {
    Client a(port);
    ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 1; }));
    ch.inputSentence = [&](std::string& s, int) {
        received.push_back(s);
        Busy(20);
    };
    constexpr int kLines = 20000;
    Write(a, NumberedLines("A", kLines));
    a.sock.disconnectFromHost();
    ASSERT_TRUE(WaitFor([&] { return received.size() == static_cast<std::size_t>(kLines); }, 30000))
        << received.size();
    ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 0; }));
    EXPECT_EQ(g.Rx.DroppedOverLimit, 0);
    EXPECT_TRUE(EachInOrder(received, {{"A", kLines}}));
}

// A client that resets its connection (it closes with output it has not
// read, or lingers not at all) while what it sent waits in the system, the
// program busy with its first line: the send that fails on the reset loses
// none of it. Every line is handed over, in order, and the connection is
// counted as closed once. The program may have no descriptor to spare when
// it sees the reset, and then reads at once what the system held. Either
// way, once the rest is read no descriptor of the connection stays open.
TEST_F(TcpTest, WhatAResetConnectionSentIsHandledWholeAndItIsCountedOnce) {
    Client stays(port);
    ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 1; }));
    // Descriptors to spare first: the sanitized build checks each kind of
    // object the first time it meets it, and that check needs descriptors
    // of its own.
    for (const bool toSpare : {true, false}) {
        SCOPED_TRACE(toSpare ? "descriptors to spare" : "no descriptor free");
        received.clear();
        Client gone(port);
        ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 2; }));
        const int ownFd =
            ProgramEnd(ch, gone.sock.localPort());  // the program's end of the connection that goes
        ASSERT_GE(ownFd, 0);
        struct stat own {};
        ASSERT_EQ(::fstat(ownFd, &own), 0);
        const int fd = static_cast<int>(gone.sock.socketDescriptor());
        DescriptorRoom room;
        int lines = 0;
        bool first = true;
        ch.inputSentence = [&](std::string& s, int) {
            received.push_back(s);
            if (!first) return;
            first = false;
            // The client writes until the program's system holds 32 kB of it
            // unread, each piece acknowledged before the next.
            while (SocketQueue(ownFd, FIONREAD) < 32 * 1024) {
                std::string piece;
                for (int n = 0; n < 100; ++n)
                    piece += "$GPGGA,A," + std::to_string(lines++) + std::string(30, 'x') + "\r\n";
                Write(gone, piece);
                const auto acknowledged = [&] {
                    return gone.sock.bytesToWrite() == 0 && SocketQueue(fd, SIOCOUTQ) == 0;
                };
                ASSERT_TRUE(WaitFor(acknowledged)) << lines << " lines written";
            }
            const linger reset{1, 0};
            ASSERT_EQ(::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset), 0);
            gone.sock.abort();
            // Once the client's descriptor has gone, so that its number is not free either.
            if (!toSpare) {
                ASSERT_TRUE(room.Lower(0));
            }
            QThread::msleep(50);  // the reset reaches the program's socket; no event is handled yet
            // Output to it fails, and it is closed.
            Send("$PSHI,010,");
            ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 1; }));
        };
        Write(gone, "$GPGGA,first,0\r\n");
        ASSERT_TRUE(WaitFor([&] { return received.size() == lines + 1u; }, 30000)) << received.size();
        room.Lift();
        EXPECT_TRUE(WaitFor([&] { return DescriptorsOf(own.st_ino) == 0; }))
            << DescriptorsOf(own.st_ino) << " descriptors of the connection left open";
        received.erase(received.begin());
        EXPECT_TRUE(EachInOrder(received, {{"A", lines}}));
        EXPECT_EQ(ch.OpenConnections(), 1);
        EXPECT_EQ(g.NoOfTCPClients, 1);
        ASSERT_EQ(ch.ConnectionList().size(), toSpare ? 2u : 3u);
        const std::string& entry = ch.ConnectionList().back();
        EXPECT_TRUE(entry.ends_with(" disconnected")) << entry;
        EXPECT_EQ(entry.find("disconnected"), entry.rfind("disconnected")) << entry;
        EXPECT_EQ(ch.ConnectionList()[0].find("disconnected"), std::string::npos);
        // The one left is served both ways.
        ASSERT_TRUE(WaitFor([&] { return stays.Take().ends_with("$PSHI,010,\r\n"); }));
        Write(stays, "$GPGGA,B,0\r\n");
        ASSERT_TRUE(WaitFor([&] { return received.size() == lines + 1u; }));
        EXPECT_EQ(received.back(), "$GPGGA,B,0\r\n");
    }
}

// Many connections with data at once: what is read in one turn of the event
// loop is bounded over all of them; every line arrives, each sender's in order.
TEST_F(TcpTest, ReadingPerTurnIsBoundedOverAllSources) {
    constexpr int kClients = 20;
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.push_back(std::make_unique<Client>(port));
        ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == i + 1; }));
    }
    long long turnBytes = 0, most = 0;
    ch.echoInput = [&](const std::string& text) { turnBytes += static_cast<long long>(text.size()); };
    // 1,000-byte lines, 30 kB a client: each fits the client's buffer.
    std::map<std::string, int> counts;
    for (int i = 0; i < kClients; ++i) {
        const std::string tag = "C" + std::to_string(i);
        Write(*clients[static_cast<std::size_t>(i)], NumberedLines(tag, 30, 980));
        counts[tag] = 30;
    }
    QElapsedTimer deadline;
    deadline.start();
    while (received.size() < kClients * 30u && deadline.elapsed() < 20000) {
        turnBytes = 0;
        QCoreApplication::processEvents();
        most = std::max(most, turnBytes);
    }
    ASSERT_EQ(received.size(), kClients * 30u);
    // The sources read in one turn: those in the turn's budget as their
    // data arrives, then those the pass gives their turn, each with a
    // budget and at most one piece beyond it.
    EXPECT_LE(most, 2 * (Channels::kMaxReadAllPerTurn + Channels::kReadPiece));
    EXPECT_TRUE(EachInOrder(received, counts));
}

// Connections that flood as fast as the program reads and one that sends a
// line now and then: the reading of a turn is spent long before every source
// has had its turn, and yet the quiet one's lines are read and handed over in
// turn while the flood goes on, not after it. The flooders keep their sockets
// full until the last quiet line is handed over, however fast the build.
// Its turn is counted in lines, not in time: before a quiet line is handed
// over, each flooder hands over at most what it had waiting and what it read
// in its one turn of reading ahead of the quiet one.
TEST_F(TcpTest, AQuietSourceIsServedDuringAFlood) {
    constexpr int kFlooders = 8, kQuietLines = 10, kLinesPerTopUp = 1000;
    std::vector<std::unique_ptr<Client>> flooders;
    for (int i = 0; i < kFlooders; ++i) {
        flooders.push_back(std::make_unique<Client>(port));
        ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == i + 1; }));
    }
    Client quiet(port);
    ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == kFlooders + 1; }));
    QElapsedTimer clock;
    clock.start();
    std::map<std::string, std::vector<int>> floodAtSend;  // each flooder's lines handed over when it was sent
    std::vector<int> floodHanded(kFlooders, 0);
    std::vector<int> mostAhead;  // per quiet line: most lines of one flooder handed over while it waited
    std::size_t handed = 0, written = 0;
    std::size_t floodLeft = 0;  // flood lines not yet handed over when the last quiet one was
    bool inOrder = true;
    std::map<std::string, int> next;
    ch.inputSentence = [&](std::string& s, int) {
        ++handed;
        const std::size_t a = s.find(',') + 1, b = s.find(',', a);
        inOrder = inOrder && std::atoi(s.c_str() + b + 1) == next[s.substr(a, b - a)]++;
        if (s.rfind("$GPGGA,Q,", 0) == 0) {
            int most = 0;
            for (int i = 0; i < kFlooders; ++i)
                most = std::max(most, floodHanded[static_cast<std::size_t>(i)] -
                                          floodAtSend[s][static_cast<std::size_t>(i)]);
            mostAhead.push_back(most);
            floodLeft = written - handed;
        } else {
            ++floodHanded[static_cast<std::size_t>(std::atoi(s.c_str() + a + 1))];
        }
    };
    // Each flooder's next lines whenever what it has not yet handed to the
    // system runs low.
    std::vector<int> floodSent(kFlooders, 0);
    const auto topUp = [&] {
        for (int i = 0; i < kFlooders; ++i) {
            Client& f = *flooders[static_cast<std::size_t>(i)];
            if (f.sock.bytesToWrite() > 4 * kLinesPerTopUp * 80) continue;
            std::string lines;
            const std::string tag = "F" + std::to_string(i);
            for (int n = 0; n < kLinesPerTopUp; ++n)
                lines += "$GPGGA," + tag + "," + std::to_string(floodSent[static_cast<std::size_t>(i)]++) +
                         std::string(80, 'x') + "\r\n";
            f.sock.write(lines.data(), static_cast<qint64>(lines.size()));
            written += kLinesPerTopUp;
        }
    };
    QElapsedTimer deadline;
    deadline.start();
    while (handed < 1000 && deadline.elapsed() < 60000) {
        topUp();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_GE(handed, 1000u);
    // A quiet line every 20 ms while the flood goes on, until the last is handed over.
    int quietSent = 0;
    qint64 lastQuiet = -20;
    while (mostAhead.size() < kQuietLines && deadline.elapsed() < 120000) {
        topUp();
        if (quietSent < kQuietLines && clock.elapsed() - lastQuiet >= 20) {
            const std::string line = "$GPGGA,Q," + std::to_string(quietSent++) + "\r\n";
            lastQuiet = clock.elapsed();
            floodAtSend[line] = floodHanded;
            ++written;
            Write(quiet, line);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_EQ(mostAhead.size(), static_cast<std::size_t>(kQuietLines));
    EXPECT_GT(floodLeft, 0u) << "the flood had ended";
    const int lineBytes = static_cast<int>(std::string("$GPGGA,F0,0").size()) + 80 + 2;
    const int oneTurn =
        static_cast<int>((Channels::kMaxReadAllPerTurn + Channels::kReadPiece) / lineBytes) + 1;
    EXPECT_LE(*std::max_element(mostAhead.begin(), mostAhead.end()),
              static_cast<int>(Channels::kMaxWaitingLines) + oneTurn);
    ASSERT_TRUE(WaitFor([&] { return handed == written; }, 60000)) << handed << " of " << written;
    EXPECT_TRUE(inOrder);
}

// Connections that flood spend the reading of every turn, so that most of
// them wait for their turn at any time. They are read in the order they came
// to wait: each keeps pace with the others, and one whose data arrives while
// others wait (here while the handler lets the event loop run, as a box
// does) is read after every one of them, not ahead.
TEST_F(TcpTest, SourcesWaitingToBeReadAreReadInTheOrderTheyCame) {
    constexpr int kFlooders = 24, kLines = 1000;
    std::vector<std::unique_ptr<Client>> flooders;
    for (int i = 0; i < kFlooders; ++i) {
        flooders.push_back(std::make_unique<Client>(port));
        ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == i + 1; }));
    }
    Client late(port);
    ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == kFlooders + 1; }));
    // Each sender pads its lines with its own letter, so that a piece read
    // shows whose it is: the flooders 'a' to 'x', the late one 'z'.
    std::vector<char> reads;
    ch.echoInput = [&](const std::string& text) {
        const auto c = std::find_if(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        if (c != text.end()) reads.push_back(*c);
    };
    std::map<std::string, int> handed;  // lines by tag
    std::size_t total = 0, readsBefore = 0, heldWhenSent = 0;
    int leastWhenFirstDone = -1;
    ch.inputSentence = [&](std::string& s, int) {
        const std::size_t a = s.find(',') + 1, b = s.find(',', a);
        if (++handed[s.substr(a, b - a)] == kLines && leastWhenFirstDone < 0) {
            leastWhenFirstDone = kLines;
            for (int i = 0; i < kFlooders; ++i)
                leastWhenFirstDone = std::min(leastWhenFirstDone, handed["F" + std::to_string(i)]);
        }
        if (++total >= 2000 && heldWhenSent == 0 && ch.HeldSources() >= kFlooders / 2) {
            heldWhenSent = ch.HeldSources();
            readsBefore = reads.size();
            Write(late, NumberedLines("L", 1, 200, 'z'));
            // Time for its data to arrive and be read, were it read at once.
            WaitFor([&] { return std::find(reads.begin(), reads.end(), 'z') != reads.end(); }, 200);
        }
    };
    for (int i = 0; i < kFlooders; ++i)
        Write(*flooders[static_cast<std::size_t>(i)],
              NumberedLines("F" + std::to_string(i), kLines, 200, static_cast<char>('a' + i)));
    ASSERT_TRUE(WaitFor([&] { return total == kFlooders * kLines + 1u; }, 30000)) << total;
    ASSERT_GT(heldWhenSent, 0u) << "the sources never waited";
    // Every source that waited when the late one sent was read before it.
    const auto lateRead = std::find(reads.begin(), reads.end(), 'z');
    const std::set<char> readFirst(reads.begin() + static_cast<std::ptrdiff_t>(readsBefore), lateRead);
    EXPECT_GE(readFirst.size(), heldWhenSent) << (lateRead - reads.begin()) - readsBefore << " pieces";
    // When one flooder's lines were all handed over, the others' were well under way.
    EXPECT_GE(leastWhenFirstDone, kLines / 2);
}

TEST_F(TcpTest, APortInUseIsReported) {
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::Any, 0));
    g.TCPPort = other.serverPort();
    host.boxes.clear();
    ch.Open_Winsock();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text.rfind("Error ", 0), 0u);
    EXPECT_NE(host.boxes[0].text.find(" : "), std::string::npos);
    EXPECT_EQ(g.CommType, CommKind::TCPServer);
}

TEST_F(TcpTest, PortZeroIsNotAPort) {
    g.TCPPort = 0;
    host.boxes.clear();
    ch.Open_Winsock();
    EXPECT_FALSE(ch.Listening());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_NE(host.boxes[0].text.find("Invalid port"), std::string::npos) << host.boxes[0].text;
}

void TcpTest::ConnectBeyondTheLimit(RawClients& clients, DescriptorRoom& room, int free) {
    ASSERT_NO_FATAL_FAILURE(OneConnectionComesAndGoes());
    // The clients' own descriptors are made before the limit comes down.
    ASSERT_TRUE(clients.Made());
    ASSERT_TRUE(room.Lower(Channels::kDescriptorReserve + free));
    clients.Connect(port);
    ASSERT_TRUE(WaitFor([&] { return !ch.AcceptFailure().empty(); }, 10000)) << ch.OpenConnections();
}

// Process CPU time in seconds, every thread.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Out of descriptors: the connections the system cannot give the program
// wait, the server keeps listening without a box and without spinning, the
// failure shows in the status bar and the traffic monitor's note, and once
// the held connections close everything is as before.
TEST_F(TcpTest, RunningOutOfDescriptorsNeitherCrashesNorSpinsNorWaitsOnAPerson) {
    constexpr int kClients = 60;
    constexpr int kRoom = 20;  // descriptors left for accepted connections
    RawClients clients(kClients);
    DescriptorRoom room;
    ASSERT_NO_FATAL_FAILURE(ConnectBeyondTheLimit(clients, room, kRoom));
    EXPECT_LT(ch.OpenConnections(), kClients);
    EXPECT_GT(ch.OpenConnections(), 0);
    EXPECT_TRUE(ch.Listening());
    EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text;
    EXPECT_NE(LastStatus().find(" - New connections not accepted: Error "), std::string::npos)
        << LastStatus();
    EXPECT_EQ(ch.AcceptFailure().rfind("New connections not accepted: Error ", 0), 0u) << ch.AcceptFailure();

    // While the limit holds: next to no CPU.
    const double cpu0 = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(1500);
    const double share = (CpuSeconds() - cpu0) / (static_cast<double>(wall.elapsed()) / 1000.0);
    RecordProperty("cpu_share_while_out_of_descriptors_percent", std::to_string(share * 100));
    std::printf("CPU while out of descriptors: %.1f %% of a core\n", share * 100);
    EXPECT_LT(share, 0.10) << share * 100 << " % of a core";
    EXPECT_TRUE(ch.Listening());
    EXPECT_TRUE(host.boxes.empty());

    // The held connections close: every waiting one is taken in turn (and
    // found closed), nothing is left.
    clients.Close();
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 0 && ch.OpenConnections() == 0; }, 20000))
        << g.NoOfTCPClients << " counted, " << ch.OpenConnections() << " open";
    ASSERT_TRUE(
        WaitFor([&] { return ch.ConnectionList().size() == static_cast<std::size_t>(kClients + 1); }, 10000))
        << ch.ConnectionList().size() << " connections taken (the first one included)";
    EXPECT_TRUE(host.boxes.empty());
    // With nobody waiting to connect the note goes, at the latest at the next
    // retry (at the limit the system refuses even a look at an empty queue).
    room.Lift();
    EXPECT_TRUE(WaitFor([&] { return ch.AcceptFailure().empty(); }, 2000)) << ch.AcceptFailure();
    EXPECT_EQ(LastStatus().find("not accepted"), std::string::npos) << LastStatus();

    // A new client is served both ways.
    Client fresh(port);
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));
    EXPECT_TRUE(LastStatus().ends_with(" state: Connected to 1 clients")) << LastStatus();
    Send("$PSHI,010,");
    ASSERT_TRUE(WaitFor([&] { return fresh.Take() == "$PSHI,010,\r\n"; }));
    fresh.sock.write("$GPGGA,fresh\r\n");
    ASSERT_TRUE(WaitFor([&] { return !received.empty(); }));
    EXPECT_EQ(received.back(), "$GPGGA,fresh\r\n");
}

// The system refuses connections for want of descriptors, and none of the
// program's connections closes to free one: descriptors come free elsewhere
// (here the limit rises), and the retry alone takes every waiting connection,
// each served as any other.
TEST_F(TcpTest, AfterARefusalTheRetryTakesTheWaitingConnectionsWithoutAClose) {
    constexpr int kClients = 40;
    constexpr int kRoom = 20;  // descriptors left for accepted connections
    RawClients clients(kClients);
    DescriptorRoom room;
    ASSERT_NO_FATAL_FAILURE(ConnectBeyondTheLimit(clients, room, kRoom));
    const int taken = ch.OpenConnections();
    EXPECT_LT(taken, kClients);
    QTest::qWait(3 * Channels::kAcceptRetryMs);  // retries while the limit holds take none
    EXPECT_EQ(ch.OpenConnections(), taken);

    room.Lift();
    ASSERT_TRUE(
        WaitFor([&] { return ch.OpenConnections() == kClients; }, 4 * Channels::kAcceptRetryMs + 2000))
        << ch.OpenConnections() << " of " << kClients << " taken";
    EXPECT_EQ(g.NoOfTCPClients, kClients);
    EXPECT_TRUE(ch.AcceptFailure().empty()) << ch.AcceptFailure();
    EXPECT_TRUE(LastStatus().ends_with(" state: Connected to " + std::to_string(kClients) + " clients"))
        << LastStatus();
    EXPECT_EQ(ch.ConnectionList().size(), kClients + 1u);
    std::multiset<std::string> sent;
    for (std::size_t i = 0; i < clients.fds.size(); ++i) {
        const std::string line = "$GPGGA,C," + std::to_string(i) + "\r\n";
        ASSERT_EQ(::send(clients.fds[i], line.data(), line.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(line.size()));
        sent.insert(line);
    }
    ASSERT_TRUE(WaitFor([&] { return received.size() == sent.size(); })) << received.size();
    EXPECT_EQ(std::multiset<std::string>(received.begin(), received.end()), sent);
    EXPECT_TRUE(host.boxes.empty());
}

// A client reset under the output path: the flush that finds it closes it
// in the middle of the walk over the clients; it is counted once and the
// walk goes on undisturbed.
TEST_F(TcpTest, AClientResetWhileOutputIsHandedOverIsClosedOnce) {
    Client gone(port);
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));
    // Data it never reads makes its close a reset.
    gone.sock.setReadBufferSize(1);
    Send("$PSHI,010,");
    QTest::qWait(50);
    gone.sock.abort();
    QThread::msleep(50);  // the reset reaches the program's socket; no event is handled yet
    // More than a client may have waiting, written before the program sees
    // the reset: the flush that makes room fails at once.
    const std::string sentence(998, 'x');
    for (int i = 0; i < 1200; ++i) Send(sentence);
    EXPECT_EQ(ch.OpenConnections(), 0);
    EXPECT_EQ(g.NoOfTCPClients, 0);
    QTest::qWait(50);
    EXPECT_EQ(g.NoOfTCPClients, 0);
    ASSERT_EQ(ch.ConnectionList().size(), 1u);
    EXPECT_TRUE(ch.ConnectionList()[0].ends_with(" disconnected")) << ch.ConnectionList()[0];

    Client next(port);
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));
    Send("$PSHI,010,");
    ASSERT_TRUE(WaitFor([&] { return next.Take() == "$PSHI,010,\r\n"; }));
}

// A connection that goes and one that takes its index: signals of the one
// that went, however late, do not reach the newer one.
TEST_F(TcpTest, AConnectionThatTakesAGoneOnesIndexKeepsItsOwnState) {
    Client first(port);
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));
    QList<QTcpSocket*> sockets = ch.findChildren<QTcpSocket*>();
    ASSERT_EQ(sockets.size(), 1);
    QPointer<QTcpSocket> firstSocket = sockets[0];
    first.sock.abort();
    ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 0; }));
    Client second(port);
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));
    EXPECT_EQ(g.TCPSocketIndex, 1) << "the second took the first one's index";
    // The first one's socket, if still about, tells of its close again.
    if (firstSocket) {
        emit firstSocket->errorOccurred(QAbstractSocket::RemoteHostClosedError);
        emit firstSocket->disconnected();
    }
    QTest::qWait(50);
    EXPECT_EQ(g.NoOfTCPClients, 1);
    EXPECT_EQ(ch.OpenConnections(), 1);
    Send("$PSHI,010,");
    ASSERT_TRUE(WaitFor([&] { return second.Take() == "$PSHI,010,\r\n"; }));
    second.sock.write("$GPGGA,second\r\n");
    ASSERT_TRUE(WaitFor([&] { return !received.empty(); }));
}

// Another channel drops the TCP clients: the count starts again from none
// and every open entry of the connection list is marked disconnected.
TEST_F(TcpTest, SwitchingChannelsResetsTheClientCount) {
    Client a(port), b(port);
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 2; }));
    g.CommType = CommKind::UDP;
    g.UDPPort = FreeUdpPort();
    ch.Open_WinsockUDP();
    EXPECT_EQ(g.NoOfTCPClients, 0);
    ASSERT_EQ(ch.ConnectionList().size(), 2u);
    for (const std::string& entry : ch.ConnectionList())
        EXPECT_TRUE(entry.ends_with(" disconnected")) << entry;

    g.CommType = CommKind::TCPServer;
    ch.Open_Winsock();
    EXPECT_TRUE(LastStatus().ends_with(" state: Listening for connection")) << LastStatus();
    Client c(port);
    ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 1; }));
    EXPECT_EQ(g.NoOfTCPClients, 1);
    EXPECT_TRUE(LastStatus().ends_with(" state: Connected to 1 clients")) << LastStatus();
    ASSERT_EQ(ch.ConnectionList().size(), 3u);
    EXPECT_EQ(ch.ConnectionList()[2].rfind(" 3-Connected to IP : ", 0), 0u) << ch.ConnectionList()[2];
    // The dropped clients' late closes change nothing.
    a.sock.abort();
    b.sock.abort();
    QTest::qWait(50);
    EXPECT_EQ(g.NoOfTCPClients, 1);
}

// Many short connections: the list keeps the most recent ones, the window
// with it, and the indexes of gone connections are taken again.
TEST_F(TcpTest, TheConnectionHistoryIsBounded) {
    frmTCPIPConnections list(g, ch);
    const int total = static_cast<int>(Channels::kMaxConnectionHistory) + 50;
    constexpr int kBatch = 50;
    for (int done = 0; done < total; done += kBatch) {
        std::vector<std::unique_ptr<Client>> batch;
        for (int i = 0; i < kBatch; ++i) batch.push_back(std::make_unique<Client>(port));
        ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == kBatch; }, 20000)) << done;
        for (auto& c : batch) c->sock.abort();
        ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 0; }, 20000)) << done;
    }
    EXPECT_EQ(g.NoOfTCPClients, 0);
    EXPECT_LE(g.TCPSocketIndex, kBatch);
    ASSERT_EQ(ch.ConnectionList().size(), Channels::kMaxConnectionHistory);
    EXPECT_EQ(ch.ConnectionList().front().rfind(" 51-Connected to IP : ", 0), 0u)
        << ch.ConnectionList().front();
    EXPECT_EQ(ch.ConnectionList().back().rfind(" " + std::to_string(total) + "-Connected to IP : ", 0), 0u);
    EXPECT_TRUE(ch.ConnectionList().back().ends_with(" disconnected"));
    ASSERT_EQ(list.cmbConnections->count(), static_cast<int>(Channels::kMaxConnectionHistory));
    EXPECT_EQ(list.cmbConnections->itemText(0).toStdString(), ch.ConnectionList().front());
    EXPECT_EQ(list.cmbConnections->itemText(list.cmbConnections->count() - 1).toStdString(),
              ch.ConnectionList().back());
}

TEST_F(ChannelsTest, UdpUnicastReachesItsPeerAndHearsEverySender) {
    // The peer on another loopback address, on the same port (as on another machine).
    const quint16 port = FreeUdpPort();
    QUdpSocket peer;
    ASSERT_TRUE(
        peer.bind(QHostAddress("127.0.0.2"), port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    OpenUnicast(port, "127.0.0.2");
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(LastStatus(), "UDP port  " + std::to_string(port));

    Send("!AIVDM,1");
    Send("!AIVDM,2");
    std::vector<std::string> got;
    ASSERT_TRUE(WaitFor([&] {
        while (peer.hasPendingDatagrams()) got.push_back(peer.receiveDatagram().data().toStdString());
        return got.size() == 2;
    }));
    EXPECT_EQ(got, (std::vector<std::string>{"!AIVDM,1\r\n", "!AIVDM,2\r\n"}));

    // Each sentence of a datagram is handed over, the last one also without
    // a line end. Equipment sends from a port of its own choosing, from this
    // machine or another address: every sender is heard, each a source of
    // its own.
    QUdpSocket stranger, local;
    ASSERT_TRUE(stranger.bind(QHostAddress("127.0.0.3"), 0));
    ASSERT_TRUE(local.bind(QHostAddress::LocalHost, 0));
    peer.writeDatagram("$GPGGA,1\r\n$GPGGA,2\r\n$GPGGA,3", QHostAddress::LocalHost, port);
    ASSERT_TRUE(WaitFor([&] { return received.size() == 3; }));
    stranger.writeDatagram("$GPGGA,stranger\r\n", QHostAddress::LocalHost, port);
    ASSERT_TRUE(WaitFor([&] { return received.size() == 4; }));
    local.writeDatagram("$GPGGA,local\r\n", QHostAddress::LocalHost, port);
    ASSERT_TRUE(WaitFor([&] { return received.size() == 5; }));
    EXPECT_EQ(received, (std::vector<std::string>{"$GPGGA,1\r\n", "$GPGGA,2\r\n", "$GPGGA,3",
                                                  "$GPGGA,stranger\r\n", "$GPGGA,local\r\n"}));
    EXPECT_EQ(sources[1], sources[0]);
    EXPECT_EQ(sources[2], sources[0]);
    EXPECT_NE(sources[3], sources[0]);
    EXPECT_NE(sources[4], sources[0]);
    EXPECT_NE(sources[4], sources[3]);
    EXPECT_TRUE(g.UDPReceived);

    // After datagrams arrived, output still goes to the configured peer only.
    Send("!AIVDM,3");
    ASSERT_TRUE(WaitFor([&] {
        while (peer.hasPendingDatagrams()) got.push_back(peer.receiveDatagram().data().toStdString());
        return got.size() == 3;
    }));
    EXPECT_EQ(got.back(), "!AIVDM,3\r\n");
    QTest::qWait(50);
    EXPECT_FALSE(stranger.hasPendingDatagrams());
    EXPECT_FALSE(local.hasPendingDatagrams());
}

// Unicast to this machine with no other program on the port: what the
// program sends comes back to its own socket and is not input; a sender on
// this machine from another port is.
TEST_F(ChannelsTest, UdpUnicastDoesNotReadItsOwnOutput) {
    const quint16 port = FreeUdpPort();
    OpenUnicast(port, "127.0.0.1");
    ASSERT_TRUE(host.boxes.empty());
    for (int i = 0; i < 20; ++i) Send("!AIVDM,own," + std::to_string(i));
    QTest::qWait(300);
    EXPECT_TRUE(received.empty()) << received.front();
    EXPECT_FALSE(g.UDPReceived);

    QUdpSocket other;
    ASSERT_TRUE(other.bind(QHostAddress::LocalHost, 0));
    other.writeDatagram("$GPGGA,other port\r\n", QHostAddress::LocalHost, port);
    for (int i = 20; i < 40; ++i) Send("!AIVDM,own," + std::to_string(i));
    ASSERT_TRUE(WaitFor([&] { return !received.empty(); }));
    QTest::qWait(300);
    EXPECT_EQ(received, std::vector<std::string>{"$GPGGA,other port\r\n"});
}

// In broadcast mode the program's socket gets its port from the system at
// the first send; a peer answering to that port is heard.
TEST_F(ChannelsTest, UdpBroadcastHearsAPeerThatAnswersToItsPort) {
    g.CommType = CommKind::UDP;
    g.UDPPort = FreeUdpPort();
    g.UDPUnicast = false;
    ch.Open_WinsockUDP();
    Send("$PSHI,010,");
    ASSERT_NE(ch.UdpLocalPort(), 0);
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress::LocalHost, 0));
    peer.writeDatagram("$GPGGA,answer\r\n", QHostAddress::LocalHost, ch.UdpLocalPort());
    ASSERT_TRUE(WaitFor([&] { return !received.empty(); }));
    EXPECT_EQ(received, std::vector<std::string>{"$GPGGA,answer\r\n"});
}

// Beyond the peers remembered, the one heard longest ago is forgotten (its
// next datagram starts a new source), not the one whose address sorts first.
TEST_F(ChannelsTest, UdpPeersBeyondTheLimitForgetTheOneHeardLongestAgo) {
    const quint16 port = FreeUdpPort();
    OpenUnicast(port, "127.0.0.2");
    constexpr std::size_t kPeers = Channels::kMaxUdpPeers + 1;
    std::vector<std::unique_ptr<QUdpSocket>> peers;
    for (std::size_t i = 0; i < kPeers; ++i) {
        peers.push_back(std::make_unique<QUdpSocket>());
        ASSERT_TRUE(peers.back()->bind(QHostAddress::LocalHost, 0));
    }
    // The first to speak sorts first (lowest port on the same address).
    std::sort(peers.begin(), peers.end(),
              [](const auto& a, const auto& b) { return a->localPort() < b->localPort(); });
    std::vector<int> sourceOf(kPeers, 0);
    const auto say = [&](std::size_t peer) {
        const std::size_t before = received.size();
        peers[peer]->writeDatagram("$GPGGA," + QByteArray::number(static_cast<qulonglong>(peer)) + "\r\n",
                                   QHostAddress::LocalHost, port);
        EXPECT_TRUE(WaitFor([&] { return received.size() == before + 1; })) << "peer " << peer;
        return received.size() == before + 1 ? sources.back() : 0;
    };
    for (std::size_t i = 0; i + 1 < kPeers; ++i) sourceOf[i] = say(i);
    // Peer 0 speaks again: peer 1 is now the one heard longest ago.
    EXPECT_EQ(say(0), sourceOf[0]);
    // One more peer than remembered.
    sourceOf[kPeers - 1] = say(kPeers - 1);
    EXPECT_EQ(say(0), sourceOf[0]) << "a peer heard since was forgotten";
    EXPECT_EQ(say(2), sourceOf[2]);
    EXPECT_NE(say(1), sourceOf[1]) << "the peer heard longest ago is still remembered";
}

// A UDP peer cannot be slowed: while the pass is busy its lines beyond the
// limit of a source are dropped and counted for the traffic monitor.
TEST_F(ChannelsTest, UdpLinesBeyondTheLimitAreDroppedAndCounted) {
    const quint16 port = FreeUdpPort();
    QUdpSocket peer;
    ASSERT_TRUE(
        peer.bind(QHostAddress("127.0.0.2"), port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    OpenUnicast(port, "127.0.0.2");
    constexpr int kLines = 2500;
    int sent = 0;
    std::size_t most = 0;
    ch.inputSentence = [&](std::string& s, int) {
        received.push_back(s);
        if (sent > 0) return;
        // The first line's handler is busy while the rest arrives.
        peer.writeDatagram("$GPGGA,U,0\r\n", QHostAddress::LocalHost, port);
        for (sent = 1; sent < kLines; ++sent) {
            const std::string line = "$GPGGA,U," + std::to_string(sent) + "\r\n";
            peer.writeDatagram(line.data(), static_cast<qint64>(line.size()), QHostAddress::LocalHost, port);
            if (sent % 50 == 0) QTest::qWait(2);
        }
        QTest::qWait(50);
        most = ch.WaitingLines();
    };
    peer.writeDatagram("$GPGGA,first\r\n", QHostAddress::LocalHost, port);
    ASSERT_TRUE(WaitFor([&] { return sent == kLines && ch.WaitingLines() == 0; }, 20000));
    EXPECT_LE(most, Channels::kMaxWaitingLines);
    EXPECT_GE(g.Rx.DroppedOverLimit, kLines - static_cast<long>(Channels::kMaxWaitingLines));
    EXPECT_EQ(static_cast<long>(received.size()) + g.Rx.DroppedOverLimit, kLines + 1);
}

TEST_F(ChannelsTest, AnInvalidUnicastAddressIsReportedOnce) {
    OpenUnicast(FreeUdpPort(), "not.an.address");
    ASSERT_EQ(host.boxes.size(), 1u);
    Send("!AIVDM,1");
    Send("!AIVDM,2");
    EXPECT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(g.CommType, CommKind::UDP);
}

TEST_F(ChannelsTest, SerialPortsThatCannotOpenAreReported) {
    struct Case {
        int commType;
        const char* text;
    } cases[] = {{9, "Error when opening comport 9! Try another comport or lower baudrate!"},
                 {105, "Error when opening comport 105! Try another comport or lower baudrate!"}};
    qputenv("KELPWIND_COM9", "/nonexistent/kelpwind-tty");
    for (const auto& c : cases) {
        host.boxes.clear();
        host.statusTexts.clear();
        g.CommType = static_cast<Integer>(c.commType);
        ch.Open_Comport();
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, c.text);
        EXPECT_EQ(host.boxes[0].style, vbCritical);
        EXPECT_EQ(host.boxes[0].title, "Kelpwind");
        EXPECT_EQ(g.CommType, 0);
        EXPECT_TRUE(host.statusTexts.empty());  // panel 1 keeps its text
    }
    qunsetenv("KELPWIND_COM9");
    // No channel: nothing opened, no box.
    host.boxes.clear();
    ch.Open_Comport();
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ChannelsTest, OpeningAChannelClosesTheOneBefore) {
    g.CommType = CommKind::TCPServer;
    g.TCPPort = FreeTcpPort();
    ch.Open_Winsock();
    Client a(static_cast<quint16>(g.TCPPort));
    ASSERT_TRUE(WaitFor([&] { return ch.OpenConnections() == 1; }));
    g.CommType = CommKind::UDP;
    g.UDPPort = FreeUdpPort();
    ch.Open_WinsockUDP();
    EXPECT_FALSE(ch.Listening());
    EXPECT_EQ(ch.OpenConnections(), 0);
    ASSERT_TRUE(WaitFor([&] { return a.sock.state() == QAbstractSocket::UnconnectedState; }));
    // What the old client still sends is not taken.
    EXPECT_TRUE(received.empty());
}

// A pseudo-terminal pair: the program's port at one end, the test at the other.
class SerialTest : public ChannelsTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ours = dir.filePath("ours");
        theirs = dir.filePath("theirs");
        socat.start("socat", {"pty,raw,echo=0,link=" + ours, "pty,raw,echo=0,link=" + theirs});
        ASSERT_TRUE(socat.waitForStarted(5000)) << "socat is installed by scripts/bootstrap";
        ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(ours) && QFileInfo::exists(theirs); }));
        qputenv("KELPWIND_COM3", ours.toLocal8Bit());
        far.setPortName(theirs);
        ASSERT_TRUE(far.open(QIODevice::ReadWrite));
        g.CommType = 3;
        g.BaudRate = 38400;
        ch.Open_Comport();
        ASSERT_TRUE(ch.SerialOpen());
    }
    void TearDown() override {
        ch.CloseAll();
        far.close();
        socat.terminate();
        socat.waitForFinished(5000);
        qunsetenv("KELPWIND_COM3");
    }
    QTemporaryDir dir;
    QString ours, theirs;
    QProcess socat;
    QSerialPort far;
};

TEST_F(SerialTest, WritesAndReadsThroughAPseudoTerminal) {
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(LastStatus(), "Com 3  - Baudrate 38400");

    Send("!AIVDM,1,1,,A,15MgK45P3@G?fl0E`JbR0OwT0@MS,0*4E");
    Send("$PSHI,010,");
    const std::string expected = "!AIVDM,1,1,,A,15MgK45P3@G?fl0E`JbR0OwT0@MS,0*4E\r\n$PSHI,010,\r\n";
    std::string got;
    ASSERT_TRUE(WaitFor([&] {
        far.waitForReadyRead(0);
        got += far.readAll().toStdString();
        return got.size() >= expected.size();
    }));
    EXPECT_EQ(got, expected);

    // A sentence in two pieces is handed over once, whole; "A" CR LF "B" LF
    // in one piece gives two lines.
    far.write("$GPGGA,first");
    ASSERT_TRUE(far.waitForBytesWritten(2000));
    QTest::qWait(30);
    far.write(" half\r\nA\r\nB\n");
    ASSERT_TRUE(WaitFor([&] { return received.size() == 3; }));
    EXPECT_EQ(received, (std::vector<std::string>{"$GPGGA,first half\r\n", "A\r\n", "B\n"}));
}

// A far end that writes faster than the program hands its lines over is
// slowed (the pseudo-terminal fills and its writes wait); nothing is dropped.
TEST_F(SerialTest, AFastWriterIsSlowedAndLosesNothing) {
    const int fd = ::open(theirs.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    far.close();
    ch.inputSentence = [&](std::string& s, int) {
        received.push_back(s);
        Busy(100);  // well below the writer's pace
    };
    constexpr int kLines = 20000;
    const std::string all = NumberedLines("S", kLines);
    std::size_t at = 0;
    int refused = 0;  // writes the pseudo-terminal did not take
    QElapsedTimer deadline;
    deadline.start();
    while (received.size() < static_cast<std::size_t>(kLines) && deadline.elapsed() < 60000) {
        if (at < all.size()) {
            const ssize_t n = ::write(fd, all.data() + at, std::min<std::size_t>(4096, all.size() - at));
            if (n > 0) {
                at += static_cast<std::size_t>(n);
            } else {
                ++refused;
            }
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    ::close(fd);
    ASSERT_EQ(received.size(), static_cast<std::size_t>(kLines));
    EXPECT_GT(refused, 0);
    EXPECT_EQ(g.Rx.DroppedOverLimit, 0);
    EXPECT_TRUE(EachInOrder(received, {{"S", kLines}}));
}

// The far end stops reading for 15 s, as a stuck receiver does: the port
// fills, whole sentences are dropped, nothing is reported, and once it reads
// again new sentences reach it within a second.
TEST_F(SerialTest, AFarEndThatStopsReadingDoesNotStopTheOutput) {
    // The far end by its descriptor, which reads only when told.
    const int fd = ::open(theirs.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    far.close();
    const std::string pad(60, 'x');
    int sent = 0;
    QTimer steady;  // ten sentences every 10 ms
    QObject::connect(&steady, &QTimer::timeout, [&] {
        for (int i = 0; i < 10; ++i) Send("$PKWTS," + std::to_string(sent++) + "," + pad);
    });
    steady.start(10);
    QTest::qWait(15000);
    EXPECT_GT(ch.DroppedSerialSentences(), 0u);

    const int resumedAt = sent;
    std::string got;
    auto newSentenceArrived = [&] {
        ReadAvailable(fd, got);
        const std::size_t at = got.rfind("$PKWTS,");
        return at != std::string::npos && std::atoi(got.c_str() + at + 7) > resumedAt;
    };
    QElapsedTimer resumed;
    resumed.start();
    EXPECT_TRUE(WaitFor(newSentenceArrived, 1000)) << resumed.elapsed() << " ms";
    steady.stop();
    ::close(fd);
    EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text;
    EXPECT_TRUE(ch.SerialOpen());
}

TEST_F(SerialTest, APortLostUnderneathIsReportedAndReset) {
    // The far end goes away: the port fails, is reported and reset; as it
    // cannot be opened again, the channel is given up as when opening fails.
    far.close();
    socat.terminate();
    ASSERT_TRUE(socat.waitForFinished(5000));
    ASSERT_TRUE(WaitFor([&] { return host.boxes.size() >= 2; }));
    EXPECT_EQ(host.boxes[0].text, "ERROR - A Communication error has occured on COM-port, port is reset");
    EXPECT_FALSE(host.boxes[0].title.empty());
    EXPECT_EQ(host.boxes[1].text, "Error when opening comport 3! Try another comport or lower baudrate!");
    EXPECT_EQ(g.CommType, 0);
    EXPECT_FALSE(ch.SerialOpen());
}

}  // namespace
}  // namespace kw
