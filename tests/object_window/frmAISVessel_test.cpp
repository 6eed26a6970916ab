// The thirty object windows as the program creates them at start-up.
#include "object_window/frmAISVessel.h"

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
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <utility>

#include "core/global_module.h"
#include "core/program_info.h"
#include "shell/frmMain.h"
#include "shell/on_screen.h"
#include "shell/program.h"
#include "shell/program_run.h"
#include "shell/shell_fixture.h"
#include "shell/twips.h"

namespace kw {
namespace {

using test::WaitFor;

// Runs the program with real object windows and checks how they are created, loaded, laid out,
// closed and filled from their records. Each test builds a Run on the fixture's temporary
// directory; several then set the per-kind object counts, restart the main window and wait for the
// new one, because counts and records take effect when windows load. The window objects outlive a
// restart, so references taken before it stay usable after it. Positions pass from one load to the
// next through QSettings, which the fixture therefore clears before each test.
class frmAISVesselTest : public ::testing::Test {
  protected:
    frmAISVesselTest() {
        test::App();
        // A position stored by an earlier test would replace the default tops that the placement
        // test computes, so the store must be empty before the program starts.
        QSettings(ProgramTitle, ProgramTitle).clear();
    }
    // The program started with its object windows.
    struct Run : test::ProgramRun {
        // Windows() is static because its result is an argument to the base constructor, which
        // runs before there is a Run object to call it on.
        explicit Run(const QString& dir) : ProgramRun(dir, Windows()) {}
        static ChildWindowFactory Windows() {
            ChildWindowFactory f;
            f.objectWindow = Create_frmAISVessel;
            return f;
        }
    };
    // As a member of the fixture it outlives the Run local to a test body, so the directory is
    // removed after the program in it has gone.
    QTemporaryDir dir;
};

// Caption or text of a control, whatever its kind.
QString CaptionOf(QWidget* w) {
    // QAbstractButton covers push buttons, check boxes and radio buttons alike. A kind not tried
    // here gives an empty string, which fails against the captions in the table below.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* f = qobject_cast<QGroupBox*>(w)) return f->title();
    return {};
}

// A window object exists for all thirty slots, whether or not an object uses the slot. Being
// loaded is a separate state that must agree with SlotActive, and even a loaded window stays
// invisible at start-up.
TEST_F(frmAISVesselTest, ThirtyWindowsAreCreatedAtStartUpWithTheirControlsAndNoneIsLoaded) {
    Run run(dir.path());
    Global_Module& g = run.g;
    Program& program = run.program;

    for (int slot = 1; slot <= 30; ++slot) {
        auto* w = dynamic_cast<frmAISVessel*>(&program.VesselForm(slot));
        // The cast gives null if the slot holds another kind of window; the assertion stops the
        // test before the pointer is used.
        ASSERT_NE(w, nullptr) << slot;
        // Addresses are compared, not contents: the window must work on the engine form held in
        // the global module, or the two would drift apart.
        EXPECT_EQ(&w->Form(), &g.VesselForm[slot]);
        EXPECT_EQ(w->IsLoaded(), SlotActive(g, slot)) << slot;
        EXPECT_FALSE(w->isVisible()) << slot;
        if (!w->IsLoaded()) {
            // The design's caption stands until a load puts the object's own title there.
            EXPECT_EQ(w->windowTitle(), "AIS Vessel No x - M/S AIS Vessel");
        }
    }

    frmAISVessel& w = run.Window(7);
    struct Control {
        const char* name;
        const char* caption;
        bool hidden;
        bool disabled;
    };
    // Controls are looked up by object name, and members of a control array carry their index in
    // it, as in "txtData(9)". The two flags are the hidden and disabled states expected.
    const Control controls[] = {
        {"frameDynamicData", "Dynamic Data", false, false},
        {"frmSpecialManouvreInd", "Special Manoeuvre Indicator", false, false},
        {"frameRepeatedReports", "Repeat next report (Msg 1/5) ", true, false},
        {"frameAtN_Status", "AtoN Status", true, false},
        {"frameNMEA", "NMEA data sent from Own Ship", true, false},
        {"frameSSD", "SSD - AIS Ship data", false, false},
        {"cmdMsg5", "Send a Msg 5", true, false},
        {"cmdMsg24", "Send a Msg 24", false, false},
        {"cmdMessage", "Text  Msg", false, false},
        {"cmdExpand", ">", false, false},
        {"chkOwnShip", "OWN SHIP ( VDO msg 1 sec instead of VDM )", true, false},
        {"cmdMsg10", "Send a Msg 10 utc/date inquiry ", false, false},
        {"chkJoystick", "Control by Joystick", true, true},
        {"chkHDG_n_a", "n/a", true, true},
        {"chkCOGHDG", "=COG", false, false},
        {"Label1(6)", " Rate of turn (°/min)", false, false},
        {"txtData(1)", "n/a", false, false},
        {"txtData(9)", "n/a", true, false},
        {"txtData(22)", "n/a", true, true},
        {"optROT(1)", ">5°/30s stb", false, true},
        {"optSpecialMan(2)", "Engaged", false, true},
        {"lblAssignedMode2", "Msg 2 in Assigned  mode", true, false},
        {"Label1(25)", " Type of Cargo / Status", false, false},
        {"Label2(2)", "Width  C+D", false, false},
        {"lblAltitudeSensor", "Altitiude Sensor", true, false},
        {"cmdETA", "dd mmm  hh:ss", false, false},
        {"cmdPause", "Tx Pause", false, false},
        {"lblMsg26sent", "Scheduled Msg 26 sent hh:mm:ss", true, false},
        {"lblClassBFlag(5)", "Assigned Mode ", false, false},
        {"Label2(7)", "Msg 20  - Data link management", false, false},
        {"cmdEditCommentBlock", "Edit Comment Block", true, true},
        {"optCommentBlock(1)", "BS only", true, true},
        {"cmdRepeat", "ON", false, false},
        {"lblRepeated(2)", "2 mm:ss", true, false},
        {"lblRepeatIndicator2", "  Default =0", false, false},
        {"txtHex", "0123456789ABCDE", false, false},
        {"optNMEAPos(3)", "RMC", false, true},
        {"chkNMEAzda", "UTC Msg   (10 sec) ", false, false},
        {"txtSourceId", "AI", false, false},
        {"cmdALR", "Send ALR (only own ship)", true, true},
        {"lblAIS_SART_MMSI(2)", "                 - 972 identifies an AIS-MOB unit", true, false},
    };
    for (const Control& c : controls) {
        auto* widget = w.findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        // The captions hold characters outside ASCII, such as the degree sign, so the bytes are
        // read as UTF-8.
        EXPECT_EQ(CaptionOf(widget), QString::fromUtf8(c.caption)) << c.name;
        // isHidden() gives the control's own state. isVisible() would be false for all of them
        // here, since the window itself is not shown.
        EXPECT_EQ(widget->isHidden(), c.hidden) << c.name;
        // isEnabled() also counts the parents, so a control inside a disabled frame is expected as
        // disabled.
        EXPECT_EQ(!widget->isEnabled(), c.disabled) << c.name;
    }
    // Places in twips.
    EXPECT_EQ(w.frameStaticData->geometry(), PxRect(3720, 0, 5175, 4335));
    EXPECT_EQ(w.cmdCommunicationState->geometry(), PxRect(4920, 6600, 735, 495));
    EXPECT_EQ(w.frameAtN_Status->parentWidget(), w.frmClassB_Flags);
    EXPECT_TRUE(w.optCommentBlock[0]->isChecked());
    EXPECT_TRUE(w.optDTE[0]->isChecked());
    EXPECT_FALSE(w.cmbNavigationalStatus->isEditable());
    EXPECT_EQ(w.frameRepeatIndicator->toolTip(),
              "Repeat Indicator >0 indicates message is retransmitted by a Base Station");
}

TEST_F(frmAISVesselTest, LoadedWindowsLiveInTheAreaAndSurviveItsRestart) {
    Run run(dir.path());
    Global_Module& g = run.g;
    Program& program = run.program;

    // Two vessels take slots 1 and 2 and one Class B object takes slot 19. The other kinds are set
    // to zero so that no further slot is active after the restart.
    g.NoOfVessels = 2;
    g.NoOfClassB = 1;
    g.NoOfBaseStations = g.NoOfSAR = g.NoOfAtoN = g.NoOfSART = g.NoOfLongRange = 0;
    frmMain* first = program.MainWindow();
    program.Restart_MainWindow();
    // The wait needs a main window that is neither null nor the old one, so it cannot end on the
    // window being replaced or while there is none.
    ASSERT_TRUE(WaitFor([&] { return program.MainWindow() && program.MainWindow() != first; }));
    for (int slot = 1; slot <= 30; ++slot) {
        frmAISVessel& w = run.Window(slot);
        const bool active = slot == 1 || slot == 2 || slot == 19;
        EXPECT_EQ(w.IsLoaded(), active) << slot;
        // The window and its engine form each keep a loaded flag, and the two must agree in both
        // directions.
        EXPECT_EQ(w.Form().Loaded, active) << slot;
        if (active) {
            // A loaded window has a frame in the new main window's area, but stays hidden until
            // something shows it.
            ASSERT_NE(w.SubWindow(), nullptr);
            EXPECT_EQ(w.SubWindow()->mdiArea(), program.MainWindow()->mdiArea());
            EXPECT_FALSE(w.SubWindow()->isVisible());
            EXPECT_FALSE(w.SubWindow()->windowFlags() & Qt::WindowMaximizeButtonHint);
        }
    }

    // The message monitor shows what the engine form's sends write.
    frmAISVessel& w2 = run.Window(2);
    // The send writes its channel into column 2 of the message's row and colours the cell green.
    // Advancing the hub's clock by 100 then turns it red, without waiting in real time.
    g.VesselForm[2].Send_Msg(1, "B");
    QTableWidgetItem* tx = w2.hfgMsgMonitor->item(1, 2);
    ASSERT_NE(tx, nullptr);
    EXPECT_EQ(tx->text(), " B");
    EXPECT_EQ(tx->background().color(), QColor(0, 255, 0));
    g.hub.Advance(100);
    EXPECT_EQ(tx->background().color(), QColor(255, 0, 0));

    // A restart unloads every window from the old area and loads the active ones into the new.
    first = program.MainWindow();
    // With one vessel left, slot 2 is no longer active, so this restart must unload its window and
    // not load it again.
    g.NoOfVessels = 1;
    program.Restart_MainWindow();
    ASSERT_TRUE(WaitFor([&] { return program.MainWindow() && program.MainWindow() != first; }));
    EXPECT_TRUE(program.VesselForm(1).IsLoaded());
    EXPECT_FALSE(program.VesselForm(2).IsLoaded());
    EXPECT_FALSE(g.VesselForm[2].Loaded);
    // The unloaded window's monitor starts empty at its next load.
    EXPECT_EQ(w2.hfgMsgMonitor->item(1, 2)->text(), "");
    // Qt deletes children with their parent. An unloaded window must therefore be detached, or it
    // would be destroyed along with the old area.
    EXPECT_EQ(w2.parentWidget(), nullptr);
}

TEST_F(frmAISVesselTest, PlacementSizesAndClosingHides) {
    Run run(dir.path());
    Global_Module& g = run.g;
    Program& program = run.program;
    g.NoOfVessels = 1;
    // Five base stations make slots 14 and 15 both active, one on each side of the point where the
    // default top changes its rule.
    g.NoOfBaseStations = 5;  // slots 11-15
    g.NoOfSAR = g.NoOfClassB = g.NoOfAtoN = g.NoOfSART = g.NoOfLongRange = 0;
    frmMain* first = program.MainWindow();
    program.Restart_MainWindow();
    ASSERT_TRUE(WaitFor([&] { return program.MainWindow() && program.MainWindow() != first; }));
    frmMain* main = program.MainWindow();
    int tableHeight = 0;  // pixels, the whole table's
    if (QWidget* t = main->frmTable()) tableHeight = ControlsOf(t)->height();
    // Default tops: table height + 300 x slot up to 14, + 300 x (slot - 10) from 15 (twips).
    for (auto [slot, offset] : {std::pair{14, 4200}, {15, 1500}}) {
        // Slot 14 gives 300 x 14 = 4200 twips and slot 15 gives 300 x (15 - 10) = 1500, each below
        // the table. The left edge is 100 twips beyond the main window's width.
        QMdiSubWindow* sub = run.Window(slot).SubWindow();
        ASSERT_NE(sub, nullptr) << slot;
        EXPECT_EQ(sub->y(), tableHeight + Px(offset)) << slot;
        EXPECT_EQ(sub->x(), Px(ToTwips(main->width()) + 100)) << slot;
        EXPECT_EQ(run.Window(slot).width(), Px(3900 - 120)) << slot;  // less the design's frame
    }

    frmAISVessel& w = run.Window(14);
    QMdiSubWindow* sub = w.SubWindow();
    // Laid out for its kind.
    EXPECT_EQ(w.windowTitle(), "Base Station 4-" + QString::fromLatin1(g.AISObjects[14].Name.c_str()));
    EXPECT_EQ(w.frameStaticData->title(), "Static Data (Msg 4)     Irrelevant data fields disabled");
    // isVisibleTo() asks whether the frame would show if the window did, which works while the
    // window is still hidden.
    EXPECT_FALSE(w.frameVoyageData->isVisibleTo(&w));
    EXPECT_EQ(w.txtData[12]->text(), "n/a");
    EXPECT_FALSE(w.txtData[12]->isEnabled());
    w.cmdExpand->click();
    // The design's sizes less its frame; the height grows to hold the lowest row.
    EXPECT_EQ(w.width(), Px(9225 - 120));
    EXPECT_GE(w.height(), Px(8280 - 405));
    const int expandedHeight = w.height();
    EXPECT_EQ(w.cmdExpand->text(), "<");
    w.cmdExpand->click();
    EXPECT_EQ(w.width(), Px(3900 - 120));
    EXPECT_GE(w.height(), Px(7140 - 405));
    EXPECT_EQ(w.cmdExpand->text(), ">");
    // The flag is set while the window is collapsed, and the next expansion must take it into
    // account.
    g.AISObjects[14].OwnShip = true;
    w.cmdExpand->click();
    EXPECT_EQ(w.width(), Px(9225 - 120));
    // Comparing two expanded heights cancels whatever the lowest row adds to both. At 15 twips to
    // the pixel the difference is 657 - 552 = 105 pixels.
    EXPECT_EQ(w.height() - expandedHeight, Px(9855) - Px(8280));  // room for the own-ship frame
    w.cmdExpand->click();

    // Closed by the user after the table showed it: hidden, still loaded, position stored.
    g.VesselFormShown[14] = true;
    sub->move(33, 44);
    sub->show();
    sub->close();
    EXPECT_FALSE(sub->isVisible());
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_FALSE(g.VesselFormShown[14]);
    {
        QSettings s(ProgramTitle, ProgramTitle);
        s.beginGroup("Settings");
        // Positions are stored in twips as text: 44 pixels become 660 and 33 become 495.
        EXPECT_EQ(s.value("frmAISVesselTop 14").toString(), QString::number(ToTwips(44)));
        EXPECT_EQ(s.value("frmAISVesselLeft 14").toString(), QString::number(ToTwips(33)));
        // Slot 15 was loaded but not closed by the user, so no left position may be stored for it.
        EXPECT_FALSE(s.contains("frmAISVesselLeft 15"));
    }
    // The next load takes the stored top.
    first = main;
    program.Restart_MainWindow();
    ASSERT_TRUE(WaitFor([&] { return program.MainWindow() && program.MainWindow() != first; }));
    ASSERT_NE(run.Window(14).SubWindow(), nullptr);
    // The stored top wins over the default, which would be the table's height plus 280 pixels.
    EXPECT_EQ(run.Window(14).SubWindow()->y(), 44);
}

// A window's position is kept in the area's contents: scrolling the main
// window moves the window in view, not where it is, so that the next start
// opens it where it was and not that much higher, over the object table.
TEST_F(frmAISVesselTest, ThePositionKeptIsInTheAreasContentsNotTheScrolledView) {
    Run run(dir.path());
    Global_Module& g = run.g;
    frmAISVessel& w = run.Window(2);
    QMdiSubWindow* sub = w.SubWindow();
    // Slot 2 must be active under the counts the program starts with, as this test does not
    // restart it.
    ASSERT_NE(sub, nullptr);
    QMdiArea* area = sub->mdiArea();
    g.VesselFormShown[2] = true;
    sub->show();
    // Below the view's bottom, so that the area scrolls down to it.
    const QPoint at(30, area->viewport()->height() + 40);
    sub->move(at);
    QApplication::processEvents();
    // A scroll bar clamps its value to its range, so without this much room the scroll to 60 would
    // fall short and the sums below would be wrong.
    ASSERT_GT(area->verticalScrollBar()->maximum(), 60);
    area->verticalScrollBar()->setValue(60);
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
    // Read back and not taken as zero, because the range's minimum need not be 0.
    const int scrolledX = area->horizontalScrollBar()->value();
    EXPECT_EQ(sub->y(), at.y() - 60);
    sub->close();
    QSettings s(ProgramTitle, ProgramTitle);
    s.beginGroup("Settings");
    // With a view 500 pixels high, the window is put at 540 and seen at 480 after the scroll. The
    // top stored must be that of 540.
    EXPECT_EQ(s.value("frmAISVesselTop 2").toString(), QString::number(ToTwips(at.y())));
    EXPECT_EQ(s.value("frmAISVesselLeft 2").toString(), QString::number(ToTwips(at.x() + scrolledX)));
}

TEST_F(frmAISVesselTest, ListsShowTheRecordAndAReloadFillsThemAfresh) {
    Run run(dir.path());
    Global_Module& g = run.g;
    Program& program = run.program;
    g.NoOfVessels = 1;
    g.NoOfAtoN = 1;  // slot 22
    g.NoOfBaseStations = g.NoOfSAR = g.NoOfClassB = g.NoOfSART = g.NoOfLongRange = 0;
    // The lambda returns nothing because ASSERT_TRUE leaves the function it stands in with a plain
    // return.
    auto restart = [&] {
        frmMain* first = program.MainWindow();
        program.Restart_MainWindow();
        ASSERT_TRUE(WaitFor([&] { return program.MainWindow() && program.MainWindow() != first; }));
    };
    // The records live in the global module, which a restart keeps. Values are set before the
    // restart because the lists are filled from them during the load.
    AISObject& vessel = g.AISObjects[1];
    vessel.NavStatus = 5, vessel.ShipType = 37, vessel.EPFDType = 1, vessel.RAIM = 1, vessel.DTE = 0;
    vessel.SpecialManoeuvre = 2, vessel.ClassBUnitFlag = 1;
    vessel.ROT = AISObject::ROTNotAvailable;
    g.AISObjects[22].AtoNType = 31;
    restart();
    frmAISVessel& w = run.Window(1);
    frmAISVessel& aton = run.Window(22);
    ASSERT_TRUE(w.IsLoaded() && aton.IsLoaded());

    EXPECT_EQ(w.cmbNavigationalStatus->count(), 16);
    // The status code doubles as the list index, 0 to 15.
    EXPECT_EQ(w.cmbNavigationalStatus->currentIndex(), 5);
    EXPECT_EQ(w.cmbNavigationalStatus->itemText(15), " 15 - undefined");
    EXPECT_EQ(w.cmbPositionDevice->currentText(), " 1 - GPS");
    EXPECT_EQ(w.cmbClassBUnitFlag->currentIndex(), 1);
    EXPECT_EQ(w.cmbShip->count(), 28);
    // The ship list has fewer entries than there are codes, so the code is read from the item's
    // data, not from its index. Type 37 has no cargo digit, which leaves the cargo list disabled.
    EXPECT_EQ(w.cmbShip->currentData().toInt(), 37);
    EXPECT_EQ(w.cmbCargo->currentIndex(), 0);
    EXPECT_FALSE(w.cmbCargo->isEnabled());
    EXPECT_TRUE(w.chkRAIM->isChecked());
    EXPECT_FALSE(w.chkDTE->isChecked());
    EXPECT_TRUE(w.optSpecialMan[2]->isChecked());
    // The rate of turn not available: the box ticked, the options enabled at "n/a".
    EXPECT_TRUE(w.chkROTOption->isChecked());
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(w.optROT[i]->isChecked(), i == 0) << i;
        EXPECT_TRUE(w.optROT[i]->isEnabled()) << i;
    }
    EXPECT_EQ(w.cmbRepeatIndicator->currentText(), "n/a");
    EXPECT_EQ(w.cmbRepeatIndicator2->currentText(), "0");
    // The aid type list is filled just for an aid to navigation: empty in the vessel's window, 32
    // entries for codes 0 to 31 in the other.
    EXPECT_EQ(w.cmbTypeOfAidToNav->count(), 0);
    EXPECT_EQ(aton.cmbTypeOfAidToNav->count(), 32);
    EXPECT_EQ(aton.cmbTypeOfAidToNav->currentIndex(), 31);

