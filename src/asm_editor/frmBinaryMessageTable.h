#pragma once
// The window of the FI selection table (asm_editor/fi_table.h): a grid of
// the 21 offered messages, OK opens the editor modally over the main window
// and closes with it when SEND ended the editing.
#include <QDialog>

#include "asm_editor/fi_table.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kw {

struct Global_Module;
class frmMain;
class frmBinaryMessageIMO289;

class frmBinaryMessageTable : public QDialog {
    Q_OBJECT
  public:
    // record: the sending record (a user slot, or 100 for a VTS target's message).
    frmBinaryMessageTable(Global_Module& g, frmMain& main, int record);

    BinaryMessageTable& Engine() { return engine_; }

    void fgBinaryMsg_Click(int row);
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* lblSelectMessage;
    QTableWidget* fgBinaryMsg;
    QPushButton* cmdCancel;
    QPushButton* cmdOK;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void PlaceBySender(int record);
    void ShowMark();

    Global_Module& g;
    frmMain& main_;
    BinaryMessageTable engine_;
};

// Opens the table modally over the main window for the record; returns when
// it is closed.
void Show_BinaryMessageTable(Global_Module& g, frmMain& main, int record);

}  // namespace kw
