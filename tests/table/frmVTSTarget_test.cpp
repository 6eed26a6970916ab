// The VTS target window in the running program, opened from the object
// table and driven as a user would; its messages read by gpsd's gpsdecode
// from a real TCP connection.
#include "table/frmVTSTarget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "asm_editor/frmBinaryMessageTable.h"
#include "core/coord_text.h"
#include "core/global_module.h"
#include "core/program_info.h"
#include "object_window/frmAISVessel.h"
#include "shell/channels.h"
#include "shell/frmMain.h"
#include "shell/menus_fixture.h"
#include "shell/program.h"
#include "table/frmTable.h"
#include "table/vts_test_util.h"

namespace kw {
namespace {

using test::WaitFor;

// Runs the whole program for each test, with ScriptHost answering its message boxes and collecting
// them in host.boxes. Member order matters: members are built as declared, so app exists before
// any other object, and program comes last because it takes g, host and dir. Destruction runs the
// other way, so program ends while those three still exist.
class frmVTSTargetTest : public ::testing::Test {
  protected:
    frmVTSTargetTest() : program(g, host, dir.path(), Windows()) {
        // Start() runs after the settings are cleared, so a window place saved by one test can't
        // reach the next.
        QSettings(ProgramTitle, ProgramTitle).clear();
        g.host = &host;
        program.Start();
        host.boxes.clear();  // the first-run notice
    }
    static ChildWindowFactory Windows() {
        ChildWindowFactory f;
        f.objectWindow = Create_frmAISVessel;
        f.objectTable = Create_frmTable;
        return f;
    }
    frmMain& Main() { return *program.MainWindow(); }
    frmTable& Table() { return dynamic_cast<frmTable&>(*Main().frmTable()); }
    // The open VTS target windows.
    std::vector<frmVTSTarget*> Open() {
        // Other kinds of window in the area fail the cast and are skipped; the list is empty when
        // no target window is open.
        std::vector<frmVTSTarget*> out;
        for (QMdiSubWindow* sub : Main().mdiArea()->subWindowList())
            if (auto* w = qobject_cast<frmVTSTarget*>(sub->widget())) out.push_back(w);
        return out;
    }
    // Goes through the table's button, so it needs that button enabled. Tests that want given
    // targets fill g before calling it. The count is checked with EXPECT because ASSERT can't be
    // used in a function that returns a value.
    frmVTSTarget& OpenFromTable() {
        Table().cmdVTSTargets->click();
        const auto open = Open();
        EXPECT_EQ(open.size(), 1u);
        return *open.front();
    }
    // setCurrentIndex alone doesn't emit activated, which Qt keeps for a choice by the user, so
    // the signal is sent by hand.
    static void Choose(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // Types into a box as the user does, ending with key (Enter or Esc).
    static void Type(QLineEdit* box, const QString& text, Qt::Key key = Qt::Key_Return) {
        // Focus takes effect only in an active window, and the tests depend on real focus changes
        // to begin and end an edit.
        box->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box->window()));
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
        // Key_unknown means no closing key: the edit stays open, so a test can look at the box
        // halfway through.
        if (key != Qt::Key_unknown) QTest::keyClick(box, key);
    }
    // Rows count from 1, as in g.VTSTargets; the second index is the box's place in VTSBox.
    QLineEdit* Box(frmVTSTarget& w, int row, VTSBox::Value box) {
        return w.txtBox[row][static_cast<std::size_t>(box)];
    }

