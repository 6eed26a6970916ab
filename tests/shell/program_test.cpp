// The program started in a temporary program directory.
#include "shell/program.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTcpSocket>
#include <array>
#include <csignal>
#include <cstring>

#include "core/config_file.h"
#include "core/default_setup.h"
#include "core/global_module.h"
#include "core/program_info.h"
#include "core/startup.h"
#include "decode/nmea_fields.h"
#include "shell/channels.h"
#include "shell/close_signals.h"
#include "shell/frmMain.h"
#include "shell/frmMonitor.h"
#include "shell/program_run.h"
#include "shell/shell_fixture.h"
#include "sim/output_message.h"
#include "sim/timer_hub.h"
#include "support/damaged_setup.h"
#include "support/gpsdecode.h"
#include "support/recording_host.h"

namespace kw {
namespace {

using test::WaitFor;

class ProgramTest : public ::testing::Test {
  protected:
    ProgramTest() {
        test::App();
        QSettings(ProgramTitle, ProgramTitle).clear();
    }
    // One run of the program; the objects live until the test ends or Stop.
    struct Run : test::ProgramRun {
        explicit Run(const QString& dir, ChildWindowFactory f = {}) : ProgramRun(dir, std::move(f)) {}
        frmMain& Main() { return *program.MainWindow(); }
    };
    QTemporaryDir dir;
};

TEST_F(ProgramTest, FirstRunTellsOnceAndTheNextRunReadsTheWrittenFile) {
    const QString ini = dir.filePath("Kelpwind10.ini");
    {
        Run run(dir.path());
        ASSERT_EQ(run.host.boxes.size(), 1u);
        EXPECT_EQ(run.host.boxes[0].text, QString::fromLatin1(NoConfigFileNotice));
        EXPECT_EQ(run.host.boxes[0].style, vbInformation);
        EXPECT_EQ(run.host.boxes[0].title, "Kelpwind");
        frmMain& w = run.Main();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.windowTitle(), "Kelpwind - Version : 10.01 2025-03-13");
        EXPECT_EQ(w.PanelText(1), "No comm established");
        EXPECT_EQ(w.PanelText(2), "Options : None");
        EXPECT_EQ(run.g.CommType, 0);
        EXPECT_FALSE(w.channels()->SerialOpen() || w.channels()->Listening() || w.channels()->UdpOpen());
        EXPECT_EQ(run.g.ConfigPath, dir.path().toStdString() + "/");
        EXPECT_FALSE(run.g.MainLoading);
        EXPECT_FALSE(run.g.MainClosing);
        EXPECT_FALSE(QFileInfo::exists(ini));
        w.close();
        EXPECT_TRUE(run.g.MainClosing);
        EXPECT_TRUE(QFileInfo::exists(ini));
    }
    Run second(dir.path());
    EXPECT_TRUE(second.host.boxes.empty());
}

TEST_F(ProgramTest, TheLoadSetsMenusAndLoadsTheActiveObjectWindows) {
    std::vector<int> loads;
    struct Recorder : ObjectWindowSlot {
        Recorder(Global_Module& g, std::vector<int>& l) : g(g), loads(l) {}
        void Load(QMdiArea*) override {
            loads.push_back(g.CurrentObjectNo);
            loaded = true;
        }
        void Unload() override { loaded = false; }
        bool IsLoaded() const override { return loaded; }
        Global_Module& g;
        std::vector<int>& loads;
        bool loaded = false;
    };
    Run run(dir.path(), {[&](Global_Module& g, int) { return std::make_unique<Recorder>(g, loads); }, {}});
    frmMain& w = run.Main();
    EXPECT_TRUE(w.mnuSetupTalkerAI->isChecked() == (run.g.TalkerID == "AI"));

    // The settings as a configuration file would leave them, then the load again.
    Global_Module& g = run.g;
    g.NoOfVessels = 3;
    g.NoOfBaseStations = 1;
    g.NoOfSAR = g.NoOfClassB = g.NoOfAtoN = g.NoOfSART = g.NoOfLongRange = 0;
    g.TalkerID = "XY";
    g.ApplicationMMSI = 2570123;
    g.AcknowledgementMode = 2;
    g.PopupMsgDisabled = true;
    g.UseLocalComputerTime = true;
    g.UTCOffset = 120;
    g.HeartbeatInterval = HeartbeatRate::Interval15s;
    g.BinaryMsgStandard = 0;
    g.IEC450.Enabled = true;
    loads.clear();
    run.program.Restart_MainWindow();
    ASSERT_TRUE(WaitFor([&] { return run.program.MainWindow() != &w && run.program.MainWindow(); }));
    frmMain& m = run.Main();
    EXPECT_EQ(loads, (std::vector<int>{1, 2, 3, 11}));
    EXPECT_TRUE(run.program.VesselForm(11).IsLoaded());
    EXPECT_FALSE(run.program.VesselForm(4).IsLoaded());
    EXPECT_FALSE(m.mnuSetupTalkerAI->isChecked());
    EXPECT_TRUE(m.mnuSetupTalkerUserDef->isChecked());
    EXPECT_EQ(m.mnuSetupTalkerUserDef->text(), "User defined - XY");
    EXPECT_EQ(m.mnuSetupApplicationMMSI->text(), "Application MMSI: 002570123");
    EXPECT_TRUE(m.mnuSetupAcknowledgement->menuAction()->isVisible());
    EXPECT_TRUE(m.mnuSetupAcknowledgementMode[2]->isChecked());
    EXPECT_FALSE(m.mnuSetupPopupMsg->isChecked());
    EXPECT_EQ(m.mnuSetupUTCAdjusted->text(), "Use computer time manually adjusted to UTC. Offset =  120 min");
    EXPECT_TRUE(m.mnuSetupBinaryMsgStandard[0]->isChecked());
    EXPECT_TRUE(m.mnuSetupHeartbeatInterval[1]->isChecked());
    EXPECT_EQ(m.timers().timerHeartbeat->Interval(), 15000);
    EXPECT_TRUE(m.timers().timerHeartbeat->Enabled());
    EXPECT_TRUE(m.mnuOptionsIEC450->isChecked());
    EXPECT_EQ(g.AISObjects[1].AISVersion, 2);
    EXPECT_EQ(m.timers().timer_SlotTimeOut->Tag, "Init");

    m.close();
    for (int slot : {1, 2, 3, 11}) EXPECT_FALSE(run.program.VesselForm(slot).IsLoaded());
}

TEST_F(ProgramTest, PlacementIsKeptButNotWhileMinimised) {
    {
        Run run(dir.path());
        frmMain& w = run.Main();
        // The default placement is wider and taller than the test's screen:
        // the window is made as large as the screen's available area and
        // placed over it.
        const QRect area = w.screen()->availableGeometry();
        ASSERT_GT(Px(14000), area.width());
        ASSERT_GT(Px(11500), area.height());
        EXPECT_EQ(w.frameGeometry(), area);
        w.move(90, 120);
        w.resize(700, 500);
        w.close();
    }
    {
        QSettings s(ProgramTitle, ProgramTitle);
        EXPECT_EQ(s.value("Settings/MainLeft").toString(), QString::number(ToTwips(90)));
        EXPECT_EQ(s.value("Settings/MainHeight").toString(), QString::number(ToTwips(500)));
    }
    {
        Run run(dir.path());
        frmMain& w = run.Main();
        EXPECT_EQ(w.pos(), QPoint(90, 120));
        EXPECT_EQ(w.size(), QSize(700, 500));
        w.move(10, 10);
        w.showMinimized();
        w.close();
        EXPECT_TRUE(QFileInfo::exists(dir.filePath("Kelpwind10.ini")));
    }
    QSettings s(ProgramTitle, ProgramTitle);
    EXPECT_EQ(s.value("Settings/MainLeft").toString(), QString::number(ToTwips(90)));
}

TEST_F(ProgramTest, SIGTERMClosesTheProgramAsFileExitDoes) {
    const auto contents = [](const QTemporaryDir& d) {
        QFile f(d.filePath("Kelpwind10.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto mainLeft = [] { return QSettings(ProgramTitle, ProgramTitle).value("Settings/MainLeft"); };
    QTemporaryDir exitDir;
    {
        Run run(exitDir.path());
        run.Main().resize(600, 400);  // within the test's screen, which keeps it
        run.Main().move(70, 80);
        run.Main().mnuFileExit->trigger();
        EXPECT_TRUE(run.g.MainClosing);
    }
    ASSERT_FALSE(contents(exitDir).isEmpty());
    const QVariant exitLeft = mainLeft();
    QSettings(ProgramTitle, ProgramTitle).clear();

    Run run(dir.path());
    run.Main().resize(600, 400);
    run.Main().move(70, 80);
    CloseSignals closeSignals([&] { run.program.RequestClose(); });
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(WaitFor([&] { return run.g.MainClosing; }));
    EXPECT_FALSE(run.Main().isVisible());
    EXPECT_EQ(contents(dir), contents(exitDir));
    EXPECT_EQ(mainLeft(), exitLeft);
}

// A file the program cannot read as its writer writes it: one box at the
// start, and the close and File Exit alike keep the file byte for byte (the
// end-to-end tests send SIGTERM).
TEST_F(ProgramTest, TheCloseAndFileExitKeepAFileNotReadAsWritten) {
    const QString ini = dir.filePath("Kelpwind10.ini");
    Global_Module scenario;
    test::RecordingHost writing;
    scenario.host = &writing;
    Load_DefaultSetup(scenario);
    ASSERT_TRUE(Save_SetupFile(scenario, ini.toStdString()));
    QFile written(ini);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const std::string valid = written.readAll().toStdString();
    written.close();
    const std::pair<const char*, std::string> damaged[] = {
        {"the special manoeuvre section's count and values emptied", test::SpecialManoeuvreEmptied(valid)},
        {"a copy of \"REM AIS Vessels\" at the end", test::VesselsCopied(valid, test::CopyAt::End)},
        {"a copy of \"REM AIS Vessels\" right after it",
         test::VesselsCopied(valid, test::CopyAt::AfterTheSection)},
    };
    for (const auto& [name, text] : damaged) {
        for (const bool fileExit : {false, true}) {
            SCOPED_TRACE(std::string(name) + (fileExit ? ", File Exit" : ", the close"));
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray::fromStdString(text));
            f.close();
            {
                Run run(dir.path());
                ASSERT_EQ(run.host.boxes.size(), 1u);
                EXPECT_TRUE(run.host.boxes[0].text.contains("was not read as written at line "))
                    << run.host.boxes[0].text.toStdString();
                if (fileExit) {
                    run.Main().mnuFileExit->trigger();
                } else {
                    run.Main().close();
                }
                EXPECT_TRUE(run.g.MainClosing);
            }
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll().toStdString(), text);
            f.close();
        }
    }
}

TEST_F(ProgramTest, AnObjectWindowBelowTheVisibleAreaIsReachedWithTheScrollBar) {
    Run run(dir.path(), test::TableAndObjectWindows());
    frmMain& m = run.Main();
    m.resize(1366, 700);  // the main window on an ordinary screen
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    QMdiArea* area = m.mdiArea();
    run.Window(UserSlots::FirstClassA).ShowFromTable(area, 0, 0);
    QWidget* frame = run.Window(UserSlots::FirstClassA).SubWindow();
    ASSERT_TRUE(WaitFor([&] { return frame->isVisible(); }));
    frame->move(frame->x(), area->viewport()->height() - 40);  // dragged down, out of view
    QApplication::processEvents();
    ASSERT_GT(frame->geometry().bottom(), area->viewport()->height()) << "the window is placed lower";

    QScrollBar* bar = area->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    // Scrolled down, the window's lower edge (its buttons) comes into view.
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_LE(frame->geometry().bottom(), area->viewport()->height());
}

// Counts the events of one kind a widget gets.
struct EventCount : QObject {
    explicit EventCount(QEvent::Type t) : type(t) {}
    QEvent::Type type;
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == type) ++count;
        return false;
    }
};

