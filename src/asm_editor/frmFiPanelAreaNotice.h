#pragma once
// The area notice panel of the binary message editor (FI 22 and FI 23).
// Its logic is in fi22_area_notice.h.
class QWidget;

namespace kw {

class FiPanel;
class frmBinaryMessageIMO289;

FiPanel* MakeFI22Panel(frmBinaryMessageIMO289& editor, QWidget* parent);

}  // namespace kw
