#pragma once
// The one channel to the equipment under test: a serial port (MSComm1), a
// TCP server with any number of clients (WinsockArray), or a UDP socket
// (WinsockUDP). Opens and switches them, writes what the output path gives,
// and cuts what arrives into lines for the input dispatcher.
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "decode/line_splitter.h"

class QIODevice;
class QSerialPort;
class QSocketNotifier;
class QTimer;
class QTcpServer;
class QTcpSocket;
class QUdpSocket;

namespace kw {

struct Global_Module;

class Channels : public QObject {
    Q_OBJECT
  public:
    // A TCP client that does not read is disconnected once this much output
    // waits for it; the other clients and the program go on.
    static constexpr qint64 kMaxClientBacklog = 1 << 20;
    // A serial port that cannot keep up drops whole sentences beyond this.
    static constexpr qint64 kMaxSerialBacklog = 64 * 1024;
    // Read errors in a row, with no data between them, that mean the port is gone.
    static constexpr int kReadErrorsForFailure = 3;
    // The connection list keeps the most recent entries only.
    static constexpr std::size_t kMaxConnectionHistory = 1000;
    // Received lines wait for the input pass, which runs from the event loop
    // and never inside a read. Each source (the serial port, each TCP
    // connection, each UDP peer) keeps about kMaxWaitingLines waiting, and all
    // sources together about kMaxWaitingAll. A source whose sender can be
    // slowed (the serial port, a TCP connection) is not read while it, or all
    // sources together, are at the limit: what it sends waits in the system,
    // which slows the sender, and nothing is lost; it is read again once the
    // pass has made room. A UDP peer cannot be slowed: its lines beyond the
    // limits are dropped and counted. Either way a flood neither grows memory
    // nor pushes the timers back.
    static constexpr std::size_t kMaxWaitingLines = 2000;
    static constexpr std::size_t kMaxWaitingAll = 10000;
    // One pass hands over at most this many lines of a source before the
    // next source's turn, and stops after kPassMs so that the timers and the
    // other events keep their place; the rest waits for the next pass.
    static constexpr int kLinesPerTurn = 50;
    static constexpr int kPassMs = 10;
    // A stream's data is taken from the system at most this much at a time
    // (the buffer of each connection and of the serial port): a sender faster
    // than the program costs one short read per turn of the event loop, not
    // everything the system holds for it.
    static constexpr qint64 kMaxReadPerTurn = 32 * 1024;
    // What a stream holds is cut into lines this much at a time, so that a
    // source stops soon after it reaches its limit.
    static constexpr qint64 kReadPiece = 8 * 1024;
    // All sources together are read about this much between two passes
    // (one turn of the event loop); beyond it they wait for a later turn, in
    // the order they came, so that no number of sources delays the timers.
    static constexpr qint64 kMaxReadAllPerTurn = 128 * 1024;
    // UDP peers remembered as sources (their partial messages kept apart);
    // beyond it the peer heard longest ago is forgotten.
    static constexpr std::size_t kMaxUdpPeers = 64;
    // A connection the system could not give the program (no descriptor
    // left, for one) is tried again after this long, or at once when one of
    // the connections closes; meanwhile the server keeps its port.
    static constexpr int kAcceptRetryMs = 250;
    // Connections taken in one turn of the event loop.
    static constexpr int kAcceptsPerTurn = 64;
    // Descriptors below the soft open-files limit that connections never
    // take, left for what the program opens while they are held: under X a
    // new or growing window takes a shared-memory segment whose descriptor
    // comes over the X socket, a new thread's event loop takes an eventfd
    // (the file dialog's), the exit save and the settings take a file and a
    // lock, the status bar's address lookup a socket, a serial port or UDP
    // socket opened later one more. Measured under a real X server: resizing,
    // maximising, every menu, the About box, the release notes, the file and
    // communication dialogs and a box took at most 8 at once, 4 of them kept;
    // everything together about 20. 32 leaves a clear margin. Short of them,
    // new connections wait as when the system has no descriptor left.
    static constexpr int kDescriptorReserve = 32;

    explicit Channels(Global_Module& g, QObject* parent = nullptr);
    ~Channels() override;

    // Opens the channel of CommType, whichever it is (0: none).
    void OpenConfigured();

