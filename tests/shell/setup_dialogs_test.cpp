// The communication setup, the IEC 61162-450 settings and the TCP
// connection list, driven as the user does, focus changes included.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>

#include "shell/channels.h"
#include "shell/frmCommSetup.h"
#include "shell/frmIEC61162.h"
#include "shell/frmTCPIPConnections.h"
#include "shell/menus_fixture.h"
#include "windows/window_fit.h"

namespace kw {
namespace {

using test::MenuTest;
using test::WaitFor;

// Port 0 makes the system pick a free port. The probe closes as the function returns, which
// releases the number for the program to listen on, so callers use it straight away.
quint16 FreeTcpPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Owns the dialog for the whole test, so its boxes and result() can still be read after OK or
// Cancel has closed it.
class CommSetupWindowTest : public MenuTest {
  protected:
    // The dialog opened as the menu opens it, but without its modal loop.
    frmCommSetup& Open() {
        // A second Open() in one test destroys the dialog before it, and references from the
        // earlier call are dead from here on. Settings the dialog is to show must be in g by now.
        dlg = std::make_unique<frmCommSetup>(g, Main());
        dlg->Load();
        dlg->show();
        dlg->activateWindow();
        // Qt gives keyboard focus only inside the active window. Without this wait setFocus()
        // would send no focus events and the checks made on leaving a box would not run.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        return *dlg;
    }
    // Types into a box and leaves it for another control.
    void TypeAndLeave(QLineEdit* box, const QString& text, QWidget* next) {
        box->setFocus();
        // The box already holds a text such as " 8040"; selecting it lets the typed keys replace
        // it instead of adding to it.
        box->selectAll();
        QTest::keyClicks(box, text);
        // Leaving the box is what starts its check, so `next` must be visible and enabled or the
        // focus would not move.
        next->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // Being a member of the derived fixture, it is destroyed before anything MenuTest holds.
    std::unique_ptr<frmCommSetup> dlg;
};

TEST_F(CommSetupWindowTest, PortBoxesRefuseWithTheirTextsAndKeepTheFocus) {
    // Zero stands for a port not yet configured, which makes the dialog propose one.
    g.TCPPort = 0;
    frmCommSetup& d = Open();
    EXPECT_EQ(d.txtPort->text(), " 8040");
    EXPECT_EQ(g.TCPPort, 8040);  // proposed on load, kept whatever happens next
    EXPECT_EQ(d.txtUDP_port->text(), " 1000");
    EXPECT_TRUE(d.optComm[0]->isChecked());
    EXPECT_FALSE(d.txtPort->isEnabled());

    // The index picks the channel: 0 is serial, 1 the TCP server, 3 UDP. Each choice enables its
    // own boxes.
    d.optComm[1]->click();
    EXPECT_TRUE(d.txtPort->isEnabled());
    EXPECT_FALSE(d.cmbComport->isEnabled());
    EXPECT_TRUE(d.lblIP[2]->isVisibleTo(&d));
    EXPECT_TRUE(d.lblIP[0]->text().startsWith(" IP "));

    // A fraction, then the values just outside either end of 1024-65535.
    for (const char* refused : {"8040.5", "1023", "65536"}) {
        // Emptied in each round, so the count of one below belongs to this text alone.
        host.boxes.clear();
        TypeAndLeave(d.txtPort, refused, d.cmdOK);
        ASSERT_EQ(host.boxes.size(), 1u) << refused;
        EXPECT_EQ(host.boxes[0].text,
                  QString(refused) +
                      " is not a valid port number! Has to be an integer value in the range 1024-65535");
        EXPECT_EQ(host.boxes[0].style, vbCritical);
        // The focus had gone to OK and is handed back, possibly by a later event, hence the wait.
        // The stored port keeps its last good value.
        EXPECT_TRUE(WaitFor([&] { return d.txtPort->hasFocus(); })) << refused;
        EXPECT_EQ(g.TCPPort, 8040);
    }
    host.boxes.clear();
    // A comma with only a zero behind it still counts as a whole number: 8041. Taken as a grouping
    // mark it would give 80410, which is above 65535 and would be refused.
    TypeAndLeave(d.txtPort, "8041,0", d.cmdOK);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(d.txtPort->text(), " 8041");
    EXPECT_EQ(g.TCPPort, 8041);

    d.optComm[3]->click();
    // UDP allows ports from 1 where TCP starts at 1024, so 0 is the nearest refused value and 1,
    // typed below, the lowest accepted one.
    TypeAndLeave(d.txtUDP_port, "0", d.cmdOK);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              "0 is not a valid port number! Has to be an integer value in the range 1-65535");

