// The main window's menu commands, driven through their menu items.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "shell/frmAbout.h"
#include "shell/frmDisplayFormat.h"
#include "shell/frmMonitor.h"
#include "shell/menus_fixture.h"
#include "table/frmRandomObjectsSetup.h"

namespace kw {
namespace {

using test::MenuTest;

TEST_F(MenuTest, TalkerItems) {
    frmMain& m = Main();
    host.inputs = {"ab", "ABC"};
    m.mnuSetupTalkerUserDef->trigger();
    EXPECT_EQ(g.TalkerID, "AB");
    EXPECT_EQ(Texts(),
              (std::vector<QString>{"Only capital letters allowed! Try again!",
                                    "A talker is maximum 2 characters. Your input is cutted to AB"}));
    EXPECT_TRUE(m.mnuSetupTalkerUserDef->isChecked());
    EXPECT_FALSE(m.mnuSetupTalkerAI->isChecked());
    EXPECT_EQ(m.mnuSetupTalkerUserDef->text(), "User defined - AB");

    // Cancelled: nothing changes, the marks included.
    host.inputs = {std::nullopt};
    m.mnuSetupTalkerUserDef->trigger();
    EXPECT_TRUE(m.mnuSetupTalkerUserDef->isChecked());
    EXPECT_EQ(g.TalkerID, "AB");

    m.mnuSetupTalkerBS->trigger();
    EXPECT_EQ(g.TalkerID, "BS");
    EXPECT_TRUE(m.mnuSetupTalkerBS->isChecked());
    EXPECT_FALSE(m.mnuSetupTalkerUserDef->isChecked());
    EXPECT_EQ(m.mnuSetupTalkerUserDef->text(), "User defined - AB");
    // Choosing the talker in use keeps its mark.
    m.mnuSetupTalkerBS->trigger();
    EXPECT_TRUE(m.mnuSetupTalkerBS->isChecked());
    EXPECT_EQ(g.OwnGGA.Talker, "BS");
}

TEST_F(MenuTest, ApplicationMMSIAndUTCOffsetPrompts) {
    frmMain& m = Main();
    host.inputs = {"1000000000", "5"};
    m.mnuSetupApplicationMMSI->trigger();
    EXPECT_EQ(g.ApplicationMMSI, 5);
    EXPECT_EQ(m.mnuSetupApplicationMMSI->text(), "Application MMSI: 000000005");
    EXPECT_EQ(Texts(), std::vector<QString>{"MMSI number is max 9 digits. Try again!"});
    host.inputs = {"abc"};
    m.mnuSetupApplicationMMSI->trigger();
    EXPECT_EQ(g.ApplicationMMSI, 5);

    host.inputs = {"60"};
    m.mnuSetupUTCAdjusted->trigger();
    EXPECT_TRUE(m.mnuSetupUTCAdjusted->isChecked());
    EXPECT_EQ(g.UTCOffset, 60);
    EXPECT_EQ(m.mnuSetupUTCAdjusted->text(), "Use computer time manually adjusted to UTC. Offset =  60 min");
    EXPECT_EQ(host.prompts.back(), "Enter UTC offset. (Minutes)");
    m.mnuSetupUTCAdjusted->trigger();
    EXPECT_FALSE(m.mnuSetupUTCAdjusted->isChecked());
    EXPECT_FALSE(g.UseLocalComputerTime);
    EXPECT_EQ(m.mnuSetupUTCAdjusted->text(),
              "Use computer time manually adjusted to UTC (Default automatic)");

    m.mnuSetupPopupMsg->trigger();
    EXPECT_TRUE(g.PopupMsgDisabled);
    EXPECT_FALSE(m.mnuSetupPopupMsg->isChecked());
}

TEST_F(MenuTest, AcknowledgementModesAndFaultOptions) {
    frmMain& m = Main();
    m.mnuSetupAcknowledgementMode[1]->trigger();
    EXPECT_EQ(g.AcknowledgementMode, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.mnuSetupAcknowledgementMode[i]->isChecked(), i == 1);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Acknowledgement Not Transmit mode enabled");
    EXPECT_EQ(host.boxes[0].title, "own");
    m.mnuSetupAcknowledgementMode[1]->trigger();
    EXPECT_TRUE(m.mnuSetupAcknowledgementMode[1]->isChecked());

    host.boxes.clear();
    m.mnuOptionsChecksumDisabled->trigger();
    m.mnuOptionsCuttedMsg->trigger();
    EXPECT_TRUE(g.ChecksumDisabled && g.CuttedMsgs);
    EXPECT_EQ(Texts(),
              (std::vector<QString>{
                  "Checksum disabled. All simulated AIS messages will be without checksum",
                  "Cutted messages will be simulated. All simulated AIS messages will be cutted at a "
                  "random character"}));
    EXPECT_EQ(m.PanelText(2), "Options : Checksum disabled / Cutted msgs");

    // The options stay in force over a re-initialisation, and their marks say so.
    program.Restart_MainWindow();
    ASSERT_TRUE(test::WaitFor([&] { return program.MainWindow() && program.MainWindow() != &m; }));
    frmMain& n = Main();
    EXPECT_TRUE(n.mnuOptionsChecksumDisabled->isChecked());
    EXPECT_TRUE(n.mnuOptionsCuttedMsg->isChecked());
    EXPECT_FALSE(n.mnuOptionsFaultyChecksum->isChecked());

    host.boxes.clear();
    n.mnuOptionsChecksumDisabled->trigger();
    n.mnuOptionsCuttedMsg->trigger();
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_FALSE(g.ChecksumDisabled || g.CuttedMsgs);
    EXPECT_EQ(n.PanelText(2), "Options : None");
}

TEST_F(MenuTest, CascadePlacesTheMonitor) {
    frmMain& m = Main();
    m.mnuViewMonitor->trigger();
    ASSERT_TRUE(m.monitor());
    m.monitor()->parentWidget()->move(300, 200);
    m.mnuWindowCascade->trigger();
    EXPECT_EQ(m.monitor()->parentWidget()->pos(), QPoint(Px(500), Px(500)));
}

TEST_F(MenuTest, FormatDialogs) {
    frmMain& m = Main();
    const DisplayFormat geo = g.GeoFormat;
    // Opened from the menu: option 0 with 0 decimals, OK.
    EXPECT_TRUE(WithModal<frmDistFormat>(m.mnuSetupDistFormat, [](frmDistFormat& d) {
        EXPECT_EQ(d.windowTitle(), "Distance Format Selection");
        EXPECT_EQ(d.lblExample->text(), "1.00 nmile");
        d.optFormat[0]->click();
        d.cmbDecimals->setCurrentIndex(0);
        emit d.cmbDecimals->activated(0);
        EXPECT_EQ(d.lblExample->text(), "1 852 m");
        d.cmdOk->click();
    }));
    EXPECT_EQ(g.DistFormat, (DisplayFormat{"Meter", 0, 0, 1, " m", "0"}));

    // Cancel after changes leaves the record as it was.
    EXPECT_TRUE(WithModal<frmGeoFormat>(m.mnuSetupGeoFormat, [](frmGeoFormat& d) {
        EXPECT_TRUE(d.optFormat[1]->isChecked());
        EXPECT_EQ(d.cmbDecimals->count(), 5);
        EXPECT_EQ(d.cmbDecimals->currentIndex(), 3);
        EXPECT_EQ(d.lblExample->text(), QString::fromUtf8("69° 38.598' N"));
        d.optFormat[0]->click();
        EXPECT_EQ(d.cmbDecimals->count(), 3);
        EXPECT_EQ(d.lblExample->text(), QString::fromUtf8("69° 38' 35.90\" N"));
        d.cmdCancel->click();
    }));
    EXPECT_EQ(g.GeoFormat, geo);

    frmBrgFormat brg(g, &m);
    brg.Load();
    EXPECT_FALSE(brg.optFormat[3]->isVisible() || brg.optFormat[3]->isEnabled());
    EXPECT_EQ(brg.lblExample->text(), "90.0 deg");
}

TEST_F(MenuTest, AboutAndReleaseNotes) {
    frmMain& m = Main();
    EXPECT_TRUE(WithModal<frmAbout>(m.mnuHelpAbout, [](frmAbout& d) {
        EXPECT_EQ(d.windowTitle(), "About Kelpwind");
        EXPECT_EQ(d.lblTitle->text(), "Kelpwind");
        EXPECT_EQ(d.lblVersion->text(), "Version 10.01 2025-03-13");
        EXPECT_TRUE(d.lblDescription->text().startsWith("User controlled simulation of up to 10 Class A"));
        // No addresses are configured: the links show and open nothing.
        EXPECT_TRUE(d.lblHyperlink->text().isEmpty());
        d.lblHyperlink_Click();
        d.cmdOK->click();
    }));
    EXPECT_TRUE(WithModal<frmReleaseNotes>(m.mnuHelpReleaseNotes, [](frmReleaseNotes& d) {
        EXPECT_EQ(d.windowTitle(), "Kelpwind - Release notes ");
        EXPECT_TRUE(d.rtfText->toPlainText().startsWith("v 10.01  2025-03"));
        EXPECT_TRUE(d.rtfText->isReadOnly());
        d.cmdOK->click();
    }));
    EXPECT_TRUE(WithModal<frmRandomObjectsSetup>(m.mnuSetupRandomMMSI, [](frmRandomObjectsSetup& d) {
        EXPECT_EQ(d.windowTitle(), "Random AIS Objects Setup");
        EXPECT_EQ(d.txtDefaultMMSI[6]->text(), "970");
        d.cmdCancel->click();
    }));
    EXPECT_FALSE(m.mnuFileNew->isEnabled());
}

TEST_F(MenuTest, FileCommandsRestartTheMainWindow) {
    frmMain& m = Main();
    std::vector<std::string> titles;
    std::optional<std::string> answer;
    m.fileDialog = [&](const FileDialogSetup& s) {
        titles.push_back(s.Title);
        return answer;
    };
    // Cancelled: nothing at all.
    m.mnuFileOpen->trigger();
    EXPECT_TRUE(host.boxes.empty());

    answer = dir.filePath("saved.ini").toStdString();
    m.mnuFileSaveAs->trigger();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Current scenario saved as : " + dir.filePath("saved.ini"));

    host.boxes.clear();
    answer = std::string(KELPWIND_TEST_DATA) + "/old_setup_v3.ini";
    m.mnuFileImport->trigger();
    EXPECT_EQ(titles, (std::vector<std::string>{"Open Setup File", "Save Setup As", "Open Setup File"}));
    EXPECT_EQ(host.boxes.size(), 1u);  // the import notice
    EXPECT_EQ(g.AISObjects[25].Name, "OLD SART");
    ASSERT_TRUE(test::WaitFor([&] { return program.MainWindow() && program.MainWindow() != &m; }));
    EXPECT_TRUE(Main().mnuSetupTalkerBS->isChecked());

    // Open of the file saved before the import brings the scenario back.
    host.boxes.clear();
    frmMain* before = program.MainWindow();
    Main().fileDialog = [&](const FileDialogSetup&) { return dir.filePath("saved.ini").toStdString(); };
    Main().mnuFileOpen->trigger();
    EXPECT_EQ(g.AISObjects[25].Name, "AIS-SART");
    ASSERT_TRUE(test::WaitFor([&] { return program.MainWindow() && program.MainWindow() != before; }));
}

}  // namespace
}  // namespace kw
