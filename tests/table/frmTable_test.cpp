// The object table in the running program, driven as a user would: the
// program started with the default scenario, real object windows, the
// table's controls clicked and typed into.
#include "table/frmTable.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QBackingStore>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTcpSocket>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <vector>

#include "core/coord_text.h"
#include "core/global_module.h"
#include "core/program_info.h"
#include "object_window/frmAISVessel.h"
#include "object_window/window_placement.h"
#include "shell/caret_frame.h"
#include "shell/channels.h"
#include "shell/frmDisplayFormat.h"
#include "shell/frmIEC61162.h"
#include "shell/frmMain.h"
#include "shell/on_screen.h"
#include "shell/program.h"
#include "shell/program_run.h"
#include "shell/shell_fixture.h"
#include "shell/twips.h"
#include "sim/timer_hub.h"
#include "table/frmIEC62388.h"
#include "table/frmVTSTarget.h"
#include "windows/shown.h"

namespace kw {
namespace {

using test::WaitFor;

// The shown window as the user meets it: once the program has done holding
// it within its screen as the window manager frames it.
bool Settled(QWidget* w) {
    return QTest::qWaitForWindowExposed(w) && WaitFor([w] { return !AwaitingFrame(w); });
}

class frmTableTest : public ::testing::Test {
  protected:
    frmTableTest() {
        test::App();
        QSettings(ProgramTitle, ProgramTitle).clear();
    }
    struct Run : test::ProgramRun {
        explicit Run(const QString& dir) : ProgramRun(dir, test::TableAndObjectWindows()) {}
        // Presses a cell of a grid as the mouse would.
        void Press(TableGrid::Value grid, int row, int col) {
            QTableView* v = Table().Grid(grid);
            const QRect r = v->visualRect(v->model()->index(row, col));
            QTest::mousePress(v->viewport(), Qt::LeftButton, {}, r.center());
        }
        // A new choice in a drop-down list, by the keyboard.
        static void Choose(QComboBox* list, int index) {
            list->setFocus();
            while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
            while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
        }
        static void TypeInto(QWidget* w, const QString& text) {
            // Focus changes reach only the active window.
            w->window()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w->window()));
            w->setFocus();
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
            if (auto* c = qobject_cast<QComboBox*>(w)) c->lineEdit()->selectAll();
            QTest::keyClicks(w, text);
            QTest::keyClick(w, Qt::Key_Return);
        }
        // The test's screen is smaller than the sizes the main window is
        // given: each is given once the program has done holding the shown
        // window within that screen.
        void GiveMainWindow(const QSize& size) {
            QWidget* main = program.MainWindow();
            ASSERT_TRUE(Settled(main));
            main->resize(size);
        }
    };
    QTemporaryDir dir;
};

// The program's style, counting the group boxes it draws.
struct FrameDraws : QProxyStyle {
    mutable int draws = 0;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                            const QWidget* w) const override {
        if (cc == CC_GroupBox) ++draws;
        QProxyStyle::drawComplexControl(cc, o, p, w);
    }
};

