// The whole program under the full random population: writes a configuration
// with the maximum random counts and the TCP server on a free loopback port,
// starts the program (offscreen), reads its output as one client for a while
// and prints what it cost and what arrived: CPU use of one core, peak resident
// memory, sentences and messages per second, and how regular the reports came:
// every interval between two position reports of a random object against the
// period its kind, speed and status ask for (AIS-SART bursts left out).
// An object's first report leaves as soon as it is created, wherever its due
// second falls, so its first interval is short on purpose: those are counted
// apart, and only a first interval longer than the period counts as late.
// CPU use is given for the whole run and again from ten seconds in, once the
// start-up's own work is done. It measures; it asserts nothing about time.
//
//   program_run --program build-bench/app/kelpwind [--seconds 60] [--default |
//               --flood [--clients N] [--line-bytes N] [--rate N]]
// --default runs the default scenario (no random objects) instead, for its memory.
// --flood sets the first vessel as the own ship (a VDO report every second)
// and, after kQuietSeconds, lets more clients (--clients, four unless
// given) send real position reports of other stations as fast as the
// program takes them (or --rate lines a second in all), for --seconds (30
// here unless given), then watches kAfterSeconds more; --line-bytes
// lengthens the reports' payloads to lines of about that size (at most
// 1000). A TCP sender is slowed when the program reads no faster, so the
// lines it sends are those the program took. It prints the input lines
// handled and dropped per second (dropped as the traffic monitor's input
// status counts them, read by the monitor_probe plugin; handled = sent -
// dropped), the reports' lateness against their periods before, during and
// after the flood, and the resident memory before, at its peak during and
// kMemoryAfterSeconds after the flood.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/config_file.h"
#include "core/default_setup.h"
#include "core/global_module.h"
#include "sim/main_window.h"
#include "support/tcp_table.h"

namespace {

// Enough of a host to build and write a scenario.
class WriterHost : public kw::Host {
  public:
    int MsgBox(const std::string& prompt, int, const std::string&) override {
        std::fprintf(stderr, "%s\n", prompt.c_str());
        return kw::vbOK;
    }
    void ShowMsgBox(const std::string& text, int) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    std::string InputBox(const std::string&, const std::string&, const std::string& def) override {
        return def;
    }
    bool WriteChannel(const std::string&) override { return false; }
    void EchoOutput(const std::string&) override {}
    void SetStatusText(int, const std::string&) override {}
    double Now() override {
        const auto s =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        return 25569.0 + s / 86400.0;  // days since 1899-12-30 (UTC is good enough for an ETA)
    }
    int SystemUTCOffsetMinutes() override { return 0; }
};

// The own ship, when set, is the first vessel; its MMSI is given back.
bool WriteConfig(const QString& dir, quint16 port, bool full, bool ownShip, long& ownShipMMSI) {
    WriterHost host;
    auto g = std::make_unique<kw::Global_Module>();
    g->host = &host;
    kw::Load_DefaultSetup(*g);
    kw::Fill_DefaultRndMMSI(*g);
    if (full) {
        g->NoOfRndClassA = kw::Global_Module::MaxRndClassA;
        g->NoOfRndBaseStations = kw::Global_Module::MaxRndBaseStations;
        g->NoOfRndSAR = kw::Global_Module::MaxRndSAR;
        g->NoOfRndClassBSO = kw::Global_Module::MaxRndClassBSO;
        g->NoOfRndClassBCS = kw::Global_Module::MaxRndClassBCS;
        g->NoOfRndAtoN = kw::Global_Module::MaxRndAtoN;
        g->NoOfRndSART = kw::Global_Module::MaxRndSART;
        g->NoOfRndLongRange = kw::Global_Module::MaxRndLongRange;
    }
    ownShipMMSI = 0;
    if (ownShip) {
        kw::AISObject& o = g->AISObjects[kw::UserSlots::FirstClassA];
        o.OwnShip = true;
        ownShipMMSI = o.MMSI;
    }
    g->CommType = kw::CommKind::TCPServer;
    g->TCPPort = port;
    return kw::Save_SetupFile(*g, QDir(dir).filePath(kw::DefaultSetupFileName).toStdString());
}

// CPU seconds (user + system) a process has used so far.
double CpuSeconds(qint64 pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(all.substr(close + 2));
    std::string f;
    unsigned long long utime = 0, stime = 0;
    // Fields 3 to 15 of stat(5): utime is the 14th, stime the 15th.
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14) utime = std::stoull(f);
        if (i == 15) stime = std::stoull(f);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// A "kB" value of /proc/<pid>/status in MB.
double StatusMB(qint64 pid, const char* key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::string(key).size())) / 1024.0;
    return 0;
}

