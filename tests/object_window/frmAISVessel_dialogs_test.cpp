// The object window's dialog buttons in the running program: each opens its
// dialog modally over the main window for its object, or for its base
// station; a base station's six-minute box armed through the FI table and
// the editor, and the "ASM Msg" button it then refuses.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "asm_editor/fi_table.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmBinaryMessageTable.h"
#include "core/program_info.h"
#include "msg_dialogs/frmCapabilityReply.h"
#include "object_window/frmAISVessel.h"
#include "shell/frmIEC61162.h"
#include "shell/menus_fixture.h"
#include "shell/program_run.h"

namespace kw {
namespace {

using test::WaitFor;

class frmAISVesselDialogsTest : public test::MenuTest {
  protected:
    // The default scenario with the own ship in slot 1 (its alarm button),
    // three base stations and a long-range vessel.
    frmAISVesselDialogsTest() : MenuTest(test::TableAndObjectWindows()) {
        g.AISObjects[1].OwnShip = true;
        g.NoOfBaseStations = 3;
        g.NoOfLongRange = 1;
        frmMain* first = program.MainWindow();
        program.Restart_MainWindow();
        EXPECT_TRUE(WaitFor([&] { return program.MainWindow() && program.MainWindow() != first; }));
        host.boxes.clear();
    }
    // The slot's window shown, as the object table shows it.
    frmAISVessel& Show(int slot) {
        auto& w = dynamic_cast<frmAISVessel&>(program.VesselForm(slot));
        w.ShowFromTable(Main().mdiArea(), 0, 0);
        return w;
    }
};

TEST_F(frmAISVesselDialogsTest, EachButtonOpensItsDialogForItsObjectOrBaseStation) {
    struct Case {
        int slot;
        QPushButton* frmAISVessel::*button;
        const char* dialog;
    };
    const Case cases[] = {
        {2, &frmAISVessel::cmdMessage, "kw::frmMessage"},
        {2, &frmAISVessel::cmdMsg10, "kw::frmMsg10"},
        {2, &frmAISVessel::cmdMsg15, "kw::frmMsg15"},
        {1, &frmAISVessel::cmdALR, "kw::frmALR"},
        {2, &frmAISVessel::cmdMsg24, "kw::frmMsg24VendorID"},
        {3, &frmAISVessel::cmdBinaryMessage, "kw::frmBinaryMessageTable"},
        {12, &frmAISVessel::cmdBinaryMessage, "kw::frmBinaryMessageTable"},
        {13, &frmAISVessel::cmdMsg16, "kw::frmMsg16"},
        {13, &frmAISVessel::cmdMsg17, "kw::frmMsg17"},
        {13, &frmAISVessel::cmdMsg20, "kw::frmMsg20"},
        {13, &frmAISVessel::cmdMsg22, "kw::frmMsg22"},
        {11, &frmAISVessel::cmdMsg23, "kw::frmMsg23"},
        {2, &frmAISVessel::cmdCapability, "kw::frmCapabilityReply"},
        {12, &frmAISVessel::cmdCapability, "kw::frmCapabilityReply"},
        {UserSlots::FirstClassB, &frmAISVessel::cmdCapability, "kw::frmCapabilityReply"},
    };
    const auto written = g.AISObjects[2].TxCount[24];
    for (const Case& c : cases) {
        const bool baseCommand = c.slot >= 11 && c.slot <= 15 &&
                                 c.button != &frmAISVessel::cmdBinaryMessage &&
                                 c.button != &frmAISVessel::cmdCapability;
        frmAISVessel& w = Show(c.slot);
        QPushButton* button = w.*c.button;
        ASSERT_TRUE(button->isVisibleTo(&w) && button->isEnabled()) << c.dialog << " in " << c.slot;
        g.CurrentObjectNo = 7;
        g.CurrentBaseStation = 0;
        QString opened;
        EXPECT_TRUE(WithModal<QDialog>([&] { button->click(); },
                                       [&](QDialog& d) {
                                           opened = d.metaObject()->className();
                                           EXPECT_EQ(d.parentWidget(), &Main()) << c.dialog;
                                           if (auto* t = qobject_cast<frmBinaryMessageTable*>(&d)) {
                                               EXPECT_EQ(t->Engine().RecordNo(), c.slot);
                                           }
                                           d.close();
                                       }))
            << c.dialog << " in " << c.slot;
        EXPECT_EQ(opened, c.dialog) << c.slot;
        // A base station's command leaves the object the other dialogs serve.
        EXPECT_EQ(g.CurrentObjectNo, baseCommand ? 7 : c.slot) << c.dialog;
        EXPECT_EQ(g.CurrentBaseStation, baseCommand ? c.slot : 0) << c.dialog;
    }
    // A long-range vessel answers no capability request: no button.
    frmAISVessel& longRange = Show(UserSlots::FirstLongRange);
    EXPECT_FALSE(longRange.cmdCapability->isVisibleTo(&longRange));
    // The vendor dialog closed from its frame: no message 24.
    EXPECT_EQ(g.Msg24Channel, "X");
    EXPECT_EQ(g.AISObjects[2].TxCount[24], written);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(frmAISVesselDialogsTest, SixMinuteBoxArmedByTheEditorsSendRefusesASeparateBinaryMessage) {
    frmAISVessel& w = Show(12);
    ASSERT_TRUE(w.chkBaseStnASM->isVisibleTo(&w));
    const auto item = [&](int row, int col) { return w.hfgMsgMonitor->item(row, col)->text(); };
    EXPECT_EQ(item(2, 3), "not active");

    bool sent = false;
    EXPECT_TRUE(WithModal<frmBinaryMessageTable>([&] { w.chkBaseStnASM->click(); },
                                                 [&](frmBinaryMessageTable& t) {
                                                     EXPECT_EQ(t.Engine().RecordNo(), 12);
                                                     t.fgBinaryMsg_Click(FITable_RowOfFI(24));
                                                     EXPECT_TRUE(WithModal<frmBinaryMessageIMO289>(
                                                         [&] { t.cmdOK->click(); },
                                                         [&](frmBinaryMessageIMO289& e) {
                                                             e.cmdSend[1]->click();
                                                             sent = e.SendPressed();
                                                         }));
                                                 }));
    EXPECT_TRUE(sent);
    EXPECT_TRUE(w.chkBaseStnASM->isChecked());
    EXPECT_EQ(w.chkBaseStnASM->text(), "ASM Fi 24 with 6 min msg activated");
    EXPECT_TRUE(g.VesselForm[12].timerASM->Enabled());
    EXPECT_EQ(g.BSASMFI[12], 24);
    EXPECT_TRUE(item(2, 3) == " Active " || item(2, 3).startsWith(" UTC ")) << item(2, 3).toStdString();

    // Its own binary message is refused while the repetition runs.
    EXPECT_FALSE(WithModal<QDialog>([&] { w.cmdBinaryMessage->click(); }, [](QDialog& d) { d.close(); }));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              "Not allowed to send separate ASM from Base Station when 6 min ASM is activated.");
    EXPECT_EQ(host.boxes[0].style, vbInformation);
    EXPECT_EQ(host.boxes[0].title, ProgramTitle);

    // Cleared, it stops and the button opens the table again.
    w.chkBaseStnASM->click();
    EXPECT_FALSE(w.chkBaseStnASM->isChecked());
    EXPECT_EQ(w.chkBaseStnASM->text(), "Activate ASM 6 min message");
    EXPECT_FALSE(g.VesselForm[12].timerASM->Enabled());
    EXPECT_EQ(item(2, 3), " Not active ");
    EXPECT_TRUE(WithModal<frmBinaryMessageTable>([&] { w.cmdBinaryMessage->click(); },
                                                 [](frmBinaryMessageTable& t) { t.close(); }));
}

// The object's FI capability table, opened from its window: what the user
// accepts becomes the flags its capability replies report, for this object
// alone; a table closed from its frame changes nothing.
TEST_F(frmAISVesselDialogsTest, TheCapabilityTableEditsTheFlagsOfItsObject) {
    frmAISVessel& w = Show(3);
    ASSERT_TRUE(w.cmdCapability->isVisibleTo(&w));
    const auto flags = [&](int slot) {
        std::vector<int> on;
        for (int fi = 0; fi <= 63; ++fi)
            if (g.AISObjects[slot].FICapability[fi]) on.push_back(fi);
        return on;
    };
    const std::vector<int> before2 = flags(2);
    EXPECT_TRUE(OnModal<frmCapabilityReply>([&] { w.cmdCapability->click(); },
                                            [&](frmCapabilityReply& d) {
                                                d.MSHFlexGrid1_Click(0, 5);   // FI 4
                                                d.MSHFlexGrid1_Click(3, 16);  // FI 63
                                                d.cmdAccept->click();
                                            }));
    EXPECT_EQ(flags(3), (std::vector<int>{4, 63}));
    EXPECT_EQ(flags(2), before2);

    EXPECT_TRUE(OnModal<frmCapabilityReply>([&] { w.cmdCapability->click(); },
                                            [&](frmCapabilityReply& d) { d.MSHFlexGrid1_Click(1, 1); }));
    EXPECT_EQ(flags(3), (std::vector<int>{4, 63}));
}

// A dialog of an object window leaves that window in front of the object
// table, while it is open and after; the IEC 61162-450 window opens in front
// of the table, its title bar and close box in view.
TEST_F(frmAISVesselDialogsTest, WindowsOpenInFrontOfTheObjectTable) {
    QMdiArea* area = Main().mdiArea();
    auto* table = qobject_cast<QMdiSubWindow*>(Main().frmTable()->parentWidget());
    ASSERT_TRUE(table);
    const auto top = [&] { return area->subWindowList(QMdiArea::StackingOrder).last(); };

    frmAISVessel& w = Show(2);
    w.SubWindow()->move(0, 0);  // over the table
    const struct {
        QPushButton* button;
        const char* name;
    } buttons[] = {{w.cmdMsg10, "cmdMsg10"},
                   {w.cmdNotAvailable, "cmdNotAvailable"},
                   {w.cmdBinaryMessage, "cmdBinaryMessage"}};
    for (const auto& b : buttons) {
        area->setActiveSubWindow(table);  // the user was busy in the table
        ASSERT_EQ(top(), table);
        QMdiSubWindow* whileOpen = nullptr;
        EXPECT_TRUE(WithModal<QDialog>([&] { b.button->click(); },
                                       [&](QDialog& d) {
                                           whileOpen = top();
                                           d.close();
                                       }))
            << b.name;
        QApplication::processEvents();
        EXPECT_EQ(whileOpen, w.SubWindow()) << b.name;
        EXPECT_EQ(top(), w.SubWindow()) << b.name;
        EXPECT_EQ(area->activeSubWindow(), w.SubWindow()) << b.name;
    }

    area->setActiveSubWindow(table);
    Main().mnuOptionsIEC450->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(Main().iec450Settings());
    auto* iec = qobject_cast<QMdiSubWindow*>(Main().iec450Settings()->parentWidget());
    EXPECT_EQ(top(), iec);
    EXPECT_EQ(area->activeSubWindow(), iec);
    EXPECT_TRUE(area->viewport()->rect().contains(iec->geometry()))
        << iec->geometry().x() << "," << iec->geometry().y() << " in " << area->viewport()->width() << "x"
        << area->viewport()->height();
}

}  // namespace
}  // namespace kw