TEST_F(frmTableTest, TheTableStandsInTheCornerAndAClickOnSlotOneShowsItsWindow) {
    Run run(dir.path());
    Global_Module& g = run.g;
    frmTable& t = run.Table();
    ASSERT_TRUE(t.isVisible());
    EXPECT_EQ(t.parentWidget()->pos(), QPoint(0, 0));
    // Moved by code, not by a scroll, it goes back there too.
    t.parentWidget()->move(40, 30);
    EXPECT_TRUE(WaitFor([&] { return t.parentWidget()->pos() == QPoint(0, 0); }))
        << t.parentWidget()->x() << "," << t.parentWidget()->y();
    ASSERT_GE(g.NoOfVessels, 1);
    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) {
        const auto gv = static_cast<TableGrid::Value>(grid);
        EXPECT_EQ(t.cmbNoOf[grid]->currentIndex(), TableGridRows(g, gv)) << grid;
        EXPECT_EQ(t.Grid(gv)->isVisible(), TableGridRows(g, gv) > 0) << grid;
        EXPECT_EQ(t.Model(gv)->rowCount(), TableGridRows(g, gv) + 1) << grid;
    }
    QAbstractItemModel* m = t.Model(TableGrid::hfgAISVessels);
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), "Standard Class A vessel");
    EXPECT_EQ(m->data(m->index(1, 0)).toString(),
              QString::asprintf("%09d", static_cast<int>(g.AISObjects[1].MMSI)));
    EXPECT_EQ(t.txtRefLat->text(), FromWin1252(LatLon_To_Text(g, g.RefLat, "LAT")));
    // The first report of slot 1 reaches the grid as a written range.
    QSignalSpy written(m, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(WaitFor([&] { return !written.isEmpty(); }, 20000));
    EXPECT_TRUE(m->data(m->index(1, 8)).toString().contains('/'));

    frmAISVessel& w = run.Window(1);
    ASSERT_TRUE(w.IsLoaded());
    EXPECT_FALSE(w.SubWindow()->isVisible());
    // The header row opens nothing.
    run.Press(TableGrid::hfgAISVessels, 0, 2);
    EXPECT_FALSE(w.SubWindow()->isVisible());

    run.Press(TableGrid::hfgAISVessels, 1, 2);
    ASSERT_TRUE(w.SubWindow()->isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(g.CurrentObjectNo, 1);
    EXPECT_TRUE(g.VesselFormShown[1]);
    EXPECT_EQ(w.SubWindow()->x(), Px(500));  // no stored left: slot x 500 twips
    EXPECT_TRUE(w.windowTitle().contains(FromWin1252(g.AISObjects[1].Name)));
    EXPECT_EQ(w.txtData[1]->text(), FromWin1252(LatLon_To_Text(g, g.AISObjects[1].Lat, "LAT")));
    EXPECT_EQ(w.focusWidget(), w.txtData[1]);

    // A minimised window comes back, at its stored left edge.
    QSettings s(ProgramTitle, ProgramTitle);
    s.setValue("Settings/frmAISVesselLeft 1", "3000");
    w.SubWindow()->showMinimized();
    run.Press(TableGrid::hfgAISVessels, 1, 8);
    EXPECT_FALSE(w.SubWindow()->isMinimized());
    EXPECT_EQ(w.SubWindow()->x(), Px(3000));
}

// Lets the area settle after a show or a close: the scroll bars that follow
// shown or gone, the table fitted to the view they leave, the windows still.
void Settle(QMdiArea* area) {
    const auto state = [area] {
        QList<QRect> places{area->viewport()->geometry()};
        for (QMdiSubWindow* w : area->subWindowList()) places << (w->isVisible() ? w->geometry() : QRect());
        return places;
    };
    QList<QRect> before;
    for (int round = 0; round < 1000 && before != state(); ++round) {
        before = state();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// After the area scrolls (an object window dragged below the view, the wheel
// turned over the grey beside it), the table stays in the corner and the
// window shows it whole: every row of every grid reads as the grid drawn on
// its own, but where a window stands over it; once the window is closed,
// no scroll bar is left. In a maximised window on a 1600x1000 screen, and at
// the first start's size there, where the scroll brings the object window
// over the Class A grid.
class TableScroll : public frmTableTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(TableScroll, TheTableIsDrawnWholeAfterTheAreaScrolls) {
    Run run(dir.path());
    Global_Module& g = run.g;
    frmTable& t = run.Table();
    QWidget* main = t.window();
    run.GiveMainWindow(GetParam());
    QCoreApplication::processEvents();
    auto* area = qobject_cast<QMdiArea*>(t.parentWidget()->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);

    // The TRAWLER's window, dragged down out of view.
    int trawler = 0;
    for (int slot = 1; slot <= g.NoOfVessels; ++slot)
        if (g.AISObjects[slot].Name == "TRAWLER") trawler = slot;
    ASSERT_GT(trawler, 0);
    run.Press(TableGrid::hfgAISVessels, trawler, 1);
    QMdiSubWindow* dragged = run.Window(trawler).SubWindow();
    ASSERT_TRUE(dragged->isVisible());
    dragged->move(dragged->x(), area->viewport()->height() - 40);
    QApplication::processEvents();
    ASSERT_GT(area->verticalScrollBar()->maximum(), 0);

    // Six steps of the wheel over the grey right of the table.
    const int tableRight = t.parentWidget()->geometry().right();
    const QPoint grey((tableRight + area->viewport()->width()) / 2, 100);
    ASSERT_GT(grey.x(), tableRight);
    for (int step = 0; step < 6; ++step) {
        QWheelEvent wheel(grey, area->viewport()->mapToGlobal(grey), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &wheel);
        test::DrawWhatWasAsked();
    }
    ASSERT_GT(area->verticalScrollBar()->value(), 0);
    EXPECT_EQ(t.parentWidget()->pos(), QPoint(0, 0));

    // What the window shows against each grid drawn on its own, row by row,
    // leaving out what the object windows cover.
    const auto rowsDrawnWrong = [&] {
        test::DrawWhatWasAsked();
        const QImage shown = test::Shown(main);
        QStringList wrong;
        for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) {
            QTableView* v = t.Grid(static_cast<TableGrid::Value>(grid));
            if (!v->isVisible()) continue;
            for (const QString& row : test::GridRowsDrawnWrong(v, shown))
                wrong << QString("grid %1 %2").arg(grid).arg(row);
        }
        return wrong;
    };
    // Drawn as the scroll asks, before any tick draws rows over again.
    const QStringList wrong = rowsDrawnWrong();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();

    // The window closed, no scroll bar stays over the empty area.
    dragged->close();
    Settle(area);
    EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << area->verticalScrollBar()->value();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << area->horizontalScrollBar()->value();
}

// A click in a scroll bar's trough, on the side of part: a page forward
// (QStyle::SC_ScrollBarAddPage) or back (SC_ScrollBarSubPage).
void ClickTrough(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider o;
    o.initFrom(bar);
    o.subControls = QStyle::SC_All;
    o.orientation = bar->orientation();
    o.minimum = bar->minimum();
    o.maximum = bar->maximum();
    o.sliderPosition = bar->sliderPosition();
    o.sliderValue = bar->value();
    o.singleStep = bar->singleStep();
    o.pageStep = bar->pageStep();
    o.upsideDown = bar->invertedAppearance();
    const QRect trough = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, part, bar);
    ASSERT_TRUE(trough.isValid()) << "no trough on that side";
    QTest::mouseClick(bar, Qt::LeftButton, {}, trough.center());
}

// With an object window out of the view's right edge, a click in the
// trough of the area's horizontal scroll bar pages the area sideways, and
// one on the other side back: each time the screen shows the table whole,
// as it draws itself, once the scroll is drawn and before anything else
// draws. The window lies past the edge by 40 pixels, then wholly.
TEST_P(TableScroll, TheTableIsDrawnWholeAfterTheAreaPagesSideways) {
    Run run(dir.path());
    frmTable& t = run.Table();
    QWidget* main = t.window();
    run.GiveMainWindow(GetParam());
    QCoreApplication::processEvents();
    QWidget* table = t.parentWidget();  // its window in the area
    auto* area = qobject_cast<QMdiArea*>(table->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    QScrollBar* across = area->horizontalScrollBar();

    run.Press(TableGrid::hfgAISVessels, 1, 1);
    QMdiSubWindow* w = run.Window(1).SubWindow();
    ASSERT_TRUE(w->isVisible());
    for (const int beyond : {40, w->width() + 40}) {
        w->move(area->viewport()->width() - w->width() + beyond, 0);
        test::DrawWhatWasAsked();
        ASSERT_EQ(across->value(), 0);
        ASSERT_GT(across->maximum(), 0);
        for (const QStyle::SubControl part : {QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage}) {
            const int before = across->value();
            ClickTrough(across, part);
            ASSERT_NE(across->value(), before) << "the area did not scroll";
            ASSERT_EQ(table->pos(), QPoint(0, 0));
            test::DrawWhatWasAsked();
            const test::DrawnWrongPart wrong = test::DrawnWrong(table, test::Shown(main));
            EXPECT_EQ(wrong.pixels, 0)
                << (part == QStyle::SC_ScrollBarAddPage ? "paged right" : "paged back") << " by "
                << std::abs(across->value() - before) << " pixels, the window's right edge " << beyond
                << " pixels past the view: drawn wrong in " << wrong.bounds.width() << "x"
                << wrong.bounds.height() << " at " << wrong.bounds.x() << "," << wrong.bounds.y()
                << " of the table's " << table->width() << "x" << table->height();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, TableScroll, ::testing::Values(QSize(1600, 1000), QSize(997, 819)),
    [](const ::testing::TestParamInfo<QSize>& info) {
        return QString("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
    });

// On a laptop's screen the area's view ends above the default tops, which
// stair down below the table: the window a click asks for comes up the least
// that shows it whole (its top at the view's where it is higher), and keeps
// its column, which the view shows.
TEST_F(frmTableTest, AClickShowsItsWindowInAShortAreasView) {
    Run run(dir.path());
    frmMain& main = *run.program.MainWindow();
    main.resize(main.width(), 700);
    QMdiArea* area = main.mdiArea();
    ASSERT_TRUE(WaitFor([&] { return area->viewport()->height() < 700; }));
    frmAISVessel& w = run.Window(UserSlots::FirstBaseStation);
    ASSERT_GT(w.SubWindow()->y(), area->viewport()->height()) << "the window starts in view";

    run.Press(TableGrid::hfgBaseStation, 1, 2);
    ASSERT_TRUE(w.SubWindow()->isVisible());
    const int height = w.SubWindow()->height();
    EXPECT_EQ(w.SubWindow()->pos(), QPoint(Px(500 * UserSlots::FirstBaseStation),
                                           std::max(0, area->viewport()->height() - height)));
}

// The frame lies wholly in the area's view; where nothing else lies out of
// view (alone) and it fits the view without scroll bars, no bar shows.
void ExpectWholeInView(QMdiArea* area, QMdiSubWindow* frame, const std::string& where, bool alone = true) {
    const QRect view = area->viewport()->rect();
    const QRect f = frame->geometry();
    EXPECT_TRUE(frame->isVisible()) << where;
    EXPECT_TRUE(view.contains(f)) << where << ": window " << f.x() << "," << f.y() << " " << f.width() << "x"
                                  << f.height() << " in a view of " << view.width() << "x" << view.height();
    if (alone && area->contentsRect().size().expandedTo(f.size()) == area->contentsRect().size()) {
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << where;
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << where;
    }
}

// A new user's first click, on a row of any kind the table lists (a kind
// the default scenario has none of given one first): the window opens
// wholly in the area's view, though its default top lies below the table
// and its column may lie right of the view, moved the least that brings it
// there, and brings no scroll bar that then covers it; closed, it leaves no
// bar. So too beside another window past the view's right edge, whose bar
// already shows along the view's foot: a window whose column passes the
// view's right edge opens flush with it. The real screens of the tests run
// it too.
struct FirstClickCase {
    int grid;
    bool beside;  // another window lies past the view's right edge
};
void PrintTo(const FirstClickCase& c, std::ostream* out) {
    *out << "grid " << c.grid << (c.beside ? " beside a window past the view" : "");
}
class FirstClick : public frmTableTest, public ::testing::WithParamInterface<FirstClickCase> {};

TEST_P(FirstClick, ShowsTheWindowWholeInTheAreasView) {
    Run run(dir.path());
    const auto grid = static_cast<TableGrid::Value>(GetParam().grid);
    frmMain& main = *run.program.MainWindow();
    ASSERT_TRUE(Settled(&main));
    QMdiArea* area = main.mdiArea();
    if (TableGridRows(run.g, grid) == 0) run.Choose(run.Table().cmbNoOf[grid], 1);
    // As the user sees it: framed by the window manager where there is one.
    if (QGuiApplication::platformName() == "xcb") {
        ASSERT_TRUE(WaitFor([&] { return main.frameGeometry() != main.geometry(); }));
    }
    Settle(area);
    QMdiSubWindow* other = nullptr;
    if (GetParam().beside) {
        other = area->addSubWindow(new QWidget);
        other->resize(200, 100);
        other->show();
        other->move(area->viewport()->width() + 40, 0);
        Settle(area);
        ASSERT_TRUE(area->horizontalScrollBar()->isVisible());
    }

    const int slot = TableKindOf(grid).firstSlot;
    QMdiSubWindow* frame = run.Window(slot).SubWindow();
    ASSERT_NE(frame, nullptr);
    const QPoint was(Px(DefaultVesselLeft(slot)), frame->y());  // its column, its top
    run.g.CurrentObjectNo = 0;
    run.Press(grid, 1, 1);
    ASSERT_EQ(run.g.CurrentObjectNo, slot);
    Settle(area);
    const std::string where = "slot " + std::to_string(slot);
    ExpectWholeInView(area, frame, where, !other);
    // Up to the view's foot and in from its right edge as far as it must.
    const QSize room = area->viewport()->size() - frame->size();
    const QPoint least(std::clamp(was.x(), 0, std::max(0, room.width())),
                       std::clamp(was.y(), 0, std::max(0, room.height())));
    EXPECT_EQ(frame->pos(), least) << where << " from " << was.x() << "," << was.y() << " at " << frame->x()
                                   << "," << frame->y() << ", not " << least.x() << "," << least.y() << ": "
                                   << frame->width() << "x" << frame->height() << " in a view of "
                                   << area->viewport()->width() << "x" << area->viewport()->height();

    if (other) other->close();
    frame->close();
    Settle(area);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

std::vector<FirstClickCase> EveryKindAloneAndBeside() {
    std::vector<FirstClickCase> cases;
    for (const bool beside : {false, true})
        for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) cases.push_back({grid, beside});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FirstClick, ::testing::ValuesIn(EveryKindAloneAndBeside()),
                         [](const ::testing::TestParamInfo<FirstClickCase>& info) {
                             return "grid_" + std::to_string(info.param.grid) +
                                    (info.param.beside ? "_beside_a_window_past_the_view" : "");
                         });

// With the main window at its first start's size, a click on any row of any
// kind the table lists shows that object's window wholly in the area's view,
// though the default columns of the later kinds lie right of a laptop's
// view; so again once the area has scrolled sideways past every window's
// column; and after a scroll sideways by less than a window's width, a
// window the view shows whole at its column keeps that column. The real
// screens of the tests run it too.
TEST_F(frmTableTest, AClickShowsItsWindowWholeInTheAreasView) {
    Run run(dir.path());
    Global_Module& g = run.g;
    frmTable& t = run.Table();
    frmMain& main = *run.program.MainWindow();
    ASSERT_TRUE(Settled(&main));
    QCoreApplication::processEvents();
    QMdiArea* area = main.mdiArea();
    // One object at least of every kind, as the user would add it.
    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid)
        if (TableGridRows(g, static_cast<TableGrid::Value>(grid)) == 0) run.Choose(t.cmbNoOf[grid], 1);

    const auto clickEveryRow = [&](const char* when, bool alone) {
        for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) {
            const auto gv = static_cast<TableGrid::Value>(grid);
            ASSERT_GT(TableGridRows(g, gv), 0) << grid;
            for (int row = 1; row <= TableGridRows(g, gv); ++row) {
                const std::string where =
                    t.Grid(gv)->objectName().toStdString() + " row " + std::to_string(row) + ", " + when;
                g.CurrentObjectNo = 0;
                run.Press(gv, row, 1);
                ASSERT_GT(g.CurrentObjectNo, 0) << where;
                Settle(area);
                ExpectWholeInView(area, run.Window(g.CurrentObjectNo).SubWindow(), where, alone);
            }
        }
    };
    clickEveryRow("at the first start's size", true);

    // A window moved right of the view by less than an object window's
    // width, and the area scrolled there: the first base station's window,
    // at its default column, lies whole in the view.
    QScrollBar* across = area->horizontalScrollBar();
    const int slot = UserSlots::FirstBaseStation;
    QMdiSubWindow* station = run.Window(slot).SubWindow();
    const int column = station->x();
    station->close();
    Settle(area);
    auto* far = area->addSubWindow(new QWidget);
    far->resize(200, 100);
    far->show();
    far->move(area->viewport()->width() - far->width() + station->width() / 2, 0);
    Settle(area);
    across->setValue(across->maximum());
    Settle(area);
    const int by = across->value();
    ASSERT_GT(by, 0);
    ASSERT_LT(by, station->width());
    ASSERT_GE(column - by, 0);
    run.Press(TableGrid::hfgBaseStation, 1, 1);
    Settle(area);
    ExpectWholeInView(area, station, "after a short scroll sideways", false);
    EXPECT_EQ(station->x(), column - by) << "its column";

    // Moved far right of the view, and the area scrolled there.
    far->move(3 * area->viewport()->width(), 0);
    Settle(area);
    across->setValue(across->maximum());
    Settle(area);
    for (int s = UserSlots::FirstClassA; s <= UserSlots::LastLongRange; ++s) {
        if (run.Window(s).IsLoaded() && run.Window(s).SubWindow()->isVisible()) {
            ASSERT_LT(run.Window(s).SubWindow()->geometry().right(), 0) << "slot " << s << " in view";
        }
    }
    clickEveryRow("after a scroll sideways", false);

    // Every window closed, no scroll bar stays over the empty area.
    far->close();
    for (int s = UserSlots::FirstClassA; s <= UserSlots::LastLongRange; ++s)
        if (run.Window(s).IsLoaded() && run.Window(s).SubWindow()->isVisible())
            run.Window(s).SubWindow()->close();
    Settle(area);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << area->horizontalScrollBar()->value();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << area->verticalScrollBar()->value();
}

// The area scrolled sideways to a window that is then closed keeps its
// scroll while another window stays open. A click on a row whose window
// lies left of that view, at its column, scrolls the area back as far as
// the windows let it: the window opens whole in view at its column, as
// though it had not been scrolled past.
TEST_F(frmTableTest, AClickScrollsBackAnAreaLeftScrolledByAClosedWindow) {
    Run run(dir.path());
    frmMain& main = *run.program.MainWindow();
    // A size where the view is wider than the table.
    run.GiveMainWindow(QSize(1600, 1000));
    QMdiArea* area = main.mdiArea();
    Settle(area);
    const auto show = [&](int slot) {
        run.Press(TableGrid::hfgAISVessels, slot, 1);
        Settle(area);
        return run.Window(slot).SubWindow();
    };
    const int slot = 3;
    ASSERT_GE(run.g.NoOfVessels, slot);
    const int column = Px(DefaultVesselLeft(slot));
    QMdiSubWindow* asked = show(slot);
    ASSERT_EQ(asked->x(), column);
    asked->close();  // hidden at its column
    show(1);         // stays open
    QMdiSubWindow* far = show(2);
    far->move(area->viewport()->width() + 300, far->y());
    Settle(area);
    QScrollBar* across = area->horizontalScrollBar();
    across->setValue(across->maximum());
    Settle(area);
    far->close();
    Settle(area);
    ASSERT_GT(across->value(), column) << "the window's column lies in view";

    run.Press(TableGrid::hfgAISVessels, slot, 1);
    Settle(area);
    ExpectWholeInView(area, asked, "after the area's scroll", false);
    EXPECT_EQ(asked->x() + across->value(), column) << "its column, the area scrolled by " << across->value();
}

// On an X server: whether the application has handled the server's report
// that the window took a size (in the server's pixels). The server reports
// in order, so the reports before it have been handled too.
class SizeReported : public QAbstractNativeEventFilter {
  public:
    SizeReported(WId window, const QSize& size) : window_(window), size_(size) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~SizeReported() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_CONFIGURE_NOTIFY) return false;  // the manager's own too
        const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
        if (configure->window == window_ && QSize(configure->width, configure->height) == size_)
            reported = true;
        return false;
    }
    bool reported = false;

  private:
    const WId window_;
    const QSize size_;
};

// Makes the main window small: 700x500, or the screen's size where that is
// smaller; false if it did not take that size. A window manager sizes the
// window some time after it is asked, and its answer to the program's own
// sizing as the window showed may come after the newer size was asked for:
// on an X server the window is small once the server has reported so.
[[nodiscard]] bool MadeSmall(frmMain& main) {
    const QSize small = QSize(700, 500).boundedTo(main.size());
    const bool reports = QGuiApplication::platformName() == "xcb" && main.size() != small;
    const SizeReported report(main.winId(), small * main.devicePixelRatio());
    main.resize(small);
    const bool done = WaitFor([&] { return (report.reported || !reports) && main.size() == small; });
    QCoreApplication::processEvents();
    return done && main.size() == small;
}

// What Options shows from the table's place, the IEC 61162-450 settings and
// the IEC 62388 scenario window, opens wholly in the area's view: its
// buttons and its close box in sight. The real screens of the tests run it
// too.
TEST_F(frmTableTest, OptionsShowsItsWindowsWholeInTheAreasView) {
    Run run(dir.path());
    frmMain& main = *run.program.MainWindow();
    ASSERT_TRUE(Settled(&main));
    QMdiArea* area = main.mdiArea();
    Settle(area);
    const struct {
        QAction* item;
        std::function<QWidget*()> window;
        const char* name;
    } shown[] = {
        {main.mnuOptionsIEC450, [&] { return main.iec450Settings(); }, "IEC 61162-450"},
        {main.mnuOptionsIEC62388Test, [&] { return main.iec62388Scenario(); }, "IEC 62388"},
    };
    for (const auto& s : shown) {
        s.item->trigger();
        QWidget* w = s.window();
        ASSERT_NE(w, nullptr) << s.name;
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_NE(frame, nullptr) << s.name;
        Settle(area);
        ExpectWholeInView(area, frame, s.name);
        frame->close();
        Settle(area);
    }
}

// In a small main window the table's controls scroll in a smaller panel, but
// the IEC 61162-450 and IEC 62388 windows take their places from the whole
// table: at half and three tenths of its width, eight tenths of its height.
TEST_F(frmTableTest, TheIECWindowsArePlacedByTheWholeTableInASmallWindow) {
    Run run(dir.path());
    frmMain& main = *run.program.MainWindow();
    ASSERT_TRUE(Settled(&main));
    ASSERT_TRUE(MadeSmall(main));
    const QSize table(Px(run.g.Table.Width), Px(run.g.Table.Height));
    const QWidget* panel = run.Table().parentWidget();
    ASSERT_LT(panel->width(), table.width());
    ASSERT_LT(panel->height(), table.height());
    const auto placed = [&](auto* w) {
        QMdiSubWindow* frame = main.mdiArea()->addSubWindow(w);
        w->Load(frame);
        const QPoint at = frame->pos() - panel->pos();
        delete frame;
        return at;
    };
    EXPECT_EQ(placed(new frmIEC61162(run.g, main)), QPoint(table.width() / 2, table.height() * 8 / 10));
    EXPECT_EQ(placed(new frmIEC62388(run.g, main)), QPoint(table.width() * 3 / 10, table.height() * 8 / 10));
}

// The windows the menus and the table's buttons show into the area (the
// monitor, the TCP/IP list, the Tidewell connection, the VTS targets), their
// stored places far right and below a small main window's view, open whole
// in it, or, larger than the view, with their top-left part in it.
TEST_F(frmTableTest, MenusAndButtonsShowTheirWindowsInTheAreasView) {
    QSettings s(ProgramTitle, ProgramTitle);
    for (const char* key : {"Monitor", "VTSTargets"}) {
        s.setValue(QString("Settings/%1Left").arg(key), "30000");
        s.setValue(QString("Settings/%1Top").arg(key), "30000");
    }
    Run run(dir.path());
    run.g.TCPListLeft = 30000;
    run.g.TCPListTop = 30000;
    frmMain& main = *run.program.MainWindow();
    ASSERT_TRUE(Settled(&main));
    ASSERT_TRUE(MadeSmall(main));
    QMdiArea* area = main.mdiArea();
    Settle(area);
    const struct {
        std::function<void()> show;
        const char* name;
    } shown[] = {
        {[&] { main.mnuViewMonitor->trigger(); }, "monitor"},
        {[&] {
             main.mnuViewTCPIPList->setEnabled(true);  // as a TCP server's program has it
             main.mnuViewTCPIPList->trigger();
         },
         "TCP/IP list"},
        {[&] { main.mnuOptionsConnectNMEA->trigger(); }, "Tidewell connection"},
        {[&] { Show_frmVTSTarget(run.g, area); }, "VTS targets"},
    };
    for (const auto& w : shown) {
        QList<QMdiSubWindow*> before;
        for (QMdiSubWindow* f : area->subWindowList())
            if (f->isVisible()) before << f;
        w.show();
        Settle(area);
        QMdiSubWindow* frame = nullptr;
        for (QMdiSubWindow* f : area->subWindowList())
            if (f->isVisible() && !before.contains(f)) frame = f;
        ASSERT_NE(frame, nullptr) << w.name;
        const QRect view = area->viewport()->rect();
        const QRect f = frame->geometry();
        EXPECT_TRUE(view.contains(QRect(f.topLeft(), f.size().boundedTo(view.size()))))
            << w.name << ": window " << f.x() << "," << f.y() << " " << f.width() << "x" << f.height()
            << " in a view of " << view.width() << "x" << view.height();
        frame->close();
        Settle(area);
    }
}

// In a main window made small (700x500, or the screen's size where that is
// smaller), every control of the table, the frames' own included, can be
// scrolled into the view: the whole of it, or of a grid wider or higher than
// the view, as much as the view holds. The real screens of the tests run it
// too, and a 1024x600 screen at scale 1.5.
TEST_F(frmTableTest, EveryControlOfTheTableScrollsIntoASmallWindowsView) {
    Run run(dir.path());
    frmTable& t = run.Table();
    frmMain& main = *run.program.MainWindow();
    ASSERT_TRUE(Settled(&main));
    QCoreApplication::processEvents();
    ASSERT_TRUE(MadeSmall(main));
    QWidget* view = main.mdiArea()->viewport();

    // The controls as the window holds them: the frames, and what they and
    // the window hold, but not the parts a control is made of.
    QList<QWidget*> controls;
    const std::function<void(QWidget*)> collect = [&](QWidget* holder) {
        for (QWidget* w : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisibleTo(&t)) continue;
            controls << w;
            if (qobject_cast<QGroupBox*>(w)) collect(w);
        }
    };
    collect(ControlsOf(&t));
    ASSERT_GT(controls.size(), 30);

    const auto inView = [&](QWidget* w) { return QRect(w->mapTo(view, QPoint(0, 0)), w->size()); };
    QStringList unreached;
    for (QWidget* w : controls) {
        // Scrolled to by every view it stands in.
        for (QWidget* p = w->parentWidget(); p && p != view; p = p->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(p)) scroll->ensureWidgetVisible(w, 0, 0);
        QRect shown = view->rect();
        for (QWidget* p = w->parentWidget(); p && p != view; p = p->parentWidget()) shown &= inView(p);
        const QRect whole = inView(w);
        if ((whole & shown).size() != whole.size().boundedTo(shown.size()))
            unreached << QString("%1 \"%2\" at %3,%4")
                             .arg(w->objectName(), w->property("text").toString())
                             .arg(whole.x())
                             .arg(whole.y());
    }
    EXPECT_TRUE(unreached.isEmpty()) << "in a view of " << view->width() << "x" << view->height() << ":\n"
                                     << unreached.join("\n").toStdString();
}

