#pragma once
// "Send Msg 17 - GNSS Broadcast Binary Message": a base station's DGNSS
// broadcast with simulated corrections (dgnss_broadcast.h). Stays open
// after each send until the user closes it.
#include <QDialog>
#include <array>

#include "msg_dialogs/dgnss_broadcast.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kw {

struct Global_Module;

class frmMsg17 : public QDialog {
    Q_OBJECT
  public:
    // slot: the base station served (CurrentBaseStation, 11-15).
    frmMsg17(Global_Module& g, QWidget* owner, int slot);
    ~frmMsg17() override;

    DGNSSBroadcast& Engine() { return engine_; }

    void chkGNSS_Click(int Index);
    void cmbGNSS_Click(int Index);
    void cmbScaleFactor_Click();
    void cmbHealth_Click();

    QLineEdit* txtStnID;
    QLineEdit* txtHgt;
    QLabel* lblLat;
    QLabel* lblLon;
    std::array<QLabel*, 3> lblECEF{};
    QComboBox* cmbHealth;
    QComboBox* cmbScaleFactor;
    std::array<QGroupBox*, 2> frameGNSS{};
    std::array<QCheckBox*, 2> chkGNSS{};
    std::array<QComboBox*, 2> cmbGNSS{};
    std::array<QTableWidget*, 2> hfgGNSS{};
    QPushButton* cmdMsg1;
    QPushButton* cmdMsg3;
    QPushButton* cmdMsg16;
    QPushButton* cmdSchedule;

  private:
    void MakeStationControls();
    void MakeLegends();
    void MakeSystemFrame(int system, int left);
    void ShowECEF(bool opening);
    void ShowGrid(int system);

    Global_Module& g;
    DGNSSBroadcast engine_;
};

// Opens the dialog modally over owner for the base station in user slot
// `slot` (11-15); returns when it is closed.
void Show_frmMsg17(Global_Module& g, QWidget* owner, int slot);

}  // namespace kw