    // Reloaded with a cargo digit and codes no list holds: nothing doubles,
    // nothing is selected for those codes, and the record keeps them.
    vessel.ShipType = 74;
    vessel.NavStatus = 16;
    vessel.SpecialManoeuvre = 3;
    vessel.EPFDType = -1;
    vessel.ROT = 5;
    restart();
    EXPECT_EQ(w.cmbNavigationalStatus->count(), 16);
    EXPECT_EQ(w.cmbNavigationalStatus->currentIndex(), -1);
    EXPECT_EQ(w.cmbPositionDevice->count(), 16);
    EXPECT_EQ(w.cmbPositionDevice->currentIndex(), -1);
    EXPECT_EQ(w.cmbShip->count(), 28);
    EXPECT_EQ(w.cmbShip->currentData().toInt(), 70);
    EXPECT_EQ(w.cmbCargo->count(), 10);
    EXPECT_EQ(w.cmbCargo->currentIndex(), 4);
    EXPECT_TRUE(w.cmbCargo->isEnabled());
    for (int i = 0; i <= 2; ++i) {
        EXPECT_FALSE(w.optSpecialMan[i]->isChecked()) << i;
        EXPECT_FALSE(w.optROT[i]->isChecked()) << i;
        EXPECT_FALSE(w.optROT[i]->isEnabled()) << i;
    }
    EXPECT_EQ(aton.cmbTypeOfAidToNav->count(), 32);
    // Clearing a selection while loading must not write back through the lists, or a code they
    // cannot show would be lost from the record.
    EXPECT_EQ(vessel.NavStatus, 16);
    EXPECT_EQ(vessel.SpecialManoeuvre, 3);
    EXPECT_EQ(vessel.EPFDType, -1);
    EXPECT_EQ(vessel.ShipType, 74);

    // The Class A repeat lists, filled twice, hold their items once.
    w.FillRepeatLists();
    w.FillRepeatLists();
    EXPECT_EQ(w.cmbRepeatLatency->count(), 7);
    EXPECT_EQ(w.cmbRepeatInterval->count(), 31);
    EXPECT_EQ(w.cmbRepeatNo->count(), 5);
    EXPECT_EQ(w.cmbRepeatNo->itemText(4), "cont");
    EXPECT_EQ(w.cmbRepeatLatency->currentIndex(), 0);
}

}  // namespace
}  // namespace kw