// Scrolling a small window's table with the wheel changes no count on the
// way: over a count list without the focus the wheel scrolls the table.
TEST_F(frmTableTest, TheWheelOverACountListScrollsTheTableInASmallWindow) {
    Run run(dir.path());
    Global_Module& g = run.g;
    frmTable& t = run.Table();
    frmMain& main = *run.program.MainWindow();
    ASSERT_TRUE(Settled(&main));
    ASSERT_TRUE(MadeSmall(main));
    auto* view = qobject_cast<QScrollArea*>(ControlsOf(&t)->parentWidget()->parentWidget());
    ASSERT_NE(view, nullptr);
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the table fits a 700x500 window";
    const int before = g.NoOfBaseStations;
    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) {
        QComboBox* list = t.cmbNoOf[grid];
        view->ensureWidgetVisible(list, 0, 0);
        bar->setValue(std::min(bar->value(), bar->maximum() - 1));
        view->ensureWidgetVisible(list, 0, 0);
        QCoreApplication::processEvents();
        ASSERT_FALSE(list->hasFocus());
        const int index = list->currentIndex(), scrolled = bar->value();
        test::WheelDown(list);
        EXPECT_EQ(list->currentIndex(), index) << "grid " << grid;
        EXPECT_GT(bar->value(), scrolled) << "grid " << grid;
    }
    EXPECT_EQ(g.NoOfBaseStations, before);
}

