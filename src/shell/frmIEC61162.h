#pragma once
// The IEC 61162-450 settings: framing on or off, the UdPbC header and the tag
// block parameters with their texts. A child window of the main window;
// OK stores the settings, which apply from the next sentence sent.
#include <QWidget>
#include <array>

#include "core/settings.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kw {

struct Global_Module;
class frmMain;

class frmIEC61162 : public QWidget {
    Q_OBJECT
  public:
    frmIEC61162(Global_Module& g, frmMain& main);
    ~frmIEC61162() override;

    // Placement on the window's frame (given as frame), and the settings shown.
    void Load(QWidget* frame);
    // The settings the window holds.
    IEC450Settings FormValues() const;
    void cmdOK_Click();
    void cmdCancel_Click();

    QCheckBox* chkIEC61162_450;
    QCheckBox* chkUdpbc;
    QGroupBox* frameIEC61162;
    std::array<QCheckBox*, 7> chkIEC61162{};
    QLineEdit* txtSourceId;
    std::array<QLineEdit*, 2> txtDestinationId{};
    QLineEdit* txtTextString;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

  private:
    void Unload();

    Global_Module& g;
    frmMain& main_;
    QWidget* frame_ = nullptr;
};

}  // namespace kw
