#pragma once
// The communication-state editor (object_window/communication_state.h) as a
// modal dialog over the main window, placed over the object's window.
#include <QDialog>

#include "core/vb_types.h"
#include "object_window/communication_state.h"

class QComboBox;
class QPushButton;

namespace kw {

struct Global_Module;

class frmCommunicationState : public QDialog {
    Q_OBJECT
  public:
    frmCommunicationState(Global_Module& g, QWidget* owner, int slot);

    CommunicationState& Engine() { return engine_; }

    QComboBox *cmbSyncState, *cmbSlotTimeOut;
    VBArray<QComboBox*, 0, 2> cmbSubMessage{};
    QPushButton *cmdOK, *cmdCancel;

  private:
    void ShowState();

    CommunicationState engine_;
};

// CurrentObjectNo := slot, then the editor modally over `owner`.
void Show_frmCommunicationState(Global_Module& g, QWidget* owner, int slot);

}  // namespace kw
