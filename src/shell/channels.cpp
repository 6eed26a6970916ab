#include "shell/channels.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "core/global_module.h"
#include "core/program_info.h"
#include "core/vb.h"
#include "decode/input_dispatch.h"
#include "shell/open_files.h"
#include "shell/serial_ports.h"
#include "shell/text_1252.h"

namespace kw {

struct Channels::InputSource {
    int id = 0;
    LineSplitter lines;  // the serial port's and a connection's stream
    std::deque<std::string> waiting;
    bool slowed = true;   // its sender is slowed, never its lines dropped
    bool queued = false;  // in Channels::waiting_
    bool gone = false;    // its channel was left: nothing more is handed over
};

// What reads a source (the serial port, a connection, the UDP socket) when
// it gets its turn.
struct Channels::Reader {
    std::function<void()> read;
    bool held = false;  // in Channels::held_
};

struct Channels::TcpClient {
    int index = 0;
    long long entry = 0;  // its entry in the connection list, counted from the first ever
    QPointer<QTcpSocket> socket;
    std::shared_ptr<InputSource> input;
    std::shared_ptr<Reader> reader;
    // Set while the connection counts among NoOfTCPClients, so that its loss
    // is counted once.
    bool counted = true;
    // Its socket's identity: the socket's own descriptor may have been closed
    // (and its number taken again) by the time the connection is seen to end.
    ino_t inode = 0;
    // Output the system has not taken yet, and what tells when it takes more.
    // The channel writes to the socket itself, so that a send that fails on
    // a reset is its own to see while the descriptor is open: the system
    // still holds what the peer sent before.
    int fd = -1;
    std::string out;
    std::unique_ptr<QSocketNotifier> writable;
    // Once it has ended, what it sent that is still to be read: the socket's
    // buffer first, then what the system holds (kept by a descriptor of our
    // own, up to what the system held when it ended).
    QByteArray kept;
    int keptFd = -1;
    qint64 keptLeft = 0;
};

namespace {

std::string Text(const QString& s) { return ToWin1252(s); }

// An IPv4 peer of a dual-stack socket reads "::ffff:a.b.c.d"; show a.b.c.d.
QString AddressText(const QHostAddress& a) {
    bool v4 = false;
    const quint32 ip = a.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip).toString() : a.toString();
}

std::string SocketErrorText(int code, const QString& description) {
    return "Error " + Str(code) + " : " + Text(description);
}

// A client's socket leaves the channel: no more of its signals reach it, and
// it is freed once its own events are done.
void DiscardClientSocket(QTcpSocket* socket, QObject* channel) {
    socket->disconnect(channel);
    socket->abort();
    socket->deleteLater();
}

}  // namespace

QString LocalIP() {
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
    return QStringLiteral("127.0.0.1");
}

Channels::Channels(Global_Module& gm, QObject* parent) : QObject(parent), g(gm) {
    flushTimer_ = new QTimer(this);
    flushTimer_->setSingleShot(true);
    connect(flushTimer_, &QTimer::timeout, this, &Channels::FlushOutput);
    inputTimer_ = new QTimer(this);
    inputTimer_->setSingleShot(true);
    connect(inputTimer_, &QTimer::timeout, this, &Channels::HandOverWaiting);
    acceptRetry_ = new QTimer(this);
    acceptRetry_->setSingleShot(true);
    connect(acceptRetry_, &QTimer::timeout, this, &Channels::ResumeAccepting);
}

Channels::~Channels() {
    CloseSerial();
    CloseTcp(true);
    CloseUdp();
}

void Channels::OpenConfigured() {
    if (g.CommType >= CommKind::SerialPort) {
        Open_Comport();
    } else if (g.CommType == CommKind::TCPServer) {
        Open_Winsock();
    } else if (g.CommType == CommKind::UDP) {
        Open_WinsockUDP();
    }
}

// ---- Serial port ------------------------------------------------------------

bool Channels::SerialOpen() const { return serial_ && serial_->isOpen(); }
QString Channels::SerialDevice() const { return serial_ ? serial_->portName() : QString(); }

void Channels::CloseSerial() {
    if (!serial_) return;
    serial_->disconnect(this);
    serial_->close();
    serial_->deleteLater();
    serial_ = nullptr;
    ForgetWaiting(serialInput_);
    serialInput_.reset();
    ForgetReader(serialReader_);
    serialReader_.reset();
}

