#include "msg_dialogs/frmMsg23.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "asm_editor/frmEditorWidgets.h"
#include "core/global_module.h"
#include "msg_dialogs/frmBaseStationControls.h"
#include "msg_dialogs/frmDialogSendButtons.h"
#include "msg_dialogs/group_assignment.h"

namespace kw {

using namespace asm_widgets;

namespace {
constexpr int kListLeft = 3240, kCaptionWidth = 1560, kListWidth = 4320;
}  // namespace

frmMsg23::frmMsg23(Global_Module& gm, QWidget* owner, int slot)
    : QDialog(owner), g(gm), slot_(slot), ships_(Msg23ShipList(gm.Tables)) {
    setObjectName("frmMsg23");
    setWindowTitle("Send a Msg 23 - Group assignement command");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    WrapLabel(this, "lblInfo",
              "The Group Assignment Command is transmitted by a Base station when operating as a controlling "
              "entity.",
              120, 120, 9000, 240);
    QLabel* nb =
        WrapLabel(this, "lblNB",
                  "NB! Sending this message has no effect on simulated vessels in this version. To be "
                  "implemented next release.",
                  120, 420, 9000, 240);
    nb->setStyleSheet("color: red");
    cmdSend = MakeSendButtons(this, 2880, 3480, 1500, 2040, [this](int i) { cmdSend_Click(i); });

    txtData = MakeAreaCorners(this, g, slot_, edit_, cmdSend[0], 120, 840);

    const auto& specs = Msg23Lists();
    const int tops[] = {840, 2040, 2400, 2760};  // ship and cargo lists between the first two
    for (std::size_t k = 0; k < specs.size(); ++k)
        lists.push_back(
            MakeRecordList(this, g, slot_, specs[k], kListLeft, tops[k], kCaptionWidth, kListWidth));

    Label(this, "lblShip", "Type of Ship", kListLeft, 1215, kCaptionWidth);
    cmbShip = List(this, "cmbShip", kListLeft + kCaptionWidth, 1200, kListWidth, false);
    Label(this, "lblCargo", "Type of Cargo", kListLeft, 1575, kCaptionWidth);
    cmbCargo = List(this, "cmbCargo", kListLeft + kCaptionWidth, 1560, kListWidth, false);
    cmbCargo->setToolTip("Not appliicaple when ship type is 30-39 or 50-59");
    const CodeList cargo = Msg23CargoList(g.Tables);
    {
        const QSignalBlocker blockShip(cmbShip), blockCargo(cmbCargo);
        for (std::size_t i = 0; i < ships_.Items.size(); ++i)
            cmbShip->addItem(Q(ships_.Items[i]), ships_.Codes[i]);
        for (const std::string& item : cargo.Items) cmbCargo->addItem(Q(item));
        // Shown without being stored again: a type beyond the lists stays as it is.
        const ShipTypeShown shown = Msg23_ShipTypeShown(ships_, g.AISObjects[slot_].ShipType);
        cmbShip->setCurrentIndex(shown.ShipIndex);
        cmbCargo->setCurrentIndex(shown.CargoIndex);
        cmbCargo->setEnabled(shown.CargoEnabled);
    }
    WidePopup(cmbShip);
    WidePopup(cmbCargo);
    setFixedSize(Px(9240), Px(4200));

    connect(cmbShip, &QComboBox::activated, this, [this](int i) { cmbShip_Click(i); });
    connect(cmbCargo, &QComboBox::activated, this, [this](int i) { cmbCargo_Click(i); });
}

frmMsg23::~frmMsg23() { EndPositionBoxes(this); }

void frmMsg23::cmbShip_Click(int index) {
    // The cargo list keeps what it shows, enabled or not.
    cmbCargo->setEnabled(Msg23_ShipChosen(g.AISObjects[slot_], ships_, index, cmbCargo->currentIndex()));
}

void frmMsg23::cmbCargo_Click(int index) {
    Msg23_CargoChosen(g.AISObjects[slot_], ships_, cmbShip->currentIndex(), index);
}

void frmMsg23::cmdSend_Click(int Index) {
    Send_DialogMsg(g, slot_, 23, SendChannel(Index));
    accept();
}

void Show_frmMsg23(Global_Module& g, QWidget* owner, int slot) {
    ShowBaseStationDialog(g, owner, slot, [&] { return new frmMsg23(g, owner, slot); });
}

}  // namespace kw