    // Opening a channel closes the one before, so that no input comes from a
    // channel the user has left; its TCP clients are marked disconnected and
    // no longer counted.
    void Open_Comport();
    void Open_Winsock();
    void Open_WinsockUDP();
    // The serial port is closed for a while (element 0 notes that it was
    // open) and opened again. A failure to reopen is reported as when opening.
    void CloseCom(std::array<bool, 2>& OpenAgain);
    void ReOpenCom(const std::array<bool, 2>& OpenAgain);
    // Closes everything and frees every TCP connection.
    void CloseAll();

    // One sentence (with its line end) to the channel of CommType. TCP
    // output is gathered and handed to the system in one piece per client
    // by FlushOutput: after each step of the timers, or as soon as the event
    // loop runs for output written anywhere else.
    bool Write(const std::string& text);
    void FlushOutput();

    // Received text for the traffic monitor, as it arrives: a TCP segment
    // before its lines are cut, a line of the serial port, a datagram. The
    // main window decides whether the monitor shows it.
    std::function<void(const std::string& text)> echoInput;
    // Where each received line goes, with its source's number: the input
    // dispatcher unless another receiver is set (tests).
    std::function<void(std::string& sentence, int source)> inputSentence;
    // Lines received and not yet handed over, of every source.
    std::size_t WaitingLines() const { return waitingAll_; }
    // Sources with data they may not read yet, waiting for their turn.
    std::size_t HeldSources() const { return held_.size(); }

    // The TCP connection list, oldest first: one entry per accepted
    // connection, the most recent kMaxConnectionHistory of them.
    const std::deque<std::string>& ConnectionList() const { return cmbConnections_; }

    // State, for the windows that show it and for tests.
    bool SerialOpen() const;
    QString SerialDevice() const;
    bool Listening() const;
    quint16 ListenPort() const;
    int OpenConnections() const { return static_cast<int>(clients_.size()); }
    bool UdpOpen() const { return udp_ != nullptr; }
    quint16 UdpLocalPort() const;
    std::size_t DroppedSerialSentences() const { return droppedSerial_; }
    // Why the server takes no new connections just now (the system refused
    // the last one); empty while it takes them. The status bar and the
    // traffic monitor show it.
    const std::string& AcceptFailure() const { return acceptFailure_; }

  signals:
    // Positions in ConnectionList().
    void connectionAdded(int index);
    void connectionChanged(int index);
    // The oldest `count` entries left the list.
    void connectionsDropped(int count);

  private:
    struct TcpClient;
    struct InputSource;
    struct Reader;