bool Channels::OpenSerialPort(int portNo) {
    const QString device = ComPortDevice(portNo);
    if (device.isEmpty()) return false;
    auto* port = new QSerialPort(this);
    port->setPortName(device);
    if (!port->open(QIODevice::ReadWrite)) {
        delete port;
        return false;
    }
    bool ok = port->setDataBits(QSerialPort::Data8) && port->setParity(QSerialPort::NoParity) &&
              port->setStopBits(QSerialPort::OneStop) && port->setFlowControl(QSerialPort::NoFlowControl);
    if (g.BaudRate != 0) ok = ok && g.BaudRate > 0 && port->setBaudRate(g.BaudRate);
    if (!ok) {
        port->close();
        delete port;
        return false;
    }
    // Unread input waits in the system, which slows the far end.
    port->setReadBufferSize(kMaxReadPerTurn);
    serial_ = port;
    serialInput_ = NewSource(true);
    serialReader_ = NewReader([this] { SerialReadyRead(); });
    serialReadErrors_ = 0;
    connect(port, &QSerialPort::readyRead, this, &Channels::SerialReadyRead);
    connect(port, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError e) { SerialError(e); });
    return true;
}

void Channels::ReportComportFailure(int portNo) {
    g.host->MsgBox("Error when opening comport" + Str(portNo) + "! Try another comport or lower baudrate!",
                   vbCritical | vbOKOnly, ProgramTitle);
    g.CommType = CommKind::None;
}

void Channels::Open_Comport() {
    CloseAll();
    const int portNo = g.CommType;
    if (CommKind::IsVirtualPort(portNo)) {
        ReportComportFailure(portNo);
        return;
    }
    if (!CommKind::IsSerialPort(portNo)) return;
    if (!OpenSerialPort(portNo)) {
        ReportComportFailure(portNo);
        return;
    }
    g.host->SetStatusText(1, "Com" + Str(portNo) + "  - Baudrate" + Str(g.BaudRate));
}

void Channels::CloseCom(std::array<bool, 2>& OpenAgain) {
    if (!SerialOpen()) return;
    OpenAgain[0] = true;
    CloseSerial();
}

void Channels::ReOpenCom(const std::array<bool, 2>& OpenAgain) {
    if (!OpenAgain[0] || !CommKind::IsSerialPort(g.CommType)) return;
    CloseSerial();
    if (!OpenSerialPort(g.CommType)) ReportComportFailure(g.CommType);
}

void Channels::SerialReadyRead() {
    if (!serial_ || !TakeTurn(serialReader_)) return;
    const std::shared_ptr<InputSource> source = serialInput_;
    ReadStream(*serial_, serialReader_, *source, [this, &source](const QByteArray& data) {
        serialReadErrors_ = 0;
        source->lines.Feed(std::string_view(data.constData(), static_cast<std::size_t>(data.size())),
                           [this, &source](std::string& line) {
                               if (echoInput) echoInput(line);
                               Receive(source, line);
                           });
    });
}

void Channels::SerialError(int error) {
    if (!serial_ || error == QSerialPort::NoError) return;
    if (error == QSerialPort::ReadError && ++serialReadErrors_ < kReadErrorsForFailure) {
        // A line error: the partial line is lost.
        serialInput_->lines.Clear();
        serial_->clearError();
        return;
    }
    // A read error that repeats with no data in between is a port that has
    // gone (a device unplugged, the far end of a pseudo-terminal closed).
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError &&
        error != QSerialPort::WriteError && error != QSerialPort::UnknownError)
        return;
    // Closed at once, so that nothing more is written to or heard from the
    // failed port; the box and the reset follow from the event loop, as this
    // may run inside a write of the output path.
    const std::string description = Text(serial_->errorString());
    CloseSerial();
    if (serialResetPending_) return;
    serialResetPending_ = true;
    QTimer::singleShot(0, this, [this, description] { ResetSerialPort(description); });
}

void Channels::ResetSerialPort(const std::string& description) {
    g.host->MsgBox("ERROR - A Communication error has occured on COM-port, port is reset", vbOKOnly,
                   description);
    serialResetPending_ = false;
    if (CommKind::IsSerialPort(g.CommType) && !serial_ && !OpenSerialPort(g.CommType))
        ReportComportFailure(g.CommType);
}

// ---- TCP server ---------------------------------------------------------------

bool Channels::Listening() const { return server_ && server_->isListening(); }
quint16 Channels::ListenPort() const { return server_ ? server_->serverPort() : 0; }

void Channels::TcpStatus(const QString& localIp, const char* portWord) {
    std::string text = "TCP/IP " + Text(localIp) + portWord + Str(g.TCPPort) + " state: Connected to" +
                       Str(g.NoOfTCPClients) + " clients";
    if (!acceptFailure_.empty()) text += " - " + acceptFailure_;
    g.host->SetStatusText(1, text);
}

