// Received input never waits on a person: the running program with its real
// windows and boxes keeps answering on the channel that raised a box, over
// TCP, UDP and a pseudo-terminal serial pair; boxes raised by received input
// do not pile up, and memory comes back once the box is closed.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkDatagram>
#include <QProcess>
#include <QSerialPort>
#include <QTcpSocket>
#include <QUdpSocket>
#include <memory>

#include "core/global_module.h"
#include "core/program_info.h"
#include "core/settings.h"
#include "encode/ais_message.h"
#include "encode/sentences.h"
#include "shell/frmMain.h"
#include "shell/frmMsgBox.h"
#include "shell/program_run.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator statistics (its runtime has them; GCC ships no header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace kw {
namespace {

using test::WaitFor;

// Bytes the program holds on the heap now (what the sanitizer's allocator
// holds in its quarantine does not count).
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

// The boxes on screen, of either kind.
std::vector<QDialog*> OpenBoxes() {
    std::vector<QDialog*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (qobject_cast<frmMsgBox*>(w) || qobject_cast<QMessageBox*>(w))
            boxes.push_back(static_cast<QDialog*>(w));
    }
    return boxes;
}

QString BoxText(QDialog* box) {
    if (auto* own = qobject_cast<frmMsgBox*>(box)) return own->lblMessage->text();
    return static_cast<QMessageBox*>(box)->text();
}

