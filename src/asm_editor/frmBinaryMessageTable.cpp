/*
 * Lets the user pick one message from a grid and runs the editor for it, nested inside this
 * dialog. The marked row lives in engine_, not in the grid: a click goes to the engine, and
 * ShowMark then redraws the grid from MarkedRow(). OK opens the editor if the engine agrees; a
 * SEND there closes this table too, while a Cancel returns to it. The engine counts rows from 1
 * and the grid from 0, so each crossing between them shifts by one.
 */
#include "asm_editor/frmBinaryMessageTable.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>

#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "core/global_module.h"
#include "object_window/frmAISVessel.h"
#include "shell/frmMain.h"

namespace kw {

using namespace asm_widgets;

namespace {

const QColor kMarked(255, 255, 0);
constexpr int kRowHeight = 240;  // twips
constexpr int kOffsetFromSender = 2000;

// A QTableWidget cell has no item until one is set, so the first use creates it and the grid takes
// ownership. With ItemIsEnabled alone the cell can be clicked but neither selected nor edited.
QTableWidgetItem* Cell(QTableWidget* grid, int row, int col) {
    QTableWidgetItem* item = grid->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled);
        grid->setItem(row, col, item);
    }
    return item;
}

// font() returns a copy, so the change takes effect only through setFont.
void SetBold(QTableWidgetItem* item, bool bold) {
    QFont f = item->font();
    f.setBold(bold);
    item->setFont(f);
}

}  // namespace

