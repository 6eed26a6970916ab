// The FI 18 panel: the linkage ID, the clearance time, the port and berth,
// the destination and the berth's position.
#include <QPushButton>

#include "asm_editor/editor.h"
#include "asm_editor/fi18_clearance.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "asm_editor/frmFiPanel.h"
#include "asm_editor/frmFiPanelsPortShip.h"

namespace kw {

using namespace asm_widgets;

namespace {

// Lays out the FI 18 panel and binds its controls to the editor's entry engine. The constructor
// does all the work here, and SetUp_FI18 is handed to the base class PortShipPanel. Boxes and
// lists are taken from FI18Boxes and FI18UTCLists by position, so the order of those tables must
// match the labels beside them. No control here affects another, so the class keeps no pointers
// and connects no slots itself.
class FI18Panel : public PortShipPanel {
  public:
    FI18Panel(frmBinaryMessageIMO289& e, QWidget* parent) : PortShipPanel(e, 18, SetUp_FI18, parent) {
        AddLabel("lblLinkage18", "Message Linkage ID (max 1023)", 120, 300, 2400);
        AddBox(FI18Boxes[0], 2640, 300, 855);
        AddLabel("lblClearance18", "Clearance date/time to enter port", 120, 630, 3000);
        const char* captions[] = {"UTC Month", "UTC Day", "UTC Hour", "UTC Min"};
        const UTCPart parts[] = {UTCPart::Month, UTCPart::Day, UTCPart::Hour, UTCPart::Minute};
        for (int i = 0; i < 4; ++i) {
            // Two by two: month at 120 and day at 1860 on the row at 900, hour and minute below
            // them at 1200. The right lists end at 3495.
            const int left = 120 + 1740 * (i % 2), top = 900 + 300 * (i / 2);
            AddLabel(Indexed("lblUTC18", i), captions[i], left, top, 900);
            AddList(FI18UTCLists[i], UTCListItems(parts[i]), left + 900, top, 735);
        }
        AddLabel("lblPortBerth18", "Name of port and berth  (max 20 char)", 120, 1530, 3400);
        AddBox(FI18Boxes[1], 120, 1770, 3495);
        AddLabel("lblDestination18", "Destination  UN LOCODE (5 char)", 120, 2100, 2400);
        AddBox(FI18Boxes[2], 2640, 2100, 975);
        AddLabel("lblLat18", "Lat", 120, 2430, 300);
        AddBox(FI18Boxes[3], 420, 2430, 1455);
        AddLabel("lblLon18", "Lon", 1935, 2430, 300);
        AddBox(FI18Boxes[4], 2235, 2430, 1380);
        AddLabel("lblNotApplicable18", "Double click text box to set n/a", 120, 2730, 3000);
        AddRandomButton("cmdRandom18", cmdRandom18_Click, 120, 2970);
    }
};

}  // namespace

FiPanel* MakeFI18Panel(frmBinaryMessageIMO289& editor, QWidget* parent) {
    return new FI18Panel(editor, parent);
}

}  // namespace kw