void CloseBoxes() {
    for (QDialog* box : OpenBoxes()) box->done(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

constexpr char kVSDPopup[] = "Ownship static & voyage data updated from connected application";

std::string WithChecksum(std::string s) {
    AppendChecksum(s);
    return s + "\r\n";
}

// The far end of the program's channel: sends lines, keeps what comes back.
class Peer {
  public:
    virtual ~Peer() = default;
    virtual void Send(const std::string& text) = 0;
    // Everything received so far, cut into lines without their ends.
    std::vector<std::string> Lines() {
        got_ += Receive();
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = got_.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(got_.substr(at, end - at));
        return lines;
    }
    void Forget() {
        got_ += Receive();
        got_.clear();
    }

  protected:
    virtual std::string Receive() = 0;

  private:
    std::string got_;
};

class TcpPeer : public Peer {
  public:
    explicit TcpPeer(quint16 port) { socket_.connectToHost(QHostAddress::LocalHost, port); }
    bool Connected() { return socket_.state() == QAbstractSocket::ConnectedState; }
    void Send(const std::string& text) override {
        socket_.write(text.data(), static_cast<qint64>(text.size()));
    }

  protected:
    std::string Receive() override { return socket_.readAll().toStdString(); }

  private:
    QTcpSocket socket_;
};

class UdpPeer : public Peer {
  public:
    // On another loopback address, on the program's port, as on another machine.
    explicit UdpPeer(quint16 port) : port_(port) {
        socket_.bind(QHostAddress("127.0.0.2"), port,
                     QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    }
    void Send(const std::string& text) override {
        socket_.writeDatagram(text.data(), static_cast<qint64>(text.size()), QHostAddress::LocalHost, port_);
    }

  protected:
    std::string Receive() override {
        std::string all;
        while (socket_.hasPendingDatagrams()) all += socket_.receiveDatagram().data().toStdString();
        return all;
    }

  private:
    QUdpSocket socket_;
    quint16 port_;
};

class SerialPeer : public Peer {
  public:
    explicit SerialPeer(const QString& device) {
        port_.setPortName(device);
        port_.open(QIODevice::ReadWrite);
    }
    bool Open() const { return port_.isOpen(); }
    void Send(const std::string& text) override {
        port_.write(text.data(), static_cast<qint64>(text.size()));
        port_.flush();
    }

  protected:
    std::string Receive() override { return port_.readAll().toStdString(); }

  private:
    QSerialPort port_;
};

class ReceivedInputTest : public ::testing::Test {
  protected:
    ReceivedInputTest() {
        test::App();
        QSettings(ProgramTitle, ProgramTitle).clear();
    }
    ~ReceivedInputTest() override {
        CloseBoxes();
        if (socat_.state() != QProcess::NotRunning) {
            socat_.terminate();
            socat_.waitForFinished(5000);
        }
        qunsetenv("KELPWIND_COM3");
    }

    // Each run in a directory of its own, with the default scenario.
    void Start() {
        run_.reset();
        dir_ = std::make_unique<QTemporaryDir>();
        run_ = std::make_unique<test::ProgramRun>(dir_->path(), test::TableAndObjectWindows());
        run_->host.answerAtOnce = false;  // past the start-up's notice: the real boxes
        g().AISObjects[kOwn].OwnShip = true;
    }
    Global_Module& g() { return run_->g; }

    // The program's main window restarted on the channel now configured.
    void Reopen() {
        frmMain* before = run_->program.MainWindow();
        run_->program.Restart_MainWindow();
        ASSERT_TRUE(
            WaitFor([&] { return run_->program.MainWindow() && run_->program.MainWindow() != before; }));
    }

    std::unique_ptr<Peer> Connect(const std::string& channel) {
        if (channel == "TCP") {
            auto peer = std::make_unique<TcpPeer>(run_->ServeTcp());
            EXPECT_TRUE(WaitFor([&] { return peer->Connected() && g().NoOfTCPClients == 1; }));
            return peer;
        }
        if (channel == "UDP") {
            QUdpSocket probe;
            probe.bind(QHostAddress::LocalHost, 0);
            const quint16 port = probe.localPort();
            probe.close();
            g().CommType = CommKind::UDP;
            g().UDPPort = port;
            g().UDPUnicast = true;
            g().UnicastIP = "127.0.0.2";
            auto peer = std::make_unique<UdpPeer>(port);
            Reopen();
            return peer;
        }
        const QString ours = dir_->filePath("ours"), theirs = dir_->filePath("theirs");
        socat_.start("socat", {"pty,raw,echo=0,link=" + ours, "pty,raw,echo=0,link=" + theirs});
        EXPECT_TRUE(socat_.waitForStarted(5000)) << "socat is installed by scripts/bootstrap";
        EXPECT_TRUE(WaitFor([&] { return QFileInfo::exists(ours) && QFileInfo::exists(theirs); }));
        qputenv("KELPWIND_COM3", ours.toLocal8Bit());
        g().CommType = 3;
        g().BaudRate = 38400;
        auto peer = std::make_unique<SerialPeer>(theirs);
        EXPECT_TRUE(peer->Open());
        Reopen();
        EXPECT_TRUE(run_->program.MainWindow()->channels()->SerialOpen());
        return peer;
    }

    // A UTC inquiry of a station on the channel to the Class A vessel in slot 2.
    std::string Inquiry() {
        test::RecordingHost host;
        Global_Module engine;
        engine.host = &host;
        AISObject station;
        station.MMSI = 366000001;
        station.DestMMSI1 = g().AISObjects[2].MMSI;
        AISMessageArray m;
        Integer n = 0;
        Build_AISMessage(engine, "AI", "B", station, 10, 0, {}, 0, m, n, false);
        return m[1] + "\r\n";
    }

    // Whether the vessel in slot 2 sent a message of `type` that gpsdecode reads.
    bool Sent(Peer& peer, int type) {
        const std::string mmsi = std::to_string(g().AISObjects[2].MMSI);
        // Only sentences whose payload starts with the type's character.
        const char first = static_cast<char>(type + 48);
        std::vector<std::string> ais;
        for (const std::string& line : peer.Lines())
            if (line.rfind("!AIVDM,1,1,,", 0) == 0 && line.size() > 14 && line[14] == first)
                ais.push_back(line);
        for (const auto& m : test::GpsDecode(ais))
            if (m.at("type") == std::to_string(type) && m.at("mmsi") == mmsi) return true;
        return false;
    }

    // Waits for the vessel's message 11, as gpsdecode reads it. Nobody
    // answers the boxes here: input a box held up would wait for good, so
    // the wait may be long without letting that through.
    bool Answered(Peer& peer) {
        const std::string mmsi = std::to_string(g().AISObjects[2].MMSI);
        return WaitFor(
            [&] {
                for (const std::string& line : peer.Lines()) {
                    if (line.rfind("!AIVDM,1,1,,B,;", 0) != 0) continue;
                    const auto decoded = test::GpsDecode({line});
                    if (decoded.size() == 1 && decoded[0].at("type") == "11" && decoded[0].at("mmsi") == mmsi)
                        return true;
                }
                return false;
            },
            10000);
    }

    static constexpr int kOwn = 1;
    std::unique_ptr<QTemporaryDir> dir_;
    QProcess socat_;
    std::unique_ptr<test::ProgramRun> run_;
};

TEST_F(ReceivedInputTest, ABoxRaisedByInputDoesNotHoldUpTheNextSentenceOnAnyChannel) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    for (const std::string channel : {"TCP", "UDP", "serial"}) {
        SCOPED_TRACE(channel);
        Start();
        std::unique_ptr<Peer> peer = Connect(channel);
        ASSERT_TRUE(peer);
        peer->Forget();

        peer->Send(WithChecksum("$ECVSD,70,12.5,25,HAMBURG,143000,17,05,0,0"));
        ASSERT_TRUE(WaitFor([&] { return OpenBoxes().size() == 1; }));
        EXPECT_EQ(BoxText(OpenBoxes()[0]).toStdString(), kVSDPopup);
        EXPECT_EQ(g().AISObjects[kOwn].Destination, "HAMBURG");

        // Answered while the box is still open.
        peer->Send(Inquiry());
        EXPECT_TRUE(Answered(*peer)) << "no message 11";
        EXPECT_EQ(OpenBoxes().size(), 1u);
        CloseBoxes();
        EXPECT_TRUE(OpenBoxes().empty());
        run_.reset();
        if (socat_.state() != QProcess::NotRunning) {
            socat_.terminate();
            socat_.waitForFinished(5000);
        }
    }
}

TEST_F(ReceivedInputTest, AParserErrorBoxDoesNotHoldUpTheNextSentence) {
    Start();
    g().AcknowledgementMode = AckMode::Transmit;
    std::unique_ptr<Peer> peer = Connect("TCP");
    const std::string vessel2 = std::to_string(g().AISObjects[2].MMSI);

    // An MMSI too large for its field: the parser's error box opens.
    peer->Send(WithChecksum("$ECAIR,99999999999999,3,,,,,,,B,,,"));
    ASSERT_TRUE(WaitFor([&] { return OpenBoxes().size() == 1; }));
    EXPECT_EQ(OpenBoxes()[0]->windowTitle(), "Error ExtractAIR");
    peer->Send(WithChecksum("$ECAIR," + vessel2 + ",3,,,,,,,B,,,"));
    const std::string ack = "$AIABK," + vessel2 + ",,3,,3*";
    EXPECT_TRUE(WaitFor([&] {
        for (const std::string& line : peer->Lines())
            if (line.rfind(ack, 0) == 0) return true;
        return false;
    }));
    // A second malformed sentence only counts, in the status bar.
    peer->Send(WithChecksum("!AIVDM,1,40000,,A,1,0"));
    EXPECT_TRUE(WaitFor([&] { return g().Rx.ErrorsWhileBoxOpen == 1; }));
    EXPECT_EQ(OpenBoxes().size(), 1u);
    frmMain* main = run_->program.MainWindow();
    EXPECT_TRUE(main->PanelText(2).endsWith("while an error box is open: 1"))
        << main->PanelText(2).toStdString();
    CloseBoxes();
    EXPECT_FALSE(g().Rx.ErrorBoxOpen);
    // The status bar no longer speaks of a box that is gone.
    EXPECT_FALSE(main->PanelText(2).contains("error box")) << main->PanelText(2).toStdString();
}

// Each report of the connected application replaces the text of the pop-up
// still open: the user reads the newest, in one box.
TEST_F(ReceivedInputTest, AnOpenPopupShowsTheNewestReport) {
    Start();
    std::unique_ptr<Peer> peer = Connect("TCP");
    peer->Send(WithChecksum("!AIBBM,1,1,1,1,14,D5CD,0"));  // "TEST"
    ASSERT_TRUE(WaitFor([&] { return OpenBoxes().size() == 1; }));
    EXPECT_TRUE(BoxText(OpenBoxes()[0]).endsWith(" - TEST")) << BoxText(OpenBoxes()[0]).toStdString();
    peer->Send(WithChecksum("!AIBBM,1,1,2,1,14,89,0"));  // "HI"
    EXPECT_TRUE(WaitFor([&] { return BoxText(OpenBoxes()[0]).endsWith(" - HI"); }))
        << BoxText(OpenBoxes()[0]).toStdString();
    EXPECT_EQ(OpenBoxes().size(), 1u);
}

TEST_F(ReceivedInputTest, ManyBoxRaisingSentencesOnShortConnectionsOpenOneBox) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    Start();
    const quint16 port = run_->ServeTcp();
    const std::string vsd = WithChecksum("$ECVSD,70,12.5,25,HAMBURG,143000,17,05,0,0");
    const auto shortConnection = [&](int sentences) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port);
        if (!s.waitForConnected(5000)) return false;
        for (int i = 0; i < sentences; ++i) s.write(vsd.data(), static_cast<qint64>(vsd.size()));
        if (!s.waitForBytesWritten(5000)) return false;
        s.disconnectFromHost();
        return true;
    };
    // The first box and the program's first answers make what stays for the run.
    ASSERT_TRUE(shortConnection(1));
    ASSERT_TRUE(WaitFor([&] { return OpenBoxes().size() == 1; }));
    CloseBoxes();
    ASSERT_TRUE(WaitFor([&] { return g().NoOfTCPClients == 0; }));
    const std::size_t before = HeapInUse();

    for (int c = 0; c < 500; ++c) {
        ASSERT_TRUE(shortConnection(4)) << "connection " << c;
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(WaitFor(
        [&] {
            return g().NoOfTCPClients == 0 && run_->program.MainWindow()->channels()->WaitingLines() == 0;
        },
        120000));
    EXPECT_EQ(OpenBoxes().size(), 1u);

    // Still answering, with the box open.
    TcpPeer peer(port);
    ASSERT_TRUE(WaitFor([&] { return peer.Connected() && g().NoOfTCPClients == 1; }));
    peer.Send(Inquiry());
    EXPECT_TRUE(Answered(peer)) << "no message 11";

    CloseBoxes();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::size_t after = HeapInUse();
    EXPECT_LT(after, before + 4 * 1024 * 1024) << "before " << before << ", after " << after;
}