TEST_F(ProgramTest, TheClockRepaintsOnlyItsPanelAndEveryPanelStandsWhereAPlainLabelWould) {
    Run run(dir.path());
    frmMain& m = run.Main();
    // The test gives the clock its times.
    m.timers().timerSimulator->SetEnabled(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    QMainWindow plain;
    std::array<QLabel*, 3> plainPanels{};
    for (int i = 0; i < 3; ++i) {
        plainPanels[static_cast<std::size_t>(i)] = new QLabel;
        plain.statusBar()->addWidget(plainPanels[static_cast<std::size_t>(i)], i == 2 ? 0 : 1);
    }
    plain.resize(m.size());
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    const auto panel = [&](int i) {
        for (QLabel* l : m.statusBar()->findChildren<QLabel*>())
            if (l->text() == m.PanelText(i)) return l;
        return static_cast<QLabel*>(nullptr);
    };
    // New texts, laid out within one pass of the event loop as plain labels are.
    const auto show = [&](std::initializer_list<std::pair<int, QString>> texts) {
        for (const auto& [i, text] : texts) {
            m.SetPanelText(i, text);
            plainPanels[static_cast<std::size_t>(i - 1)]->setText(text);
        }
        QApplication::processEvents();
    };
    const auto place = [](QLabel* l) {
        return QRect(l->mapTo(static_cast<QMainWindow*>(l->window())->statusBar(), QPoint()), l->size());
    };
    const auto alike = [&] {
        for (int i = 1; i <= 3; ++i)
            if (!panel(i) || place(panel(i)) != place(plainPanels[static_cast<std::size_t>(i - 1)]))
                return false;
        return true;
    };
    show({{1, "No comm established"}, {2, "Options : None"}});
    ASSERT_TRUE(alike());
    show({{1, "TCP/IP 127.0.0.1 port 2000 state: Listening for connection"}, {3, "UTC 12:00:00"}});
    ASSERT_TRUE(alike());
    EXPECT_GT(panel(3)->width(), 0);

    // The next second needs as much room: no new layout, and the other panels stay as drawn.
    ASSERT_EQ(QLabel("UTC 12:00:00").sizeHint(), QLabel("UTC 12:00:01").sizeHint());
    QTest::qWait(50);  // the panels drawn as laid out
    EventCount layouts(QEvent::LayoutRequest), first(QEvent::Paint), second(QEvent::Paint),
        clock(QEvent::Paint);
    m.statusBar()->installEventFilter(&layouts);
    panel(1)->installEventFilter(&first);
    panel(2)->installEventFilter(&second);
    panel(3)->installEventFilter(&clock);
    show({{3, "UTC 12:00:01"}});
    QApplication::processEvents();
    EXPECT_EQ(layouts.count, 0);
    EXPECT_EQ(first.count + second.count, 0);
    EXPECT_GT(clock.count, 0);
    EXPECT_TRUE(alike());

    // A text that needs more room gets it, and one set while a message hides the panels too.
    show({{3, "UTC 12:00:01 and some more"}});
    EXPECT_TRUE(alike());
    m.statusBar()->showMessage("A message");
    plain.statusBar()->showMessage("A message");
    show({{3, "UTC"}});
    m.statusBar()->clearMessage();
    plain.statusBar()->clearMessage();
    QApplication::processEvents();
    EXPECT_TRUE(alike());
}

// The channel's state reads whole in a window of the first start's size,
// out-of-descriptors failure included, while the second panel holds a long
// report: that panel makes room.
TEST_F(ProgramTest, TheChannelPanelShowsItsFailureWholeBesideALongReport) {
    Run run(dir.path());
    frmMain& m = run.Main();
    m.timers().timerSimulator->SetEnabled(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    const QString state = QString(
                              "TCP/IP 192.168.100.123 port 8040 state: Connected to 1019 clients - "
                              "New connections not accepted: Error 24 : %1")
                              .arg(QString::fromLocal8Bit(std::strerror(EMFILE)));
    const QString report = "17:47:38 - Errors in received sentences while an error box is open: 1234";
    m.SetPanelText(3, "UTC 17:47:38");
    m.SetPanelText(2, report);
    m.SetPanelText(1, state);
    QApplication::processEvents();
    QLabel* panel = nullptr;
    for (QLabel* l : m.statusBar()->findChildren<QLabel*>())
        if (l->text() == state) panel = l;
    ASSERT_NE(panel, nullptr);
    const QRect shown = QRect(panel->mapTo(m.statusBar(), QPoint()), panel->size()) & m.statusBar()->rect();
    EXPECT_GE(shown.width(), panel->fontMetrics().horizontalAdvance(state) + 2 * panel->margin())
        << "window " << m.width() << " pixels wide";
    EXPECT_EQ(shown.size(), panel->size());
}

TEST_F(ProgramTest, ARestartListensAgainWithNoClientCounted) {
    Run run(dir.path());
    const quint16 port = run.ServeTcp();
    EXPECT_TRUE(run.Main().mnuViewTCPIPList->isEnabled());
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(WaitFor([&] { return run.g.NoOfTCPClients == 1; }));
    EXPECT_EQ(run.g.TCPSocketIndex, 1);

    frmMain* before = run.program.MainWindow();
    run.program.Restart_MainWindow();
    ASSERT_TRUE(WaitFor([&] { return run.program.MainWindow() && run.program.MainWindow() != before; }));
    EXPECT_EQ(run.g.NoOfTCPClients, 0);
    EXPECT_EQ(run.g.TCPSocketIndex, 0);
    EXPECT_TRUE(run.Main().channels()->Listening());
    EXPECT_TRUE(run.Main().PanelText(1).endsWith(" state: Listening for connection"));
    ASSERT_TRUE(WaitFor([&] { return client.state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(ProgramTest, TheHeartbeatReachesAClientOnRealTime) {
    Run run(dir.path());
    const quint16 port = run.ServeTcp();
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(WaitFor([&] { return run.g.NoOfTCPClients == 1; }));
    // The real interval is 15 s; the timer on the hub is shortened for the test.
    run.Main().mnuSetupHeartbeatInterval_Click(HeartbeatRate::Interval15s);
    run.Main().timers().timerHeartbeat->SetInterval(100);
    QByteArray got;
    ASSERT_TRUE(WaitFor([&] {
        got += client.readAll();
        return got.size() >= 24;
    }));
    EXPECT_EQ(got.left(24), "$PSHI,010,\r\n$PSHI,010,\r\n");
}

TEST_F(ProgramTest, TheMonitorShowsOutputAndInput) {
    Run run(dir.path());
    frmMain& w = run.Main();
    Global_Module& g = run.g;
    w.mnuViewMonitor->trigger();
    frmMonitor* m = w.monitor();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(w.mnuViewMonitor->isChecked());
    EXPECT_EQ(m->windowTitle(), "Comport Monitor");
    EXPECT_TRUE(g.MonitorOutput);
    EXPECT_FALSE(g.MonitorInput);
    EXPECT_EQ(m->Text().Text(), "No comport opened");
    QWidget* frame = m->parentWidget();
    EXPECT_EQ(frame->geometry(), QRect(Px(100), Px(100), Px(6000), Px(3000)));

    // Output echo through the output path (a channel must be configured).
    g.CommType = CommKind::UDP;
    g.IEC450.Enabled = true;
    g.IEC450.UdPbC = true;
    AISMessageArray msg;
    msg[1] = "!AIVDM,1";
    Output_Message(g, 99, 99, msg, 1);
    EXPECT_EQ(m->Text().Text(),
              "No comport opened"
              "UdPbC !AIVDM,1\r\n");

    // Frozen: nothing is added; Clear empties and keeps it frozen.
    m->Toolbar1_ButtonClick(1);
    EXPECT_TRUE(m->Frozen());
    EXPECT_EQ(m->FreezeCaption(), "Frozen");
    Output_Message(g, 99, 99, msg, 1);
    m->Toolbar1_ButtonClick(2);
    EXPECT_EQ(m->Text().Text(), "");
    EXPECT_TRUE(m->Frozen());
    m->Toolbar1_ButtonClick(1);
    EXPECT_EQ(m->FreezeCaption(), "Freeze");

    // Input mode: output is no longer shown; input is.
    m->optOutputInput_Click(1);
    EXPECT_FALSE(g.MonitorOutput);
    EXPECT_TRUE(g.MonitorInput);
    Output_Message(g, 99, 99, msg, 1);
    EXPECT_EQ(m->Text().Text(), "");
    w.channels()->echoInput("$GPGGA,in\r\n");
    EXPECT_EQ(m->Text().Text(), "$GPGGA,in\r\n");

    // The shown text follows within a paint.
    ASSERT_TRUE(
        WaitFor([&] { return m->findChild<QPlainTextEdit*>("txtMonitor")->toPlainText() == "$GPGGA,in\n"; }));

    frame->move(30, 45);
    w.mnuViewMonitor->trigger();  // open: closes it
    ASSERT_TRUE(WaitFor([&] { return w.monitor() == nullptr; }));
    EXPECT_FALSE(w.mnuViewMonitor->isChecked());
    EXPECT_FALSE(g.MonitorOutput);
    EXPECT_FALSE(g.MonitorInput);
    QSettings s(ProgramTitle, ProgramTitle);
    EXPECT_EQ(s.value("Settings/MonitorLeft").toString(), QString::number(ToTwips(30)));
    EXPECT_EQ(s.value("Settings/MonitorTop").toString(), QString::number(ToTwips(45)));
}

// The own ship as the connected application's transponder, over a real
// connection: an ABM of a safety text makes it send message 12, the
// addressed station's acknowledgement follows, and the application gets its ABK.
TEST_F(ProgramTest, AnABMFromAClientIsSentByTheOwnShipAndAcknowledged) {
    Run run(dir.path());
    const quint16 port = run.ServeTcp();
    Global_Module& g = run.g;
    g.AISObjects[1].OwnShip = true;
    g.OwnShipObjectNo = 1;
    g.AcknowledgementMode = AckMode::TransmitAndReceive;
    g.PopupMsgDisabled = true;
    const std::string own = std::to_string(g.AISObjects[1].MMSI);
    const std::string dest = std::to_string(g.AISObjects[UserSlots::FirstBaseStation].MMSI);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(WaitFor([&] { return run.g.NoOfTCPClients == 1; }));

    client.write(QByteArray::fromStdString("!ECABM,1,1,2," + dest + ",0,12,D5CD,0\r\n"));  // "TEST"
    char dest9[16];
    std::snprintf(dest9, sizeof dest9, "%09d", g.AISObjects[UserSlots::FirstBaseStation].MMSI);
    const std::string ack = "$" + g.TalkerID + "ABK," + dest9 + ",A,12,2,0*";
    std::vector<std::string> lines;
    std::string pending;
    const auto acked = [&] {
        for (const std::string& l : lines)
            if (l.rfind(ack, 0) == 0) return true;
        return false;
    };
    ASSERT_TRUE(WaitFor([&] {
        pending += client.readAll().toStdString();
        for (std::size_t lf; (lf = pending.find("\r\n")) != std::string::npos; pending.erase(0, lf + 2))
            lines.push_back(pending.substr(0, lf));
        return acked();
    })) << lines.size()
        << " lines, no " << ack;
    std::size_t at = 0;
    while (lines[at].rfind(ack, 0) != 0) ++at;
    ASSERT_GE(at, 2u);
    EXPECT_EQ(Check_SentenceChecksum(lines[at]), ChecksumState::Good) << lines[at];
    EXPECT_EQ(lines[at - 2].substr(0, 15), "!AIVDO,1,1,2,A,");
    EXPECT_EQ(lines[at - 1].substr(0, 14), "!AIVDM,1,1,,A,");
    const auto decoded = test::GpsDecode({lines[at - 2], lines[at - 1]});
    ASSERT_EQ(decoded.size(), 2u);
    EXPECT_EQ(decoded[0].at("type"), "12");
    EXPECT_EQ(decoded[0].at("mmsi"), own);
    EXPECT_EQ(decoded[0].at("dest_mmsi"), dest);
    EXPECT_EQ(decoded[0].at("text"), "TEST");
    EXPECT_EQ(decoded[1].at("type"), "13");
    EXPECT_EQ(decoded[1].at("mmsi"), dest);
    EXPECT_EQ(decoded[1].at("mmsi1"), own);
}

}  // namespace
}  // namespace kw