    QApplication& app = test::App();  // before the program's first object
    QTemporaryDir dir;
    Global_Module g;
    test::ScriptHost host;  // the program's own boxes answered too
    Program program;
};

TEST_F(frmVTSTargetTest, OpensOnceFromTheTableGrowsWithItsRowsAndKeepsItsPlace) {
    // The table offers the VTS button only when there is a base station.
    ASSERT_GE(g.NoOfBaseStations, 1);
    ASSERT_TRUE(Table().cmdVTSTargets->isVisible());
    ASSERT_TRUE(Table().cmdVTSTargets->isEnabled());
    frmVTSTarget& w = OpenFromTable();
    EXPECT_TRUE(g.VTSFormOpen);
    EXPECT_TRUE(
        w.windowTitle().startsWith("VTS generated synthetic targets - Targets derived at base station 1 - "));
    EXPECT_TRUE(w.windowTitle().endsWith(", by means other than AIS"));
    // A second click while the window is open must not add another one.
    Table().cmdVTSTargets->click();
    EXPECT_EQ(Open().size(), 1u);

    // The default scenario: no target row, no count chosen.
    EXPECT_EQ(w.cmbTargets->currentIndex(), -1);
    EXPECT_FALSE(w.txtBox[1][0]->isVisible());
    EXPECT_EQ(w.cmbRandomTargets->currentText(), "0");
    EXPECT_EQ(w.cmbPeriod->currentText(), "30 sec");
    EXPECT_FALSE(w.cmbPeriod->isEnabled());
    EXPECT_TRUE(w.optMsgType[1]->isChecked());
    EXPECT_FALSE(w.txtMMSI_Target->isEnabled());

    // The list index is one less than the count: -1 is no target, 1 is two targets and 3 is four.
    Choose(w.cmbTargets, 1);
    EXPECT_EQ(g.NoOfVTSTargets, 2);
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(Box(w, row, VTSBox::SOG)->isVisible(), row <= 2) << row;
    EXPECT_EQ(w.cmbIdType[2]->currentText(), "3 - Other");
    EXPECT_EQ(Box(w, 2, VTSBox::TargetID)->text(), "N/A");
    EXPECT_EQ(Box(w, 2, VTSBox::SOG)->text(), "n/a");
    EXPECT_EQ(Box(w, 2, VTSBox::COG)->text(), "n/a");
    // A new target has a real latitude of 0, while its speed and course start as not available.
    EXPECT_EQ(Box(w, 2, VTSBox::Lat)->text(), FromWin1252(LatLon_To_Text(g, 0, "LAT")));
    const int two = w.SubWindow()->height();
    EXPECT_EQ(w.SubWindow()->width(), Px(12975));
    Choose(w.cmbTargets, 3);
    // Two more rows add two row heights of 240 twips. Px is applied to one row and then doubled,
    // so that rounding matches a window that grows row by row.
    EXPECT_EQ(w.SubWindow()->height(), two + 2 * Px(240));
    EXPECT_GT(w.frameSendMessage->y(), Box(w, 4, VTSBox::SOG)->geometry().bottom());

    w.SubWindow()->move(Px(1500), Px(900));
    w.SubWindow()->close();
    // The subwindow may leave the area's list only after the event loop has run, hence the wait.
    ASSERT_TRUE(WaitFor([&] { return Open().empty(); }));
    EXPECT_FALSE(g.VTSFormOpen);
    QSettings s(ProgramTitle, ProgramTitle);
    // The place is stored in twips but was set in pixels, so the expected value makes the same
    // round trip and isn't simply 1500.
    EXPECT_EQ(s.value("Settings/VTSTargetsLeft").toString(), QString::number(ToTwips(Px(1500))));
    frmVTSTarget& again = OpenFromTable();
    // Its place kept, but within the area's view: a window wider than the
    // view shows its left part.
    const int view = again.SubWindow()->mdiArea()->viewport()->width();
    const int width = again.SubWindow()->width();
    // If Px(1500) is 100, a view 900 wide and a window 865 wide leave 35, so left is 35; a view of
    // 1000 leaves 135, and the kept 100 stands.
    const int left = width > view ? 0 : std::min(Px(1500), view - width);
    EXPECT_EQ(again.SubWindow()->pos(), QPoint(left, Px(900)));
    // The four targets are still chosen, because the count lives in g and outlasts the window.
    EXPECT_EQ(again.cmbTargets->currentIndex(), 3);
}

TEST_F(frmVTSTargetTest, TypedEntriesFollowTheRulesAndTheTickLeavesAnEditAlone) {
    g.NoOfVTSTargets = 1;
    frmVTSTarget& w = OpenFromTable();
    QLineEdit* id = Box(w, 1, VTSBox::TargetID);
    Choose(w.cmbIdType[1], 0);
    // The edit is left open to see the red text before Enter. Enter then keeps the digits, 12, and
    // pads them to nine places.
    Type(id, "12ab", Qt::Key_unknown);
    EXPECT_EQ(id->text(), "12ab");
    EXPECT_EQ(id->styleSheet(), "color: red");
    QTest::keyClick(id, Qt::Key_Return);
    EXPECT_EQ(id->text(), "000000012");
    EXPECT_EQ(g.VTSTargets[1].MMSI, 12);
    // Enter ends the edit by moving the focus to cmdDummy.
    EXPECT_EQ(w.focusWidget(), w.cmdDummy);

    Type(id, "1234567890", Qt::Key_Escape);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Max 9 digits allowed!");
    EXPECT_EQ(id->text(), "000000012");  // Esc puts the text back
    EXPECT_EQ(g.VTSTargets[1].MMSI, 12);

    // Emptied so that the next count covers the call sign's box alone.
    host.boxes.clear();
    Choose(w.cmbIdType[1], 2);
    // With the third kind of identity the same box fills CallSign instead of MMSI, in capitals.
    Type(id, "ab{c");
    EXPECT_EQ(id->text(), "AB*C");
    EXPECT_EQ(g.VTSTargets[1].CallSign, "AB*C");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Character '{' is not allowed! Will be replaced by a '*'");

    // The target moves while its latitude box is being edited.
    g.VTSTargets[1].Lat = 57;
    // Course 0 is due north, so the movement shows in the latitude. At 36 knots it is 0.01
    // nautical mile a second, about 0.02 minute of latitude in the 2 s below.
    g.VTSTargets[1].SOG = 36;
    g.VTSTargets[1].COG = 0;
    QLineEdit* lat = Box(w, 1, VTSBox::Lat);
    Type(lat, "5", Qt::Key_unknown);
    // The hub's clock is virtual: the ticks of two seconds run at once, without waiting. They move
    // the target in g but must not overwrite the half-typed "5".
    g.hub.Advance(2000);
    EXPECT_GT(g.VTSTargets[1].Lat, 57);
    EXPECT_EQ(lat->text(), "5");
    // Once the focus leaves, the box shows the latitude held in g again, and the next tick
    // refreshes it as usual.
    Box(w, 1, VTSBox::Lon)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(lat->text(), FromWin1252(LatLon_To_Text(g, g.VTSTargets[1].Lat, "LAT")));
    g.hub.Advance(1000);
    EXPECT_EQ(lat->text(), FromWin1252(LatLon_To_Text(g, g.VTSTargets[1].Lat, "LAT")));
}

// End to end: the messages go out on the TCP server and gpsd reads the
// targets' positions from them.
TEST_F(frmVTSTargetTest, SentMessagesReachATcpClientAndGpsdecodeReadsThem) {
    // Port 0 lets the system pick a free port. The probe is closed again so that the program can
    // listen there.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    g.CommType = CommKind::TCPServer;
    g.TCPPort = port;
    // The channel settings are in place before the restart. The main window is replaced, so
    // references to the old one must not be used afterwards.
    program.Restart_MainWindow();
    ASSERT_TRUE(WaitFor([&] { return program.MainWindow() && Main().channels()->Listening(); }));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(client.waitForConnected(5000));
    // A connected client doesn't mean the program has accepted it yet; a message sent before that
    // would not reach it.
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));

    // One place north and one south of the equator, so both signs of latitude occur.
    const std::pair<double, double> places[] = {{57.71, 11.95}, {-33.85, 151.2}};
    for (int row = 1; row <= 2; ++row) {
        VTSTarget& t = g.VTSTargets[row];
        t.IdType = 0;
        t.MMSI = 265000000 + row;
        t.Lat = places[row - 1].first;
        t.Lon = places[row - 1].second;
        t.SOG = VTSTarget::SOGNotAvailable;
        t.COG = VTSTarget::COGNotAvailable;
    }
    g.NoOfVTSTargets = 2;
    frmVTSTarget& w = OpenFromTable();
    Choose(w.cmbRandomTargets, 5);
    w.cmdSendVTSTargets->click();

    // The binary broadcasts as gpsd reads them, in the order they came. The
    // station's own reports (its message 4 on a slow start) may come between
    // them, and on a slow machine the window's periodic message after them.
    std::string received;
    // Filled anew on each pass of the wait below, since a read may end in the middle of a sentence
    // or between the parts of a message.
    std::vector<test::GpsdObject> decoded;
    ASSERT_TRUE(WaitFor([&] {
        const QByteArray more = client.readAll();
        if (more.isEmpty()) return false;
        received += more.toStdString();
        std::vector<std::string> sentences;
        // Takes complete lines only: from "A\r\nB\r\nC" it yields A and B, and C stays in received
        // until its line end arrives.
        for (std::size_t at = 0, end; (end = received.find("\r\n", at)) != std::string::npos; at = end + 2)
            sentences.push_back(received.substr(at, end - at));
        decoded.clear();
        for (const test::GpsdObject& m : test::GpsDecode(sentences))
            if (m.count("type") && m.at("type") == "8") decoded.push_back(m);
        // At least three, not exactly three, because a periodic message may already have followed.
        return decoded.size() >= 3;
    })) << received;
    // The first target of each message: typed and random targets go in separate messages, and the
    // second message ends after random target 4, so the third begins with number 5.
    const VTSTarget* firsts[] = {&g.VTSTargets[1], &g.RndVTSTargets[1], &g.RndVTSTargets[5]};
    for (std::size_t m = 0; m < 3; ++m) {
        // Slot 11 is the first base station, which sends on behalf of the targets.
        EXPECT_EQ(decoded[m].at("mmsi"), std::to_string(g.AISObjects[11].MMSI));
        EXPECT_EQ(decoded[m].at("fid"), "17");
        test::ExpectFirstTarget(decoded[m], *firsts[m]);
    }
    EXPECT_EQ(w.hfgMsgMonitor->item(0, 2)->text(), "Tx");
    EXPECT_EQ(w.hfgMsgMonitor->item(1, 0)->text(), "   8  ");
    EXPECT_EQ(w.hfgMsgMonitor->item(1, 2)->text(), "A");
    EXPECT_EQ(w.hfgMsgMonitor->item(1, 3)->text().size(), 8);  // hh:mm:ss
    g.hub.Advance(100);                                        // the green flash has ended
    EXPECT_EQ(w.hfgMsgMonitor->item(1, 2)->background().color(), QColor(255, 0, 0));

    // Regular sending: the period shows, the list opens.
    w.chkRegularMsg->click();
    EXPECT_TRUE(w.cmbPeriod->isEnabled());
    EXPECT_EQ(w.hfgMsgMonitor->item(1, 1)->text(), "30 sec");
    EXPECT_EQ(w.hfgMsgMonitor->item(1, 2)->text(), "B");
}

