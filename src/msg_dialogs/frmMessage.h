#pragma once
// "Message Composer": a text sent once from a user-controlled object as
// message 12, 14, 6, 8, 25 or 26 (msg_dialogs/message_composer.h).
#include <QDialog>
#include <array>

#include "msg_dialogs/message_composer.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kw {

struct Global_Module;

class frmMessage : public QDialog {
    Q_OBJECT
  public:
    frmMessage(Global_Module& g, QWidget* owner, int slot);

    MessageComposer& Engine() { return engine_; }

    QPlainTextEdit* txtMessage;
    QLineEdit* txtMMSI_Target;
    QLabel* lblMMSI_Sender;
    QLabel* lblVesselName;
    QLabel* lblMaxCharacters;
    QLabel* lblCharacters;
    std::array<QRadioButton*, ComposerTypeCount> optMsgType{};
    QCheckBox* chkReplyRequired;
    std::array<QRadioButton*, 2> optCommStateFlag{};
    QComboBox* cmbMsg26Schedule;
    QLabel* lblMsg26Active;
    QPushButton* cmdCeaseMsg26;
    std::array<QPushButton*, 2> cmdSend{};

  private:
    void txtMessage_Change();
    void ShowState();

    MessageComposer engine_;
};

// CurrentObjectNo := slot, then the dialog modally over `owner`; returns
// when it has closed.
void Show_frmMessage(Global_Module& g, QWidget* owner, int slot);

}  // namespace kw
