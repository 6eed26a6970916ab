// The vendor id, alarm, capability and assigned mode dialogs as windows over
// the running program: each opened modally by its opener, driven through its
// main path and its refusals with real widgets.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "msg_dialogs/frmALR.h"
#include "msg_dialogs/frmCapabilityReply.h"
#include "msg_dialogs/frmMsg16.h"
#include "msg_dialogs/frmMsg24VendorID.h"
#include "shell/menus_fixture.h"

namespace kw {
namespace {

using DialogWindowTest = test::MenuTest;

// A press of the mouse on a grid's cell.
void PressCell(QTableWidget* grid, int row, int col) {
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(row, col)).center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {},
                        grid->visualItemRect(grid->item(row, col)).center());
}

// Types into a box that has the focus, then Enter ends the edit.
void Type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
}

TEST_F(DialogWindowTest, VendorIdDialogSetsThePairThatTheObjectWindowSends) {
    constexpr int slot = UserSlots::FirstClassB;
    AISObject& v = g.AISObjects[slot];
    const Long partsA = v.TxCount[24];
    const auto open = [&] {
        g.VesselForm[slot].cmdMsg24_Click([&] { Show_frmMsg24VendorID(g, &Main(), slot); });
    };
    ASSERT_TRUE(OnModal<frmMsg24VendorID>(open, [&](frmMsg24VendorID& d) {
        EXPECT_EQ(d.parentWidget(), &Main());
        EXPECT_EQ(d.windowTitle(), "Message 24");
        EXPECT_TRUE(d.chkDefault->isChecked());
        EXPECT_FALSE(d.txtSerialNo->isEnabled());
        d.chkDefault->click();
        EXPECT_TRUE(d.txtManufacturerID->isEnabled());
        EXPECT_EQ(d.cmbModelCode->currentText(), "1");
        EXPECT_EQ(v.VendorIdText, "n/a");

        Type(d.txtManufacturerID, "kwsx");
        EXPECT_EQ(d.txtManufacturerID->text(), "KWS");
        QTest::keyClick(d.txtManufacturerID, Qt::Key_Return);
        EXPECT_TRUE(d.cmdSendMsg24[0]->hasFocus());
        EXPECT_EQ(v.VendorIdText, "KWS");  // left changed: the id the object window shows

        Type(d.txtSerialNo, "2000000");
        EXPECT_EQ(d.txtSerialNo->text(), "1048575");
        QTest::keyClick(d.txtSerialNo, Qt::Key_Return);
        Type(d.txtSerialNo, "4711");
        QTest::keyClick(d.txtSerialNo, Qt::Key_Escape);  // back to what it was
        EXPECT_EQ(d.txtSerialNo->text(), "1048575");
        EXPECT_TRUE(d.isVisible());
        d.cmdSendMsg24[1]->click();
    }));
    EXPECT_EQ(Texts(), (std::vector<QString>{"Max 3 characters allowed!", "Max value 1048575 allowed!"}));
    EXPECT_EQ(g.Msg24Channel, "B");
    EXPECT_EQ(v.ManufacturerId, "KWS");
    EXPECT_EQ(v.UnitModelCode, 1);
    EXPECT_EQ(v.SerialNumber, 1048575);
    EXPECT_EQ(v.TxCount[24], partsA + 1);

    // Closed from the frame: "X", and no part A.
    ASSERT_TRUE(OnModal<frmMsg24VendorID>(open, [](frmMsg24VendorID& d) { d.close(); }));
    EXPECT_EQ(g.Msg24Channel, "X");
    EXPECT_EQ(v.TxCount[24], partsA + 1);
}