    // The focus stays in the box until it holds a port.
    EXPECT_TRUE(WaitFor([&] { return d.txtUDP_port->hasFocus(); }));
    TypeAndLeave(d.txtUDP_port, "1", d.cmdOK);
    // Not cleared since the refusal of 0, so one box means that 1 raised none.
    EXPECT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(g.UDPPort, 1);

    // The address box follows the unicast check box and checks what is typed.
    EXPECT_FALSE(d.txtUDP_RemoteIP->isEnabled());
    d.chkUDP_Unicast->click();
    EXPECT_TRUE(d.txtUDP_RemoteIP->isEnabled());
    host.boxes.clear();
    TypeAndLeave(d.txtUDP_RemoteIP, "1.2.3", d.cmdOK);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes.back().text,
              "1.2.3 is not a valid IP address! Has to be in the range 1.0.0.1 to 255.255.255.255");

    // Closing the dialog while a box holds a refused text checks nothing more.
    ASSERT_TRUE(WaitFor([&] { return d.txtUDP_RemoteIP->hasFocus(); }));
    host.boxes.clear();
    // Destroying the dialog takes the focus from the address box, which must not count as leaving
    // it. The events processed next would bring out a check still queued. `d` is dead after this.
    dlg.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(CommSetupWindowTest, OkOpensTheChosenChannel) {
    const quint16 port = FreeTcpPort();
    frmCommSetup& d = Open();
    d.optComm[1]->click();
    d.txtPort->setText(QString::number(port));
    // setText() moves no focus, so the check is called by hand; it returns true for a valid port
    // and stores it in g.
    EXPECT_TRUE(d.txtPort_LostFocus());
    d.cmdOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(g.CommType, CommKind::TCPServer);
    EXPECT_TRUE(Main().channels()->Listening());
    EXPECT_EQ(Main().channels()->ListenPort(), port);
    EXPECT_TRUE(Main().mnuViewTCPIPList->isEnabled());

    // Serial without a port in the list: the dialog stays.
    frmCommSetup& e = Open();
    e.optComm[0]->click();
    // No selection, whatever ports the machine running the test has.
    e.cmbComport->setCurrentIndex(-1);
    host.boxes.clear();
    e.cmdOK->click();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "No comport selected");
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(g.CommType, CommKind::TCPServer);

    // UDP unicast.
    e.optComm[3]->click();
    e.chkUDP_Unicast->click();
    e.txtUDP_RemoteIP->setText("127.0.0.1");
    e.cmdOK->click();
    EXPECT_EQ(g.CommType, CommKind::UDP);
    EXPECT_TRUE(g.UDPUnicast);
    EXPECT_EQ(g.UnicastIP, "127.0.0.1");
    EXPECT_TRUE(Main().channels()->UdpOpen());
    // Opening UDP has to close the TCP listener, and the connection list's menu entry goes with
    // it.
    EXPECT_FALSE(Main().channels()->Listening());
    EXPECT_FALSE(Main().mnuViewTCPIPList->isEnabled());

