#include "e2e/e2e_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkDatagram>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "core/ais_object.h"
#include "core/config_file.h"
#include "core/default_setup.h"
#include "core/global_module.h"
#include "encode/ais_message.h"
#include "sim/main_window.h"

namespace kw::e2e {

namespace {

constexpr const char* kGpsd = "/usr/sbin/gpsd";
constexpr const char* kGpspipe = "/usr/bin/gpspipe";
constexpr const char* kSocat = "/usr/bin/socat";
constexpr const char* kGpsdecode = "/usr/bin/gpsdecode";

// Stops a child: a polite signal first, then the hard one.
void Stop(QProcess& p) {
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

std::string Tail(const QByteArray& text, int max = 4000) { return text.right(max).toStdString(); }

}  // namespace

void EnsureApp() {
    static int argc = 1;
    static char name[] = "e2e_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: sockets of a test may outlive main's statics.
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
}

bool WaitUntil(const std::function<bool()>& cond, int ms) { return QTest::qWaitFor(cond, ms); }

double ProcessCpuSeconds(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    // The fields after the command's closing parenthesis; utime and stime
    // are the 14th and 15th of the line.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return 0;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (fields[11].toDouble() + fields[12].toDouble()) / ticks;
}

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

namespace {

std::string FromStation(AISObject& station, Integer type, long to) {
    test::RecordingHost host;
    Global_Module g;
    g.host = &host;
    station.MMSI = 366000001;
    AISMessageArray sentences;
    Integer n = 0;
    Build_AISMessage(g, "AI", "B", station, type, to, {}, 0, sentences, n, false);
    EXPECT_EQ(n, 1);
    return sentences[1] + "\r\n";
}

}  // namespace

std::string UTCInquiryTo(long mmsi) {
    AISObject station;
    station.DestMMSI1 = mmsi;
    return FromStation(station, 10, 0);
}

std::string FIRequestTo(long mmsi, int fi) {
    AISObject station;
    station.DAC = 1;
    station.FI = 2;
    station.RequestedDAC = 1;
    station.RequestedFI = fi;
    return FromStation(station, MsgType::Msg6FI, mmsi);
}

// ---- Scenario -----------------------------------------------------------------

Scenario::Scenario() : g_(std::make_unique<Global_Module>()) {
    g_->host = &host_;
    Load_DefaultSetup(*g_);
    // The main window fills them on its load; written here, the test knows them.
    Fill_DefaultRndMMSI(*g_);
}

Scenario::~Scenario() = default;

bool Scenario::Write(const QString& dir) {
    return Save_SetupFile(*g_, QDir(dir).filePath(DefaultSetupFileName).toStdString());
}

quint16 Scenario::ServeTcp() {
    const quint16 port = FreeTcpPort();
    g_->CommType = CommKind::TCPServer;
    g_->TCPPort = port;
    return port;
}

std::unique_ptr<Global_Module> ReadBack(const QString& file, test::RecordingHost& host) {
    auto g = std::make_unique<Global_Module>();
    g->host = &host;
    Read_SetupFile(*g, file.toStdString());
    return g;
}

namespace {

struct KindRule {
    int first, last;
    const char* kind;
    std::set<int> types;
};

// What each kind of user-controlled object reports on its own schedule
// within its first minute.
const KindRule kKindRules[] = {
    {UserSlots::FirstClassA, UserSlots::LastClassA, "Class A", {1, 5}},
    {UserSlots::FirstBaseStation, UserSlots::LastBaseStation, "base station", {4}},
    {UserSlots::FirstSAR, UserSlots::LastSAR, "SAR aircraft", {9}},
    {UserSlots::FirstClassB, UserSlots::LastClassB, "Class B", {18, 240, 241}},
    {UserSlots::FirstAtoN, UserSlots::LastAtoN, "aid to navigation", {21}},
    {UserSlots::FirstSART, UserSlots::LastSART, "AIS-SART", {1, 14}},
    {UserSlots::FirstLongRange, UserSlots::LastLongRange, "long range", {27}},
};

const char* const kRandomKindNames[ObjectKind::Count] = {"Class A",    "base station", "SAR aircraft",
                                                         "Class B SO", "Class B CS",   "aid to navigation",
                                                         "AIS-SART",   "long range"};

}  // namespace

std::vector<ExpectedObject> ActiveObjects(const Global_Module& g) {
    std::vector<ExpectedObject> out;
    for (const KindRule& rule : kKindRules) {
        for (int slot = rule.first; slot <= rule.last; ++slot) {
            if (!SlotActive(g, slot)) continue;
            const AISObject& o = g.AISObjects[slot];
            ExpectedObject e;
            e.slot = slot;
            e.kind = rule.kind;
            e.mmsi = o.MMSI;
            e.lat = o.Lat;
            e.lon = o.Lon;
            e.sog = o.SOG;
            e.cog = o.COG;
            e.name = o.Name;
            e.types = rule.types;
            out.push_back(e);
        }
    }
    return out;
}

std::vector<RandomRange> RandomRanges(const Global_Module& g) {
    std::vector<RandomRange> out;
    auto& gm = const_cast<Global_Module&>(g);
    for (int kind = 0; kind < ObjectKind::Count; ++kind) {
        const int n = NoOfRnd(gm, kind);
        if (n <= 0) continue;
        const long base = g.DefaultRndMMSI[kind];
        out.push_back({kind, kRandomKindNames[kind], base + 1, base + n});
    }
    return out;
}

// ---- Sentences ----------------------------------------------------------------

std::string SentenceFault(const std::string& line) {
    if (line.size() < 2 || line.compare(line.size() - 2, 2, "\r\n") != 0) return "no CR LF at the end";
    if (line.size() > 82) return "longer than 82 characters (" + std::to_string(line.size()) + ")";
    const std::string body = line.substr(0, line.size() - 2);
    for (unsigned char c : body)
        if (c < 32 || c > 126) return "character " + std::to_string(c) + " inside the sentence";
    if (body.empty() || (body[0] != '$' && body[0] != '!')) return "does not start with $ or !";
    if (body == "$PSHI,010,") return {};
    const std::size_t star = body.find('*');
    if (star == std::string::npos) return "no checksum";
    if (body.size() != star + 3) return "checksum is not two characters at the end";
    unsigned sum = 0;
    for (std::size_t i = 1; i < star; ++i) sum ^= static_cast<unsigned char>(body[i]);
    char want[3];
    std::snprintf(want, sizeof want, "%02X", sum);
    if (body.compare(star + 1, 2, want) != 0) return std::string("checksum should be ") + want;
    return {};
}

std::vector<test::GpsdObject> GpsDecodeSplit24(const std::vector<std::string>& sentences) {
    std::vector<test::GpsdObject> out;
    QProcess p;
    p.start(kGpsdecode, {"-u", "-j", "--split24"});
    if (!p.waitForStarted(5000)) return out;
    for (const std::string& s : sentences) p.write(QByteArray::fromStdString(s + "\r\n"));
    p.closeWriteChannel();
    p.waitForFinished(30000);
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (auto o = test::ParseJsonObject(
                std::string_view(line.constData(), static_cast<std::size_t>(line.size()))))
            out.push_back(std::move(*o));
    return out;
}

void ExpectSoundLines(const std::vector<std::string>& lines) {
    std::vector<std::string> faults;
    for (const std::string& l : lines)
        if (std::string f = SentenceFault(l); !f.empty()) faults.push_back(f + ": " + l);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faulty sentences of " << lines.size()
                                << ", the first: " << faults.front();
    std::vector<std::string> whole;
    const auto messages = CompleteMessages(WithoutLineEnds(lines));
    for (const auto& m : messages) whole.insert(whole.end(), m.begin(), m.end());
    EXPECT_EQ(GpsDecodeSplit24(whole).size(), messages.size())
        << "whole messages that gpsdecode could not read";
}

std::vector<std::vector<std::string>> CompleteMessages(const std::vector<std::string>& sentences) {
    std::vector<std::vector<std::string>> out;
    std::vector<std::string> current;
    int expected = 0;
    for (const std::string& s : sentences) {
        if (s.rfind("!AIVDM,", 0) != 0 && s.rfind("!AIVDO,", 0) != 0) continue;
        int count = 0, number = 0;
        if (std::sscanf(s.c_str() + 7, "%d,%d,", &count, &number) != 2) continue;
        if (number == 1) {
            current.clear();
            expected = count;
        } else if (current.empty() || number != static_cast<int>(current.size()) + 1 || count != expected) {
            // A fragment whose beginning was not received.
            current.clear();
            continue;
        }
        current.push_back(s);
        if (static_cast<int>(current.size()) == expected) {
            out.push_back(current);
            current.clear();
        }
    }
    return out;
}

std::vector<std::string> WithoutLineEnds(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (std::string s : lines) {
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        out.push_back(std::move(s));
    }
    return out;
}

bool DecodeWatch::SeesAll(const std::vector<std::string>& sentences, const std::set<long>& want) {
    if (last_.isValid() && last_.elapsed() < 2000) return false;
    last_.start();
    // The whole collection each time: a message cut at the end is complete the next time.
    std::vector<std::string> whole;
    for (const auto& m : CompleteMessages(sentences)) whole.insert(whole.end(), m.begin(), m.end());
    decoded_ = GpsDecodeSplit24(whole);
    std::set<long> seen;
    for (const auto& o : decoded_) {
        auto it = o.find("mmsi");
        if (it != o.end()) seen.insert(std::stol(it->second));
    }
    for (long m : want)
        if (!seen.count(m)) return false;
    return true;
}

TrackOffset OffsetFromTrack(double lat0, double lon0, double cog, double lat, double lon) {
    constexpr double r = 6371008.8;
    const double rad = M_PI / 180;
    const double north = (lat - lat0) * rad * r;
    const double east = (lon - lon0) * rad * r * std::cos(lat0 * rad);
    const double c = cog * rad;
    return {north * std::cos(c) + east * std::sin(c), std::fabs(east * std::cos(c) - north * std::sin(c))};
}

double DistanceMetres(double lat1, double lon1, double lat2, double lon2) {
    constexpr double r = 6371008.8;
    const double rad = M_PI / 180;
    const double dLat = (lat2 - lat1) * rad, dLon = (lon2 - lon1) * rad;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * r * std::asin(std::min(1.0, std::sqrt(a)));
}

// ---- Processes ---------------------------------------------------------------

ProgramRun::ProgramRun(const QString& programDir, const QStringList& extraEnv, OpenFilesLimit openFiles) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Window placements go to a settings directory of the run, not the user's.
    const QString settings = QDir(programDir).filePath("settings");
    QDir().mkpath(settings);
    env.insert("XDG_CONFIG_HOME", settings);
    env.insert("XDG_RUNTIME_DIR", programDir);  // private (0700), as Qt wants it
    for (const QString& e : extraEnv) {
        const qsizetype eq = e.indexOf('=');
        env.insert(e.left(eq), e.mid(eq + 1));
    }
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&process_, &QProcess::readyReadStandardOutput,
                     [this] { output_ += process_.readAllStandardOutput(); });
    if (openFiles.soft > 0 && openFiles.hard > 0) {
        // In the child, before the program starts (async-signal-safe calls only).
        process_.setChildProcessModifier([openFiles] {
            rlimit limit{};
            if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
            limit.rlim_max = std::min(static_cast<rlim_t>(openFiles.hard), limit.rlim_max);
            limit.rlim_cur = std::min(static_cast<rlim_t>(openFiles.soft), limit.rlim_max);
            setrlimit(RLIMIT_NOFILE, &limit);
        });
    }
    clock_.start();
    process_.start(KELPWIND_PROGRAM, {"--program-dir", programDir});
    process_.waitForStarted(10000);
}

