#include "msg_dialogs/frmMsg20.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "asm_editor/frmEditorWidgets.h"
#include "core/global_module.h"
#include "msg_dialogs/data_link_management.h"
#include "msg_dialogs/frmDialogSendButtons.h"

namespace kw {

using namespace asm_widgets;

namespace {

constexpr int kFrameLeft = 120, kFrameTop = 1140, kFrameStep = 2160, kFrameWidth = 2040, kFrameHeight = 1500;

void Fill(QComboBox* list, const CodeList& codes, int shown) {
    const QSignalBlocker block(list);
    for (const std::string& item : codes.Items) list->addItem(Q(item));
    list->setCurrentIndex(shown);
}

}  // namespace

frmMsg20::frmMsg20(Global_Module& gm, QWidget* owner, int slot) : QDialog(owner), g(gm), slot_(slot) {
    setObjectName("frmMsg20");
    setWindowTitle("Send a Msg 20  - Data link management");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    lblInfo = WrapLabel(this, "lblInfo",
                        "This message should be used by Base station(s) to pre-announce the fixed allocation "
                        "schedule (FATDMA) for one or more Base station(s)",
                        120, 120, 8520, 480);
    Label(this, "lblNoOfOffsets", "No of pre-announced Base Stations", 120, 735, 2640);
    cmbNoOfOffsets = List(this, "cmbNoOfOffsets", 2880, 720, 735, false);
    Fill(cmbNoOfOffsets, Msg20CountList(), 0);

    AISObject& v = g.AISObjects[slot_];
    const auto& lists = Msg20Lists();
    for (int i = 0; i < Msg20Reservations; ++i) {
        const auto fi = static_cast<std::size_t>(i);
        QGroupBox* f =
            Place(new QGroupBox(QString("Offset No %1").arg(i + 1), this), Indexed("frameOffset", i),
                  kFrameLeft + kFrameStep * i, kFrameTop, kFrameWidth, kFrameHeight);
        frameOffset[fi] = f;
        for (int k = 0; k < 4; ++k) {
            const Msg20ListSpec& spec = lists[static_cast<std::size_t>(k)];
            const int top = 300 + 285 * k;
            Label(f, Indexed("lblList", 4 * i + k), spec.Caption, 120, top + 15, 960);
            QComboBox* list = List(f, Indexed(spec.Name, i), 1140, top, 780, false);
            if (i == 0) list->setToolTip(QString::fromLatin1(spec.Tip));
            Fill(list, spec.List, Msg20_ListIndex(v, k, i + 1));
            connect(list, &QComboBox::activated, this,
                    [this, k, i](int index) { Msg20_ListChosen(g.AISObjects[slot_], k, i + 1, index); });
            cmbList[fi][static_cast<std::size_t>(k)] = list;
        }
    }
    cmbNoOfOffsets_Click(0);

    WrapLabel(this, "lblNote",
              "NB! If one unit is changed, the other units should  be changed accordingly. However in this "
              "version any combination is allowed.",
              120, 2760, 8520, 480);
    cmdSend = MakeSendButtons(this, 2640, 3360, 1500, 1920, [this](int i) { cmdSend_Click(i); });
    setFixedSize(Px(8760), Px(4080));

    connect(cmbNoOfOffsets, &QComboBox::activated, this, [this](int index) { cmbNoOfOffsets_Click(index); });
}

// Only shows or hides frames: every reservation is sent all the same.
void frmMsg20::cmbNoOfOffsets_Click(int index) {
    for (int i = 0; i < Msg20Reservations; ++i)
        frameOffset[static_cast<std::size_t>(i)]->setVisible(i <= index);
}

void frmMsg20::cmdSend_Click(int Index) {
    Send_DialogMsg(g, slot_, 20, SendChannel(Index));
    accept();
}

void Show_frmMsg20(Global_Module& g, QWidget* owner, int slot) {
    ShowBaseStationDialog(g, owner, slot, [&] { return new frmMsg20(g, owner, slot); });
}

}  // namespace kw
