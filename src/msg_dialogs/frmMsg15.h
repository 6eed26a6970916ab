#pragma once
// "Send a Msg 15 - Interrogation": a user-controlled object interrogates one
// or two stations (msg_dialogs/interrogation.h).
#include <QDialog>
#include <array>

#include "msg_dialogs/interrogation.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kw {

struct Global_Module;

class frmMsg15 : public QDialog {
    Q_OBJECT
  public:
    frmMsg15(Global_Module& g, QWidget* owner, int slot);

    InterrogationDialog& Engine() { return engine_; }

    std::array<QComboBox*, 2> cmbMMSI_RX{};
    std::array<QComboBox*, 3> cmbMsgType{};
    std::array<QLineEdit*, 3> txtSlotOffset{};
    QCheckBox* chkTwoMsgType;
    QCheckBox* chkTwoMMSI;
    std::array<QPushButton*, 2> cmdSend{};

  private:
    void ShowState();

    InterrogationDialog engine_;
};

// CurrentObjectNo := slot, then the dialog modally over `owner`; returns
// when it has closed.
void Show_frmMsg15(Global_Module& g, QWidget* owner, int slot);

}  // namespace kw
