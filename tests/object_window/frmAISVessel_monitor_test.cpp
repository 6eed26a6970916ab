// The object window shows its engine form's schedule: the message monitor's
// rows by kind, the transmit pause and the labels the timers set; and the
// monitor's grid drawn whole under another window's corner.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/global_module.h"
#include "object_window/frmAISVessel.h"
#include "shell/frmMain.h"
#include "shell/shell_fixture.h"
#include "shell/twips.h"
#include "support/recording_host.h"
#include "windows/shown.h"
#include "windows/window_list.h"

namespace kw {
namespace {

TEST(frmAISVesselMonitor, TheWindowShowsTheRowsPauseAndLabelsOfItsForm) {
    test::App();
    Global_Module g;
    test::RecordingHost host(&g.hub);
    g.host = &host;
    Init_AISTables(g);
    g.AISObjects[20].SOG = 1;
    frmAISVessel w(g, 20);
    w.Form().Load();

    // Class B: the header row and three messages, 3000 twips wide (200 px).
    ASSERT_EQ(w.hfgMsgMonitor->rowCount(), 4);
    EXPECT_EQ(w.hfgMsgMonitor->width(), Px(3000));
    EXPECT_EQ(w.hfgMsgMonitor->columnWidth(3), Px(1220));
    EXPECT_EQ(w.hfgMsgMonitor->item(0, 3)->text(), "Last msg sent");
    EXPECT_EQ(w.hfgMsgMonitor->item(1, 0)->text(), "   18  ");
    EXPECT_EQ(w.hfgMsgMonitor->item(1, 1)->text(), " 3 min");
    EXPECT_EQ(w.hfgMsgMonitor->item(3, 1)->text(), "+10 sec");

    QTest::mouseClick(w.cmdPause, Qt::LeftButton);
    EXPECT_TRUE(w.Form().TxPaused);
    EXPECT_EQ(w.cmdPause->text(), "Cont Tx");
    EXPECT_FALSE(w.lblVesselPause->isHidden());
    QTest::mouseClick(w.cmdPause, Qt::LeftButton);
    EXPECT_EQ(w.cmdPause->text(), "Tx Pause");
    EXPECT_TRUE(w.lblVesselPause->isHidden());

    w.Form().Start_AssignedMode(10);
    EXPECT_FALSE(w.lblAssignedMode->isHidden());
    EXPECT_TRUE(w.lblAssignedMode->text().startsWith("In Assigned mode by BStn Msg16 until "));
    EXPECT_EQ(w.hfgMsgMonitor->item(1, 1)->text(), " 10 sec");
    w.Form().End_AssignedMode();
    EXPECT_TRUE(w.lblAssignedMode->isHidden());

    // An aid to navigation has one message row.
    frmAISVessel aton(g, 23);
    aton.Form().Load();
    EXPECT_EQ(aton.hfgMsgMonitor->rowCount(), 2);
    EXPECT_EQ(aton.hfgMsgMonitor->item(1, 0)->text(), "  21  ");
}

// A second object window whose rounded top-left corner stands over the first
// one's monitor grid: when the grid is drawn again (its rows change every
// second), every row reads as the grid drawn on its own, but where the second
// window covers it.
TEST(frmAISVesselMonitor, TheGridIsDrawnWholeUnderAnotherWindowsCorner) {
    test::WindowStage stage;
    QWidget* main = &stage.Main();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    auto* under = qobject_cast<QMdiSubWindow*>(stage.ObjectWindow(UserSlots::FirstClassA, false));
    auto* over = qobject_cast<QMdiSubWindow*>(stage.ObjectWindow(UserSlots::FirstClassB, false));
    ASSERT_TRUE(under && over);
    QTableWidget* grid = dynamic_cast<frmAISVessel&>(*under->widget()).hfgMsgMonitor;
    // The corner right of the first two columns' lines, in the second row.
    const QPoint corner(grid->columnWidth(0) + grid->columnWidth(1) + 5,
                        grid->rowHeight(0) + grid->rowHeight(1) / 2);
    over->move(grid->viewport()->mapTo(over->parentWidget(), corner));
    over->raise();
    test::DrawWhatWasAsked();

    grid->viewport()->update();
    test::DrawWhatWasAsked();
    const QStringList wrong = test::GridRowsDrawnWrong(grid, test::Shown(main));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

}  // namespace
}  // namespace kw
