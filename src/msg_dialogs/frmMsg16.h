#pragma once
// "Send a Msg 16 - Assigned mode command": a user base station commands one
// or two user-controlled stations (msg_dialogs/assigned_mode.h).
#include <QDialog>
#include <array>

#include "msg_dialogs/assigned_mode.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace kw {

struct Global_Module;

class frmMsg16 : public QDialog {
    Q_OBJECT
  public:
    frmMsg16(Global_Module& g, QWidget* owner, int baseStation);

    AssignedModeDialog& Engine() { return engine_; }

    std::array<QComboBox*, 2> cmbMMSi_RX{};
    std::array<QComboBox*, 2> cmbIncrement{};
    std::array<QComboBox*, 2> cmbOffset{};
    QCheckBox* chkTwoMMSI;
    std::array<QPushButton*, 2> cmdSend{};

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowState();

    AssignedModeDialog engine_;
};

// Shows the dialog modally over `owner` for base station slot `baseStation`
// (CurrentBaseStation); returns when it has closed.
void Show_frmMsg16(Global_Module& g, QWidget* owner, int baseStation);

}  // namespace kw
