// The running program with its real windows takes the position and the
// voyage data that a connected application sends it over TCP; what it then
// sends is read by gpsdecode.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTcpSocket>
#include <QTimer>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/coord_text.h"
#include "core/geodesy.h"
#include "core/global_module.h"
#include "core/program_info.h"
#include "encode/sentences.h"
#include "object_window/frmAISVessel.h"
#include "shell/channels.h"
#include "shell/frmMain.h"
#include "shell/program_run.h"
#include "support/gpsdecode.h"
#include "table/frmTable.h"
#include "table/object_table.h"

namespace kw {
namespace {

using test::WaitFor;

class ApplicationInputTest : public ::testing::Test {
  protected:
    ApplicationInputTest() {
        test::App();
        QSettings(ProgramTitle, ProgramTitle).clear();
    }
    struct Run : test::ProgramRun {
        explicit Run(const QString& dir) : ProgramRun(dir, test::TableAndObjectWindows()) {}
    };

    // A client of the program: sends sentences, keeps what it receives.
    struct Client {
        QTcpSocket socket;
        std::string got;
        explicit Client(quint16 port) { socket.connectToHost(QHostAddress::LocalHost, port); }
        void Send(std::string s) {
            AppendChecksum(s);
            s += "\r\n";
            socket.write(s.data(), static_cast<qint64>(s.size()));
        }
        // Complete sentences received so far, without line ends.
        std::vector<std::string> Sentences() {
            got += socket.readAll().toStdString();
            std::vector<std::string> lines;
            for (std::size_t at = 0, end; (end = got.find("\r\n", at)) != std::string::npos; at = end + 2)
                lines.push_back(got.substr(at, end - at));
            return lines;
        }
        // The last message of `type` from `mmsi` that gpsdecode reads (scaled).
        std::optional<test::GpsdObject> Last(int type, long mmsi) {
            std::vector<std::string> ais;
            for (const std::string& s : Sentences())
                if (s.rfind("!AIVD", 0) == 0) ais.push_back(s);
            std::optional<test::GpsdObject> last;
            for (const auto& m : test::GpsDecode(ais, true))
                if (m.at("type") == std::to_string(type) && m.at("mmsi") == std::to_string(mmsi)) last = m;
            return last;
        }
    };

    // Closes the program's own popups as they come, keeping their texts.
    struct PopupCloser {
        std::vector<std::string> texts;
        QTimer timer;
        explicit PopupCloser(Global_Module& g) {
            QObject::connect(&timer, &QTimer::timeout, [this, &g] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    texts.push_back(g.MsgBoxText);
                    d->done(0);
                }
            });
            timer.start(20);
        }
    };
    // The question a received position raises, while it is open.
    static QMessageBox* OpenQuestion() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
        return nullptr;
    }
    QTemporaryDir dir;
};

