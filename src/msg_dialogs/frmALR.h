#pragma once
// " Integrity Alarm": the 40 integrity alarms, set and marked in a grid and
// sent as ALR sentences (msg_dialogs/alarm_table.h).
#include <QDialog>

#include "msg_dialogs/alarm_table.h"

class QPushButton;
class QTableWidget;

namespace kw {

struct Global_Module;

class frmALR : public QDialog {
    Q_OBJECT
  public:
    frmALR(Global_Module& g, QWidget* owner);

    AlarmTable& Engine() { return engine_; }

    QTableWidget* hfgALR;
    QPushButton* cmdSend;

    // A press on a cell (rows from 1, columns from 0, as the grid numbers them).
    void hfgALR_MouseDown(int row, int col);
    void cmdSend_Click();

  private:
    void ShowRow(int id);

    AlarmTable engine_;
};

// Shows the dialog modally over `owner`; `slot`, the own ship whose window
// opened it, changes nothing in it. Returns when it has closed.
void Show_frmALR(Global_Module& g, QWidget* owner, int slot);

}  // namespace kw
