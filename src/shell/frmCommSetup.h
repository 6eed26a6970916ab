#pragma once
// The communication setup: the one channel (serial port with its baud rate,
// TCP server with its port, or UDP with its port and an optional unicast
// address). Lists the serial ports that can be opened when it loads; OK
// stores the choice and opens the channel.
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kw {

struct Global_Module;
class frmMain;

class frmCommSetup : public QDialog {
    Q_OBJECT
  public:
    frmCommSetup(Global_Module& g, frmMain& main);
    ~frmCommSetup() override;

    // Placement, option of the current channel, port probe, baud rates, the
    // proposed ports and the unicast address.
    void Load();

    void optComm_Click(int Index);
    void chkUDP_Unicast_Click();
    // LostFocus checks; false when the text was refused.
    bool txtPort_LostFocus();
    bool txtUDP_port_LostFocus();
    bool txtUDP_RemoteIP_LostFocus();
    void cmdComInfo_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    std::array<QRadioButton*, 4> optComm{};  // 0 serial, 1 TCP, 3 UDP (2 is not used)
    QComboBox* cmbComport;
    QComboBox* cmbBaudrate;
    QPushButton* cmdComInfo;
    QLineEdit* txtPort;
    std::array<QLabel*, 5> lblIP{};
    QLineEdit* txtUDP_port;
    QCheckBox* chkUDP_Unicast;
    QLineEdit* txtUDP_RemoteIP;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

  private:
    void ProbePorts();
    int SelectedOption() const;

    Global_Module& g;
    frmMain& main_;
};

// "    Comport Information": why ports above 16 are not listed.
class frmComportInfo : public QDialog {
    Q_OBJECT
  public:
    explicit frmComportInfo(QWidget* parent = nullptr);
    QLabel* lblInfo;
    QPushButton* cmdOK;
};

}  // namespace kw