TEST_F(frmVTSTargetTest, WithoutAChannelRegularSendingSwitchesItselfOff) {
    ASSERT_EQ(g.CommType, CommKind::None);
    frmVTSTarget& w = OpenFromTable();
    // The tick is taken back during the click itself, and the period list stays closed with it.
    w.chkRegularMsg->click();
    EXPECT_FALSE(w.chkRegularMsg->isChecked());
    EXPECT_FALSE(w.cmbPeriod->isEnabled());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Comport has to be opened to send message !");
}

TEST_F(frmVTSTargetTest, SendASMOpensTheBinaryMessageTableForTheTarget) {
    g.NoOfVTSTargets = 1;
    g.BinaryMsgStandard = BinaryStandard::IMOCirc289;
    g.VTSTargets[1].MMSI = 265000001;
    frmVTSTarget& w = OpenFromTable();
    int record = 0;
    bool sender = false;
    // The table is modal, so the click below doesn't return until it closes. The timer is
    // therefore set first and fires inside the table's own event loop, where it notes the state
    // and cancels. If no such table is active, record stays 0 and the test fails.
    QTimer::singleShot(0, [&] {
        if (auto* t = qobject_cast<frmBinaryMessageTable*>(QApplication::activeModalWidget())) {
            record = t->Engine().RecordNo();
            sender = g.VTSSender;
            t->cmdCancel->click();
        }
    });
    w.cmdASM[1]->click();
    // The target is lent object slot 100, which carries its MMSI and a name made from its row
    // number.
    EXPECT_EQ(record, 100);
    EXPECT_TRUE(sender);
    // The flag holds only while the table is open, whereas slot 100 keeps its values after Cancel.
    EXPECT_FALSE(g.VTSSender);
    EXPECT_EQ(g.AISObjects[100].MMSI, 265000001);
    EXPECT_EQ(g.AISObjects[100].Name, "VTS TARGET 1");
}

}  // namespace
}  // namespace kw
