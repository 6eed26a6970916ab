// The object window laid out for its object's kind by its load.
#include <gtest/gtest.h>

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
#include <memory>

#include "core/global_module.h"
#include "core/program_info.h"
#include "object_window/frmAISVessel.h"
#include "shell/shell_fixture.h"
#include "shell/twips.h"
#include "support/recording_host.h"

namespace kw {
namespace {

class LayoutTest : public ::testing::Test {
  protected:
    LayoutTest() : host(&g.hub) {
        QSettings(ProgramTitle, ProgramTitle).clear();
        g.host = &host;
        Init_AISTables(g);
        g.TalkerID = "AI";
        g.CommType = CommKind::TCPServer;  // sentences reach the host
        area.resize(1200, 900);
    }
    ~LayoutTest() override {
        for (auto& w : windows) w->Unload();
    }
    frmAISVessel& Load(int slot) {
        windows.push_back(std::make_unique<frmAISVessel>(g, slot));
        windows.back()->Load(&area);
        return *windows.back();
    }
    // Message type and channel of each sentence written, in order ("1A").
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const std::string& s : host.written) {
            std::vector<std::string> fields;
            std::size_t start = 0;
            for (std::size_t comma; (comma = s.find(',', start)) != std::string::npos; start = comma + 1)
                fields.push_back(s.substr(start, comma - start));
            if (fields.size() < 6 || fields[2] != "1" || fields[5].empty()) continue;  // first parts only
            int type = fields[5][0] - 48;
            if (type > 40) type -= 8;
            out.push_back(std::to_string(type) + fields[4]);
        }
        return out;
    }

    // The application comes before any widget.
    struct App {
        App() { test::App(); }
    } app;
    Global_Module g;
    test::RecordingHost host;
    QMdiArea area;
    std::vector<std::unique_ptr<frmAISVessel>> windows;
};

