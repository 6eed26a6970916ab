#pragma once
// "Send a Msg 20  - Data link management": a base station's four slot
// reservations (data_link_management.h), sent as message 20.
#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kw {

struct Global_Module;

class frmMsg20 : public QDialog {
    Q_OBJECT
  public:
    // slot: the base station served (CurrentBaseStation, 11-15).
    frmMsg20(Global_Module& g, QWidget* owner, int slot);

    void cmbNoOfOffsets_Click(int index);
    void cmdSend_Click(int Index);

    QLabel* lblInfo;
    QComboBox* cmbNoOfOffsets;
    std::array<QGroupBox*, 4> frameOffset{};
    // Per reservation 0-3: cmbOffsetNo, cmbNoOfSlots, cmbTimeOut, cmbIncrement.
    std::array<std::array<QComboBox*, 4>, 4> cmbList{};
    std::array<QPushButton*, 2> cmdSend{};

  private:
    Global_Module& g;
    int slot_;
};

// Opens the dialog modally over owner for the base station in user slot
// `slot` (11-15); returns when it is closed.
void Show_frmMsg20(Global_Module& g, QWidget* owner, int slot);

}  // namespace kw
