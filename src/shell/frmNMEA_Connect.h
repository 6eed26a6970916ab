#pragma once
// "Connect to Tidewell": where Tidewell runs (this PC or another one), the
// ports of the link, and the button that opens and closes it. A child window
// of the main window; the link itself outlives it.
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kw {

struct Global_Module;
class TidewellLink;

class frmNMEA_Connect : public QWidget {
    Q_OBJECT
  public:
    frmNMEA_Connect(Global_Module& g, TidewellLink& link);
    ~frmNMEA_Connect() override;

    // Size (on the window's frame, given as frame), the same/different PC
    // choice, the ports and this computer's address.
    void Load(QWidget* frame);

    void optLocalPC_Click(int Index);
    bool txtUDP_RemoteIP_LostFocus();
    bool txtUDP_port_LostFocus(int Index);
    void cmdConnect_Click();
    // The button's caption from the link's state.
    void ShowState();

    std::array<QRadioButton*, 2> optLocalPC{};
    QLineEdit* txtUDP_RemoteIP;
    std::array<QLineEdit*, 2> txtUDP_port{};  // 0 bind, 1 remote
    QLabel* lblPortInfo;
    QLabel* lblConnectinfo;
    QLabel* lblIP;
    QPushButton* cmdConnect;

  private:
    Global_Module& g;
    TidewellLink& link_;
    QWidget* frame_ = nullptr;
};

}  // namespace kw
