// The DGNSS dialog of the running program, opened as the base station's
// button opens it, sends its messages 17 out on a real TCP channel, where
// gpsd's decoder reads them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "core/settings.h"
#include "msg_dialogs/frmMsg17.h"
#include "shell/channels.h"
#include "shell/frmMain.h"
#include "support/gpsdecode.h"
#include "windows/window_list.h"

namespace kw {
namespace {

quint16 FreeTcpPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The single-sentence messages 17 among the lines received ("A" is message
// type 17 in the payload's first character).
std::vector<std::string> Msg17Sentences(const std::string& received) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = received.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = received.substr(start, end - start);
        const std::size_t at = line.find("!AIVDM,1,1,,");
        if (at != std::string::npos && line.size() > at + 14 && line[at + 14] == 'A')
            out.push_back(line.substr(at));
    }
    return out;
}

TEST(DGNSSDialogOnTheChannel, MessagesFromTheDialogDecodeInGpsd) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    test::WindowStage stage;
    Global_Module& g = stage.g;
    const int slot = UserSlots::FirstBaseStation;
    ASSERT_TRUE(SlotActive(g, slot));
    QWidget* objectWindow = stage.ObjectWindow(slot, false);
    objectWindow->move(40, 30);
    g.CommType = CommKind::TCPServer;
    g.TCPPort = FreeTcpPort();
    stage.Main().channels()->Open_Winsock();
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(g.TCPPort));
    ASSERT_TRUE(client.waitForConnected(5000));
    ASSERT_TRUE(test::WaitFor([&] { return g.NoOfTCPClients == 1; }));

    // The user ticks GPS, chooses 5 satellites, sends the corrections and the
    // station's coordinates, and closes the dialog.
    bool driven = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmMsg17*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // At the object window's place in the main window.
        EXPECT_EQ(d->pos(), stage.Main().pos() + objectWindow->pos());
        QTest::mouseClick(d->chkGNSS[0], Qt::LeftButton);
        d->cmbGNSS[0]->setCurrentIndex(5);
        emit d->cmbGNSS[0]->activated(5);
        QTest::mouseClick(d->cmdMsg1, Qt::LeftButton);
        QTest::mouseClick(d->cmdMsg3, Qt::LeftButton);
        driven = true;
        d->reject();
    });
    Show_frmMsg17(g, &stage.Main(), slot);
    ASSERT_TRUE(driven);
    EXPECT_EQ(g.CurrentBaseStation, slot);

    std::string received;
    ASSERT_TRUE(test::WaitFor([&] {
        client.waitForReadyRead(50);
        received += client.readAll().toStdString();
        return Msg17Sentences(received).size() >= 2;
    }));
    const auto decoded = test::GpsDecode(Msg17Sentences(received));
    ASSERT_EQ(decoded.size(), 2u);
    const AISObject& station = g.AISObjects[slot];
    for (const auto& m : decoded) {
        EXPECT_EQ(m.at("type"), "17");
        EXPECT_EQ(m.at("mmsi"), std::to_string(station.MMSI));
        EXPECT_EQ(m.at("lat"), std::to_string(static_cast<long>(station.Lat * 600)));
    }
    // "<bits>:<hex>": the first six data bits are the RTCM message type, 1
    // then 3, before station id 0; five satellites take 5 + 4 words of 24
    // bits after the 40-bit header, the coordinates 4.
    EXPECT_EQ(decoded[0].at("data").substr(0, 6), "256:04");
    EXPECT_EQ(decoded[1].at("data").substr(0, 6), "136:0c");
}

}  // namespace
}  // namespace kw
