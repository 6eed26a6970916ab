#include "msg_dialogs/frmMsg10.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "core/global_module.h"
#include "msg_dialogs/frmDialogCommon.h"
#include "shell/qt_host.h"

namespace kw {

using namespace msg_dialogs;

frmMsg10::frmMsg10(Global_Module& g, QWidget* owner, int slot) : QDialog(owner), engine_(g, slot) {
    MakeMessageDialog(this, "frmMsg10", " Send a Msg 10 - UTC & Date inquiry");
    Label(this, "Label1(1)", "Send a UTC and date inquiry to MMSI :", 120, 240, 3000);
    cmbMMSI_RX = List(this, "cmbMMSI_RX", 3240, 210, 1560, true);
    {
        const QSignalBlocker block(cmbMMSI_RX);
        for (const std::string& item : engine_.Items) cmbMMSI_RX->addItem(Q(item));
    }
    connect(cmbMMSI_RX, &QComboBox::activated, this, [this](int e) {
        engine_.cmbMMSI_RX_Click(e);
        ShowState();
    });
    WatchBox(cmbMMSI_RX, false, [this] {
        const bool ok = engine_.cmbMMSI_RX_LostFocus(ToWin1252(cmbMMSI_RX->currentText()));
        ShowState();
        return ok;
    });
    Label(this, "Label1(0)", "Inquired vessel supposed to reply with a Msg 11", 120, 720, 4680);
    cmdSend = ChannelButtons(this, "cmdSend", 600, 1200, 1575, 480);
    for (int i = 0; i <= 1; ++i) {
        connect(cmdSend[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
            if (engine_.cmdSend_Click(i)) accept();
        });
    }
    setFixedSize(Px(4920), Px(1920));
    PlaceByObjectWindow(this, owner, slot, 2000, 2000);
    ShowState();
}

void frmMsg10::ShowState() {
    const QSignalBlocker block(cmbMMSI_RX);
    if (engine_.ListIndex >= 0) cmbMMSI_RX->setCurrentIndex(engine_.ListIndex);
    cmbMMSI_RX->setEditText(Q(engine_.Text));
}

void Show_frmMsg10(Global_Module& g, QWidget* owner, int slot) {
    g.CurrentObjectNo = slot;
    frmMsg10 dialog(g, owner, slot);
    ExecFocused(dialog);
}

}  // namespace kw
