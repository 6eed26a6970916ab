// A client that sends faster than the running program can answer is slowed
// by TCP, never cut short: 30,000 UTC inquiries written at once get 30,000
// messages 11, while the own ship goes on reporting every second. Nor is what
// a client sent lost when it closes before the program has read it, with a
// reset or without.
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTcpSocket>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/global_module.h"
#include "e2e/e2e_support.h"
#include "encode/ais_message.h"
#include "support/gpsdecode.h"
#include "support/tcp_table.h"

namespace kw::e2e {
namespace {

// The sixth field of a sentence: its payload.
std::string Payload(const std::string& sentence) {
    std::size_t at = 0;
    for (int comma = 0; comma < 5; ++comma) {
        at = sentence.find(',', at);
        if (at == std::string::npos) return {};
        ++at;
    }
    return sentence.substr(at, sentence.find(',', at) - at);
}

// Waits, processing events, until done holds, for as long as progress keeps
// growing: false once it has stood still for kStallMs. A busy machine makes
// the program slow, never stopped; what this catches is a program that stops.
constexpr int kStallMs = 60000;
bool WaitWhileProgressing(const std::function<bool()>& done, const std::function<long()>& progress) {
    long last = progress();
    while (!done()) {
        if (!WaitUntil([&] { return done() || progress() != last; }, kStallMs)) return false;
        last = progress();
    }
    return true;
}

// Reads what the program sends, line by line as it arrives: counts the
// messages 11 and keeps the arrival of each own-ship position report.
class Receiver {
  public:
    Receiver() {
        clock_.start();
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { Read(); });
    }
    // Connects once the program listens; false when it ended first.
    bool Connect(quint16 port, const ProgramRun& run) {
        WaitUntil(
            [&] {
                if (socket.state() == QAbstractSocket::ConnectedState || !run.Running()) return true;
                socket.abort();
                socket.connectToHost(QHostAddress::LocalHost, port);
                return socket.waitForConnected(200);
            },
            kUntilTheRunEnds);
        return socket.state() == QAbstractSocket::ConnectedState;
    }
    void Read() {
        const qint64 now = clock_.elapsed();
        const QByteArray data = socket.readAll();
        partial_.append(data.constData(), static_cast<std::size_t>(data.size()));
        std::size_t at = 0;
        for (std::size_t end; (end = partial_.find('\n', at)) != std::string::npos; at = end + 1) {
            const std::string line = partial_.substr(at, end + 1 - at);
            if (line.rfind("!AIVDM,1,1,,B,;", 0) == 0) ++msg11;
            if (line.rfind("!AIVDO,1,1,", 0) == 0 && Payload(line).rfind('1', 0) == 0) {
                ownReports.push_back(now);
                answersAtReport.push_back(msg11);
            }
            if (line.size() > 82 || line.find('\r') != line.size() - 2) ++faults;
        }
        partial_.erase(0, at);
    }
    QTcpSocket socket;
    long msg11 = 0;
    long faults = 0;
    std::vector<qint64> ownReports;     // ms
    std::vector<long> answersAtReport;  // messages 11 received before each own-ship report

  private:
    QElapsedTimer clock_;
    std::string partial_;
};

// The default scenario served over TCP with an own ship reporting every
// second, run by the real program, a client reading everything it sends; a
// station's UTC inquiry to the vessel in slot 2.
class FlowControl : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApp();
        ASSERT_TRUE(dir.isValid());
        port = s.ServeTcp();
        s.g().AISObjects[1].OwnShip = true;  // a position report every second
        ASSERT_TRUE(s.Write(dir.path()));

        line = UTCInquiryTo(s.g().AISObjects[2].MMSI);

        run = std::make_unique<ProgramRun>(dir.path());
        ASSERT_TRUE(client.Connect(port, *run)) << run->Output();
        // Past the start-up: the own ship reports steadily.
        ASSERT_TRUE(
            WaitUntil([&] { return client.ownReports.size() >= 3 || !run->Running(); }, kUntilTheRunEnds));
        ASSERT_TRUE(run->Running()) << run->Output();
    }

    QTemporaryDir dir;
    Scenario s;
    quint16 port = 0;
    std::string line;  // the inquiry with its line end
    std::unique_ptr<ProgramRun> run;
    Receiver client;
};

