#pragma once
// The panels of the port and ship contents of the binary message editor:
// FI 18 (clearance time), 19 (marine traffic signal), 20 (berthing data),
// 24 (extended ship data) and 25 (dangerous cargo). Their logic is in
// fi18_clearance.h, fi19_signal.h, fi20_berthing.h, fi24_ext_ship.h and
// fi25_cargo.h.
#include "asm_editor/frmFiPanel.h"

class QPushButton;
class QWidget;

namespace kw {

class frmBinaryMessageIMO289;

FiPanel* MakeFI18Panel(frmBinaryMessageIMO289& editor, QWidget* parent);
FiPanel* MakeFI19Panel(frmBinaryMessageIMO289& editor, QWidget* parent);
FiPanel* MakeFI20Panel(frmBinaryMessageIMO289& editor, QWidget* parent);
FiPanel* MakeFI24Panel(frmBinaryMessageIMO289& editor, QWidget* parent);
FiPanel* MakeFI25Panel(frmBinaryMessageIMO289& editor, QWidget* parent);

// What these panels share: the set-up (the FI's own, then the record
// shown) and the "Fill with random data" button.
class PortShipPanel : public FiPanel {
  public:
    using Action = void (*)(FieldEntry& e);
    PortShipPanel(frmBinaryMessageIMO289& editor, Integer fi, Action setUp, QWidget* parent);
    void SetUp() override;

  protected:
    FieldEntry& Entry();
    // Shows what the bound controls do not (FI 25's rows), after they showed the record.
    virtual void ShowMore() {}
    // The button fills the record, then the panel shows what it stored.
    QPushButton* AddRandomButton(const char* name, Action fill, int left, int top);

  private:
    Action setUp_;
};

}  // namespace kw