void Channels::Open_Winsock() {
    CloseSerial();
    CloseUdp();
    if (!server_) server_ = new QTcpServer(this);
    StopAccepting();
    server_->close();
    AcceptFailureOver();
    const Long port = CLng(g.TCPPort);
    // Port 0 would listen on a port the system picks, where no client looks.
    if (port < 1 || port > 65535) {
        g.host->MsgBox(SocketErrorText(QAbstractSocket::UnsupportedSocketOperationError, "Invalid port"),
                       vbOKOnly, ProgramTitle);
        return;
    }
    if (!server_->listen(QHostAddress::Any, static_cast<quint16>(port))) {
        g.host->MsgBox(SocketErrorText(server_->serverError(), server_->errorString()), vbOKOnly,
                       ProgramTitle);
        return;
    }
    // The channel takes the connections itself, so that it learns why the
    // system refuses one and can wait for descriptors without spinning.
    server_->pauseAccepting();
    acceptNotifier_ = new QSocketNotifier(server_->socketDescriptor(), QSocketNotifier::Read, this);
    connect(acceptNotifier_, &QSocketNotifier::activated, this, &Channels::AcceptWaiting);
    // Switched on and off here while descriptors are plenty: a checked build
    // verifies the object's type at its first call, which needs descriptors
    // of its own, and the first switching off comes when they have run out.
    acceptNotifier_->setEnabled(false);
    acceptNotifier_->setEnabled(true);
    if (g.TCPSocketIndex == 0) {
        g.host->SetStatusText(
            1, "TCP/IP " + Text(LocalIP()) + " port " + Str(g.TCPPort) + " state: Listening for connection");
    } else {
        TcpStatus(LocalIP(), " port ");
    }
}

void Channels::StopAccepting() {
    acceptRetry_->stop();
    delete acceptNotifier_;
    acceptNotifier_ = nullptr;
}

void Channels::AcceptWaiting() {
    if (!server_ || !acceptNotifier_) return;
    const int listening = static_cast<int>(server_->socketDescriptor());
    // Each connection takes one descriptor; the program's own reserve is
    // never given to one.
    long long room = FreeDescriptors() - kDescriptorReserve;
    // A few at a time: the rest are taken at the next turn of the event loop.
    for (int n = 0; n < kAcceptsPerTurn && acceptNotifier_; ++n) {
        if (room <= 0) {
            // Refused as the system refuses when it has no descriptor left.
            if (ConnectionWaiting()) AcceptFailed(EMFILE);
            return;
        }
        const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            const int error = errno;
            // A connection that went before it was taken, or a signal.
            if (error == EINTR || error == ECONNABORTED || error == EPROTO) continue;
            if (error != EAGAIN && error != EWOULDBLOCK) AcceptFailed(error);
            return;
        }
        auto* sock = new QTcpSocket(server_);
        if (!sock->setSocketDescriptor(fd)) {
            ::close(fd);
            delete sock;
            continue;
        }
        --room;
        NewConnection(sock);
    }
}

void Channels::NewConnection(QTcpSocket* sock) {
    sock->setReadBufferSize(kMaxReadPerTurn);
    auto c = std::make_shared<TcpClient>();
    // The index of a connection that has gone is taken again.
    c->index = LowestFreeIndex();
    c->socket = sock;
    c->input = NewSource(true);
    c->reader = NewReader([this, client = std::weak_ptr<TcpClient>(c)] {
        if (const auto c = client.lock()) ClientReadyRead(c);
    });
    c->entry = accepted_++;
    c->fd = static_cast<int>(sock->socketDescriptor());
    struct stat st {};
    if (::fstat(c->fd, &st) == 0) c->inode = st.st_ino;
    c->writable = std::make_unique<QSocketNotifier>(c->fd, QSocketNotifier::Write);
    c->writable->setEnabled(false);
    clients_[c->index] = c;
    if (g.NoOfTCPClients < std::numeric_limits<Integer>::max()) ++g.NoOfTCPClients;
    g.TCPSocketIndex = static_cast<Integer>(std::min(LowestFreeIndex(), 32767));
    // The client itself, not its index: a late signal of a connection
    // that has gone must not reach one that took its index since.
    const std::weak_ptr<TcpClient> client = c;
    const auto closed = [this, client] {
        if (const std::shared_ptr<TcpClient> gone = client.lock()) ClientClosed(gone);
    };
    connect(sock, &QTcpSocket::readyRead, this, [this, client] {
        if (const std::shared_ptr<TcpClient> from = client.lock()) ClientReadyRead(from);
    });
    connect(sock, &QTcpSocket::disconnected, this, closed);
    connect(sock, &QTcpSocket::errorOccurred, this, closed);
    connect(c->writable.get(), &QSocketNotifier::activated, this, [this, client] {
        if (const std::shared_ptr<TcpClient> to = client.lock(); to && !FlushClient(*to)) ClientClosed(to);
    });

    AcceptFailureOver();
    TcpStatus(LocalIP(), " port ");
    AddConnectionEntry(Str(accepted_) + "-Connected to IP : " + Text(AddressText(sock->peerAddress())) +
                       " - " + FormatDate(g.host->Now(), "dd.mm.yyyy hh:mm:ss"));
}