// A client that writes everything it has and closes once the program's
// system has acknowledged its last byte. While it writes it reads what the
// program sends and throws it away: a client whose unread output backs up
// past the program's limit is one the program drops, and a slow run on a
// busy machine leaves time for the answers and reports to pile up that far.
class Sender {
  public:
    ~Sender() { Close(); }
    bool Connect(quint16 port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0) return false;
        ::connect(fd_, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        pollfd p{fd_, POLLOUT, 0};
        return ::poll(&p, 1, kStallMs) == 1 && (p.revents & POLLOUT) != 0;
    }
    // Writes all of data as fast as the program takes it, then waits until
    // the program's system has acknowledged every byte; false once the
    // program neither took anything nor answered anything (answered: its
    // answers so far) for a while, or at once when the connection failed
    // (why() tells which). A program that answers what it has read goes on
    // to read more.
    bool WriteAllAndWaitForTheAcknowledgement(const std::string& data,
                                              const std::function<long()>& answered) {
        std::size_t sent = 0;
        int unsent = -1;
        error_ = 0;
        const bool acknowledged = WaitWhileProgressing(
            [&] {
                Drain();
                while (sent < data.size() && error_ == 0) {
                    const ssize_t n = ::send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
                    if (n < 0 && errno == EINTR) continue;
                    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) error_ = errno;
                    if (n <= 0) break;
                    sent += static_cast<std::size_t>(n);
                }
                if (error_ != 0) return true;
                return sent == data.size() && ::ioctl(fd_, SIOCOUTQ, &unsent) == 0 && unsent == 0;
            },
            [&] { return static_cast<long>(sent) - unsent + answered(); });
        why_ = std::to_string(sent) + " of " + std::to_string(data.size()) + " bytes sent, " +
               std::to_string(unsent) + " not acknowledged" +
               (error_ != 0 ? std::string(", the connection failed: ") + std::strerror(error_) : "");
        return acknowledged && error_ == 0;
    }
    const std::string& why() const { return why_; }
    // The port of this client's end.
    quint16 LocalPort() const {
        sockaddr_in at{};
        socklen_t size = sizeof at;
        if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size) != 0) return 0;
        return ntohs(at.sin_port);
    }
    // What the program sent that this client has not read.
    int Unread() const {
        int n = -1;
        ::ioctl(fd_, FIONREAD, &n);
        return n;
    }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    // Reads and drops what the program has sent so far.
    void Drain() {
        char scratch[64 * 1024];
        while (::recv(fd_, scratch, sizeof scratch, MSG_DONTWAIT) > 0) {
        }
    }

    int fd_ = -1;
    int error_ = 0;
    std::string why_;
};

// Bytes the system holds unread for the program on its end of the
// connection between serverPort and clientPort on this machine (the
// receive queue the kernel lists for each socket), or -1 when none is listed.
long UnreadByTheProgram(quint16 serverPort, quint16 clientPort) {
    for (const test::TcpSocketRow& row : test::TcpSockets())
        if (row.localPort == serverPort && row.remotePort == clientPort) return static_cast<long>(row.unread);
    return -1;
}

// The program stopped (SIGSTOP) until Continue or the end of the scope.
class Stopped {
  public:
    explicit Stopped(ProgramRun& run) : run_(run) { run_.Signal(SIGSTOP); }
    ~Stopped() { Continue(); }
    void Continue() {
        if (stopped_) run_.Signal(SIGCONT);
        stopped_ = false;
    }

  private:
    ProgramRun& run_;
    bool stopped_ = true;
};

TEST_F(FlowControl, ThirtyThousandInquiriesInOneWriteAreAllAnswered) {
    constexpr long kInquiries = 30000;
    QByteArray all;
    for (long i = 0; i < kInquiries; ++i) all.append(line.data(), static_cast<qsizetype>(line.size()));
    const std::size_t reportsBefore = client.ownReports.size();
    QElapsedTimer took;
    took.start();
    ASSERT_EQ(client.socket.write(all), all.size());
    EXPECT_TRUE(WaitWhileProgressing([&] { return client.msg11 >= kInquiries || !run->Running(); },
                                     [&] { return client.msg11; }))
        << client.msg11 << " messages 11 after " << took.elapsed() << " ms";
    const qint64 answeredMs = took.elapsed();
    // One report interval more, after the last answer.
    WaitUntil([&] { return false; }, 1500);
    ASSERT_TRUE(run->Running()) << run->Output();
    EXPECT_EQ(client.msg11, kInquiries);
    EXPECT_EQ(client.faults, 0);
    EXPECT_EQ(client.socket.state(), QAbstractSocket::ConnectedState);

    // The own ship's reports meanwhile, counted against the answers rather
    // than timed (their lateness is the bench's to measure): they go out
    // among the answers, at least one for every two seconds of answering
    // however busy the machine, not after them all.
    std::printf("30000 inquiries answered in %lld ms; own ship's reports meanwhile: %zu\n",
                static_cast<long long>(answeredMs), client.ownReports.size() - reportsBefore);
    const long among = std::count_if(client.answersAtReport.begin(), client.answersAtReport.end(),
                                     [](long answers) { return answers > 0 && answers < kInquiries; });
    EXPECT_GE(among, answeredMs / 2000) << "own-ship reports among the answers";
}