TEST_F(DialogWindowTest, AlarmDialogTogglesCellsAndSendStoresThem) {
    const ALRSetting before = g.ALRSettings[7];
    const auto open = [&] { Show_frmALR(g, &Main(), 1); };
    // Closed from the frame: the clicks are lost.
    ASSERT_TRUE(OnModal<frmALR>(open, [](frmALR& d) {
        PressCell(d.hfgALR, 6, AlarmTable::ColCondition);
        EXPECT_EQ(d.hfgALR->item(6, AlarmTable::ColCondition)->text(), "A");
    }));
    EXPECT_EQ(g.ALRSettings[7], before);

    ASSERT_TRUE(OnModal<frmALR>(open, [](frmALR& d) {
        EXPECT_EQ(d.windowTitle(), " Integrity Alarm");
        EXPECT_EQ(d.hfgALR->item(6, AlarmTable::ColText)->text(), "AIS: UTC clock lost");
        PressCell(d.hfgALR, 6, AlarmTable::ColCondition);
        PressCell(d.hfgALR, 6, AlarmTable::ColSend);
        PressCell(d.hfgALR, 8, AlarmTable::ColSend);  // id 9 has no alarm
        PressCell(d.hfgALR, 6, 0);                    // a fixed cell
        EXPECT_EQ(d.hfgALR->item(6, AlarmTable::ColSend)->text(), "YES");
        EXPECT_EQ(d.hfgALR->item(8, AlarmTable::ColSend)->text(), "");
        d.cmdSend->click();
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(g.ALRSettings[7], (ALRSetting{"A", "V", true}));
    EXPECT_EQ(g.ALRSettings[6], (ALRSetting{"V", "V", false}));
}

TEST_F(DialogWindowTest, CapabilityDialogWritesTheFlagsOnAcceptOnly) {
    constexpr int slot = 2;
    const auto open = [&] { Show_frmCapabilityReply(g, &Main(), slot); };
    ASSERT_TRUE(OnModal<frmCapabilityReply>(open, [](frmCapabilityReply& d) {
        PressCell(d.MSHFlexGrid1[1], 4, 1);  // FI 20
    }));
    EXPECT_FALSE(g.AISObjects[slot].FICapability[20]);

    ASSERT_TRUE(OnModal<frmCapabilityReply>(open, [](frmCapabilityReply& d) {
        EXPECT_EQ(d.windowTitle(), " Capability Reply (IFM 4)");
        EXPECT_EQ(d.MSHFlexGrid1[3]->item(15, 0)->text(), " 63");
        PressCell(d.MSHFlexGrid1[0], 0, 1);
        EXPECT_EQ(d.MSHFlexGrid1[0]->item(0, 1)->text(), "       1");
        PressCell(d.MSHFlexGrid1[3], 15, 0);  // the number stands for its flag too
        PressCell(d.MSHFlexGrid1[2], 3, 1);
        PressCell(d.MSHFlexGrid1[2], 3, 1);
        d.cmdAccept->click();
    }));
    for (int fi = 0; fi <= 63; ++fi)
        EXPECT_EQ(g.AISObjects[slot].FICapability[fi], fi == 0 || fi == 63) << fi;
}

TEST_F(DialogWindowTest, AssignedModeDialogRefusesNoDestinationThenCommandsOne) {
    constexpr int base = UserSlots::FirstBaseStation;
    const auto open = [&] { Show_frmMsg16(g, &Main(), base); };
    ASSERT_TRUE(OnModal<frmMsg16>(open, [&](frmMsg16& d) {
        EXPECT_EQ(d.parentWidget(), &Main());
        EXPECT_EQ(d.windowTitle(), "Send a Msg 16 - Assigned mode command");
        EXPECT_EQ(d.cmbOffset[0]->currentText(), " 600 reports/10 min (1.00 sec)");
        EXPECT_FALSE(d.cmbMMSi_RX[1]->isEnabled());

        // Slot 5 is not active: "n/a" is refused and the dialog stays.
        d.cmbMMSi_RX[0]->setCurrentIndex(4);
        emit d.cmbMMSi_RX[0]->activated(4);
        d.cmdSend[0]->click();
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, "A valid MMSI No has to be selected. No Action!");
        EXPECT_EQ(host.boxes[0].style, vbCritical);

        d.cmbMMSi_RX[0]->setCurrentIndex(1);
        emit d.cmbMMSi_RX[0]->activated(1);
        QLineEdit* offset = d.cmbOffset[0]->lineEdit();
        Type(offset, "30");
        d.chkTwoMMSI->setFocus(Qt::TabFocusReason);  // leaving the box reads it
        EXPECT_EQ(d.cmbOffset[0]->currentText(), " 30 reports/10min");
        d.chkTwoMMSI->click();
        EXPECT_TRUE(d.cmbOffset[1]->isEnabled());
        d.cmbIncrement[1]->setCurrentIndex(2);
        emit d.cmbIncrement[1]->activated(2);
        EXPECT_EQ(d.cmbOffset[1]->currentText(), "n/a");
        EXPECT_FALSE(d.cmbOffset[1]->isEnabled());
        d.chkTwoMMSI->click();  // A only after all
        d.cmdSend[1]->click();
        EXPECT_FALSE(d.isVisible());
    }));
    const AISObject& s = g.AISObjects[base];
    EXPECT_EQ(s.DestMMSI1, g.AISObjects[2].MMSI);
    EXPECT_EQ(s.Msg16OffsetA, 30);
    EXPECT_EQ(s.DestMMSI2, 0);
    EXPECT_TRUE(g.AISObjects[2].AssignedMode);
    EXPECT_FLOAT_EQ(g.AISObjects[2].AssignedInterval, 15);
    EXPECT_TRUE(g.VesselForm[2].lblAssignedMode2.Visible);
}

}  // namespace
}  // namespace kw