// Where the whole table fits the area's view, nothing scrolls: the wheel
// over a count list without the focus changes that kind's count, as over
// any list.
TEST_F(frmTableTest, TheWheelOverACountListChangesTheCountWhereTheTableFits) {
    Run run(dir.path());
    Global_Module& g = run.g;
    frmTable& t = run.Table();
    frmMain& main = *run.program.MainWindow();
    run.GiveMainWindow(main.size().expandedTo(QSize(1600, 1000)));
    auto* view = qobject_cast<QScrollArea*>(ControlsOf(&t)->parentWidget()->parentWidget());
    ASSERT_NE(view, nullptr);
    const auto fits = [&] {
        return view->verticalScrollBar()->maximum() == 0 && view->horizontalScrollBar()->maximum() == 0;
    };
    ASSERT_TRUE(WaitFor(fits)) << "the table does not fit a 1600x1000 window";
    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) {
        const auto gv = static_cast<TableGrid::Value>(grid);
        QComboBox* list = t.cmbNoOf[grid];
        QCoreApplication::processEvents();
        ASSERT_TRUE(fits()) << "grid " << grid;
        ASSERT_FALSE(list->hasFocus());
        const int index = list->currentIndex();
        ASSERT_LT(index, list->count() - 1) << "grid " << grid;
        test::WheelDown(list);
        EXPECT_EQ(list->currentIndex(), index + 1) << "grid " << grid;
        EXPECT_EQ(TableGridRows(g, gv), index + 1) << "grid " << grid;
    }
}

