#include "msg_dialogs/frmMsg24VendorID.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/global_module.h"
#include "core/vb.h"
#include "msg_dialogs/frmDialogCommon.h"
#include "shell/qt_host.h"

namespace kw {

using namespace msg_dialogs;

frmMsg24VendorID::frmMsg24VendorID(Global_Module& g, QWidget* owner, int slot)
    : QDialog(owner), engine_(g, slot) {
    MakeMessageDialog(this, "frmMsg24VendorID", "Message 24");

    auto* frame = Place(new QGroupBox("Vendor ID", this), "frmVendorID", 120, 120, 5280, 2160);
    chkDefault = Place(new QCheckBox("Set as default '@@@@@@@'", frame), "chkDefault", 240, 300, 3600, 255);
    txtManufacturerID = Box(frame, "txtManufacturerID", 240, 780, 975);
    Label(frame, "lblManufacturerID", " Manufacturers ID (Max 3 characters)", 1320, 780, 3840);
    cmbModelCode = List(frame, "cmbModelCode", 240, 1260, 975, false);
    Label(frame, "lblModelCode", " Unit model code, number 1-15", 1320, 1260, 3840);
    txtSerialNo = Box(frame, "txtSerialNo", 240, 1740, 975);
    SetLargestValues(txtSerialNo, {Q(Str(VendorIdDialog::MaxSerialNumber))});
    Label(frame, "lblSerialNo", " Unit Serial Number, number 0-1048575", 1320, 1740, 3840);
    for (QLineEdit* box : {txtManufacturerID, txtSerialNo}) box->setAlignment(Qt::AlignCenter);
    {
        const QSignalBlocker block(cmbModelCode);
        for (const std::string& item : VendorIdDialog::ModelCodeItems()) cmbModelCode->addItem(Q(item));
    }
    QLabel* note =
        Label(this, "lblNote", "Msg 24B will be sent 10 sec after Msg 24A  (to be sent within 1 min)", 120,
              2400, 5280, 480);
    note->setWordWrap(true);
    cmdSendMsg24 = ChannelButtons(this, "cmdSendMsg24", 720, 3000, 1575, 840);

    connect(chkDefault, &QCheckBox::clicked, this, [this](bool on) {
        engine_.chkDefault_Click(on);
        ShowState();
    });
    connect(txtManufacturerID, &QLineEdit::textEdited, this, [this](const QString& t) {
        engine_.txtManufacturerID_Change(ToWin1252(t));
        ShowText(txtManufacturerID, engine_.txtManufacturerID);
    });
    connect(txtSerialNo, &QLineEdit::textEdited, this, [this](const QString& t) {
        engine_.txtSerialNo_Change(ToWin1252(t));
        ShowText(txtSerialNo, engine_.txtSerialNo);
    });
    connect(cmbModelCode, &QComboBox::activated, this, [this](int i) { engine_.cmbModelCode = i; });
    QWidget* next = cmdSendMsg24[0];
    UseEditIdiom(txtManufacturerID, next,
                 {[this](const QString& t) { engine_.GotFocus(ToWin1252(t)); }, [this] { engine_.Escape(); },
                  [this] {
                      engine_.txtManufacturerID_LostFocus();
                      ShowState();
                  }});
    UseEditIdiom(txtSerialNo, next,
                 {[this](const QString& t) { engine_.GotFocus(ToWin1252(t)); }, [this] { engine_.Escape(); },
                  [this] {
                      engine_.txtSerialNo_LostFocus();
                      ShowState();
                  }});
    for (int i = 0; i <= 1; ++i) {
        connect(cmdSendMsg24[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
            engine_.cmdSendMsg24_Click(i);
            accept();
        });
    }
    setFixedSize(Px(5520), Px(3720));
    PlaceByObjectWindow(this, owner, slot, 200, 5000);
    ShowState();
}

// A corrected text goes back into the box with the caret where it was.
void frmMsg24VendorID::ShowText(QLineEdit* box, const std::string& text) {
    const QString t = Q(text);
    if (box->text() == t) return;
    const int caret = box->cursorPosition();
    box->setText(t);
    box->setCursorPosition(std::min(caret, static_cast<int>(t.size())));
}

void frmMsg24VendorID::ShowState() {
    {
        const QSignalBlocker block(chkDefault);
        chkDefault->setChecked(engine_.chkDefault);
    }
    ShowText(txtManufacturerID, engine_.txtManufacturerID);
    ShowText(txtSerialNo, engine_.txtSerialNo);
    {
        const QSignalBlocker block(cmbModelCode);
        cmbModelCode->setCurrentIndex(engine_.cmbModelCode);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{txtManufacturerID, cmbModelCode, txtSerialNo})
        w->setEnabled(engine_.FieldsEnabled);
}

void frmMsg24VendorID::reject() {
    engine_.QueryUnload();
    QDialog::reject();
}

void Show_frmMsg24VendorID(Global_Module& g, QWidget* owner, int slot) {
    g.CurrentObjectNo = slot;
    frmMsg24VendorID dialog(g, owner, slot);
    ExecFocused(dialog);
}

}  // namespace kw