// The bits of the payload (sixth field) of a single-sentence AIS message, one
// character '0' or '1' per bit; empty for anything else.
std::string SingleSentenceBits(const std::string& s) {
    if (s.rfind("!AIVDM,1,1,", 0) != 0 && s.rfind("!AIVDO,1,1,", 0) != 0) return {};
    std::size_t p = 0;
    for (int comma = 0; comma < 5; ++comma) {
        p = s.find(',', p);
        if (p == std::string::npos) return {};
        ++p;
    }
    std::string bits;
    for (std::size_t i = p; i < s.size() && s[i] != ','; ++i) {
        int c = static_cast<unsigned char>(s[i]) - 48;
        if (c > 40) c -= 8;
        for (int b = 5; b >= 0; --b) bits += ((c >> b) & 1) ? '1' : '0';
    }
    return bits;
}

// Unsigned field of a bit string, bits first to last counted from 0.
long Field(const std::string& bits, std::size_t first, std::size_t last) {
    long v = 0;
    for (std::size_t i = first; i <= last && i < bits.size(); ++i) v = v * 2 + (bits[i] == '1');
    return v;
}

// The period in seconds at which a random object sends this position report,
// read from the report itself as the program chooses it (kind by message and
// MMSI, speed and status from the fields); 0 for what has no fixed period
// (AIS-SART bursts, other messages).
int ReportPeriod(const std::string& bits, int type, long mmsi) {
    if (mmsi >= 970000000 && mmsi < 980000000) return 0;  // AIS-SART: bursts
    switch (type) {
        case 1: {
            const long status = Field(bits, 38, 41);
            const long sog = Field(bits, 50, 59);  // 0.1 kn
            if (status == 1 || status == 5) return 180;
            return sog < 140 ? 10 : sog < 230 ? 6 : 2;
        }
        case 4:
        case 9:
            return 10;
        case 18: {
            const long sog = Field(bits, 46, 55);
            if (Field(bits, 141, 141) == 1) return sog < 20 ? 180 : 30;  // Class B CS
            return sog < 20 ? 180 : sog < 140 ? 30 : sog < 230 ? 15 : 5;
        }
        case 21:
        case 27:
            return 180;
        default:
            return 0;
    }
}

// One interval between two position reports of an object, as they arrived.
struct ReportInterval {
    double start = 0, end = 0;  // s since the client connected
    int period = 0;             // s
    bool ownShip = false;
    bool first = false;  // the object's first interval
    // An interval of about k periods means k - 1 reports went missing.
    double Periods() const { return std::max(1.0, std::round((end - start) / period)); }
    long long Missing() const { return static_cast<long long>(Periods()) - 1; }
    // How much later (> 0) or earlier than its due time the report came.
    double Late() const { return end - start - Periods() * period; }
    // A first interval shorter than the period is short on purpose.
    bool ShortFirst() const { return first && end - start < period; }
};