TEST_F(LayoutTest, EachKindHasItsCaptionFramesAndControls) {
    struct Case {
        int slot;
        const char* name;
        const char* caption;
        const char* dynamic;
        const char* statik;
        const char* msg5;  // nullptr: hidden
        std::vector<const char*> shown, hidden;
    };
    const Case cases[] = {
        {3,
         "TANKER",
         "AIS Vessel 3-TANKER",
         "Dynamic Data (Msg 1)",
         "Static Data (Msg 5)",
         "Send a Msg 5",
         {"chkOwnShip", "lblAISVersion", "frameRepeatedReports", "chkTTD_TLB", "cmdMsg15", "chkCOGHDG",
          "chkROTOption", "optROT(2)", "lblShipDimInfo", "picDimension", "chkJoystick", "frameVoyageData"},
         {"frmClassB_Flags", "frmBaseStationMsg", "frmLongrange", "lblAltitudeSensor", "txtData(18)"}},
        {12,
         "BASE 2",
         "Base Station 2-BASE 2",
         "Dynamic Data (Msg 4)",
         "Static Data (Msg 4)     Irrelevant data fields disabled",
         nullptr,
         {"frmBaseStationMsg", "chkBaseStnASM", "lblAltitudeSensor", "cmbTransmissionControl", "cmdMsg15"},
         {"chkOwnShip", "chkDTE", "chkCOGHDG", "chkROTOption", "lblShipDimInfo", "picDimension",
          "frameVoyageData", "chkJoystick", "cmdSpecialMessage"}},
        {17,
         "RESCUE",
         "SAR Aircraft 2-RESCUE",
         "Dynamic Data (Msg 9)",
         "Static Data (Msg 5 and 9)     Irrelevant data fields disabled",
         "Send a Msg 5",
         {"frmClassB_Flags", "cmbAltitudeSensor", "lblAltitude", "txtData(9)", "cmbAssignedModeFlag",
          "cmbCommStateFlag", "chkJoystick", "cmdMsg15"},
         {"cmbClassBUnitFlag", "lblClassBFlag(4)", "chkCOGHDG", "picDimension", "frameVoyageData"}},
        {20,
         "SAILOR",
         "Class B Vessel 2-SAILOR",
         "Dynamic Data (Msg 18)",
         "Static Data (Msg 18 and 24A/B) Irrelevant data fields disabled",
         "Send a Msg 19",
         {"chkOwnShip", "frmClassB_Flags", "cmbClassBUnitFlag", "txtData(18)", "chkCOGHDG", "lblShipDimInfo",
          "chkJoystick", "chkDTE"},
         {"picDimension", "cmdMsg15", "chkROTOption", "lblAISVersion", "frameVoyageData"}},
        {23,
         "BUOY",
         "Aid to Navigation 2-BUOY",
         "Dynamic Data (Msg 21)",
         "Static Data (Msg 21)     Irrelevant data fields disabled",
         "Send a Msg 21",
         {"frmClassB_Flags", "cmbAssignedModeFlag", "chkOutOfPos", "chkVirtualFlag", "frameAtN_Status",
          "frameAtN_Dimension", "cmbTypeOfAidToNav", "cmbReportingMode", "lblReportingMode"},
         {"cmbShip", "picDimension", "cmbCommStateFlag", "lblClassBFlag(6)", "cmbClassBBandFlag", "chkDTE",
          "chkJoystick", "frameVoyageData"}},
        {26,
         "SART",
         "AIS-SART 2-SART",
         "Dynamic Data (Msg 1)",
         "Static Data      Irrelevant data fields disabled",
         "Send 1/14",
         {"lblAIS_SART_MMSI(0)", "lblAIS_SART_MMSI(5)", "lblSARTSeq", "frameEPIRB_Hex", "lblAISVersion"},
         {"cmdMessage", "cmdBinaryMessage", "cmdMsg10", "chkOwnShip", "picDimension", "chkJoystick"}},
        {29,
         "FAR",
         "Long-range vessel 2",
         "Dynamic Data (Msg 27)",
         "Static Data (Msg 27)     Irrelevant data fields disabled",
         "Send a Msg 27",
         {"frmLongrange", "lblAISVersion"},
         {"cmdMsg24", "cmdCommunicationState", "cmdMessage", "cmdBinaryMessage", "picDimension", "chkDTE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        g.AISObjects[c.slot].Name = c.name;
        frmAISVessel& w = Load(c.slot);
        EXPECT_EQ(w.windowTitle(), c.caption);
        EXPECT_EQ(w.frameDynamicData->title(), c.dynamic);
        EXPECT_EQ(w.frameStaticData->title(), c.statik);
        EXPECT_EQ(w.cmdMsg5->isHidden(), c.msg5 == nullptr);
        if (c.msg5) {
            EXPECT_EQ(w.cmdMsg5->text(), c.msg5);
        }
        for (const char* name : c.shown) {
            auto* control = w.findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr) << name;
            EXPECT_FALSE(control->isHidden()) << name;
        }
        for (const char* name : c.hidden) {
            auto* control = w.findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr) << name;
            EXPECT_TRUE(control->isHidden()) << name;
        }
        // Collapsed at load, whatever the kind.
        EXPECT_EQ(w.width(), Px(3900 - 120));  // less the design's frame
        EXPECT_FALSE(w.SubWindow()->isVisible());
    }
    frmAISVessel& classA = *windows[0];
    EXPECT_EQ(classA.frameVoyageData->title(), "Voyage Data (Msg 5)");
    EXPECT_TRUE(classA.optSpecialMan[1]->isEnabled());
    EXPECT_EQ(classA.frameRepeatIndicator->pos(), QPoint(Px(3840), Px(7080)));
    frmAISVessel& base = *windows[1];
    EXPECT_EQ(base.lblAltitudeSensor->text(), "Transmission ctrl");
    EXPECT_EQ(base.frmBaseStationMsg->pos(), base.frameVoyageData->pos());
    EXPECT_EQ(base.cmbTransmissionControl->x(),
              base.lblAltitudeSensor->x() + base.lblAltitudeSensor->width());
    for (int box : {3, 4, 5, 6, 12, 17}) {
        EXPECT_EQ(base.txtData[box]->text(), "n/a") << box;
        EXPECT_FALSE(base.txtData[box]->isEnabled()) << box;
    }
    EXPECT_FALSE(base.cmbShip->isEnabled());
    frmAISVessel& sar = *windows[2];
    EXPECT_EQ(sar.frmClassB_Flags->title(), "SAR Flags");
    EXPECT_EQ(sar.lblClassBFlag[5]->y(), sar.lblClassBFlag[0]->y());
    EXPECT_EQ(sar.cmbCommStateFlag->y(), sar.lblClassBFlag[1]->y());
    frmAISVessel& classB = *windows[3];
    EXPECT_EQ(classB.lblAltitudeSensor->text(), "Vendor ID");
    EXPECT_EQ(classB.chkDTE->toolTip(),
              "Data Terminal Ready not available when checked. Only relevant for Msg 19");
    // 350 twips above the monitor, unless the vendor id would be hidden under it.
    EXPECT_EQ(classB.frmClassB_Flags->y(),
              std::max(classB.frameMsgMonitor->y() - Px(350),
                       classB.frameStaticData->y() + classB.txtData[18]->geometry().bottom() + 1));
    EXPECT_EQ(classB.txtData[18]->pos(),
              QPoint(classB.lblAltitudeSensor->x() + classB.lblAltitudeSensor->width(),
                     classB.lblAltitudeSensor->y()));
    EXPECT_TRUE(classB.cmbCargo->isEnabled());
    EXPECT_TRUE(classB.txtData[11]->isEnabled());
    frmAISVessel& aton = *windows[4];
    EXPECT_EQ(aton.frmClassB_Flags->title(), "AtoN Flags");
    EXPECT_EQ(aton.lblTypeOfShip->text(), "Type of Aid To Navigation");
    EXPECT_EQ(aton.cmbTypeOfAidToNav->pos(), aton.cmbShip->pos());
    EXPECT_FALSE(aton.cmdCommunicationState->isEnabled());
    frmAISVessel& sart = *windows[5];
    EXPECT_EQ(sart.lblSARTSeq->pos(), QPoint(sart.cmdMsg5->x(), sart.chkOwnShip->y()));
    frmAISVessel& longRange = *windows[6];
    EXPECT_EQ(longRange.frmLongrange->pos(), longRange.frameVoyageData->pos());
    EXPECT_TRUE(longRange.cmbNavigationalStatus->isEnabled());
    EXPECT_EQ(longRange.txtData[11]->text(), "n/a");
}

