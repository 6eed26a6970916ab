#pragma once
// "Setup N/A Items" (object_window/not_available_setup.h) as a modal dialog
// over the main window, placed over the object's window; what it writes is
// shown in that window at once.
#include <QDialog>

#include "core/vb_types.h"
#include "object_window/not_available_setup.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kw {

struct Global_Module;

class frmNotAvailableSetup : public QDialog {
    Q_OBJECT
  public:
    frmNotAvailableSetup(Global_Module& g, QWidget* owner, int slot);

    NotAvailableSetup& Engine() { return engine_; }

    VBArray<QCheckBox*, 0, 4> chkNoAvailable{};
    VBArray<QRadioButton*, 0, 3> optTimeStamp{};
    VBArray<QCheckBox*, 0, 6> chkStaticData{};
    QLabel *lblVessel, *lblROT, *lblIMO, *lblBaseStnUTC;
    QPushButton* Command1;

  private:
    void ShowState();
    void ShowInObjectWindow(const EntryShown& s);

    NotAvailableSetup engine_;
    QWidget* owner_;
    int slot_;
};

// CurrentObjectNo := slot, then the dialog modally over `owner`.
void Show_frmNotAvailableSetup(Global_Module& g, QWidget* owner, int slot);

}  // namespace kw
