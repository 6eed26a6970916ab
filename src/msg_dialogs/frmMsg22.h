#pragma once
// "Send a Msg 22 - Channel management": a base station's channel management
// parameters and area (channel_management.h), sent as message 22.
#include <QDialog>
#include <array>
#include <vector>

#include "msg_dialogs/dialog_send_buttons.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kw {

struct Global_Module;

class frmMsg22 : public QDialog {
    Q_OBJECT
  public:
    // slot: the base station served (CurrentBaseStation, 11-15).
    frmMsg22(Global_Module& g, QWidget* owner, int slot);
    ~frmMsg22() override;

    void cmdSend_Click(int Index);

    std::array<QLineEdit*, 4> txtData{};  // corners, txtData(1) to txtData(4) as 0-3
    // cmbTxRxMode, cmbPower, cmbAddressed, cmbChA, cmbChB, cmbTransZone.
    std::vector<QComboBox*> lists;
    std::array<QPushButton*, 2> cmdSend{};

  private:
    Global_Module& g;
    int slot_;
    PositionBoxEdit edit_;
};

// Opens the dialog modally over owner for the base station in user slot
// `slot` (11-15); returns when it is closed.
void Show_frmMsg22(Global_Module& g, QWidget* owner, int slot);

}  // namespace kw
