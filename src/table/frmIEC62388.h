#pragma once
// The IEC 62388 Ed.2 test scenario window: a child of the main window in
// which the user picks one of the two scenarios of ten Class A targets and
// starts or stops it. The placing and the flags are the engine's
// (table/iec62388.h); the window reloads the object table after START.
#include <QWidget>
#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace kw {

struct Global_Module;
class frmMain;

class frmIEC62388 : public QWidget {
    Q_OBJECT
  public:
    frmIEC62388(Global_Module& g, frmMain& main);

    // Placement below and right of the object table's top-left corner, on
    // the window's frame.
    void Load(QWidget* frame);

    void optIEC62388_Click(int Index);
    void chkFreeze_Click();
    void cmdOK_Click();
    void cmdSTOP_Click();
    void cmdCancel_Click();

    int ScenarioIndex() const { return scenarioIndex_; }

    std::array<QRadioButton*, 2> optIEC62388{};
    QCheckBox* chkFreeze;
    QCheckBox* chkDisableGUI;
    QPushButton* cmdOK;
    QPushButton* cmdSTOP;
    QPushButton* cmdCancel;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    Global_Module& g;
    frmMain& main_;
    QWidget* frame_ = nullptr;
    int scenarioIndex_ = 0;
    bool cancelled_ = false;
};

}  // namespace kw
