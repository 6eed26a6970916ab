#pragma once
// The route and text panels of the binary message editor: FI 27/28 (route
// information), FI 29/30 (text description) and FI 32 (tidal window). Their
// logic is in fi27_route.h, fi29_text.h and fi32_tidal_window.h.
class QWidget;

namespace kw {

class FiPanel;
class frmBinaryMessageIMO289;

FiPanel* MakeFI27Panel(frmBinaryMessageIMO289& editor, QWidget* parent);
FiPanel* MakeFI29Panel(frmBinaryMessageIMO289& editor, QWidget* parent);
FiPanel* MakeFI32Panel(frmBinaryMessageIMO289& editor, QWidget* parent);

}  // namespace kw