frmBinaryMessageTable::frmBinaryMessageTable(Global_Module& gm, frmMain& main, int record)
    : QDialog(&main), g(gm), main_(main), engine_(gm, record) {
    setObjectName("frmBinaryMessageTable");
    setWindowTitle(" ASM - Application-Specific Message  (IMO SN/Circ.289)");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    lblSelectMessage = Label(this, "lblSelectMessage",
                             "Click in table to Select binary ASM message to be sent", 240, 120, 6585, 300);
    QFont big = lblSelectMessage->font();
    big.setPointSize(12);
    big.setBold(true);
    lblSelectMessage->setFont(big);

    // The widths follow from the columns: columns adding up to 8000 twips give a grid of 8200 and,
    // with 120 to its left and 200 to its right, a window of 8520.
    int gridWidth = 200;
    for (int w : FITableColWidths) gridWidth += w;
    fgBinaryMsg = Place(new QTableWidget(FITableRowCount, 4, this), "fgBinaryMsg", 120, 720, gridWidth, 5415);
    fgBinaryMsg->verticalHeader()->setVisible(false);
    // One line per row, as designed: the 22 rows share the grid's height.
    fgBinaryMsg->setWordWrap(false);
    // At 240 twips a line, 22 lines take 5280 of the grid's 5415.
    fgBinaryMsg->verticalHeader()->setDefaultSectionSize(Px(kRowHeight));
    fgBinaryMsg->setSelectionMode(QAbstractItemView::NoSelection);
    fgBinaryMsg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList headings;
    for (const char* h : FITableHeadings) headings << h;
    fgBinaryMsg->setHorizontalHeaderLabels(headings);
    QFont bold = fgBinaryMsg->horizontalHeader()->font();
    bold.setBold(true);
    fgBinaryMsg->horizontalHeader()->setFont(bold);
    for (int c = 0; c < 4; ++c) fgBinaryMsg->setColumnWidth(c, Px(FITableColWidths[c]));
    for (int row = 1; row <= FITableRowCount; ++row) {
        // The text functions take the row counted from 1, while the grid and FITableRows() are
        // indexed from 0: row 1 is r 0. Column 1 is left to ShowMark.
        const int r = row - 1;
        QTableWidgetItem* fi = Cell(fgBinaryMsg, r, 0);
        fi->setText(Q(FITable_FIText(row)));
        SetBold(fi, true);
        Cell(fgBinaryMsg, r, 2)->setText(Q(FITable_Name(row)));
        Cell(fgBinaryMsg, r, 3)->setText(Q(FITableRows()[static_cast<std::size_t>(r)].MessageType));
    }

    auto* note1 =
        Label(this, "Label1(1)", "NB! All FI has been tested againts any authorized listener software.", 600,
              6240, 5400);
    auto* note2 =
        Label(this, "Label1(244)", "Fi 21 and 26 has not been tested against any listener software at all.",
              600, 6720, 5400);
    for (QLabel* l : {note1, note2}) l->setStyleSheet("color: red");
    cmdCancel = Button(this, "cmdCancel", "Cancel", 1680, 7200, 1215);
    cmdOK = Button(this, "cmdOK", "OK", 3600, 7200, 1215);
    setFixedSize(Px(gridWidth + 120 + 200), Px(8070));

    PlaceBySender(record);
    // Load() comes before ShowMark(), which draws the row the engine holds as marked.
    engine_.Load();
    ShowMark();

    // The column is ignored, so a click anywhere in a row picks it; grid row 0 becomes engine row
    // 1.
    connect(fgBinaryMsg, &QTableWidget::cellClicked, this, [this](int r, int) { fgBinaryMsg_Click(r + 1); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// 2000 twips right of and below the sender's object window; a VTS target's
// message is placed by the system.
void frmBinaryMessageTable::PlaceBySender(int record) {
    for (QMdiSubWindow* sub : main_.mdiArea()->subWindowList()) {
        // The cast gives null for windows of other kinds, which are skipped. The first vessel
        // window whose Slot() equals record decides the place; without a match the dialog isn't
        // moved.
        const auto* w = qobject_cast<frmAISVessel*>(sub->widget());
        if (!w || w->Slot() != record) continue;
        // The dialog is a top-level window and needs screen coordinates, while a sub-window's own
        // position is relative to the MDI area.
        move(sub->mapToGlobal(QPoint(0, 0)) + QPoint(Px(kOffsetFromSender), Px(kOffsetFromSender)));
        return;
    }
}

// Redraws every row, so the former mark goes without being remembered. When the mark moves from
// row 3 to row 5, row 3 gets empty text, normal weight and white, and row 5 the mark text, bold
// and yellow. Column 0 is left out and keeps the bold set in the constructor.
void frmBinaryMessageTable::ShowMark() {
    for (int row = 1; row <= FITableRowCount; ++row) {
        const bool marked = row == engine_.MarkedRow();
        Cell(fgBinaryMsg, row - 1, 1)->setText(marked ? FITableSelectedText : "");
        for (int c = 1; c <= 3; ++c) {
            QTableWidgetItem* item = Cell(fgBinaryMsg, row - 1, c);
            SetBold(item, marked);
            item->setBackground(marked ? QBrush(kMarked) : QBrush(Qt::white));
        }
    }
}

void frmBinaryMessageTable::fgBinaryMsg_Click(int row) {
    engine_.fgBinaryMsg_Click(row);
    ShowMark();
}

void frmBinaryMessageTable::cmdOK_Click() {
    // If the engine refuses, the table stays open and no editor is shown.
    if (!engine_.cmdOK_Click()) return;
    // The editor lives on the stack so that SendPressed() can still be asked after exec() returns.
    // Passing this as owner only places it relative to the table.
    frmBinaryMessageIMO289 editor(g, main_, engine_.RecordNo(), engine_.ChosenFI(), engine_.ChosenName(),
                                  this);
    editor.exec();
    // SEND ends the editing in the table too; after Cancel the user is back here.
    if (editor.SendPressed()) accept();
}

void frmBinaryMessageTable::cmdCancel_Click() {
    g.VTSSender = false;
    reject();
}

void frmBinaryMessageTable::closeEvent(QCloseEvent* e) {
    g.VTSSender = false;
    QDialog::closeEvent(e);
}

// Blocks until the table is closed. The flag is cleared once more here because Esc makes QDialog
// call reject() directly, without cmdCancel_Click.
void Show_BinaryMessageTable(Global_Module& g, frmMain& main, int record) {
    frmBinaryMessageTable table(g, main, record);
    table.exec();
    g.VTSSender = false;
}

}  // namespace kw
