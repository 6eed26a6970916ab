// The object window's dialog buttons: each opens its dialog modally with the
// main window as owner, for this window's object (the base-station commands
// for this base station), with this window kept in front of the area's
// others; the engine form decides what the binary message buttons and the
// six-minute box may open.
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "asm_editor/frmBinaryMessageTable.h"
#include "core/global_module.h"
#include "msg_dialogs/frmALR.h"
#include "msg_dialogs/frmCapabilityReply.h"
#include "msg_dialogs/frmMessage.h"
#include "msg_dialogs/frmMsg10.h"
#include "msg_dialogs/frmMsg15.h"
#include "msg_dialogs/frmMsg16.h"
#include "msg_dialogs/frmMsg17.h"
#include "msg_dialogs/frmMsg20.h"
#include "msg_dialogs/frmMsg22.h"
#include "msg_dialogs/frmMsg23.h"
#include "msg_dialogs/frmMsg24VendorID.h"
#include "object_window/frmAISVessel.h"
#include "shell/frmMain.h"

namespace kw {

void frmAISVessel::BringToFront() {
    if (!sub_ || !sub_->isVisible()) return;
    // The active window of the area holds the focus, which comes back to it
    // when the dialog closes; the area then keeps it in front.
    if (QMdiArea* area = sub_->mdiArea()) area->setActiveSubWindow(sub_);
    sub_->raise();
}

void frmAISVessel::InFrontWhile(const std::function<void()>& open) {
    BringToFront();
    open();
    BringToFront();
    // Once more after the main window has taken back the activation.
    QTimer::singleShot(0, this, [this] { BringToFront(); });
}

void frmAISVessel::ConnectDialogButtons() {
    // The openers set CurrentObjectNo, or CurrentBaseStation for the
    // base-station commands, before the dialog loads.
    using Opener = void (*)(Global_Module&, QWidget*, int);
    const std::pair<QPushButton*, Opener> dialogs[] = {
        {cmdMessage, Show_frmMessage}, {cmdMsg10, Show_frmMsg10},
        {cmdMsg15, Show_frmMsg15},     {cmdALR, Show_frmALR},
        {cmdMsg16, Show_frmMsg16},     {cmdMsg17, Show_frmMsg17},
        {cmdMsg20, Show_frmMsg20},     {cmdMsg22, Show_frmMsg22},
        {cmdMsg23, Show_frmMsg23},     {cmdCapability, Show_frmCapabilityReply},
    };
    for (const auto& [button, open] : dialogs) {
        connect(button, &QPushButton::clicked, this, [this, open] {
            if (auto* main = qobject_cast<frmMain*>(window()))
                InFrontWhile([this, open, main] { open(g, main, slot_); });
        });
    }
    connect(cmdMsg24, &QPushButton::clicked, this, [this] {
        if (auto* main = qobject_cast<frmMain*>(window()))
            InFrontWhile([this, main] {
                form_.cmdMsg24_Click([this, main] { Show_frmMsg24VendorID(g, main, slot_); });
            });
    });

    const auto table = [this] {
        if (auto* main = qobject_cast<frmMain*>(window()))
            InFrontWhile([this, main] { Show_BinaryMessageTable(g, *main, slot_); });
    };
    // "Send SpecMsg" stands in for "ASM Msg" under the older standard; the
    // same table is all the program composes.
    for (QPushButton* button : {cmdBinaryMessage, cmdSpecialMessage})
        connect(button, &QPushButton::clicked, this, [this, table] { form_.cmdBinaryMessage_Click(table); });
    connect(chkBaseStnASM, &QCheckBox::clicked, this,
            [this, table](bool ticked) { form_.chkBaseStnASM_Click(ticked, table); });
}

}  // namespace kw