    // From the menu, cancelled.
    EXPECT_TRUE(WithModal<frmCommSetup>(Main().mnuSetupComm, [](frmCommSetup& c) {
        EXPECT_TRUE(c.optComm[3]->isChecked());
        EXPECT_EQ(c.txtUDP_RemoteIP->text(), "127.0.0.1");
        c.cmdCancel->click();
    }));
    EXPECT_EQ(g.CommType, CommKind::UDP);
}

TEST_F(CommSetupWindowTest, TheProbeListsThePortInUseWithItsDeviceAndOpensItAgain) {
    // Declared before socat, so the directory with the links outlives the process that made them.
    QTemporaryDir ptys;
    const QString ours = ptys.filePath("ours"), theirs = ptys.filePath("theirs");
    QProcess socat;
    socat.start("socat", {"pty,raw,echo=0,link=" + ours, "pty,raw,echo=0,link=" + theirs});
    ASSERT_TRUE(socat.waitForStarted(5000)) << "socat is installed by scripts/bootstrap";
    // A started process has not necessarily made its links yet; opening the port too early would
    // find no device.
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(ours) && QFileInfo::exists(theirs); }));
    qputenv("KELPWIND_COM3", ours.toLocal8Bit());
    // A positive CommType is the number of the serial port itself: 3 is COM 3, whose device is
    // read from KELPWIND_COM3.
    g.CommType = 3;
    g.BaudRate = 38400;
    Main().channels()->Open_Comport();
    ASSERT_TRUE(Main().channels()->SerialOpen());

    frmCommSetup& d = Open();
    EXPECT_TRUE(d.optComm[0]->isChecked());
    // The number first, then the device it stands for, shown whole.
    EXPECT_EQ(d.cmbComport->currentText(), "COM 3 (" + ours + ")");
    const QStringList faults = test::FitFaults(&d);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    EXPECT_EQ(d.cmbComport->currentData().toInt(), 3);
    EXPECT_EQ(d.cmbBaudrate->currentText(), "38400");
    EXPECT_EQ(d.cmbBaudrate->count(), 9);
    // Listing the ports must leave the one in use open.
    EXPECT_TRUE(Main().channels()->SerialOpen());

    d.cmbBaudrate->setCurrentIndex(d.cmbBaudrate->findText("9600"));
    // The port is already open at 38400; OK must bring it back at the new rate.
    d.cmdOK->click();
    EXPECT_EQ(g.CommType, 3);
    EXPECT_EQ(g.BaudRate, 9600);
    EXPECT_TRUE(Main().channels()->SerialOpen());

    // Closed first, while the device still exists; ending socat removes it.
    Main().channels()->CloseAll();
    socat.terminate();
    socat.waitForFinished(5000);
    // The environment belongs to the whole process, so later tests would see this port too.
    qunsetenv("KELPWIND_COM3");
}

TEST_F(MenuTest, IEC61162SettingsWindow) {
    frmMain& m = Main();
    m.mnuOptionsIEC450->trigger();
    // Triggering a checkable action flips its mark, so the program has to take it back until the
    // settings are accepted.
    EXPECT_FALSE(m.mnuOptionsIEC450->isChecked());  // set by the window's OK
    frmIEC61162* w = m.iec450Settings();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->parentWidget()->isVisible());
    EXPECT_EQ(w->windowTitle(), "IEC 61162-450 Multiple talkers and listeners");
    EXPECT_EQ(w->txtSourceId->text(), "Kelpwind");
    EXPECT_EQ(w->txtDestinationId[1]->text(), "Listener 2");
    EXPECT_FALSE(w->chkIEC61162_450->isChecked());

    // A text that would break the sentences is refused; nothing is stored.
    w->chkIEC61162_450->setChecked(true);
    w->chkIEC61162[0]->setChecked(true);
    // In a sentence the asterisk starts the checksum, so a text holding one would end the sentence
    // early.
    w->txtSourceId->setText("SRC*1");
    w->cmdOK->click();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.startsWith("SRC*1 is not a valid text!"));
    EXPECT_FALSE(g.IEC450.Enabled);
    EXPECT_FALSE(m.mnuOptionsIEC450->isChecked());
    // The refusal leaves the window open, so `w` is still valid for the second try.
    ASSERT_TRUE(m.iec450Settings());

    w->txtSourceId->setText("SRC1");
    w->cmdOK->click();
    EXPECT_EQ(host.boxes.back().text, "IEC 61162-450 option enabled.");
    EXPECT_TRUE(g.IEC450.Enabled);
    EXPECT_TRUE(g.IEC450.SourceOn);
    EXPECT_EQ(g.IEC450.Source, "SRC1");
    EXPECT_EQ(g.IEC450.Text, "Type your text string here");
    EXPECT_TRUE(m.mnuOptionsIEC450->isChecked());
    // The window goes away some time after OK. From then on `w` points to nothing and is fetched
    // anew below.
    ASSERT_TRUE(WaitFor([&] { return !m.iec450Settings(); }));

    // Cancel after changes leaves the settings and the mark.
    m.mnuOptionsIEC450->trigger();
    w = m.iec450Settings();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtSourceId->text(), "SRC1");
    w->chkIEC61162_450->setChecked(false);
    w->cmdCancel->click();
    EXPECT_TRUE(g.IEC450.Enabled);
    EXPECT_TRUE(m.mnuOptionsIEC450->isChecked());
}