int Channels::LowestFreeIndex() const {
    int free = 0;
    for (const auto& entry : clients_) {  // in order of index
        if (entry.first != free) break;
        ++free;
    }
    return free;
}

void Channels::AddConnectionEntry(const std::string& entry) {
    cmbConnections_.push_back(entry);
    if (cmbConnections_.size() > kMaxConnectionHistory) {
        cmbConnections_.pop_front();
        ++droppedEntries_;
        emit connectionsDropped(1);
    }
    emit connectionAdded(static_cast<int>(cmbConnections_.size()) - 1);
}

void Channels::MarkDisconnected(const TcpClient& c) {
    const long long position = c.entry - droppedEntries_;
    if (position < 0 || position >= static_cast<long long>(cmbConnections_.size())) return;
    cmbConnections_[static_cast<std::size_t>(position)] +=
        " - " + FormatDate(g.host->Now(), "dd.mm.yyyy hh:mm:ss") + " disconnected";
    emit connectionChanged(static_cast<int>(position));
}

void Channels::ClientReadyRead(const std::shared_ptr<TcpClient>& c) {
    if (!c->socket || !TakeTurn(c->reader)) return;
    ReadStream(*c->socket, c->reader, *c->input,
               [this, &c](const QByteArray& data) { TakeClientData(c, data); });
}

void Channels::TakeClientData(const std::shared_ptr<TcpClient>& c, const QByteArray& data) {
    const std::string text(data.constData(), static_cast<std::size_t>(data.size()));
    if (echoInput) echoInput(text);
    c->input->lines.Feed(text, [this, &c](std::string& line) { Receive(c->input, line); });
}

namespace {

// The connection's own descriptor while the socket still has it open, or -1.
int OpenDescriptor(const QTcpSocket& socket, ino_t inode) {
    const int fd = static_cast<int>(socket.socketDescriptor());
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_ino != inode) return -1;
    return fd;
}

// Reads up to `most` bytes the system holds for fd onto `into`.
void ReadNow(int fd, qint64 most, QByteArray& into) {
    while (most > 0) {
        const qsizetype at = into.size();
        into.resize(at + static_cast<qsizetype>(std::min<qint64>(most, 64 * 1024)));
        const ssize_t n =
            ::recv(fd, into.data() + at, static_cast<std::size_t>(into.size() - at), MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) {
            into.resize(at);
            continue;
        }
        into.resize(at + (n > 0 ? n : 0));
        if (n <= 0) return;
        most -= n;
    }
}

}  // namespace

// The socket goes (and with it Qt's descriptor) as soon as the connection has
// ended; what the system still holds of it is read through a descriptor of
// our own. Only a connection that ended by end of stream has no descriptor
// left, and then the system has handed over everything.
void Channels::KeepInput(const std::shared_ptr<TcpClient>& c) {
    if (!c->socket || c->input->gone) {
        ForgetReader(c->reader);
        return;
    }
    c->kept = c->socket->readAll();
    const int fd = OpenDescriptor(*c->socket, c->inode);
    int held = 0;
    if (fd >= 0 && ::ioctl(fd, FIONREAD, &held) == 0 && held > 0) {
        c->keptFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (c->keptFd >= 0) {
            c->keptLeft = held;
            // The peer learns now that nothing more comes from here.
            ::shutdown(c->keptFd, SHUT_WR);
        } else {
            // No descriptor to spare: it is read at once, bounded by what
            // the system held for the connection.
            ReadNow(fd, held, c->kept);
        }
    }
    if (c->kept.isEmpty() && c->keptFd < 0) {
        ForgetReader(c->reader);
        return;
    }
    ended_.push_back(c);
    // A source waiting for its turn keeps its place.
    c->reader->read = [this, client = std::weak_ptr<TcpClient>(c)] {
        if (const auto ended = client.lock()) ReadKept(ended);
    };
    Hold(c->reader);
}

void Channels::ReadKept(const std::shared_ptr<TcpClient>& c) {
    if (!TakeTurn(c->reader)) return;
    for (qint64 taken = 0; taken < kMaxReadPerTurn;) {
        if (!RoomToRead(*c->input)) break;
        QByteArray data;
        if (!c->kept.isEmpty()) {
            data = c->kept.left(kReadPiece);
            c->kept.remove(0, data.size());
        } else if (c->keptFd >= 0 && c->keptLeft > 0) {
            ReadNow(c->keptFd, std::min(kReadPiece, c->keptLeft), data);
            c->keptLeft = data.isEmpty() ? 0 : c->keptLeft - data.size();
        }
        if (data.isEmpty()) {
            InputKeptRead(c);
            return;
        }
        readThisTurn_ += data.size();
        taken += data.size();
        TakeClientData(c, data);
    }
    Hold(c->reader);
}

