#include "msg_dialogs/frmALR.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "core/global_module.h"
#include "msg_dialogs/frmDialogCommon.h"
#include "shell/qt_host.h"

namespace kw {

using namespace msg_dialogs;

frmALR::frmALR(Global_Module& g, QWidget* owner) : QDialog(owner), engine_(g) {
    MakeMessageDialog(this, "frmALR", " Integrity Alarm");

    hfgALR = FixedGrid(this, "hfgALR",
                       {" Alarm ID", "Condition", "Acknowledge", "Alarm description text", " SEND"},
                       {800, 800, 1000, 3000, 800}, AlarmCount, 120, 120, 26);
    for (int id = 1; id <= AlarmCount; ++id) ShowRow(id);
    const int below = ToTwips(hfgALR->geometry().bottom()) + 120;
    Label(this, "lblLegend(0)", "Alarm condition : A - Threshold exceeded  V - not exceeded", 120, below,
          6000);
    Label(this, "lblLegend(1)", "Acknowledge state : A - XXX  V - XXXX", 120, below + 240, 6000);
    const int width = ToTwips(hfgALR->width()) + 240;
    cmdSend = Button(this, "cmdSend", "SEND", (width - 1215) / 2, below + 600, 1215);
    setFixedSize(Px(width), Px(below + 600 + kButtonHeight + 180));

    connect(hfgALR, &QTableWidget::cellPressed, this, [this](int r, int c) { hfgALR_MouseDown(r + 1, c); });
    connect(cmdSend, &QPushButton::clicked, this, [this] { cmdSend_Click(); });
}

void frmALR::ShowRow(int id) {
    for (int col = 0; col <= AlarmTable::ColSend; ++col)
        hfgALR->item(id - 1, col)->setText(Q(engine_.CellText(id, col)));
}

void frmALR::hfgALR_MouseDown(int row, int col) {
    if (col == 0) return;  // a fixed cell
    engine_.Cell_Click(row, col);
    ShowRow(row);
}

// The sentences go out one by one with the event loop running between them;
// the table waits meanwhile.
void frmALR::cmdSend_Click() {
    cmdSend->setEnabled(false);
    hfgALR->setEnabled(false);
    const bool sent = engine_.cmdSend_Click([] { QApplication::processEvents(); });
    cmdSend->setEnabled(true);
    hfgALR->setEnabled(true);
    if (sent) accept();
}

void Show_frmALR(Global_Module& g, QWidget* owner, int slot) {
    g.CurrentObjectNo = slot;
    frmALR dialog(g, owner);
    ExecFocused(dialog);
}

}  // namespace kw