    void CloseSerial();
    // discardOnly: the channels are going away; nothing is recorded.
    void CloseTcp(bool discardOnly = false);
    void CloseUdp();
    bool OpenSerialPort(int portNo);
    void ReportComportFailure(int portNo);
    void SerialReadyRead();
    void SerialError(int error);
    void ResetSerialPort(const std::string& description);
    void AcceptWaiting();
    void StopAccepting();
    void NewConnection(QTcpSocket* sock);
    void ClientReadyRead(const std::shared_ptr<TcpClient>& c);
    void ClientClosed(const std::shared_ptr<TcpClient>& c);
    void AcceptFailed(int error);
    void ResumeAccepting();
    void AcceptFailureOver();
    // A connection waits in the listening socket's queue.
    bool ConnectionWaiting() const;
    // The clients as they are now, for a walk that may close some of them.
    std::vector<std::shared_ptr<TcpClient>> ClientsNow() const;
    void UdpReadyRead();
    // slowed: the sender can be slowed (its lines are never dropped).
    std::shared_ptr<InputSource> NewSource(bool slowed);
    std::shared_ptr<Reader> NewReader(std::function<void()> read);
    // Whether a source may be read now; when others wait for their turn it
    // joins them instead.
    bool TakeTurn(const std::shared_ptr<Reader>& reader);
    // Holds a reader until a pass gives it its turn.
    void Hold(const std::shared_ptr<Reader>& reader);
    void ForgetReader(const std::shared_ptr<Reader>& reader);
    bool RoomToRead(const InputSource& source) const;
    // Reads a stream a piece at a time while there is room; the rest waits
    // in its buffer and the system's for the reader's next turn.
    void ReadStream(QIODevice& device, const std::shared_ptr<Reader>& reader, const InputSource& source,
                    const std::function<void(const QByteArray&)>& take);
    // Charges this turn's reading with a datagram; false (and held) when the
    // turn's reading is spent.
    bool ChargeRead(const std::shared_ptr<Reader>& reader, qint64 bytes);
    // Output to a client; false when its connection has failed (the peer
    // reset it, for one).
    bool SendToClient(TcpClient& c, const std::string& data);
    bool FlushClient(TcpClient& c);
    void TakeClientData(const std::shared_ptr<TcpClient>& c, const QByteArray& data);
    // A connection that ends, however it ends (end of stream, a reset, a
    // failed send, too slow a reader): what it sent before, in the socket's
    // buffer and still in the system, is read in turn like any source's and
    // handled, once the connection has been counted as closed.
    void KeepInput(const std::shared_ptr<TcpClient>& c);
    void ReadKept(const std::shared_ptr<TcpClient>& c);
    void InputKeptRead(const std::shared_ptr<TcpClient>& c);
    // A received line joins its source's queue; a UDP peer's is dropped when
    // the queue is full. The input pass is asked for.
    void Receive(const std::shared_ptr<InputSource>& source, std::string& line);
    void HandOverWaiting();
    // Gives held sources their turn, in the order they were held.
    void ResumeHeld();
    // A channel that is left: what its sources still hold is not handled.
    void ForgetWaiting(const std::shared_ptr<InputSource>& source);
    std::shared_ptr<InputSource> UdpSource(const QHostAddress& address, quint16 port);
    void Dispatch(std::string& line, int source);
    void TcpStatus(const QString& localIp, const char* portWord);
    int LowestFreeIndex() const;
    void AddConnectionEntry(const std::string& entry);
    void MarkDisconnected(const TcpClient& c);
    bool FromOurselves(const QHostAddress& sender, quint16 port) const;

    Global_Module& g;
    QSerialPort* serial_ = nullptr;
    std::shared_ptr<InputSource> serialInput_;
    std::shared_ptr<Reader> serialReader_;
    int serialReadErrors_ = 0;
    std::size_t droppedSerial_ = 0;
    // A port error's reset and box wait for the event loop, never inside a
    // write; one at a time.
    bool serialResetPending_ = false;
    QTcpServer* server_ = nullptr;
    std::map<int, std::shared_ptr<TcpClient>> clients_;
    // Connections that have ended, while what they sent is still read.
    std::vector<std::shared_ptr<TcpClient>> ended_;
    std::string tcpPending_;  // written, not yet handed to the clients
    QTimer* flushTimer_ = nullptr;
    QSocketNotifier* acceptNotifier_ = nullptr;  // the listening socket has connections waiting
    QTimer* acceptRetry_ = nullptr;
    std::string acceptFailure_;
    std::deque<std::string> cmbConnections_;
    long long droppedEntries_ = 0;  // entries removed from the front so far
    long long accepted_ = 0;        // connections accepted, for the entries' numbers
    QUdpSocket* udp_ = nullptr;
    std::shared_ptr<Reader> udpReader_;
    struct UdpPeer {
        std::shared_ptr<InputSource> source;
        unsigned long long heard = 0;  // udpHeard_ when its last datagram came
    };
    std::map<std::pair<QString, quint16>, UdpPeer> udpSources_;
    unsigned long long udpHeard_ = 0;
    QHostAddress udpRemote_;
    QList<QHostAddress> localAddresses_;
    // Sources with lines waiting, in turn.
    std::deque<std::shared_ptr<InputSource>> waiting_;
    std::size_t waitingAll_ = 0;  // their lines
    // Sources with data to read that wait for room or for the next turn, in turn.
    std::deque<std::shared_ptr<Reader>> held_;
    qint64 readThisTurn_ = 0;  // bytes read since the last pass began
    bool resuming_ = false;
    QTimer* inputTimer_ = nullptr;
    bool handingOver_ = false;
    long reportedOverLimit_ = 0;  // the count the traffic monitor was last told
    int nextSource_ = 1;
};

// The address of this machine as the status texts show it.
QString LocalIP();

}  // namespace kw