// The flood: real position reports of other stations (no station of the
// scenario, so nothing is answered), every line whole and with a good
// checksum, repeated into one block a client sends over and over.
// With lineBytes, each report's payload is lengthened with zero bits to
// make lines of about that size, their checksums made again.
std::string FloodBlock(int lineBytes) {
    std::ifstream in(KELPWIND_TEST_DATA "/position_reports.aivdm");
    std::vector<std::string> reports;
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("!AIVDM,1,1,", 0) != 0) continue;
        const std::size_t star = l.rfind('*');
        if (lineBytes > 0 && star != std::string::npos) {
            std::string body = l.substr(0, star);
            const std::size_t fill = body.rfind(',');  // the fill bits' field follows the payload
            if (static_cast<int>(l.size()) + 2 < lineBytes)
                body.insert(fill, static_cast<std::size_t>(lineBytes - static_cast<int>(l.size()) - 2), '0');
            unsigned char sum = 0;
            for (std::size_t i = 1; i < body.size(); ++i) sum ^= static_cast<unsigned char>(body[i]);
            char cs[4];
            std::snprintf(cs, sizeof cs, "*%02X", sum);
            l = body + cs;
        }
        reports.push_back(l + "\r\n");
    }
    std::string block;
    while (!reports.empty() && block.size() < 64 * 1024)
        for (const std::string& r : reports) block += r;
    return block;
}

struct Flood {
    std::atomic<bool> stop{false};    // no line after the one under way
    std::atomic<bool> leave{false};   // the connections close
    std::atomic<long long> lines{0};  // whole lines the clients handed to the system
    std::atomic<int> stopped{0};      // clients that have sent their last line
    std::atomic<int> lost{0};         // connections the program closed
};

// A blocking connection to the program on the loopback address; -1 when none.
int ConnectLoopback(quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The local port of a connected socket.
quint16 LocalPort(int fd) {
    sockaddr_in a{};
    socklen_t size = sizeof a;
    return ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0 ? ntohs(a.sin_port) : 0;
}

// Bytes the flood clients have sent that the program has not read yet: what
// waits in the clients' send queues and in the program's receive queues
// (from the system's table of TCP sockets, in which the program's dual-stack
// sockets are IPv6 ones).
long long InFlightBytes(quint16 port, const std::vector<quint16>& clientPorts) {
    const auto isClient = [&](unsigned p) {
        return std::find(clientPorts.begin(), clientPorts.end(), p) != clientPorts.end();
    };
    long long bytes = 0;
    for (const kw::test::TcpSocketRow& row : kw::test::TcpSockets()) {
        if (isClient(row.localPort) && row.remotePort == port) bytes += row.unsent;
        if (row.localPort == port && isClient(row.remotePort)) bytes += row.unread;
    }
    return bytes;
}

// A group of flooding clients, one thread for all: each sends the block
// over and over as fast as the program takes it (or, with a rate, that many
// lines a second), and reads (and drops) what the program sends to every
// client, so that it is never cut off as a client that does not read. Once
// told to stop each finishes the line under way, so that every line it sent
// is whole.
void FloodClients(std::vector<int> fds, const std::string& block, double linesPerSecond, Flood& f) {
    struct Client {
        int fd;
        std::size_t at = 0;  // in block
        long long lines = 0;
        bool sending = true, open = true;
    };
    std::vector<Client> clients;
    for (int fd : fds) clients.push_back({fd});
    std::vector<char> sink(64 * 1024);
    const auto finish = [&](Client& c) {
        if (!c.sending) return;
        c.sending = false;
        f.lines += c.lines;
        ++f.stopped;
    };
    const auto started = std::chrono::steady_clock::now();
    std::vector<pollfd> polls(clients.size());
    while (!f.leave) {
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const long long allowed = static_cast<long long>(linesPerSecond * elapsed);
        bool any = false;
        for (std::size_t i = 0; i < clients.size(); ++i) {
            Client& c = clients[i];
            if (c.sending && f.stop && (c.at == 0 || block[c.at - 1] == '\n')) finish(c);
            const bool due = linesPerSecond <= 0 || c.lines < allowed;
            polls[i] = {c.open ? c.fd : -1, static_cast<short>(POLLIN | (c.sending && due ? POLLOUT : 0)), 0};
            any = any || c.open;
        }
        if (!any) break;
        if (::poll(polls.data(), polls.size(), linesPerSecond > 0 ? 1 : 50) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (std::size_t i = 0; i < clients.size(); ++i) {
            Client& c = clients[i];
            const short revents = polls[i].revents;
            if (!c.open) continue;
            const auto lose = [&] {
                ++f.lost;
                finish(c);
                c.open = false;
            };
            if (revents & POLLIN) {
                const ssize_t n = ::recv(c.fd, sink.data(), sink.size(), MSG_DONTWAIT);
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                    lose();
                    continue;
                }
            } else if (revents & (POLLERR | POLLHUP)) {
                lose();
                continue;
            }
            if (!c.sending || !(revents & POLLOUT)) continue;
            std::size_t end = f.stop ? block.find('\n', c.at) + 1 : block.size();
            if (linesPerSecond > 0) {
                // Up to the end of the last line due, within the block.
                end = c.at;
                for (long long due = allowed - c.lines; due > 0 && end < block.size(); --due)
                    end = block.find('\n', end) + 1;
            }
            if (end <= c.at) continue;
            const ssize_t n = ::send(c.fd, block.data() + c.at, end - c.at, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                c.lines += std::count(block.begin() + static_cast<std::ptrdiff_t>(c.at),
                                      block.begin() + static_cast<std::ptrdiff_t>(c.at) + n, '\n');
                c.at = (c.at + static_cast<std::size_t>(n)) % block.size();
            } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                lose();
            }
        }
    }
    for (Client& c : clients) {
        finish(c);
        ::close(c.fd);
    }
}

