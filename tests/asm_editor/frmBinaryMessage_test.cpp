// The FI table and the editor as windows over the running program: modal
// over the main window, the box conventions driven by keys and focus, and
// SEND on a real TCP channel read by gpsdecode.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmBinaryMessageTable.h"
#include "asm_editor/frmFiPanel.h"
#include "encode/message_test_util.h"
#include "object_window/frmAISVessel.h"
#include "shell/channels.h"
#include "shell/menus_fixture.h"
#include "shell/twips.h"
#include "support/gpsdecode.h"

namespace kw {
namespace {

using test::MenuTest;
using test::WaitFor;

// Drives the FI table and the editor with clicks, keys and focus changes, and checks the record,
// the host's message boxes and its count of changes. Opening the table through the program blocks
// until it closes, so its steps are queued on timers beforehand and run inside the modal loop. The
// other tests show an editor without blocking and act on it directly, some with a small panel that
// ties one box and one list to the entry conventions. The last test follows a message through a
// TCP socket into gpsdecode.
FieldRef LinkageId(Global_Module&, AISObject& v) { return &v.LinkageId; }
constexpr FieldSpec kLinkage = Number("txtData18", 0, LinkageId, {.Max = 1023});
FieldRef Hour(Global_Module&, AISObject& v) { return &v.Clearance.UTCHour; }
const ListSpec kHour{"cmbUTC18", 2, Hour};

// A panel with one box and one list on the entry engine, as a later FI's panel has.
class EntryPanel : public FiPanel {
  public:
    // The table entry of FI 18 is used whatever FI the editor was opened for, and must exist, as
    // it is dereferenced at once. The editor is the Qt parent and deletes the panel, so the tests
    // create it with a bare new.
    explicit EntryPanel(frmBinaryMessageIMO289& e) : FiPanel(e, *Find_FIPanel(18), &e) {
        box = AddBox(kLinkage, 240, 360, 855);
        list = AddList(kHour, UTCListItems(UTCPart::Hour), 240, 840, 855);
        move(16, 107);
        show();
    }
    QLineEdit* box;
    QComboBox* list;
};

// Runs the steps in turn, each on the modal window that is up when its turn
// comes and differs from the one the step before ran on (or is the same one
// again once a nested window has closed). A step may open a nested modal
// window: the next poll is scheduled before the step runs.
void OnModals(std::vector<std::function<void(QWidget&)>> steps) {
    struct State {
        std::vector<std::function<void(QWidget&)>> pending;
        // Only compared, never dereferenced, so it may outlive the window it points to.
        QWidget* last = nullptr;
        int polls = 0;
        std::shared_ptr<std::function<void()>> poll;  // alive until the last step ran
    };
    auto state = std::make_shared<State>();
    state->pending = std::move(steps);
    state->poll = std::make_shared<std::function<void()>>();
    // Each timer holds a copy of the poll, and with it the state.
    *state->poll = [state] {
        // The state owns the function and the function holds the state, a circle that reset()
        // breaks once the steps are done. The copy in the running timer keeps the state alive
        // until the return. The limit ends the polling after 1000 turns, 20 ms apart, when an
        // expected window does not come.
        if (state->pending.empty() || ++state->polls > 1000) {
            state->poll.reset();
            return;
        }
        QTimer::singleShot(20, *state->poll);
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == state->last) return;
        state->last = w;
        auto step = state->pending.front();
        // Taken off the queue before it runs: a step that opens a modal window does not return
        // until that closes, and the polls running meanwhile must find the next step at the front.
        state->pending.erase(state->pending.begin());
        step(*w);
        // Back from a nested window: the window the step ran on may come again.
        state->last = nullptr;
    };
    // Nothing runs until an event loop turns, so the steps have to be queued before the call that
    // blocks.
    QTimer::singleShot(0, *state->poll);
}

class BinaryMessageWindowTest : public MenuTest {
  protected:
    // The reference holds until the next call, which replaces the editor and destroys the former
    // one.
    frmBinaryMessageIMO289& OpenEditor(int record, Integer fi, const std::string& name) {
        editor = std::make_unique<frmBinaryMessageIMO289>(g, Main(), record, fi, name, nullptr);
        editor->show();
        editor->activateWindow();
        // Keyboard focus needs an active window; without the wait the focus checks of the tests
        // could run too early.
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        return *editor;
    }
    std::unique_ptr<frmBinaryMessageIMO289> editor;
};

TEST_F(BinaryMessageWindowTest, TableAndEditorOpenModallyOverTheMainWindow) {
    g.AISObjects[1].FI = 21;
    std::vector<std::string> seen;
    OnModals({
        [&](QWidget& w) {
            auto* t = qobject_cast<frmBinaryMessageTable*>(&w);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->parentWidget(), &Main());
            EXPECT_EQ(t->fgBinaryMsg->item(9, 1)->text(), "SELECTED");
            EXPECT_EQ(t->fgBinaryMsg->item(9, 1)->background().color(), QColor(255, 255, 0));
            EXPECT_EQ(t->fgBinaryMsg->item(8, 1)->text(), "");
            seen.push_back("table");
            t->cmdOK->click();  // opens the editor for FI 21
        },
        [&](QWidget& w) {
            auto* e = qobject_cast<frmBinaryMessageIMO289*>(&w);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->parentWidget(), &Main());
            EXPECT_EQ(e->lblMessageType->text(),
                      "Binary Message FI 21 - Weather observation report from ship");
            EXPECT_TRUE(e->lblMsg8->isVisibleTo(e));
            EXPECT_FALSE(e->frmMsg6->isVisibleTo(e));
            seen.push_back("editor");
            e->cmdCancel->click();  // back to the table
        },
        [&](QWidget& w) {
            auto* t = qobject_cast<frmBinaryMessageTable*>(&w);
            ASSERT_NE(t, nullptr);
            seen.push_back("table again");
            t->fgBinaryMsg_Click(6);  // FI 17
            t->cmdOK->click();
            // OK on FI 17 only leaves a message and opens no editor, so the table is still up
            // here, and closing it lets the blocking call below return.
            t->cmdCancel->click();
        },
    });
    Show_BinaryMessageTable(g, Main(), 1);
    // A failed ASSERT inside a step leaves only that lambda, so the full order is checked here,
    // where a step that did not get to its end shows as a gap.
    EXPECT_EQ(seen, (std::vector<std::string>{"table", "editor", "table again"}));
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_TRUE(host.boxes.back().text.startsWith("FI=17 VTS generated/synthetic targets"));
    EXPECT_EQ(g.AISObjects[1].FI, 21);  // nothing sent
}