TEST_F(LayoutTest, OnlySlotOneSendsAtItsLoadAndNotWhilePaused) {
    g.AISObjects[1].MMSI = 257000001;
    g.AISObjects[2].MMSI = 257000002;
    frmAISVessel& first = Load(1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"1A", "5A"}));
    EXPECT_FALSE(first.Form().FormLoading);
    EXPECT_TRUE(first.Form().Timer1->Enabled());
    EXPECT_TRUE(first.Form().Timer5->Enabled());
    Load(2);
    EXPECT_EQ(Sent().size(), 2u);
    // The schedule runs on: the second vessel's first report comes after its 1 s offset.
    g.hub.Advance(60000);
    EXPECT_GT(host.written.size(), 4u);

    host.written.clear();
    g.PauseAll = true;
    first.Unload();
    frmAISVessel& again = Load(1);
    EXPECT_TRUE(host.written.empty());
    EXPECT_FALSE(again.Form().Timer1->Enabled());
}

TEST_F(LayoutTest, KindExtrasAndTheSpecialMessageButton) {
    g.BinaryMsgStandard = BinaryStandard::ITU1371_1;
    g.AISObjects[17].Altitude = 150;
    g.AISObjects[18].Altitude = 4095;
    AISObject& moving = g.AISObjects[22];
    moving.AtoNStatusPage = 5, moving.SOG = 2.5f, moving.COG = 90;
    moving.AtoNOffPosition = 1;
    AISObject& still = g.AISObjects[23];
    still.AtoNStatusPage = 1, still.SOG = 2.5f, still.COG = 90;
    g.AtoNReportingMode[23] = 2;
    g.EPIRBHexId.clear();

    frmAISVessel& classA = Load(1);
    EXPECT_FALSE(classA.cmdSpecialMessage->isHidden());
    EXPECT_TRUE(classA.cmdBinaryMessage->isHidden());
    EXPECT_EQ(classA.cmdSpecialMessage->y(), classA.cmdBinaryMessage->y());
    for (int slot : {11, 25}) {
        frmAISVessel& w = Load(slot);
        EXPECT_TRUE(w.cmdSpecialMessage->isHidden()) << slot;
        EXPECT_TRUE(w.cmdBinaryMessage->isHidden()) << slot;
    }
    EXPECT_EQ(g.EPIRBHexId, "123456789ABCDEF");
    EXPECT_EQ(windows.back()->txtHex->text(), "123456789ABCDEF");

    EXPECT_EQ(Load(17).txtData[9]->text(), "0150");
    EXPECT_EQ(Load(18).txtData[9]->text(), "n/a");

    frmAISVessel& m = Load(22);
    EXPECT_TRUE(m.txtData[3]->isEnabled());
    EXPECT_EQ(m.txtData[3]->text(), "2.5");
    EXPECT_EQ(m.txtData[4]->text(), "90");
    EXPECT_TRUE(m.chkOutOfPos->isChecked());
    EXPECT_FALSE(m.chkVirtualFlag->isChecked());
    EXPECT_EQ(m.chkVirtualFlag->x(), m.chkOutOfPos->x() + m.chkOutOfPos->width());
    frmAISVessel& s = Load(23);
    EXPECT_FALSE(s.txtData[3]->isEnabled());
    EXPECT_EQ(s.txtData[3]->text(), "n/a");
    EXPECT_EQ(still.SOG, 0);
    EXPECT_EQ(still.COG, 0);
    ASSERT_EQ(s.cmbReportingMode->count(), 3);
    EXPECT_EQ(s.cmbReportingMode->currentText(), "C - Using only channel A every 3 min");
    EXPECT_EQ(s.cmbReportingMode->x(), s.hfgMsgMonitor->x());

    // A ship type without cargo: the list is off for a Class A vessel, on for a Class B one.
    g.AISObjects[2].ShipType = g.AISObjects[19].ShipType = 35;
    EXPECT_FALSE(Load(2).cmbCargo->isEnabled());
    EXPECT_TRUE(Load(19).cmbCargo->isEnabled());
    EXPECT_EQ(classA.cmbRepeatInterval->count(), 31);

    // The scheduled message 26 label waits beside the assigned-mode label.
    EXPECT_EQ(m.lblMsg26sent->pos(), QPoint(m.lblAssignedMode->x() + Px(550), m.lblAssignedMode->y()));
}

