#pragma once
// The UDP socket of the link to Tidewell. It listens to the one peer it was
// opened for (address and port): datagrams from anyone else are dropped, and
// replies go to that peer.
#include <QHostAddress>
#include <QObject>
#include <string>

#include "sim/tidewell.h"

class QUdpSocket;

namespace kw {

struct Global_Module;

class TidewellLink : public QObject {
    Q_OBJECT
  public:
    explicit TidewellLink(Global_Module& g, QObject* parent = nullptr);
    ~TidewellLink() override;

    // Binds and sends "CONNECTION". False (after telling the user) when the
    // local port cannot be bound; the link then stays disconnected.
    bool Connect(const TidewellEndpoint& e);
    void Disconnect();
    bool IsOpen() const { return socket_ != nullptr; }
    quint16 LocalPort() const;
    // The address this computer has for Tidewell on another PC.
    static QString LocalIP();

    void Send(const std::string& datagram);

  signals:
    // The link's state changed (captions of the menu and the dialog).
    void stateChanged();

  private:
    void ReadyRead();

    Global_Module& g;
    QUdpSocket* socket_ = nullptr;
    QHostAddress peer_;
    quint16 peerPort_ = 0;
};

}  // namespace kw