// The count of one item of the traffic monitor's input status ("..., what: N"); 0 when absent.
long long StatusCount(const std::string& status, const std::string& what) {
    const auto p = status.find(what);
    return p == std::string::npos ? 0 : std::atoll(status.c_str() + p + what.size());
}

}  // namespace

// The flood's timeline: quiet before (start-up done, a steady state to
// compare with), then the flood, then a while for memory to come back.
constexpr int kQuietSeconds = 20;
constexpr int kAfterSeconds = 15;
// Memory is read again this long after the flood.
constexpr int kMemoryAfterSeconds = 10;
// Flood connections served by one thread of this program.
constexpr int kClientsPerThread = 50;

// Lateness of the reports of one group over one stretch of the run.
struct Lateness {
    long long intervals = 0, late = 0, missing = 0;
    double worst = 0;  // latest report, s (< 0: all early)
    void Add(const ReportInterval& i) {
        worst = intervals == 0 ? i.Late() : std::max(worst, i.Late());
        ++intervals;
        if (i.Late() > 0.1) ++late;
        missing += i.Missing();
    }
};

// The flood's figures, after the run's own.
void ReportFlood(const Flood& f, double takenSeconds, bool statusRead, const std::string& inputStatus,
                 const std::vector<ReportInterval>& intervals, double floodStart, double floodEnd,
                 double warmUp, double rssBefore, double rssPeak, double afterSeconds, double rssAfter) {
    const long long sent = f.lines;
    const long long dropped = StatusCount(inputStatus, "lines beyond the input limit:");
    std::printf("  %-34s %10.0f\n", "input lines sent per second",
                static_cast<double>(sent) / (floodEnd - floodStart));
    if (takenSeconds > 0) {
        std::printf("  %-34s %10.1f s\n", "all of it read after the flood",
                    floodStart + takenSeconds - floodEnd);
    } else {
        // The rates below then leave out what was read after the flood.
        takenSeconds = floodEnd - floodStart;
        std::printf("  the flood's input was still being read at the end of the run\n");
    }
    if (statusRead) {
        // Every line sent is handled or dropped, over the time the program
        // took to read them all; the run goes on well after that, until the
        // lines still waiting have been handled.
        std::printf("  %-34s %10.0f\n", "input lines handled per second",
                    static_cast<double>(sent - dropped) / takenSeconds);
        std::printf("  %-34s %10.0f\n", "input lines dropped per second",
                    static_cast<double>(dropped) / takenSeconds);
        std::printf("  traffic monitor: \"%s\"\n", inputStatus.c_str());
    } else {
        std::printf("  the traffic monitor's input status could not be read: lines handled not known\n");
    }
    if (f.lost > 0) std::printf("  %-34s %10d\n", "flood connections lost", f.lost.load());

    // Before: from the warm-up to the flood; during: every interval the
    // flood overlaps; after: begun once the flood had ended.
    Lateness late[2][3];  // [own ship, others][before, during, after]
    for (const ReportInterval& i : intervals) {
        if (i.ShortFirst()) continue;
        int stretch = -1;
        if (i.end > floodStart && i.start < floodEnd) {
            stretch = 1;
        } else if (i.start >= floodEnd) {
            stretch = 2;
        } else if (i.start >= warmUp) {
            stretch = 0;
        }
        if (stretch >= 0) late[i.ownShip ? 0 : 1][stretch].Add(i);
    }
    std::printf("  %-34s %10s %10s %10s\n", "reports against their periods", "before", "during", "after");
    // The others: the random population and the scenario's few other objects.
    const char* group[2] = {"own ship", "other objects"};
    for (int k = 0; k < 2; ++k) {
        const auto label = [&](const char* what) { return std::string(group[k]) + ": " + what; };
        std::printf("  %-34s", label("intervals").c_str());
        for (const Lateness& l : late[k]) std::printf(" %10lld", l.intervals);
        std::printf("\n  %-34s", label("latest, s").c_str());
        for (const Lateness& l : late[k]) std::printf(" %10.3f", l.worst);
        std::printf("\n  %-34s", label("later than 100 ms").c_str());
        for (const Lateness& l : late[k]) std::printf(" %10lld", l.late);
        std::printf("\n  %-34s", label("skipped").c_str());
        for (const Lateness& l : late[k]) std::printf(" %10lld", l.missing);
        std::printf("\n");
    }
    std::printf("  %-34s %10.1f MB\n", "resident before the flood", rssBefore);
    std::printf("  %-34s %10.1f MB\n", "resident peak during the flood", rssPeak);
    char label[64];
    std::snprintf(label, sizeof label, "resident %.0f s after the flood", afterSeconds);
    std::printf("  %-34s %10.1f MB\n", label, rssAfter);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString program;
    int seconds = 0;
    bool full = true, flood = false;
    int floodClients = 4, lineBytes = 0;
    double rate = 0;
    const char* usage =
        "usage: program_run --program PATH [--seconds N] [--default | --flood [--clients N] [--line-bytes N] "
        "[--rate N]]\n";
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--program" && i + 1 < args.size()) {
            program = args[++i];
        } else if (args[i] == "--seconds" && i + 1 < args.size()) {
            seconds = args[++i].toInt();
            if (seconds <= 0) seconds = -1;
        } else if (args[i] == "--default") {
            full = false;
        } else if (args[i] == "--flood") {
            flood = true;
        } else if (args[i] == "--clients" && i + 1 < args.size()) {
            floodClients = args[++i].toInt();
        } else if (args[i] == "--line-bytes" && i + 1 < args.size()) {
            lineBytes = args[++i].toInt();
        } else if (args[i] == "--rate" && i + 1 < args.size()) {
            rate = args[++i].toDouble();
        } else {
            std::fprintf(stderr, "%s", usage);
            return 2;
        }
    }
    if (seconds == 0) seconds = flood ? 30 : 60;
    if (program.isEmpty() || seconds < 0 || (flood && !full) || floodClients < 1 || lineBytes < 0 ||
        lineBytes > 1000 || rate < 0) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    // With a flood, --seconds is its length.
    const int floodSeconds = flood ? seconds : 0;
    const int runSeconds = flood ? kQuietSeconds + floodSeconds + kAfterSeconds : seconds;
    const std::string floodBlock = flood ? FloodBlock(lineBytes) : std::string();
    if (flood && floodBlock.empty()) {
        std::fprintf(stderr, "program_run: no position reports to flood with\n");
        return 1;
    }

    QTemporaryDir dir;
    quint16 port = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
    }
    long ownShipMMSI = 0;
    if (!dir.isValid() || port == 0 || !WriteConfig(dir.path(), port, full, flood, ownShipMMSI)) {
        std::fprintf(stderr, "program_run: the configuration could not be written\n");
        return 1;
    }

    QProcess kelpwind;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", dir.filePath("settings"));
    env.insert("XDG_RUNTIME_DIR", dir.path());  // private (0700), as Qt wants it
    if (flood) {
        const QString path = env.value("QT_PLUGIN_PATH");
        env.insert("QT_PLUGIN_PATH",
                   path.isEmpty() ? KELPWIND_BENCH_PLUGINS : KELPWIND_BENCH_PLUGINS ":" + path);
        env.insert("QT_QPA_GENERIC_PLUGINS", "monitorprobe");
    }
    kelpwind.setProcessEnvironment(env);
    kelpwind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The traffic monitor's input status as the probe last read it.
    std::string inputStatus;
    bool statusRead = false;
    QObject::connect(&kelpwind, &QProcess::readyReadStandardOutput, [&] {
        while (kelpwind.canReadLine()) {
            const QList<QByteArray> f = kelpwind.readLine().trimmed().split('\t');
            if (f.size() < 2 || f[0] != "input status") continue;
            statusRead = true;
            inputStatus = f.size() > 2 ? f[2].toStdString() : std::string();
        }
    });
    QElapsedTimer sinceStart;
    sinceStart.start();
    kelpwind.start(program, {"--program-dir", dir.path()});
    if (!kelpwind.waitForStarted(10000)) {
        std::fprintf(stderr, "program_run: %s did not start\n", qPrintable(program));
        return 1;
    }
    const qint64 pid = kelpwind.processId();

    QTcpSocket client;
    for (;;) {
        client.connectToHost(QHostAddress::LocalHost, port);
        if (client.waitForConnected(200)) break;
        client.abort();
        if (kelpwind.state() != QProcess::Running || sinceStart.elapsed() > 60000) {
            std::fprintf(stderr, "program_run: the program did not listen on port %u\n", port);
            return 1;
        }
        QCoreApplication::processEvents();
    }
    const double startupSeconds = static_cast<double>(sinceStart.elapsed()) / 1000.0;

    // Counting starts with the connection.
    QElapsedTimer clock;
    clock.start();
    const auto now = [&clock] { return static_cast<double>(clock.nsecsElapsed()) / 1e9; };
    const double cpu0 = CpuSeconds(pid);
    std::string partial;
    long long sentences = 0, messages = 0;
    std::vector<ReportInterval> intervals;
    struct Seen {
        double last = 0;  // arrival, seconds
        int reports = 0;
    };
    std::map<long long, Seen> seen;  // by MMSI and type
    QObject::connect(&client, &QTcpSocket::readyRead, [&] {
        const double arrival = now();
        const QByteArray data = client.readAll();
        partial.append(data.constData(), static_cast<std::size_t>(data.size()));
        std::size_t end;
        while ((end = partial.find('\n')) != std::string::npos) {
            const std::string line = partial.substr(0, end);
            partial.erase(0, end + 1);
            ++sentences;
            if (line.rfind("!AIVD", 0) == 0 && line.size() > 10 && line[9] == '1' && line[10] == ',')
                ++messages;
            const std::string bits = SingleSentenceBits(line);
            if (bits.size() < 168) continue;
            const int type = static_cast<int>(Field(bits, 0, 5));
            const long mmsi = Field(bits, 8, 37);
            const bool ownShip = ownShipMMSI != 0 && mmsi == ownShipMMSI && type == 1;
            // The own ship reports every second whatever its speed.
            const int period = ownShip ? 1 : ReportPeriod(bits, type, mmsi);
            if (period == 0) continue;
            const long long key = (static_cast<long long>(mmsi) << 6) | type;
            Seen& s = seen[key];
            if (s.reports > 0) intervals.push_back({s.last, arrival, period, ownShip, s.reports == 1});
            s.last = arrival;
            ++s.reports;
        }
    });
    // The start-up goes on after the port listens (the random population is
    // built, every window painted, each object's first report sent): the
    // steady figure counts from a while after the connection.
    const int warmUpMs = std::min(10000, runSeconds * 1000 / 4);
    double cpuWarm = -1, wallWarm = 0;
    QTimer::singleShot(warmUpMs, &app, [&] {
        if (kelpwind.state() != QProcess::Running) return;
        cpuWarm = CpuSeconds(pid);
        wallWarm = now();
    });

    // The flood: the clients in threads of their own, connected by another
    // (many connections take a while), so that this client's arrival times
    // stay true; the flood counts from the first connection. Resident memory
    // is read every 50 ms. Once the clients have stopped, the program still
    // reads what the system holds for it: the flood ends for the program
    // when none is left.
    Flood f;
    std::vector<std::thread> floodThreads;
    std::thread connecting;
    std::atomic<bool> connected{false};
    std::vector<quint16> clientPorts;
    double floodStart = 0, floodEnd = 0, takenEnd = 0, rssBefore = 0, rssPeak = 0, rssAfter = 0;
    QTimer rssTimer;
    QObject::connect(&rssTimer, &QTimer::timeout, [&] {
        rssPeak = std::max(rssPeak, StatusMB(pid, "VmRSS:"));
        if (floodEnd > 0 && connected && f.stopped == static_cast<int>(clientPorts.size()) &&
            InFlightBytes(port, clientPorts) == 0) {
            takenEnd = now();
            rssTimer.stop();
        }
    });
    if (flood) {
        QTimer::singleShot(kQuietSeconds * 1000, &app, [&] {
            if (kelpwind.state() != QProcess::Running) return;
            rssBefore = rssPeak = StatusMB(pid, "VmRSS:");
            floodStart = now();
            rssTimer.start(50);
            connecting = std::thread([&] {
                std::vector<int> group;
                const auto startGroup = [&] {
                    if (group.empty()) return;
                    floodThreads.emplace_back(FloodClients, group, std::cref(floodBlock), rate / floodClients,
                                              std::ref(f));
                    group.clear();
                };
                for (int i = 0; i < floodClients && !f.stop; ++i) {
                    const int fd = ConnectLoopback(port);
                    if (fd < 0) {
                        std::fprintf(stderr, "program_run: a flood client could not connect\n");
                        continue;
                    }
                    clientPorts.push_back(LocalPort(fd));
                    group.push_back(fd);
                    if (group.size() == static_cast<std::size_t>(kClientsPerThread)) startGroup();
                }
                startGroup();
                connected = true;
            });
        });
        QTimer::singleShot((kQuietSeconds + floodSeconds) * 1000, &app, [&] {
            f.stop = true;
            floodEnd = now();
        });
        QTimer::singleShot((kQuietSeconds + floodSeconds + kMemoryAfterSeconds) * 1000, &app, [&] {
            if (kelpwind.state() == QProcess::Running) rssAfter = StatusMB(pid, "VmRSS:");
        });
    }
    QTimer::singleShot(runSeconds * 1000, &app, &QCoreApplication::quit);
    QObject::connect(&kelpwind, &QProcess::finished, &app, &QCoreApplication::quit);
    app.exec();

    const double wall = now();
    rssTimer.stop();
    f.stop = true;
    f.leave = true;
    if (connecting.joinable()) connecting.join();
    for (std::thread& t : floodThreads) t.join();
    const bool running = kelpwind.state() == QProcess::Running;
    const double cpuEnd = running ? CpuSeconds(pid) : 0;
    const double cpu = running ? cpuEnd - cpu0 : 0;
    const double peakMB = running ? StatusMB(pid, "VmHWM:") : 0;
    const double rssMB = running ? StatusMB(pid, "VmRSS:") : 0;
    kelpwind.terminate();
    if (!kelpwind.waitForFinished(5000)) kelpwind.kill();
    if (!running) {
        std::fprintf(stderr, "program_run: the program ended during the run\n");
        return 1;
    }
    if (flood && (clientPorts.empty() || floodEnd <= floodStart)) {
        std::fprintf(stderr, "program_run: the flood did not run\n");
        return 1;
    }

    if (flood) {
        std::printf(
            "whole program, full random population with the own ship, TCP to one client;\n"
            "input flood from %zu more clients on 127.0.0.1 for %.0f s after %d s quiet\n",
            clientPorts.size(), floodEnd - floodStart, kQuietSeconds);
        std::printf(
            "  lines of about %zu bytes, %s\n", floodBlock.find('\n') + 1,
            rate > 0 ? ("at most " + std::to_string(static_cast<long long>(rate)) + " lines a second in all")
                           .c_str()
                     : "as fast as the program takes them");
    } else {
        std::printf("whole program, %s, TCP to one client for %.0f s\n",
                    full ? "full random population" : "default scenario", wall);
    }
    std::printf("  %-34s %10.1f s\n", "start-up until listening", startupSeconds);
    std::printf("  %-34s %10.1f %% of one core\n", "CPU use, whole run", 100.0 * cpu / wall);
    if (cpuWarm >= 0 && wall > wallWarm) {
        char label[64];
        std::snprintf(label, sizeof label, "CPU use after the first %d s", warmUpMs / 1000);
        std::printf("  %-34s %10.2f %% of one core\n", label, 100.0 * (cpuEnd - cpuWarm) / (wall - wallWarm));
    }
    std::printf("  %-34s %10.1f MB\n", "peak resident (VmHWM)", peakMB);
    std::printf("  %-34s %10.1f MB\n", "resident at the end (VmRSS)", rssMB);
    if (flood) {
        ReportFlood(f, takenEnd > 0 ? takenEnd - floodStart : 0, statusRead, inputStatus, intervals,
                    floodStart, floodEnd, warmUpMs / 1000.0, rssBefore, rssPeak, kMemoryAfterSeconds,
                    rssAfter);
        return 0;
    }
    std::printf("  %-34s %10.1f\n", "sentences per second", static_cast<double>(sentences) / wall);
    std::printf("  %-34s %10.1f\n", "AIS messages per second", static_cast<double>(messages) / wall);
    std::vector<double> offsets;  // |interval - period| of every interval, s
    long long missing = 0, firstShort = 0;
    for (const ReportInterval& i : intervals) {
        missing += i.Missing();
        if (i.ShortFirst()) {
            ++firstShort;
        } else {
            offsets.push_back(std::fabs(i.Late()));
        }
    }
    std::sort(offsets.begin(), offsets.end());
    const double p999 = offsets.empty() ? 0.0 : offsets[(offsets.size() - 1) * 999 / 1000];
    const auto over = offsets.end() - std::upper_bound(offsets.begin(), offsets.end(), 0.1);
    std::printf("  %-34s %10zu\n", "report intervals measured", offsets.size());
    std::printf("  %-34s %10.3f s\n", "interval vs period: worst", offsets.empty() ? 0.0 : offsets.back());
    std::printf("  %-34s %10.3f s\n", "interval vs period: 99.9 %", p999);
    std::printf("  %-34s %10lld\n", "intervals off by more than 100 ms", static_cast<long long>(over));
    std::printf("  %-34s %10lld\n", "missing reports", missing);
    std::printf("  %-34s %10lld\n", "short first intervals (not counted)", firstShort);
    return 0;
}