TEST_F(LayoutTest, OwnShipsShowTheirMarkAndOptionsAndAReloadStartsFromTheDesign) {
    g.OwnShipNMEA = {true, false, true, 3};
    g.AISObjects[20].OwnShip = true;
    g.AISObjects[2].OwnShip = true;
    g.AISObjects[2].TLBOutput = true;
    frmAISVessel& classA = Load(2);
    EXPECT_TRUE(classA.chkOwnShip->isChecked());
    EXPECT_TRUE(classA.chkTTD_TLB->isChecked());
    EXPECT_FALSE(classA.frameNMEA->isHidden());
    EXPECT_TRUE(classA.cmdALR->isEnabled());
    frmAISVessel& classB = Load(20);
    EXPECT_TRUE(classB.chkOwnShip->isChecked());
    EXPECT_TRUE(classB.optNMEAPos[3]->isChecked());
    EXPECT_TRUE(classB.chkNMEAgps->isChecked());
    EXPECT_FALSE(classB.chkNMEAGyro->isChecked());
    EXPECT_TRUE(classB.chkNMEAzda->isChecked());

    // Moves made relative to the design do not add up over loads.
    const QRect label = classB.lblAltitudeSensor->geometry();
    classB.Unload();
    g.AISObjects[20].OwnShip = false;
    classB.Load(&area);
    EXPECT_EQ(classB.lblAltitudeSensor->geometry(), label);
    EXPECT_FALSE(classB.chkOwnShip->isChecked());
    EXPECT_TRUE(classB.frameNMEA->isHidden());
    EXPECT_EQ(classB.cmdExpand->text(), ">");
}

}  // namespace
}  // namespace kw
