#pragma once
// What the end-to-end tests share: the real program started in a temporary
// program directory with a configuration written by the engine's own writer,
// gpsd (foreground, loopback only) reading its output with gpspipe collecting
// what gpsd decodes, raw TCP and UDP receivers, socat pseudo-terminal pairs,
// and the checks every received sentence must pass.
//
// Every wait is a condition with a deadline; nothing sleeps for a schedule.
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/gpsdecode.h"
#include "support/recording_host.h"

class QTcpSocket;
class QUdpSocket;

namespace kw {
struct Global_Module;
}

namespace kw::e2e {

// The limit of a wait for what the running program is sure to do, however
// busy the machine: start, listen, show its first window, end when asked.
// Such a wait also ends when the program ends; none has a limit of its own
// (the sanitizers on a machine with every core busy make a start take many
// minutes), only the limit of the whole run stops one that never comes.
inline constexpr int kUntilTheRunEnds = std::numeric_limits<int>::max();
// Deadline (real time) of the first minute's reports of every object (the
// slowest first report, a Class B position, comes after about 33 s).
inline constexpr int kReportsMs = 70000;

// The Qt application of the test program (created once).
void EnsureApp();

// Waits, processing events, until cond holds or ms of real time have passed.
bool WaitUntil(const std::function<bool()>& cond, int ms);

// CPU time a process has used so far (every thread, those that have ended
// too), in seconds; 0 once it has gone.
double ProcessCpuSeconds(qint64 pid);

// A loopback port that is free now (the kernel's choice).
quint16 FreeTcpPort();
quint16 FreeUdpPort();

// What a station on the channel (MMSI 366000001, channel B) sends to the
// vessel mmsi, one sentence with its line end: a UTC inquiry (message 10),
// and a request for the International FI fi (message 6, DAC 1 FI 2).
std::string UTCInquiryTo(long mmsi);
std::string FIRequestTo(long mmsi, int fi);

// ---- Scenario -----------------------------------------------------------------

// The default scenario as a first run builds it, with the channel and other
// settings changed by the test, written in the current file format.
class Scenario {
  public:
    Scenario();
    ~Scenario();
    Global_Module& g() { return *g_; }
    // Writes Kelpwind10.ini into dir; false when it was not written.
    bool Write(const QString& dir);
    // The program serves TCP clients on a free port: that port.
    quint16 ServeTcp();

  private:
    test::RecordingHost host_;
    std::unique_ptr<Global_Module> g_;
};

// The state the program starts with: the file read over a zero state, as the
// program's start-up reads it.
std::unique_ptr<Global_Module> ReadBack(const QString& file, test::RecordingHost& host);

// One active user-controlled object and what a receiver must see of it.
struct ExpectedObject {
    int slot = 0;
    std::string kind;
    long mmsi = 0;
    double lat = 0, lon = 0;  // degrees at start
    double sog = 0;           // knots at start
    double cog = 0;           // degrees at start
    std::string name;
    // Message types that must arrive; 240 and 241 stand for message 24 parts A and B.
    std::set<int> types;
};

// The active user-controlled objects of a state, with the messages each
// kind reports on its own schedule.
std::vector<ExpectedObject> ActiveObjects(const Global_Module& g);

// The MMSIs of the random objects of a state: per kind, the first and last.
struct RandomRange {
    int kind = 0;
    std::string name;
    long first = 0, last = 0;
};
std::vector<RandomRange> RandomRanges(const Global_Module& g);

// ---- Sentences ----------------------------------------------------------------

// Why a received line (with its line end) is not a sound sentence, or empty:
// CR LF at the end and nowhere else, at most 82 characters with it, printable
// characters, "*" and the right checksum in two upper-case hexadecimal digits.
// The heartbeat "$PSHI,010," is the one sentence sent without a checksum.
std::string SentenceFault(const std::string& line);

// gpsd's gpsdecode on sentences (without line ends), unscaled, one decoded
// message for each whole message, message 24 parts A and B one by one.
std::vector<test::GpsdObject> GpsDecodeSplit24(const std::vector<std::string>& sentences);

// Expects every line (with its line end) to be a sound sentence, and
// gpsdecode to read every whole AIS message among them.
void ExpectSoundLines(const std::vector<std::string>& lines);

// The AIS messages among sentences (without line ends), each the list of its
// fragments in order; fragments of a message cut off at either end of the
// collection are left out.
std::vector<std::vector<std::string>> CompleteMessages(const std::vector<std::string>& sentences);

// The lines without their line ends.
std::vector<std::string> WithoutLineEnds(const std::vector<std::string>& lines);

// gpsdecode's reading of a growing collection of sentences, run again at
// most every two seconds while a test waits on it.
class DecodeWatch {
  public:
    // True when every MMSI of want is among the messages decoded so far.
    bool SeesAll(const std::vector<std::string>& sentences, const std::set<long>& want);
    const std::vector<test::GpsdObject>& Decoded() const { return decoded_; }

