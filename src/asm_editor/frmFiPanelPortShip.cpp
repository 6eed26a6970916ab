/*
 * Shared behaviour of the panels built on PortShipPanel: SetUp runs the action given to the
 * constructor, then shows the fields and calls ShowMore, and the random button does likewise with
 * its own fill action and ShowStored.
 */
#include <QPushButton>

#include "asm_editor/editor.h"
#include "asm_editor/frmBinaryMessageIMO289.h"
#include "asm_editor/frmEditorWidgets.h"
#include "asm_editor/frmFiPanelsPortShip.h"

namespace kw {

using namespace asm_widgets;

PortShipPanel::PortShipPanel(frmBinaryMessageIMO289& e, Integer fi, Action setUp, QWidget* parent)
    : FiPanel(e, *Find_FIPanel(fi), parent), setUp_(setUp) {}

void PortShipPanel::SetUp() {
    setUp_(Entry());
    ShowFields();
    ShowMore();
}

FieldEntry& PortShipPanel::Entry() { return editor.Engine().Entry; }

QPushButton* PortShipPanel::AddRandomButton(const char* name, Action fill, int left, int top) {
    QPushButton* b = Button(this, name, "Fill with random data", left, top, 1935);
    // fill is captured by value, since a click comes after AddRandomButton has returned.
    connect(b, &QPushButton::clicked, this, [this, fill] {
        fill(Entry());
        ShowStored();
        ShowMore();
    });
    return b;
}

}  // namespace kw
