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
//   program_run --program build-bench/app/kelpwind [--seconds 60] [--default]
// --default runs the default scenario (no random objects) instead, for its memory.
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
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/default_setup.h"
#include "core/global_module.h"
#include "sim/main_window.h"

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

bool WriteConfig(const QString& dir, quint16 port, bool full) {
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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString program;
    int seconds = 60;
    bool full = true;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--program" && i + 1 < args.size()) {
            program = args[++i];
        } else if (args[i] == "--seconds" && i + 1 < args.size()) {
            seconds = args[++i].toInt();
        } else if (args[i] == "--default") {
            full = false;
        } else {
            std::fprintf(stderr, "usage: program_run --program PATH [--seconds N] [--default]\n");
            return 2;
        }
    }
    if (program.isEmpty() || seconds <= 0) {
        std::fprintf(stderr, "usage: program_run --program PATH [--seconds N] [--default]\n");
        return 2;
    }

    QTemporaryDir dir;
    quint16 port = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
    }
    if (!dir.isValid() || port == 0 || !WriteConfig(dir.path(), port, full)) {
        std::fprintf(stderr, "program_run: the configuration could not be written\n");
        return 1;
    }

    QProcess kelpwind;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", dir.filePath("settings"));
    env.insert("XDG_RUNTIME_DIR", dir.path());  // private (0700), as Qt wants it
    kelpwind.setProcessEnvironment(env);
    kelpwind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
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
    const double cpu0 = CpuSeconds(pid);
    std::string partial;
    long long sentences = 0, messages = 0, missing = 0;
    std::vector<double> offsets;  // |interval - period| of every interval, s
    long long firstShort = 0;     // first intervals shorter than the period
    struct Seen {
        double last = 0;  // arrival, seconds
        int reports = 0;
    };
    std::map<long long, Seen> seen;  // by MMSI and type
    QObject::connect(&client, &QTcpSocket::readyRead, [&] {
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e9;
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
            const int period = ReportPeriod(bits, type, mmsi);
            if (period == 0) continue;
            // Every interval after an object's first report against its period;
            // an interval of about k periods means k - 1 reports went missing.
            const long long key = (static_cast<long long>(mmsi) << 6) | type;
            Seen& s = seen[key];
            if (s.reports > 0) {
                const double d = now - s.last;
                const double periods = std::max(1.0, std::round(d / period));
                missing += static_cast<long long>(periods) - 1;
                if (s.reports == 1 && d < period) {
                    ++firstShort;
                } else {
                    offsets.push_back(std::fabs(d - periods * period));
                }
            }
            s.last = now;
            ++s.reports;
        }
    });
    // The start-up goes on after the port listens (the random population is
    // built, every window painted, each object's first report sent): the
    // steady figure counts from a while after the connection.
    const int warmUpMs = std::min(10000, seconds * 1000 / 4);
    double cpuWarm = -1, wallWarm = 0;
    QTimer::singleShot(warmUpMs, &app, [&] {
        if (kelpwind.state() != QProcess::Running) return;
        cpuWarm = CpuSeconds(pid);
        wallWarm = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    });
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    QObject::connect(&kelpwind, &QProcess::finished, &app, &QCoreApplication::quit);
    app.exec();

    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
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

    std::printf("whole program, %s, TCP to one client for %.0f s\n",
                full ? "full random population" : "default scenario", wall);
    std::printf("  %-34s %10.1f s\n", "start-up until listening", startupSeconds);
    std::printf("  %-34s %10.1f %% of one core\n", "CPU use, whole run", 100.0 * cpu / wall);
    if (cpuWarm >= 0 && wall > wallWarm) {
        char label[64];
        std::snprintf(label, sizeof label, "CPU use after the first %d s", warmUpMs / 1000);
        std::printf("  %-34s %10.2f %% of one core\n", label, 100.0 * (cpuEnd - cpuWarm) / (wall - wallWarm));
    }
    std::printf("  %-34s %10.1f MB\n", "peak resident (VmHWM)", peakMB);
    std::printf("  %-34s %10.1f MB\n", "resident at the end (VmRSS)", rssMB);
    std::printf("  %-34s %10.1f\n", "sentences per second", static_cast<double>(sentences) / wall);
    std::printf("  %-34s %10.1f\n", "AIS messages per second", static_cast<double>(messages) / wall);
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
