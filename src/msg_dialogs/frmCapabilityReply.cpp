#include "msg_dialogs/frmCapabilityReply.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "core/global_module.h"
#include "msg_dialogs/frmDialogCommon.h"
#include "shell/qt_host.h"

namespace kw {

using namespace msg_dialogs;

frmCapabilityReply::frmCapabilityReply(Global_Module& gm, QWidget* owner, int slot)
    : QDialog(owner), g(gm), slot_(slot), table_(gm.AISObjects[slot]) {
    MakeMessageDialog(this, "frmCapabilityReply", " Capability Reply (IFM 4)");

    Label(this, "lblCapability", "FI Capability Table (0-FI Not Available (default), 1-FI Available)", 120,
          120, 5400);
    constexpr int kTop = 480;
    int left = 120;
    int bottom = kTop;
    for (int k = 0; k < CapabilityGrids; ++k) {
        QTableWidget* grid = FixedGrid(this, Indexed("MSHFlexGrid1", k), {" FI", "Available"}, {400, 800},
                                       CapabilityRowsPerGrid, left, kTop);
        MSHFlexGrid1[static_cast<std::size_t>(k)] = grid;
        for (int j = 1; j <= CapabilityRowsPerGrid; ++j) {
            grid->item(j - 1, 0)->setText(Q(CapabilityTable::FIText(CapabilityFI(k, j))));
            ShowFlag(k, j);
        }
        // Any cell of a row stands for its flag: the number as well as the flag.
        connect(grid, &QTableWidget::cellClicked, this,
                [this, k](int r, int) { MSHFlexGrid1_Click(k, r + 1); });
        left = ToTwips(grid->geometry().right() + 1);
        bottom = ToTwips(grid->geometry().bottom() + 1);
    }
    const int width = std::max(left + 120, 5640);
    const int buttonTop = bottom + 240;
    cmdAccept = Button(this, "cmdAccept", "ACCEPT", (width - 1215) / 2, buttonTop, 1215);
    connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    setFixedSize(Px(width), Px(buttonTop + kButtonHeight + 180));
    PlaceByObjectWindow(this, owner, slot, 3000, 2000);
}

void frmCapabilityReply::ShowFlag(int k, int j) {
    MSHFlexGrid1[static_cast<std::size_t>(k)]->item(j - 1, 1)->setText(
        Q(table_.FlagText(CapabilityFI(k, j))));
}

void frmCapabilityReply::MSHFlexGrid1_Click(int k, int j) {
    table_.Toggle(CapabilityFI(k, j));
    ShowFlag(k, j);
}

void frmCapabilityReply::cmdAccept_Click() {
    table_.Accept(g.AISObjects[slot_]);
    accept();
}

void Show_frmCapabilityReply(Global_Module& g, QWidget* owner, int slot) {
    g.CurrentObjectNo = slot;
    frmCapabilityReply dialog(g, owner, slot);
    ExecFocused(dialog);
}

}  // namespace kw