void Channels::InputKeptRead(const std::shared_ptr<TcpClient>& c) {
    ForgetReader(c->reader);
    if (c->keptFd >= 0) ::close(c->keptFd);
    c->keptFd = -1;
    std::erase(ended_, c);
    // Its descriptor is free again: a connection waiting for one is taken.
    if (!acceptFailure_.empty()) ResumeAccepting();
}

// The system gave no connection (out of descriptors, for one). The server
// stops taking them and keeps its port: the connections wait in the
// system's queue until a retry, which comes after a while or as soon as a
// connection closes. No box: nobody need be there to answer it, and the
// clients already connected go on being served.
void Channels::AcceptFailed(int error) {
    if (!acceptNotifier_) return;
    acceptNotifier_->setEnabled(false);
    const std::string failure =
        "New connections not accepted: Error " + Str(error) + " : " + std::strerror(error);
    if (failure != acceptFailure_) {
        acceptFailure_ = failure;
        TcpStatus(LocalIP(), " port ");
        g.host->InputStatusChanged();
    }
    if (!acceptRetry_->isActive()) acceptRetry_->start(kAcceptRetryMs);
}

bool Channels::ConnectionWaiting() const {
    pollfd listening{static_cast<int>(server_->socketDescriptor()), POLLIN, 0};
    return ::poll(&listening, 1, 0) > 0;
}

void Channels::ResumeAccepting() {
    acceptRetry_->stop();
    if (!server_ || !acceptNotifier_) return;
    // Nobody waits to connect: nothing is refused now.
    if (!acceptFailure_.empty() && !ConnectionWaiting()) {
        AcceptFailureOver();
        TcpStatus(LocalIP(), " port ");
    }
    acceptNotifier_->setEnabled(true);
}

void Channels::AcceptFailureOver() {
    if (acceptFailure_.empty()) return;
    acceptFailure_.clear();
    g.host->InputStatusChanged();
}

std::vector<std::shared_ptr<Channels::TcpClient>> Channels::ClientsNow() const {
    std::vector<std::shared_ptr<TcpClient>> now;
    now.reserve(clients_.size());
    for (const auto& entry : clients_) now.push_back(entry.second);
    return now;
}

// The client closed the connection, it failed, or it could not keep up:
// counted once, then freed.
void Channels::ClientClosed(const std::shared_ptr<TcpClient>& c) {
    auto it = clients_.find(c->index);
    // Gone before (its index may be another connection's by now).
    if (it == clients_.end() || it->second != c) return;
    clients_.erase(it);
    c->writable.reset();
    c->out.clear();
    KeepInput(c);
    // Its descriptor is free again: a connection waiting for one is taken.
    if (!acceptFailure_.empty()) ResumeAccepting();
    QString localIp = LocalIP();
    if (c->socket) {
        localIp = AddressText(c->socket->localAddress());
        DiscardClientSocket(c->socket, this);
    }
    if (!c->counted) return;
    c->counted = false;
    if (g.NoOfTCPClients > 0) --g.NoOfTCPClients;
    TcpStatus(localIp, "  port ");
    MarkDisconnected(*c);
}

void Channels::CloseTcp(bool discardOnly) {
    // Output not yet handed over goes with the clients it was written for.
    tcpPending_.clear();
    // Every client goes with the server: none is counted any longer.
    std::map<int, std::shared_ptr<TcpClient>> clients;
    clients.swap(clients_);
    for (auto& [index, c] : clients) {
        c->writable.reset();
        ForgetWaiting(c->input);
        ForgetReader(c->reader);
        if (c->socket) DiscardClientSocket(c->socket, this);
        if (!discardOnly && c->counted) MarkDisconnected(*c);
    }
    // What ended connections still held is not handled either.
    for (const std::shared_ptr<TcpClient>& c : std::vector(ended_)) {
        ForgetWaiting(c->input);
        InputKeptRead(c);
    }
    if (!discardOnly) {
        g.NoOfTCPClients = 0;
        g.TCPSocketIndex = 0;
    }
    StopAccepting();
    if (discardOnly) {
        acceptFailure_.clear();
    } else {
        AcceptFailureOver();
    }
    if (server_) {
        server_->disconnect(this);
        server_->close();
        server_->deleteLater();
        server_ = nullptr;
    }
}

// ---- UDP ------------------------------------------------------------------------

quint16 Channels::UdpLocalPort() const { return udp_ ? udp_->localPort() : 0; }

