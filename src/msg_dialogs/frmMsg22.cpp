#include "msg_dialogs/frmMsg22.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "asm_editor/frmEditorWidgets.h"
#include "core/global_module.h"
#include "msg_dialogs/channel_management.h"
#include "msg_dialogs/frmBaseStationControls.h"
#include "msg_dialogs/frmDialogSendButtons.h"

namespace kw {

using namespace asm_widgets;

frmMsg22::frmMsg22(Global_Module& gm, QWidget* owner, int slot) : QDialog(owner), g(gm), slot_(slot) {
    setObjectName("frmMsg22");
    setWindowTitle("Send a Msg 22 - Channel management");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    WrapLabel(
        this, "lblInfo",
        "This message should be transmitted by a Base station (as a broadcast message) to command the VHF "
        "data link parameters for the geographical area designated in this message.",
        120, 120, 7800, 480);
    cmdSend = MakeSendButtons(this, 2160, 3720, 1500, 2040, [this](int i) { cmdSend_Click(i); });

    Msg22_Load(g.AISObjects[slot_]);
    txtData = MakeAreaCorners(this, g, slot_, edit_, cmdSend[0], 120, 840);
    int top = 840;
    for (const RecordListSpec& spec : Msg22Lists()) {
        lists.push_back(MakeRecordList(this, g, slot_, spec, 3120, top, 1800, 2880));
        top += 360;
    }
    WrapLabel(this, "lblZoneNote", "Nautical miles should be calculated by adding 1 to this value. Default 4",
              3120, top, 4680, 480);
    setFixedSize(Px(8040), Px(4440));
}

// A box that still has the focus commits as it goes, not after the dialog.
frmMsg22::~frmMsg22() { EndPositionBoxes(this); }

void frmMsg22::cmdSend_Click(int Index) {
    Send_DialogMsg(g, slot_, 22, SendChannel(Index));
    accept();
}

void Show_frmMsg22(Global_Module& g, QWidget* owner, int slot) {
    ShowBaseStationDialog(g, owner, slot, [&] { return new frmMsg22(g, owner, slot); });
}

}  // namespace kw