TEST_F(ReceivedInputTest, PartsOfMessagesFromTwoClientsAreNeverJoined) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    Start();
    g().AISObjects[kOwn].OwnShip = false;  // the addressed vessel acknowledges
    const quint16 port = run_->ServeTcp();
    TcpPeer x(port), y(port);
    ASSERT_TRUE(WaitFor([&] { return x.Connected() && y.Connected() && g().NoOfTCPClients == 2; }));

    // A safety message of two sentences to the vessel in slot 2.
    test::RecordingHost host;
    Global_Module engine;
    engine.host = &host;
    AISObject station;
    station.MMSI = 366000001;
    station.Text = "SECURITE SECURITE SECURITE DRIFTING CONTAINER REPORTED NEAR THE FAIRWAY BUOY";
    AISMessageArray m;
    Integer n = 0;
    Build_AISMessage(engine, "AI", "A", station, 12, g().AISObjects[2].MMSI, {}, 0, m, n, false);
    ASSERT_EQ(n, 2);

    x.Send(m[1] + "\r\n");
    ASSERT_TRUE(WaitFor([&] { return run_->program.MainWindow()->channels()->WaitingLines() == 0; }));
    QTest::qWait(50);
    y.Send(m[2] + "\r\n");
    // The second part from the other client belongs to no message of its own.
    ASSERT_TRUE(WaitFor([&] { return g().Rx.DroppedSentences == 1; }));
    QTest::qWait(200);
    EXPECT_FALSE(Sent(x, 13));

    x.Send(m[1] + "\r\n" + m[2] + "\r\n");
    EXPECT_TRUE(WaitFor([&] { return Sent(x, 13); }));
}