TEST_F(ApplicationInputTest, AReceivedPositionMovesTheReferenceAndTheObjectsWithIt) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    Run run(dir.path());
    Global_Module& g = run.g;
    Client client(run.ServeTcp());
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));
    frmTable& t = run.Table();
    t.chkNMEARecieve->click();
    ASSERT_TRUE(g.NMEAFromECDIS);
    // A vessel, the base station and the aid to navigation of the default
    // scenario, each with its nautical miles from the reference.
    ASSERT_GE(g.NoOfVessels, 1);
    ASSERT_GE(g.NoOfBaseStations, 1);
    ASSERT_GE(g.NoOfAtoN, 1);
    struct Shown {
        int slot;
        TableGrid::Value grid;
    };
    const Shown shown[] = {
        {1, TableGrid::hfgAISVessels}, {11, TableGrid::hfgBaseStation}, {22, TableGrid::hfgNavAid}};
    auto fromRef = [&g](int slot) {
        double nm = 0, course = 0;
        const AISObject& v = g.AISObjects[slot];
        Calc_DistCourse(g.RefLat * kDegToRad, g.RefLon * kDegToRad, v.Lat * kDegToRad, v.Lon * kDegToRad, nm,
                        course);
        return nm;
    };
    std::map<int, double> before;
    for (const Shown& o : shown) before[o.slot] = fromRef(o.slot);
    // A long-range vessel too, and an open window of every kind.
    QComboBox* longRange = t.cmbNoOf[TableGrid::hfgLongrange];
    longRange->setFocus();
    QTest::keyClick(longRange, Qt::Key_Down);
    ASSERT_EQ(g.NoOfLongRange, 1);
    std::map<int, double> latBefore;
    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) {
        // Opened as a user opens it: a press on its row of the table.
        QTableView* view = t.Grid(static_cast<TableGrid::Value>(grid));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(1, 2)).center());
        const int slot = TableKindOf(static_cast<TableGrid::Value>(grid)).firstSlot;
        ASSERT_TRUE(run.Window(slot).isVisible()) << slot;
        latBefore[slot] = g.AISObjects[slot].Lat;
    }
    // The last window's position box has the focus, and a box being edited
    // keeps its text: the user goes back to the table.
    t.Grid(TableGrid::hfgAISVessels)->setFocus();
    ASSERT_TRUE(WaitFor([&] { return !run.Window(UserSlots::FirstLongRange).txtData[1]->hasFocus(); }));

    // The question does not hold up the input: the reference moves at once,
    // the objects when the user says yes, seconds later.
    client.Send("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    ASSERT_TRUE(WaitFor([&] { return std::fabs(g.RefLat - 48.1173) < 1e-9; }));
    EXPECT_NEAR(g.RefLon, 11.5166666667, 1e-9);
    QMessageBox* question = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (question = OpenQuestion()) != nullptr; }));
    EXPECT_EQ(question->text(),
              "Reference position about to be changed. Do you want to move all targets accordingly?");
    const std::int64_t asked = g.hub.NowMs();
    ASSERT_TRUE(WaitFor([&] { return g.hub.NowMs() >= asked + 2500; }));
    EXPECT_GT(fromRef(1), 1000);  // still far away while the question is open
    question->button(QMessageBox::Yes)->click();
    // At once, before any tick: every kind's open window shows where its
    // object went, and so do the long-range rows of the table.
    for (const auto& [slot, lat] : latBefore) {
        const AISObject& v = g.AISObjects[slot];
        EXPECT_GT(std::fabs(v.Lat - lat), 1) << slot;  // moved with the reference
        frmAISVessel& w = run.Window(slot);
        EXPECT_EQ(w.txtData[1]->text(), FromWin1252(LatLon_To_Text(g, v.Lat, "LAT"))) << slot;
        EXPECT_EQ(w.txtData[2]->text(), FromWin1252(LatLon_To_Text(g, v.Lon, "LON"))) << slot;
    }
    {
        QAbstractItemModel* m = t.Model(TableGrid::hfgLongrange);
        const AISObject& v = g.AISObjects[UserSlots::FirstLongRange];
        EXPECT_EQ(m->data(m->index(1, 2)).toString(), FromWin1252(LatLon_To_Text(g, v.Lat, "LAT")));
        EXPECT_EQ(m->data(m->index(1, 3)).toString(), FromWin1252(LatLon_To_Text(g, v.Lon, "LON")));
    }
    EXPECT_TRUE(WaitFor([&] { return OpenQuestion() == nullptr; }));
    EXPECT_EQ(t.txtRefLat->text(), FromWin1252(LatLon_To_Text(g, 48.1173, "LAT")));
    EXPECT_EQ(t.txtRefLon->text(), FromWin1252(LatLon_To_Text(g, 11.5166666667, "LON")));
    // Beside the new reference as they were beside the old one (the vessel
    // may have made some way), and so in their rows of the table.
    for (const Shown& o : shown) {
        EXPECT_NEAR(fromRef(o.slot), before[o.slot], o.slot == 1 ? 0.5 : 0.01) << o.slot;
        QAbstractItemModel* m = t.Model(o.grid);
        const int row = o.slot - TableKindOf(o.grid).firstSlot + 1;
        EXPECT_EQ(m->data(m->index(row, 2)).toString(),
                  FromWin1252(LatLon_To_Text(g, g.AISObjects[o.slot].Lat, "LAT")))
            << o.slot;
        EXPECT_EQ(m->data(m->index(row, 3)).toString(),
                  FromWin1252(LatLon_To_Text(g, g.AISObjects[o.slot].Lon, "LON")))
            << o.slot;
    }

    // The vessel and the base station now report from beside the new
    // reference: the next report of each (sent after the move) is read.
    client.Sentences();
    client.got.clear();
    struct Report {
        int slot;
        std::vector<int> types;
        double within;  // degrees: the vessel may move between report and check
    };
    for (const Report& r : {Report{1, {1, 3}, 0.01}, Report{11, {4}, 1e-3}}) {
        const long mmsi = g.AISObjects[r.slot].MMSI;
        std::optional<test::GpsdObject> report;
        ASSERT_TRUE(WaitFor(
            [&] {
                for (int type : r.types)
                    if ((report = client.Last(type, mmsi))) return true;
                return false;
            },
            30000))
            << r.slot;
        EXPECT_NEAR(std::stod(report->at("lat")), g.AISObjects[r.slot].Lat, r.within) << r.slot;
        EXPECT_NEAR(std::stod(report->at("lon")), g.AISObjects[r.slot].Lon, r.within) << r.slot;
    }

    // A sentence without a fix leaves the reference; the question was asked once.
    client.Send("$GPGGA,123520,,,,,0,00,,,M,,M,,");
    client.Send("$GPGLL,4916.45,N,12311.12,W,225444,A,A");
    ASSERT_TRUE(WaitFor([&] { return std::fabs(g.RefLat - 49.274167) < 1e-6; }));
    EXPECT_EQ(OpenQuestion(), nullptr);
}