TEST_F(frmTableTest, CountListsLoadAndUnloadWindowsAndWarnOfDuplicates) {
    Run run(dir.path());
    Global_Module& g = run.g;
    frmTable& t = run.Table();
    run.Choose(t.cmbNoOf[TableGrid::hfgAISVessels], 5);
    ASSERT_EQ(g.NoOfVessels, 5);
    g.AISObjects[5].OwnShip = true;
    g.OwnShipObjectNo = 5;
    run.Choose(t.cmbNoOf[TableGrid::hfgAISVessels], 3);
    EXPECT_EQ(g.NoOfVessels, 3);
    EXPECT_FALSE(run.Window(4).IsLoaded());
    EXPECT_FALSE(run.Window(5).IsLoaded());
    EXPECT_TRUE(run.Window(3).IsLoaded());
    EXPECT_FALSE(g.AISObjects[5].OwnShip);
    EXPECT_EQ(g.OwnShipObjectNo, 0);
    EXPECT_EQ(t.Model(TableGrid::hfgAISVessels)->rowCount(), 4);

    // Raising the base stations: windows loaded hidden, each MMSI checked.
    run.Choose(t.cmbNoOf[TableGrid::hfgBaseStation], 0);
    EXPECT_FALSE(t.Grid(TableGrid::hfgBaseStation)->isVisible());
    EXPECT_FALSE(t.cmdVTSTargets->isVisible());
    g.AISObjects[12].MMSI = g.AISObjects[1].MMSI;
    run.host.boxes.clear();
    run.Choose(t.cmbNoOf[TableGrid::hfgBaseStation], 2);
    EXPECT_TRUE(run.Window(12).IsLoaded());
    EXPECT_FALSE(run.Window(12).SubWindow()->isVisible());
    EXPECT_EQ(g.CurrentObjectNo, 12);
    ASSERT_EQ(run.host.boxes.size(), 1u);
    EXPECT_TRUE(run.host.boxes[0].text.startsWith("Warning! You have two objects with the same MMSI no."));
    EXPECT_TRUE(t.Grid(TableGrid::hfgBaseStation)->isVisible());
    EXPECT_TRUE(t.cmdVTSTargets->isVisible());
}

