// The object window's buttons that open the set-up dialogs of its object,
// each modal over the main window.
#include <QPushButton>

#include "core/global_module.h"
#include "object_window/date_picker.h"
#include "object_window/frmAISVessel.h"
#include "object_window/frmCommunicationState.h"
#include "object_window/frmNotAvailableSetup.h"
#include "object_window/frmSetTimeDate.h"

namespace kw {

void frmAISVessel::ConnectSetupDialogs() {
    connect(cmdNotAvailable, &QPushButton::clicked, this,
            [this] { InFrontWhile([this] { Show_frmNotAvailableSetup(g, window(), slot_); }); });
    connect(cmdCommunicationState, &QPushButton::clicked, this,
            [this] { InFrontWhile([this] { Show_frmCommunicationState(g, window(), slot_); }); });
    // The picker shows the new ETA on this button through the engine form.
    connect(cmdETA, &QPushButton::clicked, this, [this] {
        InFrontWhile([this] { cmdETA_Click(g, slot_, [this] { return Show_frmSetTimeDate(g, window()); }); });
    });
}

}  // namespace kw
