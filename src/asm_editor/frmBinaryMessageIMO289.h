#pragma once
// The binary message editor's window: the header (message name, sender,
// destination or broadcast mark, DAC), the one panel of the chosen FI and
// the buttons. It shows the engine (asm_editor/editor.h) and forwards the
// user's entries to it; SEND closes it with the outcome.
#include <QDialog>
#include <array>
#include <string>

#include "asm_editor/editor.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kw {

struct Global_Module;
class FiPanel;
class frmMain;

class frmBinaryMessageIMO289 : public QDialog {
    Q_OBJECT
  public:
    frmBinaryMessageIMO289(Global_Module& g, frmMain& main, int record, Integer FI, const std::string& FIName,
                           QWidget* owner);
    ~frmBinaryMessageIMO289() override;

    BinaryMessageEditor& Engine() { return engine_; }
    // How SEND ended the editing (valid once the window was closed by SEND).
    bool SendPressed() const { return sendPressed_; }

    void cmdSend_Click(int Index);
    void cmdCancel_Click();

    QLabel* lblMessageType;
    QLabel* lblMMSI_Sender;
    QLabel* lblVesselName;
    QGroupBox* frmMsg6;
    QLineEdit* txtMMSI_Target;
    QLabel* lblMsg8;
    QComboBox* cmbDAC;
    QPushButton* cmdCancel;
    std::array<QPushButton*, 2> cmdSend{};
    FiPanel* frmFi = nullptr;  // the panel shown

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void ShowHeader();

    Global_Module& g;
    frmMain& main_;
    BinaryMessageEditor engine_;
    bool sendPressed_ = false;
};

}  // namespace kw