TEST_F(frmTableTest, TheReferenceBoxAsksOnFocusLoss) {
    Run run(dir.path());
    Global_Module& g = run.g;
    frmTable& t = run.Table();
    const double lat = g.RefLat;
    const std::string slot1Lat = LatLon_To_Text(g, g.AISObjects[1].Lat, "LAT");
    const QString other = FromWin1252(LatLon_To_Text(g, lat + 1, "LAT"));
    run.host.boxes.clear();

    run.host.answers = {vbCancel};
    run.TypeInto(t.txtRefLat, other);
    ASSERT_EQ(run.host.boxes.size(), 1u);
    EXPECT_EQ(run.host.boxes[0].text,
              "Reference position about to be changed. Do you want to move all targets accordingly?");
    EXPECT_EQ(g.RefLat, lat);
    EXPECT_EQ(t.txtRefLat->text(), FromWin1252(LatLon_To_Text(g, lat, "LAT")));

    run.host.answers = {vbNo};
    run.TypeInto(t.txtRefLat, other);
    EXPECT_NEAR(g.RefLat, lat + 1, 1e-3);
    EXPECT_EQ(LatLon_To_Text(g, g.AISObjects[1].Lat, "LAT"), slot1Lat);

    run.host.answers = {vbYes};
    run.TypeInto(t.txtRefLat, FromWin1252(LatLon_To_Text(g, lat + 2, "LAT")));
    EXPECT_NEAR(g.RefLat, lat + 2, 1e-3);
    EXPECT_NE(LatLon_To_Text(g, g.AISObjects[1].Lat, "LAT"), slot1Lat);
    // The grid shows the moved object.
    QAbstractItemModel* m = t.Model(TableGrid::hfgAISVessels);
    EXPECT_EQ(m->data(m->index(1, 2)).toString(), FromWin1252(LatLon_To_Text(g, g.AISObjects[1].Lat, "LAT")));
    EXPECT_EQ(run.host.boxes.size(), 3u);

    // A new position format shows at once in both boxes.
    {
        frmGeoFormat d(g, run.program.MainWindow());
        d.Load();
        d.optFormat_Click(g.GeoFormat.Format == 2 ? 1 : 2);
        d.cmdOk_Click();
    }
    EXPECT_EQ(t.txtRefLat->text(), FromWin1252(LatLon_To_Text(g, g.RefLat, "LAT")));
    EXPECT_EQ(t.txtRefLon->text(), FromWin1252(LatLon_To_Text(g, g.RefLon, "LON")));

    // Position input locks the boxes.
    t.chkNMEARecieve->click();
    EXPECT_TRUE(g.NMEAFromECDIS);
    EXPECT_FALSE(t.txtRefLat->isEnabled());
    t.chkNMEARecieve->click();
    EXPECT_TRUE(t.txtRefLon->isEnabled());
}

