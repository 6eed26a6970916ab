#pragma once
// The weather panels of the binary message editor: FI 21 (weather
// observation from ship, two report types) and FI 31 (meteorological and
// hydrographic data). Their logic is in fi21_weather.h and fi31_met_hydro.h.
class QWidget;

namespace kw {

class FiPanel;
class frmBinaryMessageIMO289;

FiPanel* MakeFI21Panel(frmBinaryMessageIMO289& editor, QWidget* parent);
FiPanel* MakeFI31Panel(frmBinaryMessageIMO289& editor, QWidget* parent);

}  // namespace kw