void Channels::CloseUdp() {
    if (!udp_) return;
    udp_->disconnect(this);
    udp_->close();
    udp_->deleteLater();
    udp_ = nullptr;
    for (auto& [address, peer] : udpSources_) ForgetWaiting(peer.source);
    udpSources_.clear();
    ForgetReader(udpReader_);
    udpReader_.reset();
}

void Channels::Open_WinsockUDP() {
    CloseSerial();
    CloseTcp();
    CloseUdp();
    udp_ = new QUdpSocket(this);
    udpReader_ = NewReader([this] { UdpReadyRead(); });
    connect(udp_, &QUdpSocket::readyRead, this, &Channels::UdpReadyRead);
    localAddresses_ = QNetworkInterface::allAddresses();
    if (g.UDPUnicast) {
        udpRemote_ = QHostAddress(QString::fromStdString(g.UnicastIP));
        if (udpRemote_.isNull()) {
            g.host->MsgBox(SocketErrorText(QAbstractSocket::HostNotFoundError,
                                           "Invalid address: " + FromWin1252(g.UnicastIP)),
                           vbOKOnly, ProgramTitle);
        }
        // Shared, so that a receiving program on this machine can use the port too.
        if (g.UDPPort < 0 || g.UDPPort > 65535 ||
            !udp_->bind(QHostAddress::AnyIPv4, static_cast<quint16>(g.UDPPort),
                        QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
            g.host->MsgBox(SocketErrorText(udp_->error(), udp_->errorString()), vbOKOnly, ProgramTitle);
        }
    } else {
        udpRemote_ = QHostAddress(QHostAddress::Broadcast);
    }
    g.host->SetStatusText(1, "UDP port " + Str(g.UDPPort));
}

void Channels::UdpReadyRead() {
    if (!udp_ || !TakeTurn(udpReader_)) return;
    while (udp_ && udp_->hasPendingDatagrams()) {
        if (!ChargeRead(udpReader_, udp_->pendingDatagramSize())) break;
        const QNetworkDatagram d = udp_->receiveDatagram();
        if (!d.isValid()) continue;
        // What this program sent to itself (a unicast address of this
        // machine) is not input; every other sender is heard, whatever its
        // port, as equipment sends from a port of its own choosing. Replies
        // still go to the configured destination.
        const quint16 senderPort = static_cast<quint16>(d.senderPort());
        if (FromOurselves(d.senderAddress(), senderPort)) continue;
        const QByteArray bytes = d.data();
        const std::string data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        g.UDPReceived = true;
        if (echoInput) echoInput(data);
        // A datagram may carry several sentences (the parts of a message, a
        // feed that packs them): each line is one, and so is text after the
        // last line end.
        const std::shared_ptr<InputSource> source = UdpSource(d.senderAddress(), senderPort);
        std::string_view rest(data);
        while (!rest.empty()) {
            const std::size_t lf = rest.find('\n');
            const std::size_t length = lf == std::string_view::npos ? rest.size() : lf + 1;
            std::string line(rest.substr(0, length));
            rest.remove_prefix(length);
            if (line.size() <= LineSplitter::kMaxLine) Receive(source, line);
        }
    }
}

std::shared_ptr<Channels::InputSource> Channels::UdpSource(const QHostAddress& address, quint16 port) {
    const std::pair<QString, quint16> key{AddressText(address), port};
    ++udpHeard_;
    auto it = udpSources_.find(key);
    if (it != udpSources_.end()) {
        it->second.heard = udpHeard_;
        return it->second.source;
    }
    // A peer beyond the limit takes the place of the one heard longest ago;
    // that one's waiting lines are still handed over.
    if (udpSources_.size() >= kMaxUdpPeers) {
        udpSources_.erase(
            std::min_element(udpSources_.begin(), udpSources_.end(),
                             [](const auto& a, const auto& b) { return a.second.heard < b.second.heard; }));
    }
    UdpPeer& peer = udpSources_[key];
    peer.source = NewSource(false);
    peer.heard = udpHeard_;
    return peer.source;
}

// The program's own datagrams come from its own socket: its local port (the
// one bound in unicast mode, the one the system chose at the first send in
// broadcast mode) on one of this machine's addresses.
bool Channels::FromOurselves(const QHostAddress& sender, quint16 port) const {
    if (!udp_ || port == 0 || port != udp_->localPort()) return false;
    for (const QHostAddress& a : localAddresses_)
        if (sender.isEqual(a, QHostAddress::TolerantConversion)) return true;
    return false;
}

// ---- Received lines ----------------------------------------------------------------

std::shared_ptr<Channels::InputSource> Channels::NewSource(bool slowed) {
    auto source = std::make_shared<InputSource>();
    source->id = nextSource_;
    source->slowed = slowed;
    nextSource_ = nextSource_ == std::numeric_limits<int>::max() ? 1 : nextSource_ + 1;
    return source;
}

std::shared_ptr<Channels::Reader> Channels::NewReader(std::function<void()> read) {
    auto reader = std::make_shared<Reader>();
    reader->read = std::move(read);
    return reader;
}

bool Channels::TakeTurn(const std::shared_ptr<Reader>& reader) {
    if (!reader || reader->held) return false;
    // Sources that came before it are read first.
    if (!resuming_ && !held_.empty()) {
        Hold(reader);
        return false;
    }
    return true;
}

void Channels::Hold(const std::shared_ptr<Reader>& reader) {
    if (!reader->held) {
        reader->held = true;
        held_.push_back(reader);
    }
    if (!handingOver_ && !inputTimer_->isActive()) inputTimer_->start(0);
}

void Channels::ForgetReader(const std::shared_ptr<Reader>& reader) {
    if (!reader) return;
    if (reader->held) std::erase(held_, reader);
    reader->held = false;
    reader->read = nullptr;
}

bool Channels::RoomToRead(const InputSource& source) const {
    return readThisTurn_ < kMaxReadAllPerTurn && source.waiting.size() < kMaxWaitingLines &&
           waitingAll_ < kMaxWaitingAll;
}

void Channels::ReadStream(QIODevice& device, const std::shared_ptr<Reader>& reader, const InputSource& source,
                          const std::function<void(const QByteArray&)>& take) {
    while (device.bytesAvailable() > 0) {
        if (!RoomToRead(source)) {
            Hold(reader);
            return;
        }
        // The last piece by readAll, which lets the device take more from
        // the system again.
        const QByteArray data =
            device.bytesAvailable() > kReadPiece ? device.read(kReadPiece) : device.readAll();
        if (data.isEmpty()) return;
        readThisTurn_ += data.size();
        take(data);
    }
}

bool Channels::ChargeRead(const std::shared_ptr<Reader>& reader, qint64 bytes) {
    if (readThisTurn_ >= kMaxReadAllPerTurn) {
        Hold(reader);
        return false;
    }
    readThisTurn_ += std::max<qint64>(bytes, 1);
    return true;
}

void Channels::Receive(const std::shared_ptr<InputSource>& source, std::string& line) {
    if (source->gone) return;
    // A stream stops being read at the limits and may pass them by the
    // piece under way; a datagram's lines beyond them are lost.
    if (!source->slowed && (source->waiting.size() >= kMaxWaitingLines || waitingAll_ >= kMaxWaitingAll)) {
        ++g.Rx.DroppedOverLimit;
        return;
    }
    source->waiting.push_back(std::move(line));
    ++waitingAll_;
    if (!source->queued) {
        source->queued = true;
        waiting_.push_back(source);
    }
    // A pass that is under way (its handler let the event loop run) asks for
    // the next one itself.
    if (!handingOver_ && !inputTimer_->isActive()) inputTimer_->start(0);
}

void Channels::HandOverWaiting() {
    if (handingOver_) return;
    handingOver_ = true;
    // A new turn of reading.
    readThisTurn_ = 0;
    QElapsedTimer pass;
    pass.start();
    // Each source in turn, a few lines at a time, so that one busy sender
    // does not keep the others waiting; the time is checked before every line.
    while (!waiting_.empty() && pass.elapsed() < kPassMs) {
        const std::shared_ptr<InputSource> source = waiting_.front();
        waiting_.pop_front();
        for (int n = 0; n < kLinesPerTurn && !source->waiting.empty() && (n == 0 || pass.elapsed() < kPassMs);
             ++n) {
            std::string line = std::move(source->waiting.front());
            source->waiting.pop_front();
            --waitingAll_;
            Dispatch(line, source->id);
        }
        if (source->waiting.empty() || source->gone) {
            source->queued = false;
        } else {
            waiting_.push_back(source);
        }
    }
    handingOver_ = false;
    ResumeHeld();
    if (g.Rx.DroppedOverLimit != reportedOverLimit_) {
        reportedOverLimit_ = g.Rx.DroppedOverLimit;
        if (g.host) g.host->InputStatusChanged();
    }
    if (!waiting_.empty() || !held_.empty()) inputTimer_->start(0);
}

void Channels::ResumeHeld() {
    // Each held source once at most, while there is room; one that still
    // has more waits again behind the others.
    resuming_ = true;
    for (std::size_t n = held_.size();
         n > 0 && !held_.empty() && readThisTurn_ < kMaxReadAllPerTurn && waitingAll_ < kMaxWaitingAll; --n) {
        const std::shared_ptr<Reader> reader = held_.front();
        held_.pop_front();
        reader->held = false;
        if (reader->read) reader->read();
    }
    resuming_ = false;
}

void Channels::ForgetWaiting(const std::shared_ptr<InputSource>& source) {
    if (!source) return;
    source->gone = true;
    waitingAll_ -= std::min(waitingAll_, source->waiting.size());
    source->waiting.clear();
    std::erase(waiting_, source);
    source->queued = false;
}

void Channels::Dispatch(std::string& line, int source) {
    try {
        if (inputSentence) {
            inputSentence(line, source);
        } else {
            Handle_InputSentence(g, line, source);
        }
    } catch (...) {
        // A sentence the dispatcher cannot take is dropped; the channel goes on.
    }
}

// ---- Output ------------------------------------------------------------------------

bool Channels::Write(const std::string& text) {
    const auto bytes = [&text] { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); };
    const auto size = static_cast<qint64>(text.size());
    if (CommKind::IsSerialPort(g.CommType)) {
        if (!SerialOpen()) return false;
        // A port whose far end does not read fills up: whole sentences are
        // dropped until it takes output again. That is no port error.
        if (serial_->bytesToWrite() + size > kMaxSerialBacklog) {
            ++droppedSerial_;
            return false;
        }
        return serial_->write(bytes()) == size;
    }
    if (g.CommType == CommKind::TCPServer) {
        bool any = false;
        std::vector<std::shared_ptr<TcpClient>> tooSlow;
        for (auto it = clients_.begin(); it != clients_.end();) {
            const TcpClient& c = *it->second;
            if (!c.socket || c.socket->state() != QAbstractSocket::ConnectedState) {
                ++it;
                continue;
            }
            // Only what the system has not taken counts against a client:
            // before a burst does, hand over what waits.
            const auto backlog = [&](const TcpClient& client) {
                return static_cast<qint64>(client.out.size() + tcpPending_.size()) + size;
            };
            if (backlog(c) <= kMaxClientBacklog) {
                any = true;
                ++it;
                continue;
            }
            // A flush that fails at once closes its client on the spot, which
            // takes it out of clients_: the walk goes on after its index.
            const std::shared_ptr<TcpClient> held = it->second;
            FlushOutput();
            if (clients_.contains(held->index) && clients_[held->index] == held && !FlushClient(*held))
                ClientClosed(held);
            it = clients_.upper_bound(held->index);
            if (!held->socket || held->socket->state() != QAbstractSocket::ConnectedState) continue;
            if (backlog(*held) > kMaxClientBacklog) {
                tooSlow.push_back(held);
            } else {
                any = true;
            }
        }
        for (const std::shared_ptr<TcpClient>& c : tooSlow) ClientClosed(c);
        if (!any) return false;
        tcpPending_ += text;
        if (!flushTimer_->isActive()) flushTimer_->start(0);
        return true;
    }
    if (g.CommType == CommKind::UDP) {
        if (!udp_ || udpRemote_.isNull() || g.UDPPort <= 0 || g.UDPPort > 65535) return false;
        return udp_->writeDatagram(bytes(), udpRemote_, static_cast<quint16>(g.UDPPort)) == size;
    }
    return false;
}

