#pragma once
// The VTS target window: a child window of the main window with the table
// of up to four user VTS targets, the random target count and the frame
// that sends them from base station 11. Every rule lives in the engine
// (table/vts_target_form.h); the window shows it and forwards its events.
#include <QWidget>

#include "core/vb_types.h"
#include "table/vts_target_form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kw {

struct Global_Module;

class frmVTSTarget : public QWidget, public VTSTargetView {
    Q_OBJECT
  public:
    explicit frmVTSTarget(Global_Module& g);
    ~frmVTSTarget() override;

    // Puts the window into area at its stored place, runs its load and shows it.
    void Load(QMdiArea* area);
    QMdiSubWindow* SubWindow() const { return sub_; }

    // Places the notes and the send frame under the last visible row; the
    // window's height follows.
    void Resize_frmVTSTargets();

    // VTSTargetView
    void BoxChanged(int row, VTSBox::Value box, const std::string& text) override;
    void MonitorChanged(int col) override;
    void RegularMsgChanged() override;

    // Handlers, as the controls run them.
    void cmbTargets_Click(int index);
    void cmdASM_Click(int row);

    // ---- Controls (row arrays: index 0 and rows 5 to 7 are never shown) -----
    QComboBox *cmbTargets, *cmbRandomTargets;
    VBArray<QLabel*, 0, 7> lblNo{};
    VBArray<QComboBox*, 0, 7> cmbIdType{};
    VBArray<std::array<QLineEdit*, VTSBox::Count>, 0, 7> txtBox{};  // by VTSBox
    VBArray<QPushButton*, 0, 7> cmdASM{};
    QLabel *lblLatLonInfo, *lblSOGCOGInfo;
    QGroupBox* frameSendMessage;
    VBArray<QRadioButton*, 0, 1> optMsgType{};
    QLineEdit* txtMMSI_Target;
    QCheckBox* chkRegularMsg;
    QComboBox* cmbPeriod;
    QTableWidget* hfgMsgMonitor;
    QPushButton* cmdSendVTSTargets;
    QPushButton* cmdDummy;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void CreateControls();
    void CreateRow(int row);
    void CreateSendFrame();
    void ConnectControls();
    void ShowRows();
    void Unload();
    void txtTargetID_Change(int row);

    Global_Module& g;
    VTSTargetForm& form_;
    QMdiSubWindow* sub_ = nullptr;
    bool loaded_ = false;
};

// The object table's button "VTS Targets Table": the open window gets the
// focus, otherwise a new one is loaded into area and shown.
void Show_frmVTSTarget(Global_Module& g, QMdiArea* area);

}  // namespace kw