TEST_F(frmTableTest, RandomListsTakeTypedCountsAndSwitchTheTimers) {
    Run run(dir.path());
    Global_Module& g = run.g;
    frmTable& t = run.Table();
    t.cmdRndZero->click();
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(t.cmbRandomObjects[k]->currentIndex(), 0) << k;
    const RandomTrafficState& r = g.RndTraffic;
    EXPECT_FALSE(r.timerRndSimulator->Enabled() || r.timerRndOutput->Enabled() ||
                 r.timerRndOutputAIS_SART->Enabled());

    run.host.boxes.clear();
    run.TypeInto(t.cmbRandomObjects[1], "1500");
    ASSERT_EQ(run.host.boxes.size(), 1u);
    EXPECT_EQ(run.host.boxes[0].title, "Input error");
    EXPECT_EQ(run.host.boxes[0].text, "Number of objects has to be in the range 0- 1000. Please try again!");
    EXPECT_EQ(t.cmbRandomObjects[1]->currentText(), "0");
    EXPECT_EQ(g.NoOfRndBaseStations, 0);

    run.TypeInto(t.cmbRandomObjects[0], "3.5");
    EXPECT_EQ(g.NoOfRndClassA, 4);
    EXPECT_EQ(t.cmbRandomObjects[0]->currentIndex(), 4);
    EXPECT_EQ(g.RndClassA[4].MMSI, g.DefaultRndMMSI[0] + 4);
    EXPECT_TRUE(r.timerRndSimulator->Enabled());
    EXPECT_TRUE(r.timerRndOutput->Enabled());
    EXPECT_FALSE(r.timerRndOutputAIS_SART->Enabled());
    run.TypeInto(t.cmbRandomObjects[0], "2.5");
    EXPECT_EQ(g.NoOfRndClassA, 2);
    // Leaving the list commits what was typed, as Enter does.
    QComboBox* sar = t.cmbRandomObjects[2];
    sar->setFocus();
    sar->lineEdit()->selectAll();
    QTest::keyClicks(sar, "7");
    QTest::keyClick(sar, Qt::Key_Tab);
    EXPECT_EQ(g.NoOfRndSAR, 7);
    EXPECT_FALSE(sar->hasFocus());

    run.Choose(t.cmbRandomObjects[6], 5);
    EXPECT_EQ(g.NoOfRndSART, 5);
    EXPECT_TRUE(r.timerRndOutputAIS_SART->Enabled());
    EXPECT_EQ(run.host.boxes.size(), 1u);

    run.Choose(t.cmbMaxRadius, 0);
    EXPECT_EQ(g.MaxRadius, 5);
    t.chkECDISTest->click();
    EXPECT_TRUE(t.optECDISTest[1]->isEnabled());
    t.optECDISTest[1]->click();
    EXPECT_TRUE(g.ECDISTestAnchor);
    EXPECT_EQ(g.RndClassA[1].NavStatus, 1);
    t.chkECDISTest->click();
    EXPECT_FALSE(g.ECDISTestAnchor);
    EXPECT_FALSE(t.optECDISTest[1]->isChecked());
    EXPECT_FALSE(t.optECDISTest[1]->isEnabled());
}

