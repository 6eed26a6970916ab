#include "msg_dialogs/frmMsg15.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/global_module.h"
#include "core/vb.h"
#include "msg_dialogs/frmDialogCommon.h"
#include "shell/qt_host.h"

namespace kw {

using namespace msg_dialogs;

namespace {

constexpr int kWidth = 7200;
constexpr int kMMSILeft = 120, kMMSIWidth = 1800;
constexpr int kTypeLeft = 2040, kTypeWidth = 3000;
constexpr int kOffsetLeft = 5160, kOffsetWidth = 900;
// Tops of the three rows' boxes; their captions 240 above.
constexpr int kRowTop[3] = {480, 1320, 2400};

}  // namespace

frmMsg15::frmMsg15(Global_Module& g, QWidget* owner, int slot) : QDialog(owner), engine_(g, slot) {
    MakeMessageDialog(this, "frmMsg15", "Send a Msg 15 - Interrogation");

    const char* typeCaptions[3] = {"Requested Msg type 1", "Requested Msg type 2", "Requested Msg type"};
    for (int i = 0; i <= 2; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const int top = kRowTop[i];
        Label(this, Indexed("lblMsgType", i), typeCaptions[i], kTypeLeft, top - 240, kTypeWidth);
        Label(this, Indexed("lblSlotOffset", i), "Slot Offset", kOffsetLeft, top - 240, kOffsetWidth);
        Label(this, Indexed("lblMaxOffset", i), "Max 4095", kOffsetLeft + kOffsetWidth + 60, top, 900);
        cmbMsgType[k] = List(this, Indexed("cmbMsgType", i), kTypeLeft, top, kTypeWidth, false);
        {
            const QSignalBlocker block(cmbMsgType[k]);
            for (const std::string& item : InterrogationDialog::MsgTypeItems())
                cmbMsgType[k]->addItem(Q(item));
        }
        connect(cmbMsgType[k], &QComboBox::activated, this,
                [this, i](int e) { engine_.cmbMsgType_Click(i, e); });
        txtSlotOffset[k] = Box(this, Indexed("txtSlotOffset", i), kOffsetLeft, top, kOffsetWidth);
        QLineEdit* box = txtSlotOffset[k];
        SetLargestValues(box, {Q(Str(Msg15MaxSlotOffset))});
        WatchBox(box, true, [this, box, i] {
            engine_.txtSlotOffset_LostFocus(i, ToWin1252(box->text()));
            ShowState();
            return true;
        });
    }
    const char* stationCaptions[2] = {"MMSI 1", "MMSI 2"};
    for (int i = 0; i <= 1; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const int top = kRowTop[i == 0 ? 0 : 2];
        Label(this, Indexed("lblMMSI", i), stationCaptions[i], kMMSILeft, top - 240, kMMSIWidth);
        QComboBox* list = List(this, Indexed("cmbMMSI_RX", i), kMMSILeft, top, kMMSIWidth, true);
        cmbMMSI_RX[k] = list;
        {
            const QSignalBlocker block(list);
            for (const std::string& item : engine_.Stations) list->addItem(Q(item));
        }
        connect(list, &QComboBox::activated, this, [this, i](int e) {
            engine_.cmbMMSI_RX_Click(i, e);
            ShowState();
        });
        WatchBox(list, false, [this, list, i] {
            const bool ok = engine_.cmbMMSI_RX_LostFocus(i, ToWin1252(list->currentText()));
            ShowState();
            return ok;
        });
    }
    chkTwoMsgType = Place(new QCheckBox("Additional Msg type", this), "chkTwoMsgType", kMMSILeft, kRowTop[1],
                          kMMSIWidth, 255);
    chkTwoMMSI =
        Place(new QCheckBox("Additional station/vessel", this), "chkTwoMMSI", kMMSILeft, 1800, 3000, 255);
    connect(chkTwoMsgType, &QCheckBox::clicked, this, [this](bool on) {
        engine_.chkTwoMsgType_Click(on);
        ShowState();
    });
    connect(chkTwoMMSI, &QCheckBox::clicked, this, [this](bool on) {
        engine_.chkTwoMMSI_Click(on);
        ShowState();
    });
    cmdSend = ChannelButtons(this, "cmdSend", 1560, 3000, 1575, 840);
    for (int i = 0; i <= 1; ++i) {
        connect(cmdSend[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
            if (engine_.cmdSend_Click(i)) accept();
        });
    }
    setFixedSize(Px(kWidth), Px(3720));
    PlaceByObjectWindow(this, owner, slot, 2000, 2000);
    ShowState();
}

void frmMsg15::ShowState() {
    for (int i = 0; i <= 1; ++i) {
        QComboBox* list = cmbMMSI_RX[static_cast<std::size_t>(i)];
        const InterrogationDialog::StationBox& box = engine_.cmbMMSI_RX[static_cast<std::size_t>(i)];
        const QSignalBlocker block(list);
        if (box.ListIndex >= 0) list->setCurrentIndex(box.ListIndex);
        list->setEditText(Q(box.Text));
    }
    for (int i = 0; i <= 2; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const QSignalBlocker block(cmbMsgType[k]);
        cmbMsgType[k]->setCurrentIndex(engine_.cmbMsgType[k]);
        txtSlotOffset[k]->setText(Q(engine_.txtSlotOffset[k]));
    }
    const QSignalBlocker b1(chkTwoMsgType), b2(chkTwoMMSI);
    chkTwoMsgType->setChecked(engine_.chkTwoMsgType);
    chkTwoMMSI->setChecked(engine_.chkTwoMMSI);
    cmbMsgType[1]->setEnabled(engine_.chkTwoMsgType);
    txtSlotOffset[1]->setEnabled(engine_.chkTwoMsgType);
    cmbMMSI_RX[1]->setEnabled(engine_.chkTwoMMSI);
    cmbMsgType[2]->setEnabled(engine_.chkTwoMMSI);
    txtSlotOffset[2]->setEnabled(engine_.chkTwoMMSI);
}

void Show_frmMsg15(Global_Module& g, QWidget* owner, int slot) {
    g.CurrentObjectNo = slot;
    frmMsg15 dialog(g, owner, slot);
    ExecFocused(dialog);
}

}  // namespace kw
