/*
 * Exchanges UDP datagrams with a single peer. Connect closes any earlier socket, binds a new one
 * and sends the first message; from then on ReadyRead passes the peer's datagrams to
 * Tidewell_Receive and sends back the replies it returns. A null socket_ is the closed state that
 * the other methods test, and Connect and Disconnect set g.TidewellConnected along with it.
 */
#include "shell/tidewell_link.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

#include "core/global_module.h"
#include "core/vb.h"
#include "shell/channels.h"
#include "shell/text_1252.h"

namespace kw {

TidewellLink::TidewellLink(Global_Module& gm, QObject* parent) : QObject(parent), g(gm) {}

TidewellLink::~TidewellLink() {
    // The socket is a child, deleted by the QObject base only after this class's own members are
    // gone, so its signals are cut off first.
    if (socket_) socket_->disconnect(this);
}

QString TidewellLink::LocalIP() { return kw::LocalIP(); }

quint16 TidewellLink::LocalPort() const { return socket_ ? socket_->localPort() : 0; }

bool TidewellLink::Connect(const TidewellEndpoint& e) {
    Disconnect();
    peer_ = QHostAddress(QString::fromStdString(e.RemoteHost));
    peerPort_ = e.RemotePort;
    auto* s = new QUdpSocket(this);
    const QHostAddress local = e.LoopbackOnly ? QHostAddress(QHostAddress::LocalHost) : QHostAddress::AnyIPv4;
    // The address is tested first, so an invalid one leaves the port unbound. Only a literal
    // address parses: a host name gives a null peer_, as no lookup is made.
    if (peer_.isNull() || !s->bind(local, e.LocalPort)) {
        const std::string reason = peer_.isNull() ? "invalid address" : ToWin1252(s->errorString());
        delete s;
        g.host->MsgBox("Tidewell link not opened. Port" + Str(static_cast<Long>(e.LocalPort)) +
                           " could not be used: " + reason,
                       vbCritical, ProgramTitle);
        return false;
    }
    socket_ = s;
    connect(s, &QUdpSocket::readyRead, this, &TidewellLink::ReadyRead);
    g.TidewellConnected = true;
    Send(TidewellProtocol::Connection);
    emit stateChanged();
    return true;
}

void TidewellLink::Disconnect() {
    const bool wasConnected = g.TidewellConnected;
    g.TidewellConnected = false;
    if (socket_) {
        socket_->disconnect(this);
        socket_->close();
        // Deferred deletion keeps the socket alive if this runs inside its own readyRead; the null
        // socket_ then ends the loop in ReadyRead.
        socket_->deleteLater();
        socket_ = nullptr;
    }
    if (wasConnected) emit stateChanged();
}

void TidewellLink::Send(const std::string& datagram) {
    if (!socket_) return;
    socket_->writeDatagram(QByteArray(datagram.data(), static_cast<qsizetype>(datagram.size())), peer_,
                           peerPort_);
}

void TidewellLink::ReadyRead() {
    while (socket_ && socket_->hasPendingDatagrams()) {
        const QNetworkDatagram d = socket_->receiveDatagram();
        if (!d.isValid()) continue;
        if (d.senderPort() != peerPort_ ||
            !d.senderAddress().isEqual(peer_, QHostAddress::TolerantConversion))
            continue;
        const QByteArray bytes = d.data();
        try {
            for (const std::string& reply :
                 Tidewell_Receive(g, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
                Send(reply);
        } catch (...) {
            // A datagram that cannot be handled is dropped without a message.
        }
    }
}

}  // namespace kw
