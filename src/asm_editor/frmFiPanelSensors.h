#pragma once
// The FI 26 panel of the binary message editor (environmental sensor
// reports). Its logic is in fi26_sensor_reports.h.
class QWidget;

namespace kw {

class FiPanel;
class frmBinaryMessageIMO289;

FiPanel* MakeFI26Panel(frmBinaryMessageIMO289& editor, QWidget* parent);

}  // namespace kw