TEST(BinaryMessageTableWindow, OpensBesideTheSendersWindow) {
    test::App();
    QTemporaryDir dir;
    Global_Module g;
    test::BoxHost host;
    g.host = &host;
    ChildWindowFactory windows;
    // A program of its own is built here so that the factory can supply real vessel windows; the
    // cast to frmAISVessel& below throws for a window of another class.
    windows.objectWindow = Create_frmAISVessel;
    Program program(g, host, dir.path(), windows);
    program.Start();
    auto& window = dynamic_cast<frmAISVessel&>(program.VesselForm(2));
    auto* sender = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    ASSERT_NE(sender, nullptr);
    frmBinaryMessageTable t(g, *program.MainWindow(), 2);
    // The record number 2 links both sides: the table looks up that sender's window and stands
    // 2000 twips right of and below its corner, in screen coordinates.
    EXPECT_EQ(t.pos(), sender->mapToGlobal(QPoint(0, 0)) + QPoint(Px(2000), Px(2000)));
}

TEST_F(BinaryMessageWindowTest, EnterAndEscMoveToSendAndNeverSendOrClose) {
    g.AISObjects[1].LinkageId = 5;
    frmBinaryMessageIMO289& e = OpenEditor(1, 18, "Clearance time to enter port (Base Stn only)");
    EntryPanel& panel = *new EntryPanel(e);
    panel.SetUp();
    EXPECT_EQ(panel.box->text(), "5");

    panel.box->setFocus();
    ASSERT_TRUE(WaitFor([&] { return panel.box->hasFocus(); }));
    panel.box->selectAll();
    QTest::keyClicks(panel.box, "77");
    QTest::keyClick(panel.box, Qt::Key_Return);
    // Return moves the focus to SEND without pressing it, and it is the leaving of the box that
    // stores 77.
    EXPECT_TRUE(e.cmdSend[0]->hasFocus());
    EXPECT_EQ(g.AISObjects[1].LinkageId, 77);
    EXPECT_TRUE(e.isVisible());
    // Sending writes the FI into the record, as the last test shows, so a 0 here means that no
    // message went out.
    EXPECT_EQ(g.AISObjects[1].FI, 0);  // not sent

    panel.box->setFocus();
    ASSERT_TRUE(WaitFor([&] { return panel.box->hasFocus(); }));
    panel.box->selectAll();
    QTest::keyClicks(panel.box, "1500");
    QTest::keyClick(panel.box, Qt::Key_Escape);
    // Stored, 1500 would have become 1023. Esc brings back the 77 the box had on focus, and the
    // record keeps it.
    EXPECT_EQ(panel.box->text(), "77");
    EXPECT_EQ(g.AISObjects[1].LinkageId, 77);
    EXPECT_TRUE(e.isVisible());
    EXPECT_TRUE(e.cmdSend[0]->hasFocus());

    QTest::mouseDClick(panel.box, Qt::LeftButton);
    EXPECT_EQ(panel.box->text(), "n/a");
    EXPECT_EQ(g.AISObjects[1].LinkageId, 0);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(BinaryMessageWindowTest, OpeningAndSelectionsFromCodeStoreNothingAPickStoresOnce) {
    const AISObject before = g.AISObjects[1];
    // Changes are counted from here, whatever was reported while the program started.
    const int base = host.changes;
    frmBinaryMessageIMO289& e = OpenEditor(1, 2, "Interrogation for a specific IFM");
    EntryPanel& panel = *new EntryPanel(e);
    panel.SetUp();
    EXPECT_EQ(host.changes, base);
    EXPECT_EQ(g.AISObjects[1], before);
    EXPECT_EQ(e.cmbDAC->currentIndex(), 1);

    // Qt emits activated for a user's choice but not for setCurrentIndex, so emitting it stands
    // for a pick. That difference lets SetUp select rows without storing.
    emit e.cmbDAC->activated(2);
    EXPECT_EQ(host.changes, base + 1);
    EXPECT_EQ(g.AISObjects[1].DAC, 2);
    emit panel.list->activated(24);
    EXPECT_EQ(host.changes, base + 2);
    EXPECT_EQ(g.AISObjects[1].Clearance.UTCHour, 24);
    panel.SetUp();  // shows the record again
    // The emitted signal did not move the list itself, so row 24, the "n/a" row, can only come
    // from SetUp reading the record.
    EXPECT_EQ(panel.list->currentIndex(), 24);
    EXPECT_EQ(host.changes, base + 2);

    // A typed DAC out of range goes back to " 1 - International" once.
    e.cmbDAC->lineEdit()->setFocus();
    e.cmbDAC->lineEdit()->selectAll();
    // The check works while typing, without leaving the box: 1, 10 and 100 are within 0-1000, and
    // the fourth digit makes 1001.
    QTest::keyClicks(e.cmbDAC->lineEdit(), "1001");
    EXPECT_EQ(g.AISObjects[1].DAC, 1);
    EXPECT_EQ(e.cmbDAC->currentText(), " 1 - International");
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.back().text, "Invalid DAC value, must be in the interval 0-1000)");
}