// Hands data to a client: straight to the system while nothing waits for
// it (no notifier to arm, no extra pass of the event loop), and whatever the
// system does not take, or everything when output already waits, behind it
// until the socket takes more.
bool Channels::SendToClient(TcpClient& c, const std::string& data) {
    std::size_t sent = 0;
    if (c.out.empty()) {
        for (;;) {
            const ssize_t n = ::send(c.fd, data.data(), data.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n >= 0) {
                sent = static_cast<std::size_t>(n);
            } else if (errno == EINTR) {
                continue;
            } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
                return false;
            }
            break;
        }
    }
    if (sent < data.size()) {
        c.out.append(data, sent);
        if (c.writable) c.writable->setEnabled(true);
    }
    return true;
}

bool Channels::FlushClient(TcpClient& c) {
    while (!c.out.empty()) {
        const ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n < 0) return false;
        c.out.erase(0, static_cast<std::size_t>(n));
    }
    if (c.writable) c.writable->setEnabled(!c.out.empty());
    return true;
}

void Channels::FlushOutput() {
    flushTimer_->stop();
    if (tcpPending_.empty()) return;
    std::string out;
    out.swap(tcpPending_);
    for (const std::shared_ptr<TcpClient>& c : ClientsNow()) {
        if (c->socket && c->socket->state() == QAbstractSocket::ConnectedState && !SendToClient(*c, out))
            ClientClosed(c);
    }
    // The next step's output goes into the same memory.
    if (tcpPending_.empty()) {
        out.clear();
        tcpPending_.swap(out);
    }
}

void Channels::CloseAll() {
    CloseSerial();
    CloseTcp();
    CloseUdp();
}

}  // namespace kw