  private:
    QElapsedTimer last_;
    std::vector<test::GpsdObject> decoded_;
};

// Where a position lies from a track that starts at lat0, lon0 with course
// cog (degrees): metres along it and metres off it either side. Flat-earth
// approximation, good to a metre over a few kilometres.
struct TrackOffset {
    double along, across;
};
TrackOffset OffsetFromTrack(double lat0, double lon0, double cog, double lat, double lon);

// Great-circle distance in metres.
double DistanceMetres(double lat1, double lon1, double lat2, double lon2);

// ---- Processes ---------------------------------------------------------------

// The limit of open files a program run starts with; 0: as this process has it.
struct OpenFilesLimit {
    long soft = 0;
    long hard = 0;  // at most this process's own
};

// The real program, offscreen, with its own settings directory.
class ProgramRun {
  public:
    // extraEnv: "NAME=value" entries added to the environment.
    ProgramRun(const QString& programDir, const QStringList& extraEnv = {}, OpenFilesLimit openFiles = {});
    ~ProgramRun();
    bool Running() const;
    qint64 ElapsedMs() const { return clock_.elapsed(); }
    qint64 Pid() const { return process_.processId(); }
    // True once the program has a handler of its own for the signal.
    bool Catches(int signal) const;
    void Signal(int signal);
    // Waits until the program has ended; false when it runs after ms.
    bool WaitForEnd(int ms);
    // Ended by returning from main with exit code 0, not by a signal.
    bool EndedNormally() const;
    // The signal that ended it; 0 while it runs or when it returned from main.
    int EndingSignal() const;
    // Its output so far, for a failure message.
    std::string Output();
    // CPU time the program has used so far (every thread), in seconds.
    double CpuSeconds() const;
    // Its descriptors open now.
    int OpenFiles() const;

  private:
    QProcess process_;
    QElapsedTimer clock_;
    QByteArray output_;
};

// gpsd in the foreground on a free loopback port, reading one source, with
// gpspipe watching everything it decodes.
class Gpsd {
  public:
    struct Report {
        qint64 ms;  // arrival, on the clock of the run that reports it
        test::GpsdObject fields;
    };

    // source: "tcp://127.0.0.1:port" or a device path. clock: the run's clock.
    Gpsd(const QString& workDir, const QString& source, std::function<qint64()> clock);
    ~Gpsd();
    // Starts both and waits until gpsd shows the source activated to the
    // watcher; false with a reason otherwise.
    bool Start(std::string& why);
    bool Running() const;
    // The AIS reports decoded so far ("class":"AIS").
    const std::vector<Report>& Reports() const { return reports_; }
    // The position fixes so far ("class":"TPV" with a position).
    const std::vector<Report>& Fixes() const { return fixes_; }
    std::string Output();

  private:
    void ReadPipe();

    QString workDir_, source_;
    std::function<qint64()> clock_;
    quint16 port_ = 0;
    QProcess gpsd_, pipe_;
    QByteArray pending_;
    QByteArray pipeLog_;
    bool activated_ = false;
    std::vector<Report> reports_;
    std::vector<Report> fixes_;
};

// A number field of a decoded message; LONG_MIN when it is missing.
long Num(const test::GpsdObject& o, const char* key);
// The own ship's message 5 (VDO) among the sentences whose destination is
// the one given, read with gpsdecode.
std::optional<test::GpsdObject> OwnShipMessage5To(const std::vector<std::string>& sentences, long mmsi,
                                                  const std::string& destination);
// The message code of a decoded message: its type; message 24 by its part
// (240 A, 241 B). Decoded with message 24 split (gpspipe -2, gpsdecode
// --split24).
int Code(const test::GpsdObject& o);
// True when every object has sent every message of its kind, an AIS-SART
// its first whole burst of eight.
bool EverythingSeen(const std::vector<ExpectedObject>& objects, const std::vector<Gpsd::Report>& reports);

// A socat pseudo-terminal pair, its two ends as links in dir.
class PtyPair {
  public:
    explicit PtyPair(const QString& dir);
    ~PtyPair();
    bool Start(std::string& why);
    QString Near() const { return near_; }
    QString Far() const { return far_; }

  private:
    QProcess socat_;
    QString near_, far_;
};

// ---- Receivers ------------------------------------------------------------------

// A raw TCP client keeping every line it receives (with its line end).
class LineClient {
  public:
    LineClient();
    ~LineClient();
    // Connects to the program's server on loopback, retrying while it is
    // not listening yet.
    bool Connect(quint16 port, int ms);
    // The same, until the program listens or has ended.
    bool Connect(quint16 port, const ProgramRun& run);
    // Starts connecting and returns: the connection is made while events
    // are processed, when the program's system takes it.
    void Begin(quint16 port);
    void Disconnect();
    bool Connected() const;
    // Writes text to the program (a sentence with its line end); true when
    // all of it was written.
    bool Send(const std::string& text);
    const std::vector<std::string>& Lines() const { return lines_; }
    std::vector<std::string> Sentences() const { return WithoutLineEnds(lines_); }

  private:
    // One attempt, unless connected already: true once connected.
    bool TryConnect(quint16 port);
    void Read();
    std::unique_ptr<QTcpSocket> socket_;
    std::string partial_;
    std::vector<std::string> lines_;
};

// The reading end of a pseudo-terminal, keeping every line it receives.
class PtyReader {
  public:
    ~PtyReader();
    bool Open(const QString& path);
    // Reads what has arrived; call it from a wait condition.
    const std::vector<std::string>& Lines();

  private:
    int fd_ = -1;
    std::string partial_;
    std::vector<std::string> lines_;
};

// A UDP receiver on a loopback address, keeping every datagram.
class DatagramReceiver {
  public:
    DatagramReceiver();
    ~DatagramReceiver();
    bool Bind(quint16 port);
    const std::vector<std::string>& Datagrams() const { return datagrams_; }

  private:
    std::unique_ptr<QUdpSocket> socket_;
    std::vector<std::string> datagrams_;
};

}  // namespace kw::e2e
