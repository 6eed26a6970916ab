#pragma once
// The three display format dialogs: positions (frmGeoFormat), distances
// (frmDistFormat) and bearings (frmBrgFormat). Each edits a working copy of
// its format record and replaces the program-wide record on OK.
#include <QDialog>
#include <vector>

#include "core/display_format.h"
#include "core/display_format_dialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kw {

struct Global_Module;

class frmFormatDialog : public QDialog {
    Q_OBJECT
  public:
    frmFormatDialog(Global_Module& g, FormatDialogKind kind, QWidget* parent = nullptr);

    // The working record loaded and its option selected.
    void Load();
    void optFormat_Click(int Index);
    void cmbDecimals_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    const DisplayFormat& Working() const { return working_; }

    std::vector<QRadioButton*> optFormat;
    QComboBox* cmbDecimals;
    QLabel* lblExample;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

  private:
    void ShowExample();

    Global_Module& g;
    FormatDialogKind kind_;
    DisplayFormat working_;
};

class frmGeoFormat : public frmFormatDialog {
    Q_OBJECT
  public:
    explicit frmGeoFormat(Global_Module& g, QWidget* parent = nullptr);
};

class frmDistFormat : public frmFormatDialog {
    Q_OBJECT
  public:
    explicit frmDistFormat(Global_Module& g, QWidget* parent = nullptr);
};

class frmBrgFormat : public frmFormatDialog {
    Q_OBJECT
  public:
    explicit frmBrgFormat(Global_Module& g, QWidget* parent = nullptr);
};

}  // namespace kw
