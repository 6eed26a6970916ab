// A client that sends faster than the running program can answer is slowed
// by TCP, never cut short: 30,000 UTC inquiries written at once get 30,000
// messages 11, while the own ship goes on reporting every second.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpSocket>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/global_module.h"
#include "e2e/e2e_support.h"
#include "encode/ais_message.h"

namespace kw::e2e {
namespace {

// How late an own-ship report may arrive at the client: 100 ms; under the
// sanitizers, with tests run side by side, the program and this client are
// slower by several times (about 40 ms was seen with three runs at once).
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kLateMs = 200;
#else
constexpr qint64 kLateMs = 100;
#endif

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

// Reads what the program sends, line by line as it arrives: counts the
// messages 11 and keeps the arrival of each own-ship position report.
class Receiver {
  public:
    Receiver() {
        clock_.start();
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { Read(); });
    }
    bool Connect(quint16 port) {
        return WaitUntil(
            [&] {
                if (socket.state() == QAbstractSocket::ConnectedState) return true;
                socket.abort();
                socket.connectToHost(QHostAddress::LocalHost, port);
                return socket.waitForConnected(200);
            },
            kStartMs);
    }
    void Read() {
        const qint64 now = clock_.elapsed();
        const QByteArray data = socket.readAll();
        partial_.append(data.constData(), static_cast<std::size_t>(data.size()));
        std::size_t at = 0;
        for (std::size_t end; (end = partial_.find('\n', at)) != std::string::npos; at = end + 1) {
            const std::string line = partial_.substr(at, end + 1 - at);
            if (line.rfind("!AIVDM,1,1,,B,;", 0) == 0) ++msg11;
            if (line.rfind("!AIVDO,1,1,", 0) == 0 && Payload(line).rfind('1', 0) == 0)
                ownReports.push_back(now);
            if (line.size() > 82 || line.find('\r') != line.size() - 2) ++faults;
        }
        partial_.erase(0, at);
    }
    QTcpSocket socket;
    long msg11 = 0;
    long faults = 0;
    std::vector<qint64> ownReports;  // ms

  private:
    QElapsedTimer clock_;
    std::string partial_;
};

TEST(FlowControl, ThirtyThousandInquiriesInOneWriteAreAllAnswered) {
    EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Scenario s;
    const quint16 port = FreeTcpPort();
    s.g().CommType = CommKind::TCPServer;
    s.g().TCPPort = port;
    s.g().AISObjects[1].OwnShip = true;  // a position report every second
    ASSERT_TRUE(s.Write(dir.path()));

    // A station's UTC inquiry to the vessel in slot 2.
    test::RecordingHost host;
    Global_Module engine;
    engine.host = &host;
    AISObject station;
    station.MMSI = 366000001;
    station.DestMMSI1 = s.g().AISObjects[2].MMSI;
    AISMessageArray inquiry;
    Integer n = 0;
    Build_AISMessage(engine, "AI", "B", station, 10, 0, {}, 0, inquiry, n, false);
    ASSERT_EQ(n, 1);

    ProgramRun run(dir.path());
    Receiver client;
    ASSERT_TRUE(client.Connect(port)) << run.Output();
    // Past the start-up: the own ship reports steadily.
    ASSERT_TRUE(WaitUntil([&] { return client.ownReports.size() >= 3 || !run.Running(); }, kStartMs));
    ASSERT_TRUE(run.Running()) << run.Output();

    constexpr long kInquiries = 30000;
    const std::string line = inquiry[1] + "\r\n";
    QByteArray all;
    for (long i = 0; i < kInquiries; ++i) all.append(line.data(), static_cast<qsizetype>(line.size()));
    const std::size_t reportsBefore = client.ownReports.size();
    QElapsedTimer took;
    took.start();
    ASSERT_EQ(client.socket.write(all), all.size());
    EXPECT_TRUE(WaitUntil([&] { return client.msg11 >= kInquiries || !run.Running(); }, 90000))
        << client.msg11 << " messages 11 after " << took.elapsed() << " ms";
    const qint64 answeredMs = took.elapsed();
    // One report interval more, after the last answer.
    WaitUntil([&] { return false; }, 1500);
    ASSERT_TRUE(run.Running()) << run.Output();
    EXPECT_EQ(client.msg11, kInquiries);
    EXPECT_EQ(client.faults, 0);
    EXPECT_EQ(client.socket.state(), QAbstractSocket::ConnectedState);

    // The own ship's reports meanwhile, as this client saw them arrive.
    qint64 latest = 0;
    for (std::size_t i = std::max<std::size_t>(reportsBefore, 1); i < client.ownReports.size(); ++i)
        latest = std::max(latest, client.ownReports[i] - client.ownReports[i - 1] - 1000);
    std::printf(
        "30000 inquiries answered in %lld ms; own ship's reports meanwhile: %zu, latest %lld ms late\n",
        static_cast<long long>(answeredMs), client.ownReports.size() - reportsBefore,
        static_cast<long long>(latest));
    EXPECT_GE(client.ownReports.size() - reportsBefore, static_cast<std::size_t>(answeredMs / 1000));
    EXPECT_LE(latest, kLateMs);
}

}  // namespace
}  // namespace kw::e2e
