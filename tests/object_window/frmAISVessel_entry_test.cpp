// Editing an object window with the keyboard and the mouse: the idiom of its
// boxes, the typing filters, and lists and check boxes that write the record.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include "core/global_module.h"
#include "core/program_info.h"
#include "object_window/frmAISVessel.h"
#include "shell/frmMain.h"
#include "shell/program.h"
#include "shell/program_run.h"
#include "shell/shell_fixture.h"

namespace kw {
namespace {

using test::WaitFor;

class frmAISVesselEntryTest : public ::testing::Test {
  protected:
    frmAISVesselEntryTest() {
        test::App();
        QSettings(ProgramTitle, ProgramTitle).clear();
    }
    // The program with its default scenario: Class A vessels 1-3, an aid to
    // navigation in slot 22 and an AIS-SART in slot 25.
    struct Run : test::ProgramRun {
        explicit Run(const QString& dir) : ProgramRun(dir, Windows()) {
            host.boxes.clear();  // the start-up's notice
        }
        static ChildWindowFactory Windows() {
            ChildWindowFactory f;
            f.objectWindow = Create_frmAISVessel;
            return f;
        }
        // The slot's window shown and active, as the object table shows it.
        frmAISVessel& Show(int slot) {
            auto& w = dynamic_cast<frmAISVessel&>(program.VesselForm(slot));
            w.ShowFromTable(program.MainWindow()->mdiArea(), 0, 0);
            w.window()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w.window()));
            return w;
        }
        std::vector<QString> Boxes() const {
            std::vector<QString> texts;
            for (const auto& b : host.boxes) texts.push_back(b.text);
            return texts;
        }
    };
    // Gives the box the focus and types into it.
    static void Edit(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    QTemporaryDir dir;
};

TEST_F(frmAISVesselEntryTest, EnterCommitsEscRestoresAndAnUnchangedBoxStoresNothing) {
    Run run(dir.path());
    frmAISVessel& w = run.Show(2);
    AISObject& v = run.g.AISObjects[2];
    QLineEdit* sog = w.txtData[3];
    const QString before = sog->text();

    sog->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(sog->property("Tag").toString(), "HasFocus");
    EXPECT_EQ(sog->styleSheet(), "color: red");
    Edit(sog, "150");
    QTest::keyClick(sog, Qt::Key_Return);
    EXPECT_TRUE(w.cmdExpand->hasFocus());
    EXPECT_EQ(sog->text(), "102.2");
    EXPECT_EQ(v.SOG, 102.2f);
    EXPECT_EQ(run.Boxes(), std::vector<QString>{"Max speed is 102.2 knots! (102.3 means 'not available')"});
    EXPECT_EQ(sog->property("Tag").toString(), "");
    EXPECT_EQ(sog->styleSheet(), "");

    // Esc: the old text again, nothing stored.
    Edit(sog, "12");
    QTest::keyClick(sog, Qt::Key_Escape);
    EXPECT_TRUE(w.cmdExpand->hasFocus());
    EXPECT_EQ(sog->text(), "102.2");
    EXPECT_EQ(v.SOG, 102.2f);

    // Leaving unchanged stores nothing and leaves the focus where it went.
    v.SOG = 3;
    sog->setFocus(Qt::MouseFocusReason);
    w.txtData[4]->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(w.txtData[4]->hasFocus());
    EXPECT_EQ(v.SOG, 3);
    EXPECT_EQ(sog->text(), "102.2");
    // A changed box commits when the user clicks into another.
    Edit(w.txtData[5], "511");
    w.txtData[6]->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(w.txtData[6]->hasFocus());
    EXPECT_EQ(w.txtData[5]->text(), "151");
    EXPECT_EQ(v.Heading, 151);
    EXPECT_NE(before, "");
}

TEST_F(frmAISVesselEntryTest, AnotherWindowTakingTheFocusWhileTypingCommitsNothing) {
    Run run(dir.path());
    frmAISVessel& w = run.Show(2);
    AISObject& v = run.g.AISObjects[2];
    v.Draught = 4;
    Edit(w.txtData[23], "9");
    // A window of its own, as a message box is.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(v.Draught, 4);
    EXPECT_EQ(w.txtData[23]->property("Tag").toString(), "HasFocus");
    other.close();
    w.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    ASSERT_TRUE(WaitFor([&] { return w.txtData[23]->hasFocus(); }));
    QTest::keyClick(w.txtData[23], Qt::Key_Return);
    EXPECT_EQ(v.Draught, 9);
    EXPECT_EQ(w.txtData[23]->text(), "9.0");
}

TEST_F(frmAISVesselEntryTest, TypingFiltersCorrectAsTheUserTypes) {
    Run run(dir.path());
    frmAISVessel& w = run.Show(2);
    AISObject& v = run.g.AISObjects[2];
    QLineEdit* name = w.txtData[11];
    Edit(name, "kelp");
    EXPECT_EQ(name->text(), "KELP");
    EXPECT_EQ(name->cursorPosition(), 4);
    QTest::keyClick(name, Qt::Key_Home);
    QTest::keyClicks(name, "a");
    EXPECT_EQ(name->text(), "AKELP");
    EXPECT_EQ(name->cursorPosition(), 1);  // the caret stays where it was
    EXPECT_TRUE(run.host.boxes.empty());
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(v.Name, "AKELP");
    EXPECT_EQ(w.windowTitle(), "AIS Vessel 2-AKELP");

    QLineEdit* call = w.txtData[12];
    Edit(call, "ab{");
    EXPECT_EQ(call->text(), "AB*");
    EXPECT_EQ(run.Boxes(), std::vector<QString>{"Character '{' is not allowed! Will be replaced by a '*'"});
    QTest::keyClick(call, Qt::Key_Escape);
    EXPECT_NE(v.CallSign, "AB*");

    frmAISVessel& sart = run.Show(25);
    run.host.boxes.clear();
    Edit(sart.txtHex, "12g");
    EXPECT_EQ(sart.txtHex->text(), "120");
    EXPECT_EQ(run.Boxes(), std::vector<QString>{"Character 'G' is not allowed! Will be replaced by a '0'"});
    QTest::keyClick(sart.txtHex, Qt::Key_Return);
    EXPECT_EQ(run.g.EPIRBHexId, "000000000000120");
    EXPECT_EQ(sart.txtHex->text(), "000000000000120");
}

TEST_F(frmAISVesselEntryTest, ListsAndCheckBoxesWriteOnlyWhenTheUserPicks) {
    Run run(dir.path());
    AISObject& v = run.g.AISObjects[3];
    run.program.VesselForm(3).Unload();
    v.Name = "small kelp";
    frmAISVessel& w = run.Show(3);
    // The filter shows capitals; the record keeps the name until the box commits.
    EXPECT_EQ(w.txtData[11]->text(), "SMALL KELP");
    EXPECT_EQ(v.Name, "small kelp");
    const AISObject stored = v;

    // Choosing ship type 35 by the keyboard: stored, the cargo list at 0 and disabled.
    w.cmbShip->setFocus();
    const int item35 = w.cmbShip->findData(35);
    ASSERT_GE(item35, 0);
    while (w.cmbShip->currentIndex() < item35) QTest::keyClick(w.cmbShip, Qt::Key_Down);
    while (w.cmbShip->currentIndex() > item35) QTest::keyClick(w.cmbShip, Qt::Key_Up);
    EXPECT_EQ(v.ShipType, 35);
    EXPECT_EQ(w.cmbCargo->currentIndex(), 0);
    EXPECT_FALSE(w.cmbCargo->isEnabled());
    // Setting a list from code stores nothing.
    w.cmbNavigationalStatus->setCurrentIndex(7);
    EXPECT_EQ(v.NavStatus, stored.NavStatus);

    // The rate-of-turn option box: options on, the box off and "n/a".
    v.ROT = 5;
    QTest::mouseClick(w.chkROTOption, Qt::LeftButton, {}, QPoint(4, w.chkROTOption->height() / 2));
    EXPECT_TRUE(w.chkROTOption->isChecked());
    EXPECT_TRUE(w.optROT[0]->isChecked());
    EXPECT_TRUE(w.optROT[2]->isEnabled());
    EXPECT_FALSE(w.txtData[6]->isEnabled());
    EXPECT_EQ(w.txtData[6]->text(), "n/a");
    EXPECT_EQ(v.ROT, AISObject::ROTNotAvailable);
    QTest::mouseClick(w.optROT[2], Qt::LeftButton, {}, QPoint(4, w.optROT[2]->height() / 2));
    EXPECT_EQ(v.ROT, -AISObject::ROTTurningFast);
    QTest::mouseClick(w.chkROTOption, Qt::LeftButton, {}, QPoint(4, w.chkROTOption->height() / 2));
    EXPECT_EQ(v.ROT, 0);
    EXPECT_TRUE(w.txtData[6]->isEnabled());
    EXPECT_EQ(w.txtData[6]->text(), "0.0");
}

TEST_F(frmAISVesselEntryTest, AnAidShowsItsStatusPageAndDimensionsFromTheLoad) {
    Run run(dir.path());
    AISObject& v = run.g.AISObjects[22];
    frmAISVessel& w = run.Show(22);
    const bool page7 = v.AtoNStatusPage == 7;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(w.cmbAtN_Status[k]->isVisibleTo(&w), page7) << k;
    for (int i = 0; i <= 3; ++i) EXPECT_TRUE(w.txtDimension[i]->isEnabled()) << i;
    EXPECT_EQ(w.txtDimension[0]->text(), QString::number(v.DimA));

    // Page 5 by the keyboard: direction and status lists, speed and course boxes open.
    w.cmbAtN_Status[0]->setFocus();
    while (w.cmbAtN_Status[0]->currentIndex() < 5) QTest::keyClick(w.cmbAtN_Status[0], Qt::Key_Down);
    while (w.cmbAtN_Status[0]->currentIndex() > 5) QTest::keyClick(w.cmbAtN_Status[0], Qt::Key_Up);
    EXPECT_EQ(v.AtoNStatusPage, 5);
    EXPECT_EQ(w.lblAtnStatus[1]->text(), "Direction");
    EXPECT_FALSE(w.cmbAtN_Status[3]->isVisibleTo(&w));
    EXPECT_TRUE(w.txtData[3]->isEnabled());
    EXPECT_EQ(w.txtData[3]->text(), "0");

    Edit(w.txtDimension[2], "13,5");
    QTest::keyClick(w.txtDimension[2], Qt::Key_Return);
    EXPECT_EQ(v.DimC, 14);
    EXPECT_EQ(w.txtDimension[2]->text(), " 14");
}

TEST_F(frmAISVesselEntryTest, OwnShipRepeatTestAndJoystickShowWhatTheEngineSwitched) {
    Run run(dir.path());
    run.g.OwnShipNMEA = {true, false, false, 2};
    frmAISVessel& w = run.Show(2);

    // The mark opens the sentence frame, expanded, with the stored options ticked.
    QTest::mouseClick(w.chkOwnShip, Qt::LeftButton, {}, QPoint(8, w.chkOwnShip->height() / 2));
    EXPECT_TRUE(run.g.AISObjects[2].OwnShip);
    EXPECT_TRUE(w.frameNMEA->isVisibleTo(&w));
    EXPECT_TRUE(w.cmdALR->isEnabled());
    EXPECT_EQ(w.cmdExpand->property("Tag").toString(), "Expanded");
    EXPECT_TRUE(w.chkNMEAgps->isChecked());
    EXPECT_TRUE(w.optNMEAPos[2]->isChecked());
    EXPECT_TRUE(w.optNMEAPos[2]->isEnabled());
    // Typing a third source identifier character is cut, with a box.
    Edit(w.txtSourceId, "ab1");
    EXPECT_EQ(w.txtSourceId->text(), "AB");
    EXPECT_EQ(run.Boxes(), (std::vector<QString>{"Max 2 characters allowed!"}));
    QTest::mouseClick(w.chkOwnShip, Qt::LeftButton, {}, QPoint(8, w.chkOwnShip->height() / 2));
    EXPECT_FALSE(w.frameNMEA->isVisibleTo(&w));
    EXPECT_FALSE(w.Form().timerNMEA->Enabled());

    // The repeat test armed for a continuous run.
    emit w.cmbRepeatLatency->activated(1);
    emit w.cmbRepeatInterval->activated(3);
    emit w.cmbRepeatNo->activated(4);
    EXPECT_TRUE(w.cmbRepeatIndicator->isEnabled());
    EXPECT_EQ(w.cmbRepeatIndicator->currentText(), "1");
    QTest::mouseClick(w.cmdRepeat, Qt::LeftButton);
    EXPECT_EQ(w.cmdRepeat->text(), "off");
    EXPECT_FALSE(w.cmbRepeatNo->isEnabled());
    EXPECT_TRUE(w.lblRepeatOngoing->isVisibleTo(&w));
    QTest::mouseClick(w.lblRepeated[1], Qt::LeftButton);
    EXPECT_EQ(run.g.AISObjects[2].RepeatIndicator, 1);

    // Steering takes the speed and rate-of-turn boxes, and gives them back.
    w.Form().chkJoystick_Click(true);
    EXPECT_TRUE(w.chkJoystick->isChecked());
    EXPECT_FALSE(w.txtData[3]->isEnabled());
    EXPECT_FALSE(w.txtData[6]->isEnabled());
    w.Form().chkJoystick_Click(false);
    EXPECT_TRUE(w.txtData[3]->isEnabled());
    EXPECT_TRUE(w.txtData[6]->isEnabled());
}

}  // namespace
}  // namespace kw
