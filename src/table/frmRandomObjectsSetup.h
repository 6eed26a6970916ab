#pragma once
// The random objects' MMSI prefixes: one three-digit box per kind, checked
// when it loses the focus; OK stores the bases, Cancel leaves them.
#include <QDialog>
#include <array>

#include "table/random_prefixes.h"

class QLineEdit;
class QPushButton;

namespace kw {

struct Global_Module;

class frmRandomObjectsSetup : public QDialog {
    Q_OBJECT
  public:
    frmRandomObjectsSetup(Global_Module& g, QWidget* parent);
    ~frmRandomObjectsSetup() override;

    void cmdOK_Click();
    void cmdCancel_Click();
    const RandomPrefixEdit& Working() const { return edit_; }

    std::array<QLineEdit*, 8> txtDefaultMMSI{};
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

  private:
    Global_Module& g;
    RandomPrefixEdit edit_;
};

}  // namespace kw
