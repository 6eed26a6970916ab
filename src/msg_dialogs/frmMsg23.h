#pragma once
// "Send a Msg 23 - Group assignement command": a base station's group
// assignment (group_assignment.h), sent as message 23.
#include <QDialog>
#include <array>
#include <vector>

#include "msg_dialogs/dialog_send_buttons.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kw {

struct Global_Module;

class frmMsg23 : public QDialog {
    Q_OBJECT
  public:
    // slot: the base station served (CurrentBaseStation, 11-15).
    frmMsg23(Global_Module& g, QWidget* owner, int slot);
    ~frmMsg23() override;

    void cmbShip_Click(int index);
    void cmbCargo_Click(int index);
    void cmdSend_Click(int Index);

    std::array<QLineEdit*, 4> txtData{};  // corners, txtData(1) to txtData(4) as 0-3
    // cmbStationType, cmbTxRxMode, cmbReportingInterval, cmbQuietTime.
    std::vector<QComboBox*> lists;
    QComboBox* cmbShip;
    QComboBox* cmbCargo;
    std::array<QPushButton*, 2> cmdSend{};

  private:
    Global_Module& g;
    int slot_;
    PositionBoxEdit edit_;
    CodeList ships_;
};

// Opens the dialog modally over owner for the base station in user slot
// `slot` (11-15); returns when it is closed.
void Show_frmMsg23(Global_Module& g, QWidget* owner, int slot);

}  // namespace kw