TEST_F(frmTableTest, PauseAllStopsEveryReportOnATcpClientAndContinueResumesThem) {
    Run run(dir.path());
    const quint16 port = run.ServeTcp();
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    QByteArray got;
    auto reports = [&] {
        got += client.readAll();
        return got.count("!AIVD");
    };
    ASSERT_TRUE(WaitFor([&] { return reports() >= 3; }, 20000));

    frmTable& t = run.Table();
    t.cmdPause[1]->click();
    EXPECT_EQ(t.cmdPause[1]->text(), "CONTINUE");
    EXPECT_FALSE(t.cmdPause[0]->isEnabled());
    EXPECT_TRUE(t.lblPause->isVisible());
    // What was on its way has arrived; then nothing for several seconds.
    QTest::qWait(300);
    reports();
    got.clear();
    QTest::qWait(4000);
    EXPECT_EQ(reports(), 0) << got.toStdString();

    t.cmdPause[1]->click();
    EXPECT_EQ(t.cmdPause[1]->text(), "PAUSE ALL");
    EXPECT_FALSE(t.lblPause->isVisible());
    EXPECT_TRUE(WaitFor([&] { return reports() >= 1; }, 20000));
}

TEST_F(frmTableTest, TheCaretRepaintsTheReferenceBoxWithoutItsFrameAndTheBoxLooksAsDrawnAfresh) {
    FrameDraws frame;
    Run run(dir.path());
    frmTable& t = run.Table();
    QWidget* main = t.window();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    // A caret that stays on, so that the two drawings compared show the same.
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    t.txtRefLon->setFocus();
    t.txtRefLat->setFocus();
    QApplication::processEvents();
    auto* store = dynamic_cast<QImage*>(main->backingStore()->paintDevice());
    ASSERT_NE(store, nullptr);
    t.frameRefPos->setStyle(&frame);
    QApplication::processEvents();
    const QRect box(t.txtRefLat->mapTo(main, QPoint()), t.txtRefLat->size());
    // Spoils what the window holds under part of the box and has that part
    // drawn again: whether the frame was drawn, and whether the box then
    // looks as a fresh drawing of the window shows it.
    const auto repaint = [&](const QRect& part) {
        QPainter(store).fillRect(part.translated(box.topLeft()), Qt::magenta);
        frame.draws = 0;
        t.txtRefLat->update(part);
        QApplication::processEvents();
        const bool drawn = frame.draws > 0;
        const QImage afresh = main->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return std::pair(drawn, store->convertToFormat(QImage::Format_RGB32).copy(box) == afresh.copy(box));
    };
    const QRect caret = t.txtRefLat->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    ASSERT_TRUE(t.txtRefLat->rect().contains(caret)) << caret.x() << "," << caret.y();
    EXPECT_EQ(repaint(caret), std::pair(false, true));
    // The whole box: the frame shows through its rounded corners.
    EXPECT_EQ(repaint(t.txtRefLat->rect()), std::pair(true, true));
    QApplication::setCursorFlashTime(flash);
}

TEST_F(frmTableTest, TheReferenceFrameSkipsOnlyWhatItsBoxesPaintOpaque) {
    Run run(dir.path());
    frmTable& t = run.Table();
    auto* frame = qobject_cast<CaretFrame*>(t.frameRefPos);
    ASSERT_NE(frame, nullptr);
    t.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.window()));
    t.txtRefLat->setFocus();
    ASSERT_TRUE(t.txtRefLat->hasFocus());
    const auto check = [&](QLineEdit* box) {
        QImage alone(box->size(), QImage::Format_ARGB32_Premultiplied);
        alone.fill(Qt::transparent);
        box->render(&alone, QPoint(), QRegion(), QWidget::RenderFlags());
        int covered = 0;
        for (int y = 0; y < alone.height(); ++y) {
            for (int x = 0; x < alone.width(); ++x) {
                if (!frame->CoveredByTextBox(QRegion(box->x() + x, box->y() + y, 1, 1))) continue;
                ++covered;
                EXPECT_EQ(qAlpha(alone.pixel(x, y)), 255)
                    << box->objectName().toStdString() << " " << x << "," << y;
            }
        }
        // Most of the box, and not its corners.
        EXPECT_GT(covered, box->width() * box->height() * 3 / 4);
        EXPECT_FALSE(frame->CoveredByTextBox(QRegion(box->geometry())));
    };
    check(t.txtRefLat);
    check(t.txtRefLon);
    // Position input greys the boxes out.
    t.chkNMEARecieve->click();
    check(t.txtRefLat);
    // A hidden box covers nothing.
    t.txtRefLon->hide();
    EXPECT_FALSE(frame->CoveredByTextBox(
        QRegion(t.txtRefLon->geometry().center().x(), t.txtRefLon->geometry().center().y(), 1, 1)));
}

}  // namespace
}  // namespace kw
