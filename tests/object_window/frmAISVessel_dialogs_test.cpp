// The object window's dialog buttons in the running program: each opens its
// dialog modally over the main window for its object, or for its base
// station; a base station's six-minute box armed through the FI table and
// the editor, and the "ASM Msg" button it then refuses.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>

#include "asm_editor/fi_table.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmBinaryMessageTable.h"
#include "core/program_info.h"
#include "object_window/frmAISVessel.h"
#include "shell/menus_fixture.h"
#include "shell/program_run.h"

namespace kw {
namespace {

using test::WaitFor;

class frmAISVesselDialogsTest : public test::MenuTest {
  protected:
    // The default scenario with the own ship in slot 1 (its alarm button)
    // and three base stations.
    frmAISVesselDialogsTest() : MenuTest(test::TableAndObjectWindows()) {
        g.AISObjects[1].OwnShip = true;
        g.NoOfBaseStations = 3;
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
    };
    const auto written = g.AISObjects[2].TxCount[24];
    for (const Case& c : cases) {
        const bool baseCommand = c.slot >= 11 && c.slot <= 15 && c.button != &frmAISVessel::cmdBinaryMessage;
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

}  // namespace
}  // namespace kw
