// The IEC 62388 scenario window and the random MMSI prefix dialog in the
// running program, driven as a user would.
#include "table/frmIEC62388.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "core/global_module.h"
#include "core/program_info.h"
#include "object_window/frmAISVessel.h"
#include "shell/frmMain.h"
#include "shell/program.h"
#include "shell/shell_fixture.h"
#include "table/frmRandomObjectsSetup.h"
#include "table/frmTable.h"

namespace kw {
namespace {

// The program's own boxes are recorded too, not shown and waited on.
class Host : public test::BoxHost {
  public:
    std::vector<std::string> ownBoxes;

  protected:
    void ShowOwnBox(const std::string& text, int) override { ownBoxes.push_back(text); }
};

class ScenarioWindowTest : public ::testing::Test {
  protected:
    ScenarioWindowTest() : program(g, host, dir.path(), Windows()) {
        test::App();
        QSettings(ProgramTitle, ProgramTitle).clear();
        g.host = &host;
        program.Start();
    }
    static ChildWindowFactory Windows() {
        ChildWindowFactory f;
        f.objectWindow = Create_frmAISVessel;
        f.objectTable = Create_frmTable;
        return f;
    }
    frmMain& Main() { return *program.MainWindow(); }
    frmTable& Table() { return dynamic_cast<frmTable&>(*Main().frmTable()); }

    QTemporaryDir dir;
    Global_Module g;
    Host host;
    Program program;
};

TEST_F(ScenarioWindowTest, StartShowsTheScenarioOnTheTableAndCancelEndsIt) {
    ASSERT_TRUE(Main().mnuOptionsIEC62388Test->isEnabled());
    Main().mnuOptionsIEC62388Test->trigger();
    frmIEC62388* w = Main().iec62388Scenario();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->optIEC62388[0]->isChecked());
    EXPECT_FALSE(w->cmdSTOP->isEnabled());

    w->optIEC62388[1]->click();
    w->chkDisableGUI->click();
    w->chkFreeze->click();
    EXPECT_TRUE(g.IEC62388Freeze);
    w->chkFreeze->click();
    EXPECT_FALSE(g.IEC62388Freeze);  // the freeze follows its box
    w->cmdOK->click();

    EXPECT_FALSE(w->cmdOK->isEnabled());
    EXPECT_TRUE(w->cmdSTOP->isEnabled());
    EXPECT_TRUE(g.IEC62388Active);
    EXPECT_TRUE(g.DisableGUIUpdate);
    EXPECT_EQ(g.NoOfVessels, 10);
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_TRUE(program.VesselForm(slot).IsLoaded()) << slot;  // so every target reports
    frmTable& t = Table();
    EXPECT_EQ(t.lblIEC62388[0]->text(), "IEC 62388 Ed.2 Scenario 2 Active");
    for (int i = 0; i <= 2; ++i) EXPECT_TRUE(t.lblIEC62388[i]->isVisible()) << i;
    EXPECT_EQ(t.cmbNoOf[TableGrid::hfgAISVessels]->currentIndex(), 10);

    w->cmdSTOP->click();
    EXPECT_FALSE(g.IEC62388Active);
    for (int i = 0; i <= 2; ++i) EXPECT_FALSE(t.lblIEC62388[i]->isVisible()) << i;
    EXPECT_TRUE(g.DisableGUIUpdate);
    EXPECT_TRUE(w->cmdOK->isEnabled());

    w->cmdCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(g.DisableGUIUpdate);
    EXPECT_EQ(Main().iec62388Scenario(), nullptr);
}

TEST_F(ScenarioWindowTest, PrefixBoxesCommitOnLeavingAndOnlyOkStores) {
    const Long before = g.DefaultRndMMSI[0];
    host.boxes.clear();  // the first start's notice
    auto type = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    };
    {
        frmRandomObjectsSetup d(g, &Main());
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        type(d.txtDefaultMMSI[0], "1000");
        EXPECT_EQ(d.txtDefaultMMSI[0]->text(), "001");
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_TRUE(host.boxes[0].text.startsWith("Default MMSI start digits are limited to 3 digits"));
        type(d.txtDefaultMMSI[0], "123");
        EXPECT_EQ(d.Working().EditedMMSIBase[0], 123000000);
        d.cmdCancel->click();
    }
    EXPECT_EQ(g.DefaultRndMMSI[0], before);
    {
        frmRandomObjectsSetup d(g, &Main());
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.txtDefaultMMSI[0]->setFocus();
        d.txtDefaultMMSI[0]->selectAll();
        QTest::keyClicks(d.txtDefaultMMSI[0], "123");
        QTest::keyClick(d.txtDefaultMMSI[0], Qt::Key_Return);  // commits, presses nothing
        EXPECT_TRUE(d.isVisible());
        d.cmdOK->click();
    }
    EXPECT_EQ(g.DefaultRndMMSI[0], 123000000);
    EXPECT_EQ(host.ownBoxes, std::vector<std::string>{
                                 "Random objects Reset buttom has to pressed for changes to take effect"});
}

}  // namespace
}  // namespace kw
