// The FI 19 panel: the linkage ID, the signal station and its position, the
// signal's status and the next signal shift.
#include <QPushButton>

#include "asm_editor/editor.h"
#include "asm_editor/fi19_signal.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "asm_editor/frmFiPanel.h"
#include "asm_editor/frmFiPanelsPortShip.h"

namespace kw {

using namespace asm_widgets;

namespace {

constexpr int kWide = 4455;  // the panel-wide boxes and lists

class FI19Panel : public PortShipPanel {
  public:
    FI19Panel(frmBinaryMessageIMO289& e, QWidget* parent) : PortShipPanel(e, 19, SetUp_FI19, parent) {
        AddLabel("lblLinkage19", " Message Linkage ID (max 1023)", 120, 300, 2400);
        AddBox(FI19Boxes[0], 2640, 300, 855);
        AddLabel("lblStation19", " Name of signal station  (max 20 char)", 120, 630, 3600);
        AddBox(FI19Boxes[1], 120, 870, kWide);
        AddLabel("lblLat19", "Lat", 120, 1200, 300);
        AddBox(FI19Boxes[2], 420, 1200, 1695);
        AddLabel("lblLon19", "Lon", 2280, 1200, 300);
        AddBox(FI19Boxes[3], 2580, 1200, 1695);
        AddLabel("lblStatus19", " Status of signal", 120, 1530, 1500);
        AddList(SignalStatusList, SignalStatusItems(), 1680, 1530, 2895);
        AddLabel("lblService19", " Signal in service", 120, 1860, 2400);
        AddList(SignalServiceList, SignalItems(), 120, 2100, kWide);
        AddLabel("lblShift19", "Time of next Signal shift", 120, 2430, 2400);
        AddLabel("lblUTC19(0)", " UTC Hour", 120, 2700, 840);
        AddList(FI19UTCLists[0], UTCListItems(UTCPart::Hour), 960, 2700, 735);
        AddLabel("lblUTC19(1)", "   UTC Minute", 1920, 2700, 1020);
        AddList(FI19UTCLists[1], UTCListItems(UTCPart::Minute), 2940, 2700, 735);
        AddLabel("lblNext19", " Expected next signal", 120, 3030, 2400);
        AddList(NextSignalList, SignalItems(), 120, 3270, kWide);
        AddLabel("lblNotApplicable(4)", "Double click text box to set n/a", 120, 3660, 3000);
        AddRandomButton("cmbRandom19", cmbRandom19_Click, 120, 3960);
    }
};

}  // namespace

FiPanel* MakeFI19Panel(frmBinaryMessageIMO289& editor, QWidget* parent) {
    return new FI19Panel(editor, parent);
}

}  // namespace kw