// A client that does not read writes 20,000 inquiries at once and closes as
// soon as the program's system has acknowledged them: with output it has not
// read, its close is a reset, while most of its inquiries still wait unread
// in the program's system. Every one is answered, to the other client.
TEST_F(FlowControl, InquiriesOfAClientThatClosesWithAResetAreAllAnswered) {
    constexpr long kInquiries = 20000;
    std::string all;
    for (long i = 0; i < kInquiries; ++i) all += line;
    Sender closing;
    ASSERT_TRUE(closing.Connect(port));
    const auto answers = [&] { return client.msg11; };
    ASSERT_TRUE(closing.WriteAllAndWaitForTheAcknowledgement(all, answers)) << closing.why();
    // The answers to the inquiries read meanwhile go to this client too.
    ASSERT_TRUE(WaitUntil([&] { return closing.Unread() > 0 || !run->Running(); }, kStallMs))
        << "its close would not be a reset";
    const long answeredBefore = client.msg11;
    closing.Close();
    ASSERT_LT(answeredBefore, kInquiries) << "nothing was left to read after the reset";
    EXPECT_TRUE(WaitWhileProgressing([&] { return client.msg11 >= kInquiries || !run->Running(); },
                                     [&] { return client.msg11; }))
        << client.msg11 << " messages 11, " << answeredBefore << " before the close";
    // A while more: nothing is answered twice.
    WaitUntil([&] { return false; }, 1000);
    ASSERT_TRUE(run->Running()) << run->Output();
    EXPECT_EQ(client.msg11, kInquiries);
    EXPECT_EQ(client.faults, 0);
}

// A client pipes a 9 MB file of real AIS traffic to the program, a UTC
// inquiry every 10,000th line and as its last, and closes once its last byte
// is acknowledged, the end of the file still unread by the program in its
// system: every inquiry is answered. The file's last lines go while the
// program is stopped, so that they are surely unread at the close however
// fast the program reads the rest.
TEST_F(FlowControl, EveryInquiryInALargeFileSentBeforeTheCloseIsAnswered) {
    std::vector<std::string> traffic;
    for (const std::string& l : test::TestDataLines("position_reports.aivdm"))
        if (l.rfind("!AIVDM,", 0) == 0) traffic.push_back(l + "\r\n");
    ASSERT_FALSE(traffic.empty());
    // 9 MB, its last line an inquiry.
    std::string file;
    long inquiries = 0;
    for (long n = 1; file.size() < 9'000'000 || (n - 1) % 10000 != 0; ++n) {
        if (n % 10000 == 0) {
            file += line;
            ++inquiries;
        } else {
            file += traffic[static_cast<std::size_t>(n) % traffic.size()];
        }
    }
    // The last 500 lines, well within what the system takes for a program
    // that reads nothing.
    std::size_t tail = file.size() - 1;
    for (int lines = 0; lines < 500; ++lines) tail = file.rfind('\n', tail - 1);
    ++tail;
    Sender piped;
    ASSERT_TRUE(piped.Connect(port));
    const auto answers = [&] { return client.msg11; };
    ASSERT_TRUE(piped.WriteAllAndWaitForTheAcknowledgement(file.substr(0, tail), answers)) << piped.why();
    ASSERT_TRUE(WaitWhileProgressing([&] { return UnreadByTheProgram(port, piped.LocalPort()) == 0; },
                                     [&] { return UnreadByTheProgram(port, piped.LocalPort()); }))
        << UnreadByTheProgram(port, piped.LocalPort()) << " bytes unread";
    Stopped stopped(*run);
    ASSERT_TRUE(piped.WriteAllAndWaitForTheAcknowledgement(file.substr(tail), answers)) << piped.why();
    ASSERT_EQ(UnreadByTheProgram(port, piped.LocalPort()), static_cast<long>(file.size() - tail));
    const long answeredBefore = client.msg11;
    piped.Close();
    stopped.Continue();
    ASSERT_LT(answeredBefore, inquiries);
    EXPECT_TRUE(WaitWhileProgressing([&] { return client.msg11 >= inquiries || !run->Running(); },
                                     [&] { return client.msg11; }))
        << client.msg11 << " of " << inquiries << " answered, " << answeredBefore << " before the close";
    WaitUntil([&] { return false; }, 1000);
    ASSERT_TRUE(run->Running()) << run->Output();
    EXPECT_EQ(client.msg11, inquiries);
}

}  // namespace
}  // namespace kw::e2e
