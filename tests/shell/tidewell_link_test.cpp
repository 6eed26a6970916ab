// The link to Tidewell over loopback UDP: the test plays Tidewell.
#include "shell/tidewell_link.h"

#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QRadioButton>
#include <QUdpSocket>

#include "core/vb.h"
#include "shell/frmNMEA_Connect.h"
#include "shell/menus_fixture.h"
#include "sim/tidewell.h"

namespace kw {
namespace {

using test::WaitFor;

quint16 FreeUdpPort() {
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// One end of the link: sends datagrams and collects what comes back.
struct Peer {
    Peer() { EXPECT_TRUE(socket.bind(QHostAddress::LocalHost, 0)); }
    void Send(const std::string& text, quint16 to) {
        socket.writeDatagram(QByteArray(text.data(), static_cast<qsizetype>(text.size())),
                             QHostAddress::LocalHost, to);
    }
    // The next n datagrams, in order.
    std::vector<std::string> Receive(std::size_t n) {
        std::vector<std::string> got;
        WaitFor([&] {
            while (socket.hasPendingDatagrams()) got.push_back(socket.receiveDatagram().data().toStdString());
            return got.size() >= n;
        });
        return got;
    }
    // Nothing arrives within a while.
    bool Silent() {
        return !WaitFor([&] { return socket.hasPendingDatagrams(); }, 300);
    }
    quint16 Port() const { return socket.localPort(); }
    QUdpSocket socket;
};

class TidewellLinkTest : public test::MenuTest {
  protected:
    // The dialog from the Options menu, set to talk to `tidewell` and connected.
    frmNMEA_Connect& Connect(Peer& tidewell, quint16 bindPort) {
        Main().mnuOptionsConnectNMEA->trigger();
        frmNMEA_Connect* d = Main().nmeaConnect();
        EXPECT_TRUE(d && d->parentWidget()->isVisible());
        EXPECT_TRUE(d->optLocalPC[0]->isChecked());
        EXPECT_EQ(d->txtUDP_RemoteIP->text(), "127.0.0.1");
        EXPECT_FALSE(d->txtUDP_RemoteIP->isEnabled());
        EXPECT_EQ(d->lblConnectinfo->text(), "Connect to Tidewell.");
        EXPECT_EQ(d->cmdConnect->text(), "CONNECT");
        d->txtUDP_port[0]->setText(QString::number(bindPort));
        d->txtUDP_port[1]->setText(QString::number(tidewell.Port()));
        d->cmdConnect->click();
        return *d;
    }
};

TEST_F(TidewellLinkTest, RoundTripOnLoopback) {
    // The default scenario: 3 Class A vessels, one Class B vessel and one aid to navigation.
    ASSERT_EQ(g.NoOfVessels, 3);
    ASSERT_EQ(g.NoOfClassB, 1);
    ASSERT_EQ(g.NoOfAtoN, 1);
    Peer tidewell;
    const quint16 ours = FreeUdpPort();
    frmNMEA_Connect& d = Connect(tidewell, ours);

    EXPECT_EQ(tidewell.Receive(1), std::vector<std::string>{"CONNECTION"});
    EXPECT_TRUE(g.TidewellConnected);
    EXPECT_EQ(g.TidewellLocalPort, ours);
    EXPECT_EQ(g.TidewellRemotePort, tidewell.Port());
    EXPECT_EQ(d.cmdConnect->text(), "DisConnect");
    EXPECT_EQ(Main().mnuOptionsConnectNMEA->text(), "Disconnect Tidewell");
    EXPECT_TRUE(Main().mnuOptionsConnectNMEA->isChecked());

    tidewell.Send("CONNECTION", ours);
    std::vector<std::string> expected = {"NO OF AIS TARGETS, 3, 1, 1"};
    for (int slot : {1, 2, 3, 19, 22})
        expected.push_back("LIST," + Str(g.AISObjects[slot].MMSI) + "," + g.AISObjects[slot].Name);
    EXPECT_EQ(tidewell.Receive(6), expected);
    EXPECT_EQ(expected[1].substr(0, 6), "LIST, ");

    // Another program on another port is not Tidewell.
    Peer stranger;
    const std::string mmsi1 = Mid(Str(g.AISObjects[1].MMSI), 2);
    stranger.Send("CONNECT TARGET " + mmsi1 + "   9", ours);
    stranger.Send("CONNECTION", ours);
    EXPECT_TRUE(stranger.Silent());
    EXPECT_TRUE(tidewell.Silent());
    EXPECT_EQ(g.TidewellLink[1], 0);

    const std::string mmsi2 = Mid(Str(g.AISObjects[2].MMSI), 2);
    ASSERT_EQ(mmsi2.size(), 9u);
    tidewell.Send("CONNECT TARGET " + mmsi2 + "   5", ours);
    ASSERT_TRUE(WaitFor([&] { return g.TidewellLink[2] == 5; }));
    // What the transmitter does after each position report of slot 2.
    g.AISObjects[2].Lat = 69.5;
    g.AISObjects[2].Lon = 0.5;
    g.AISObjects[2].SOG = 10.1f;
    g.AISObjects[2].COG = 45;
    Send_TidewellUpdate(g, 2);
    EXPECT_EQ(tidewell.Receive(1), std::vector<std::string>{"UPDATED TARGET, 5, 69.5, .5, 10.1, 45"});

    tidewell.Send("DISCONNECT TARGET " + mmsi2, ours);
    ASSERT_TRUE(WaitFor([&] { return g.TidewellLink[2] == 0; }));
    Send_TidewellUpdate(g, 2);
    EXPECT_TRUE(tidewell.Silent());

    // The menu closes the link and hides the dialog.
    Main().mnuOptionsConnectNMEA->trigger();
    EXPECT_FALSE(g.TidewellConnected);
    EXPECT_FALSE(Main().tidewell().IsOpen());
    EXPECT_EQ(Main().mnuOptionsConnectNMEA->text(), "Connect to Tidewell");
    EXPECT_FALSE(Main().mnuOptionsConnectNMEA->isChecked());
    EXPECT_FALSE(d.parentWidget()->isVisible());
    EXPECT_EQ(d.cmdConnect->text(), "CONNECT");
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(TidewellLinkTest, APortInUseLeavesTheLinkDown) {
    Peer tidewell;
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(QHostAddress::LocalHost, 0));
    frmNMEA_Connect& d = Connect(tidewell, holder.localPort());
    EXPECT_FALSE(g.TidewellConnected);
    EXPECT_EQ(d.cmdConnect->text(), "CONNECT");
    EXPECT_EQ(Main().mnuOptionsConnectNMEA->text(), "Connect to Tidewell");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.startsWith("Tidewell link not opened. Port " +
                                              QString::number(holder.localPort()) + " could not be used: "));
    EXPECT_TRUE(tidewell.Silent());

    // A port the box refuses is not used either.
    host.boxes.clear();
    d.txtUDP_port[0]->setText("70000");
    d.cmdConnect->click();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              "70000 is not a valid port number! Has to be an integer value in the range 1-65535");
    EXPECT_FALSE(g.TidewellConnected);

    // On another PC: the address box is Tidewell's stored address.
    g.TidewellIP = "10.9.8.7";
    d.optLocalPC[1]->click();
    EXPECT_TRUE(g.TidewellOtherPC);
    EXPECT_EQ(d.txtUDP_RemoteIP->text(), "10.9.8.7");
    EXPECT_TRUE(d.txtUDP_RemoteIP->isEnabled());
    EXPECT_TRUE(d.lblIP->isVisibleTo(&d));
    EXPECT_EQ(d.lblConnectinfo->text(), "Connect Tidewell PC to this with IP");
}

}  // namespace
}  // namespace kw