ProgramRun::~ProgramRun() { Stop(process_); }

bool ProgramRun::Running() const { return process_.state() == QProcess::Running; }

bool ProgramRun::Catches(int signal) const {
    QFile status(QString("/proc/%1/status").arg(Pid()));
    if (Pid() <= 0 || !status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:")) continue;
        bool ok = false;
        const qulonglong caught = line.mid(7).trimmed().toULongLong(&ok, 16);
        return ok && (caught >> (signal - 1) & 1u);
    }
    return false;
}

double ProgramRun::CpuSeconds() const { return Pid() > 0 ? ProcessCpuSeconds(Pid()) : 0; }

int ProgramRun::OpenFiles() const {
    return static_cast<int>(
        QDir(QString("/proc/%1/fd").arg(Pid())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

void ProgramRun::Signal(int signal) {
    if (Pid() > 0) ::kill(static_cast<pid_t>(Pid()), signal);
}

bool ProgramRun::WaitForEnd(int ms) {
    return WaitUntil([this] { return !Running(); }, ms);
}

bool ProgramRun::EndedNormally() const {
    return !Running() && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

int ProgramRun::EndingSignal() const {
    // A process that a signal ended reports the signal as its exit code.
    return !Running() && process_.exitStatus() == QProcess::CrashExit ? process_.exitCode() : 0;
}

std::string ProgramRun::Output() {
    output_ += process_.readAllStandardOutput();
    std::string s = "program (" + std::string(Running() ? "running" : "ended");
    if (!Running())
        s += ", exit code " + std::to_string(process_.exitCode()) +
             (process_.exitStatus() == QProcess::CrashExit ? ", crashed" : "");
    return s + "):\n" + Tail(output_);
}

Gpsd::Gpsd(const QString& workDir, const QString& source, std::function<qint64()> clock)
    : workDir_(workDir), source_(source), clock_(std::move(clock)) {
    gpsd_.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&pipe_, &QProcess::readyReadStandardOutput, [this] { ReadPipe(); });
}

Gpsd::~Gpsd() {
    Stop(pipe_);
    Stop(gpsd_);
}

bool Gpsd::Running() const { return gpsd_.state() == QProcess::Running; }

bool Gpsd::Start(std::string& why) {
    if (!QFileInfo(kGpsd).isExecutable() || !QFileInfo(kGpspipe).isExecutable()) {
        why = "gpsd or gpspipe is not installed (scripts/bootstrap installs them)";
        return false;
    }
    port_ = FreeTcpPort();
    // Foreground (-N), no wait for a client before reading (-n), never
    // writing to the source (-b), listening on loopback only (no -G), its
    // control socket private to this run (-F).
    gpsd_.start(kGpsd, {"-N", "-n", "-b", "-S", QString::number(port_), "-F",
                        QDir(workDir_).filePath("gpsd.sock"), source_});
    if (!gpsd_.waitForStarted(5000)) {
        why = "gpsd did not start";
        return false;
    }
    // gpspipe gives up when nobody listens yet: wait for gpsd's port first.
    const bool listening = WaitUntil(
        [&] {
            if (!Running()) return true;
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port_);
            return probe.waitForConnected(200);
        },
        10000);
    if (!listening || !Running()) {
        why = "gpsd is not listening: " + Output();
        return false;
    }
    // Split message 24, so that parts A and B are seen one by one.
    pipe_.start(kGpspipe, {"-w", "-2", "127.0.0.1:" + QString::number(port_)});
    if (!pipe_.waitForStarted(5000) || !WaitUntil([&] { return activated_ || !Running(); }, 10000) ||
        !activated_) {
        why = "gpsd did not activate " + source_.toStdString() + ": " + Output();
        return false;
    }
    return true;
}

void Gpsd::ReadPipe() {
    pending_ += pipe_.readAllStandardOutput();
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        if (pipeLog_.size() < 4000) pipeLog_ += line + '\n';
        auto obj =
            test::ParseJsonObject(std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
        if (!obj) continue;
        const std::string& cls = (*obj)["class"];
        if (cls == "DEVICES" || cls == "DEVICE") {
            // The source is open once it is listed with an activation time.
            if (line.contains(source_.toUtf8()) && line.contains("\"activated\"")) activated_ = true;
        } else if (cls == "AIS") {
            reports_.push_back({clock_(), std::move(*obj)});
        } else if (cls == "TPV" && obj->count("lat") && obj->count("lon")) {
            fixes_.push_back({clock_(), std::move(*obj)});
        }
    }
}

std::string Gpsd::Output() {
    return "gpsd: " + Tail(gpsd_.readAll()) + "\ngpspipe: " + Tail(pipeLog_ + pipe_.readAllStandardError());
}

long Num(const test::GpsdObject& o, const char* key) {
    auto it = o.find(key);
    return it == o.end() ? LONG_MIN : std::stol(it->second);
}

std::optional<test::GpsdObject> OwnShipMessage5To(const std::vector<std::string>& sentences, long mmsi,
                                                  const std::string& destination) {
    for (const auto& message : CompleteMessages(sentences)) {
        if (message[0].rfind("!AIVDO,2,1,", 0) != 0) continue;
        const auto decoded = test::GpsDecode(message);
        if (decoded.size() == 1 && decoded[0].at("type") == "5" && Num(decoded[0], "mmsi") == mmsi &&
            decoded[0].at("destination") == destination)
            return decoded[0];
    }
    return std::nullopt;
}

int Code(const test::GpsdObject& o) {
    const int type = static_cast<int>(Num(o, "type"));
    // gpsd tells part A by "part"; a part B after a part A comes merged with
    // the name of A, so part B is told by its own fields.
    if (type == 24) return o.count("shiptype") ? 241 : 240;
    return type;
}

bool EverythingSeen(const std::vector<ExpectedObject>& objects, const std::vector<Gpsd::Report>& reports) {
    for (const ExpectedObject& e : objects) {
        std::set<int> codes;
        std::size_t n = 0;
        for (const auto& r : reports) {
            if (Num(r.fields, "mmsi") != e.mmsi) continue;
            codes.insert(Code(r.fields));
            ++n;
        }
        for (int t : e.types)
            if (!codes.count(t)) return false;
        if (e.kind == "AIS-SART" && n < 8) return false;
    }
    return true;
}

PtyPair::PtyPair(const QString& dir)
    : near_(QDir(dir).filePath("program-end")), far_(QDir(dir).filePath("far-end")) {
    socat_.setProcessChannelMode(QProcess::MergedChannels);
}

PtyPair::~PtyPair() { Stop(socat_); }

bool PtyPair::Start(std::string& why) {
    if (!QFileInfo(kSocat).isExecutable()) {
        why = "socat is not installed (scripts/bootstrap installs it)";
        return false;
    }
    // Raw, no echo; readable by gpsd after it has dropped its privileges.
    const QString opts = ",raw,echo=0,perm=0666,link=";
    socat_.start(kSocat, {"pty" + opts + near_, "pty" + opts + far_});
    if (!socat_.waitForStarted(5000) ||
        !WaitUntil([&] { return QFileInfo::exists(near_) && QFileInfo::exists(far_); }, 5000)) {
        why = "socat made no pseudo-terminal pair: " + Tail(socat_.readAll());
        return false;
    }
    return true;
}

// ---- Receivers ------------------------------------------------------------------

LineClient::LineClient() : socket_(std::make_unique<QTcpSocket>()) {
    QObject::connect(socket_.get(), &QTcpSocket::readyRead, [this] { Read(); });
}

LineClient::~LineClient() = default;

bool LineClient::TryConnect(quint16 port) {
    if (socket_->state() == QAbstractSocket::ConnectedState) return true;
    socket_->abort();
    socket_->connectToHost(QHostAddress::LocalHost, port);
    return socket_->waitForConnected(200);
}

bool LineClient::Connect(quint16 port, int ms) {
    return WaitUntil([&] { return TryConnect(port); }, ms);
}

bool LineClient::Connect(quint16 port, const ProgramRun& run) {
    return WaitUntil([&] { return TryConnect(port) || !run.Running(); }, kUntilTheRunEnds) && Connected();
}

void LineClient::Begin(quint16 port) { socket_->connectToHost(QHostAddress::LocalHost, port); }

void LineClient::Disconnect() {
    Read();
    socket_->disconnectFromHost();
    if (socket_->state() != QAbstractSocket::UnconnectedState) socket_->waitForDisconnected(2000);
}

bool LineClient::Connected() const { return socket_->state() == QAbstractSocket::ConnectedState; }

bool LineClient::Send(const std::string& text) {
    const auto n = static_cast<qint64>(text.size());
    if (socket_->write(text.data(), n) != n) return false;
    return socket_->waitForBytesWritten(2000);
}

void LineClient::Read() {
    const QByteArray data = socket_->readAll();
    partial_.append(data.constData(), static_cast<std::size_t>(data.size()));
    std::size_t end;
    while ((end = partial_.find('\n')) != std::string::npos) {
        lines_.push_back(partial_.substr(0, end + 1));
        partial_.erase(0, end + 1);
    }
}

PtyReader::~PtyReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool PtyReader::Open(const QString& path) {
    fd_ = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    return fd_ >= 0;
}

const std::vector<std::string>& PtyReader::Lines() {
    char buf[4096];
    ssize_t n;
    while (fd_ >= 0 && (n = ::read(fd_, buf, sizeof buf)) > 0)
        partial_.append(buf, static_cast<std::size_t>(n));
    std::size_t end;
    while ((end = partial_.find('\n')) != std::string::npos) {
        lines_.push_back(partial_.substr(0, end + 1));
        partial_.erase(0, end + 1);
    }
    return lines_;
}

DatagramReceiver::DatagramReceiver() : socket_(std::make_unique<QUdpSocket>()) {
    QObject::connect(socket_.get(), &QUdpSocket::readyRead, [this] {
        while (socket_->hasPendingDatagrams()) {
            const QByteArray d = socket_->receiveDatagram().data();
            datagrams_.emplace_back(d.constData(), static_cast<std::size_t>(d.size()));
        }
    });
}

DatagramReceiver::~DatagramReceiver() = default;

bool DatagramReceiver::Bind(quint16 port) {
    // Shared with the program, which binds the same port on every address in
    // unicast mode; datagrams to the loopback address come to this one, the
    // more specific binding.
    return socket_->bind(QHostAddress::LocalHost, port, QUdpSocket::ShareAddress);
}

}  // namespace kw::e2e