TEST_F(BinaryMessageWindowTest, TheDestinationRewritesTheMenuCaption) {
    frmBinaryMessageIMO289& e = OpenEditor(1, 16, "Number of persons on board");
    e.txtMMSI_Target->setFocus();
    ASSERT_TRUE(WaitFor([&] { return e.txtMMSI_Target->hasFocus(); }));
    e.txtMMSI_Target->selectAll();
    QTest::keyClicks(e.txtMMSI_Target, "123456789.5");
    // Moving the focus away is what ends the entry. The half is rounded to the even neighbour,
    // 123456790, which then goes to the program-wide setting and the menu, not to the vessel's
    // record.
    e.cmdCancel->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(e.txtMMSI_Target->text(), "123456790");
    EXPECT_EQ(g.ApplicationMMSI, 123456790);
    EXPECT_EQ(Main().mnuSetupApplicationMMSI->text(), "Application MMSI: 123456790");
}

quint16 FreeTcpPort() {
    // Port 0 lets the system choose a free port. The probe closes on return, which frees the
    // number for the program to listen on.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

TEST_F(BinaryMessageWindowTest, SendWritesToTheTCPChannelWhatGpsdecodeReads) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    g.CommType = CommKind::TCPServer;
    g.TCPPort = FreeTcpPort();
    g.PopupMsgDisabled = true;
    g.ApplicationMMSI = 366000001;
    Main().channels()->Open_Winsock();
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(g.TCPPort));
    // Waits until the program counts the client; a message sent before that would not reach it.
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));

    const AISObject& a = g.AISObjects[1];  // a Class A vessel of the default scenario
    for (const auto& [fi, name] : std::vector<std::pair<Integer, std::string>>{
             {3, "Capability interrogation"}, {16, "Number of persons on board"}}) {
        frmBinaryMessageIMO289& e = OpenEditor(1, fi, name);
        if (fi == 16) {
            auto* pax = e.findChild<QLineEdit*>("txtPAX");
            ASSERT_NE(pax, nullptr);
            pax->setFocus();
            ASSERT_TRUE(WaitFor([&] { return pax->hasFocus(); }));
            pax->selectAll();
            QTest::keyClicks(pax, "1234");
        }
        // Button 0 sends on channel A and button 1 on channel B, so the second sentence must carry
        // a B.
        QTest::mouseClick(e.cmdSend[fi == 3 ? 0 : 1], Qt::LeftButton);
        EXPECT_FALSE(e.isVisible());
    }
    EXPECT_EQ(a.PersonsOnBoard, 1234);
    EXPECT_EQ(a.FI, 16);

    std::string data;
    ASSERT_TRUE(WaitFor([&] {
        data += client.readAll().toStdString();
        // TCP may deliver the two sentences in pieces, so the bytes are gathered until two line
        // ends have arrived.
        return std::count(data.begin(), data.end(), '\n') >= 2;
    }));
    std::vector<std::string> sentences;
    // Takes the text up to each line end and steps over its two characters; a tail without a line
    // end is left out.
    for (std::size_t start = 0, end; (end = data.find("\r\n", start)) != std::string::npos; start = end + 2)
        sentences.push_back(data.substr(start, end - start));
    ASSERT_EQ(sentences.size(), 2u) << data;
    const auto decoded = test::GpsDecode(sentences);
    ASSERT_EQ(decoded.size(), 2u);
    for (const auto& d : decoded) {
        EXPECT_EQ(d.at("type"), "6");
        EXPECT_EQ(d.at("mmsi"), std::to_string(a.MMSI));
        EXPECT_EQ(d.at("dest_mmsi"), "366000001");
        EXPECT_EQ(d.at("dac"), "1");
    }
    EXPECT_EQ(decoded[0].at("fid"), "3");
    // The 80 bits begin with the DAC in ten bits, 0000000001, which fills out to hex 0040.
    EXPECT_EQ(decoded[0].at("data"), "80:00400000000000000000");  // requested DAC 1, then spare
    EXPECT_EQ(decoded[1].at("fid"), "16");
    // gpsdecode 3.22 and libais do not read FI 16 persons where message 6
    // carries them: bits 89-101, read here by hand.
    const std::string bits = test::PayloadBits(test::SentenceField(sentences[1], 5));
    // The header of message 6 takes 88 bits, so the data starts at bit 89; 13 bits hold up to
    // 8191.
    EXPECT_EQ(test::FieldValue(bits, {89, 101}), 1234);
    // The payload is sent in characters of six bits: 136 is not a multiple of six, and 138 makes
    // 23 of them.
    EXPECT_EQ(bits.size(), 138u);  // 136 bits and 2 fill bits
    EXPECT_EQ(sentences[1].substr(0, 14), "!AIVDM,1,1,,B,");
    EXPECT_TRUE(Main().PanelText(2).endsWith(
        QString::fromStdString(" - Addressed binary message 6 sent from " + a.Name + " to MMSI 366000001")))
        << Main().PanelText(2).toStdString();
}

}  // namespace
}  // namespace kw