TEST_F(ApplicationInputTest, AReceivedVSDChangesTheOwnShipItsWindowAndItsMessage5) {
    ASSERT_TRUE(test::GpsDecodeAvailable()) << "gpsdecode (gpsd-clients) is not installed";
    Run run(dir.path());
    Global_Module& g = run.g;
    Client client(run.ServeTcp());
    ASSERT_TRUE(WaitFor([&] { return g.NoOfTCPClients == 1; }));
    constexpr int kOwn = 1;
    g.AISObjects[kOwn].OwnShip = true;
    PopupCloser popups(g);

    client.Send("$ECVSD,70,12.5,25,HAMBURG,143000,17,05,0,0");
    ASSERT_TRUE(WaitFor([&] { return g.AISObjects[kOwn].Destination == "HAMBURG"; }));
    ASSERT_TRUE(WaitFor([&] { return !popups.texts.empty(); }));
    EXPECT_EQ(popups.texts[0], "Ownship static & voyage data updated from connected application");

    frmAISVessel& w = run.Window(kOwn);
    EXPECT_EQ(w.cmdETA->text(), "17 May  14:30");
    EXPECT_EQ(w.txtData[20]->text(), "HAMBURG");
    EXPECT_EQ(w.txtData[23]->text(), "12.5");
    EXPECT_EQ(w.cmbShip->currentData().toInt(), 70);
    EXPECT_EQ(w.cmbCargo->currentIndex(), 0);
    EXPECT_TRUE(w.cmbCargo->isEnabled());
    EXPECT_EQ(w.cmbNavigationalStatus->currentIndex(), 0);

    std::optional<test::GpsdObject> m5;
    ASSERT_TRUE(WaitFor([&] { return (m5 = client.Last(5, g.AISObjects[kOwn].MMSI)).has_value(); }));
    EXPECT_EQ(m5->at("shiptype"), "70");
    EXPECT_EQ(m5->at("draught"), "12.5");
    EXPECT_EQ(m5->at("destination"), "HAMBURG");
    EXPECT_EQ(m5->at("eta"), "05-17T14:30Z");
}

}  // namespace
}  // namespace kw
