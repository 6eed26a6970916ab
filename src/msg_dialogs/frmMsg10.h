#pragma once
// " Send a Msg 10 - UTC & Date inquiry": a user-controlled object inquires
// of a station, which answers (msg_dialogs/utc_inquiry.h).
#include <QDialog>
#include <array>

#include "msg_dialogs/utc_inquiry.h"

class QComboBox;
class QPushButton;

namespace kw {

struct Global_Module;

class frmMsg10 : public QDialog {
    Q_OBJECT
  public:
    frmMsg10(Global_Module& g, QWidget* owner, int slot);

    UTCInquiryDialog& Engine() { return engine_; }

    QComboBox* cmbMMSI_RX;
    std::array<QPushButton*, 2> cmdSend{};

  private:
    void ShowState();

    UTCInquiryDialog engine_;
};

// CurrentObjectNo := slot, then the dialog modally over `owner`; returns
// when it has closed.
void Show_frmMsg10(Global_Module& g, QWidget* owner, int slot);

}  // namespace kw