// Client A sends the first part of a message, 60 other clients the first
// part of theirs, then A its second part: A's message is joined and answered.
TEST_F(ReceivedInputTest, AMessageUnderWayOutlastsSixtyOtherClients) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    Start();
    g().AISObjects[kOwn].OwnShip = false;  // the addressed vessel acknowledges
    const quint16 port = run_->ServeTcp();
    constexpr int kClients = 61;
    std::vector<std::unique_ptr<TcpPeer>> clients;
    for (int i = 0; i < kClients; ++i) clients.push_back(std::make_unique<TcpPeer>(port));
    ASSERT_TRUE(WaitFor([&] {
        for (const auto& c : clients)
            if (!c->Connected()) return false;
        return g().NoOfTCPClients == kClients;
    }));
    const auto underWay = [&] {
        int n = 0;
        for (const VDMPartial& p : g().Rx.VDM.Partials) n += p.Used ? 1 : 0;
        return n;
    };

    // A safety message of two sentences to the vessel in slot 2, the same
    // from every client.
    test::RecordingHost host;
    Global_Module engine;
    engine.host = &host;
    AISObject station;
    station.MMSI = 366000001;
    station.Text = "SECURITE SECURITE SECURITE DRIFTING CONTAINER REPORTED NEAR THE FAIRWAY BUOY";
    AISMessageArray m;
    Integer n = 0;
    Build_AISMessage(engine, "AI", "A", station, 12, g().AISObjects[2].MMSI, {}, 0, m, n, false);
    ASSERT_EQ(n, 2);

    TcpPeer& a = *clients[0];
    a.Send(m[1] + "\r\n");
    ASSERT_TRUE(WaitFor([&] { return underWay() == 1; }));
    for (int i = 1; i < kClients; ++i) clients[static_cast<std::size_t>(i)]->Send(m[1] + "\r\n");
    EXPECT_TRUE(WaitFor([&] { return underWay() == kClients; }));
    EXPECT_FALSE(Sent(a, 13));

    a.Send(m[2] + "\r\n");
    EXPECT_TRUE(WaitFor([&] { return Sent(a, 13); }));
    EXPECT_EQ(g().Rx.DroppedPartialMessages, 0);
}

}  // namespace
}  // namespace kw
