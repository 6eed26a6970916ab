#pragma once
// The panels of the port and ship contents of the binary message editor:
// FI 18 (clearance time), 19 (marine traffic signal), 20 (berthing data),
// 24 (extended ship data) and 25 (dangerous cargo). Their logic is in
// fi18_clearance.h, fi19_signal.h, fi20_berthing.h, fi24_ext_ship.h and
// fi25_cargo.h.
class QWidget;

namespace kw {

class FiPanel;
class frmBinaryMessageIMO289;

FiPanel* MakeFI18Panel(frmBinaryMessageIMO289& editor, QWidget* parent);
FiPanel* MakeFI19Panel(frmBinaryMessageIMO289& editor, QWidget* parent);
FiPanel* MakeFI20Panel(frmBinaryMessageIMO289& editor, QWidget* parent);
FiPanel* MakeFI24Panel(frmBinaryMessageIMO289& editor, QWidget* parent);
FiPanel* MakeFI25Panel(frmBinaryMessageIMO289& editor, QWidget* parent);

}  // namespace kw