TEST_F(MenuTest, TCPConnectionList) {
    g.CommType = CommKind::TCPServer;
    g.TCPPort = FreeTcpPort();
    // Kept in twips; Px() turns them into the pixels of the frame's position, left as x and top as
    // y.
    g.TCPListTop = 300;
    g.TCPListLeft = 600;
    program.Restart_MainWindow();
    // The restart replaces the main window, so `m` is taken only after this wait. Testing the
    // pointer first keeps Main() from being used while there is none.
    ASSERT_TRUE(WaitFor([&] { return program.MainWindow() && Main().channels()->Listening(); }));
    frmMain& m = Main();
    ASSERT_TRUE(m.mnuViewTCPIPList->isEnabled());
    m.mnuViewTCPIPList->trigger();
    EXPECT_TRUE(m.mnuViewTCPIPList->isChecked());
    frmTCPIPConnections* list = m.tcpList();
    ASSERT_TRUE(list);
    // The list sits inside a frame, and it is the frame that is shown, hidden and moved.
    QWidget* frame = list->parentWidget();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->pos(), QPoint(Px(600), Px(300)));
    EXPECT_TRUE(list->lblNoConnection->isVisible());
    EXPECT_EQ(list->lblNoConnection->text(), "No connection yet!");
    EXPECT_FALSE(list->cmbConnections->isVisible());
    EXPECT_TRUE(list->lblListening->text().startsWith("Connect TCP/IP listeners to "));
    EXPECT_TRUE(list->lblListening->text().endsWith(" port " + QString::number(g.TCPPort)));

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(g.TCPPort));
    ASSERT_TRUE(WaitFor([&] { return list->cmbConnections->count() == 1; }));
    EXPECT_TRUE(list->cmbConnections->isVisible());
    EXPECT_FALSE(list->lblNoConnection->isVisible());
    EXPECT_EQ(list->cmbConnections->currentIndex(), 0);
    // Only the beginning is compared, as the rest of the entry is not fixed by the test.
    EXPECT_TRUE(list->cmbConnections->currentText().startsWith(" 1-Connected to IP : 127.0.0.1 - "))
        << list->cmbConnections->currentText().toStdString();

    // Hidden by the menu; the position is kept for the configuration file.
    m.mnuViewTCPIPList->trigger();
    EXPECT_FALSE(frame->isVisible());
    frame->move(100, 50);
    // Closing the main window writes the position back to g, in twips again, even though the list
    // is hidden.
    m.close();
    EXPECT_EQ(g.TCPListLeft, ToTwips(100));
    EXPECT_EQ(g.TCPListTop, ToTwips(50));
}

// A client that connects before the list was ever opened still makes the
// list, hidden, and it shows the connection when opened.
TEST_F(MenuTest, TCPConnectionListMadeByTheFirstClient) {
    g.CommType = CommKind::TCPServer;
    g.TCPPort = FreeTcpPort();
    program.Restart_MainWindow();
    ASSERT_TRUE(WaitFor([&] { return program.MainWindow() && Main().channels()->Listening(); }));
    frmMain& m = Main();
    // Nothing has asked for the list yet, so the one found below can only come from the client's
    // connection.
    ASSERT_EQ(m.tcpList(), nullptr);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(g.TCPPort));
    ASSERT_TRUE(WaitFor([&] { return m.tcpList() != nullptr; }));
    frmTCPIPConnections* list = m.tcpList();
    EXPECT_FALSE(list->parentWidget()->isVisible());
    EXPECT_EQ(list->cmbConnections->count(), 1);
    // The same list is shown, with the entry it gathered while hidden.
    m.mnuViewTCPIPList->trigger();
    EXPECT_TRUE(list->parentWidget()->isVisible());
    EXPECT_TRUE(list->cmbConnections->isVisible());
    EXPECT_TRUE(list->cmbConnections->itemText(0).startsWith(" 1-Connected to IP : 127.0.0.1 - "));
}

}  // namespace
}  // namespace kw
