#pragma once
// "Message 24": the vendor identification of part B and the channel of the
// pair (msg_dialogs/vendor_id.h). The object window's button sends.
#include <QDialog>
#include <array>

#include "msg_dialogs/vendor_id.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kw {

struct Global_Module;

class frmMsg24VendorID : public QDialog {
    Q_OBJECT
  public:
    frmMsg24VendorID(Global_Module& g, QWidget* owner, int slot);

    VendorIdDialog& Engine() { return engine_; }

    QCheckBox* chkDefault;
    QLineEdit* txtManufacturerID;
    QComboBox* cmbModelCode;
    QLineEdit* txtSerialNo;
    std::array<QPushButton*, 2> cmdSendMsg24{};

    // Closed without a send (the frame's close box, Esc).
    void reject() override;

  private:
    void ShowState();
    void ShowText(QLineEdit* box, const std::string& text);

    VendorIdDialog engine_;
};

// Shows the dialog modally over `owner` for user slot `slot`
// (CurrentObjectNo); returns when it has closed, Msg24Channel set.
void Show_frmMsg24VendorID(Global_Module& g, QWidget* owner, int slot);

}  // namespace kw
