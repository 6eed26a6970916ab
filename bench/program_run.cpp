// The whole program under the full random population: writes a configuration
// with the maximum random counts and the TCP server on a free loopback port,
// starts the program (offscreen), reads its output as one client for a while
// and prints what it cost and what arrived: CPU use of one core, peak resident
// memory, sentences and messages per second, and how regular the reports came.
// It measures; it asserts nothing about time.
//
//   program_run --program build-bench/app/kelpwind [--seconds 60]
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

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

bool WriteConfig(const QString& dir, quint16 port) {
    WriterHost host;
    auto g = std::make_unique<kw::Global_Module>();
    g->host = &host;
    kw::Load_DefaultSetup(*g);
    kw::Fill_DefaultRndMMSI(*g);
    g->NoOfRndClassA = kw::Global_Module::MaxRndClassA;
    g->NoOfRndBaseStations = kw::Global_Module::MaxRndBaseStations;
    g->NoOfRndSAR = kw::Global_Module::MaxRndSAR;
    g->NoOfRndClassBSO = kw::Global_Module::MaxRndClassBSO;
    g->NoOfRndClassBCS = kw::Global_Module::MaxRndClassBCS;
    g->NoOfRndAtoN = kw::Global_Module::MaxRndAtoN;
    g->NoOfRndSART = kw::Global_Module::MaxRndSART;
    g->NoOfRndLongRange = kw::Global_Module::MaxRndLongRange;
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

// Message type and MMSI of the first sentence of an AIS message (six-bit
// payload in the sixth field); false for anything else.
bool TypeAndMMSI(const std::string& s, int& type, long& mmsi) {
    if (s.rfind("!AIVDM,", 0) != 0 && s.rfind("!AIVDO,", 0) != 0) return false;
    std::size_t p = 0;
    for (int comma = 0; comma < 5; ++comma) {
        p = s.find(',', p);
        if (p == std::string::npos) return false;
        ++p;
    }
    if (s.size() < 11 || s[9] != '1' || s[10] != ',') return false;  // fragment 1 only
    unsigned long long bits = 0;
    int n = 0;
    for (std::size_t i = p; i < s.size() && s[i] != ',' && n < 42; ++i, n += 6) {
        int c = static_cast<unsigned char>(s[i]) - 48;
        if (c > 40) c -= 8;
        bits = (bits << 6) | static_cast<unsigned>(c & 63);
    }
    if (n < 42) return false;
    type = static_cast<int>((bits >> 36) & 63);
    mmsi = static_cast<long>((bits >> 4) & 0x3FFFFFFF);
    return true;
}

bool IsPositionReport(int type) {
    return type == 1 || type == 2 || type == 3 || type == 4 || type == 9 || type == 18 || type == 21 ||
           type == 27;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString program;
    int seconds = 60;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--program" && i + 1 < args.size()) {
            program = args[++i];
        } else if (args[i] == "--seconds" && i + 1 < args.size()) {
            seconds = args[++i].toInt();
        } else {
            std::fprintf(stderr, "usage: program_run --program PATH [--seconds N]\n");
            return 2;
        }
    }
    if (program.isEmpty() || seconds <= 0) {
        std::fprintf(stderr, "usage: program_run --program PATH [--seconds N]\n");
        return 2;
    }

    QTemporaryDir dir;
    quint16 port = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
    }
    if (!dir.isValid() || port == 0 || !WriteConfig(dir.path(), port)) {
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
    long long sentences = 0, messages = 0, intervals = 0, offIntervals = 0;
    double worstOff = 0;
    std::map<long long, double> lastReport;  // MMSI and type -> arrival, seconds
    QObject::connect(&client, &QTcpSocket::readyRead, [&] {
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        const QByteArray data = client.readAll();
        partial.append(data.constData(), static_cast<std::size_t>(data.size()));
        std::size_t end;
        while ((end = partial.find('\n')) != std::string::npos) {
            const std::string line = partial.substr(0, end);
            partial.erase(0, end + 1);
            ++sentences;
            int type = 0;
            long mmsi = 0;
            if (!TypeAndMMSI(line, type, mmsi)) continue;
            ++messages;
            if (!IsPositionReport(type)) continue;
            // Reports are due on whole seconds and sent by the first 100 ms
            // pass after: two on time lie a whole number of seconds apart,
            // give or take one pass.
            const long long key = (static_cast<long long>(mmsi) << 6) | type;
            auto it = lastReport.find(key);
            if (it != lastReport.end()) {
                const double d = now - it->second;
                const double off = std::fabs(d - std::round(d));
                ++intervals;
                if (off > 0.2) ++offIntervals;
                worstOff = std::max(worstOff, off);
            }
            lastReport[key] = now;
        }
    });
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    QObject::connect(&kelpwind, &QProcess::finished, &app, &QCoreApplication::quit);
    app.exec();

    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const bool running = kelpwind.state() == QProcess::Running;
    const double cpu = running ? CpuSeconds(pid) - cpu0 : 0;
    const double peakMB = running ? StatusMB(pid, "VmHWM:") : 0;
    const double rssMB = running ? StatusMB(pid, "VmRSS:") : 0;
    kelpwind.terminate();
    if (!kelpwind.waitForFinished(5000)) kelpwind.kill();
    if (!running) {
        std::fprintf(stderr, "program_run: the program ended during the run\n");
        return 1;
    }

    std::printf("whole program, full random population, TCP to one client for %.0f s\n", wall);
    std::printf("  %-34s %10.1f s\n", "start-up until listening", startupSeconds);
    std::printf("  %-34s %10.1f %% of one core\n", "CPU use", 100.0 * cpu / wall);
    std::printf("  %-34s %10.1f MB\n", "peak resident (VmHWM)", peakMB);
    std::printf("  %-34s %10.1f MB\n", "resident at the end (VmRSS)", rssMB);
    std::printf("  %-34s %10.1f\n", "sentences per second", static_cast<double>(sentences) / wall);
    std::printf("  %-34s %10.1f\n", "AIS messages per second", static_cast<double>(messages) / wall);
    std::printf("  %-34s %10lld\n", "report intervals measured", intervals);
    std::printf("  %-34s %10.2f %%\n", "intervals off by more than 200 ms",
                intervals ? 100.0 * static_cast<double>(offIntervals) / static_cast<double>(intervals) : 0.0);
    std::printf("  %-34s %10.3f s\n", "largest offset from whole seconds", worstOff);
    return 0;
}
