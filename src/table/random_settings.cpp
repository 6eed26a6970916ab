#include "table/random_settings.h"

#include "core/global_module.h"
#include "core/vb.h"
#include "sim/random_traffic.h"
#include "table/random_objects.h"

namespace kw {

void cmbRandomObjects_Click(Global_Module& g, int Kind, Integer ListIndex) {
    if (Kind < ObjectKind::ClassA || Kind > ObjectKind::LongRange) return;
    Integer& count = NoOfRnd(g, Kind);
    const Integer old = count;
    count = ListIndex;
    if (count > old) Init_RandomObjects(g, static_cast<Integer>(old + 1), static_cast<Integer>(Kind));
    Update_RandomTimers(g);
    Count_AllObjects(g);
}

int cmbRandomObjects_Typed(Global_Module& g, int Kind, const std::string& text) {
    const double n = Val(text);
    const Integer max = MaxRnd(Kind);
    if (n >= 0 && n <= max) return CInt(n);
    g.host->MsgBox("Number of objects has to be in the range 0-" + Str(max) + ". Please try again!", vbOKOnly,
                   "Input error");
    return -1;
}

int MaxRadiusListIndex(const Global_Module& g) {
    if (g.MaxRadius == 0) return 5;
    const Integer i = CInt(g.MaxRadius / 5.0 - 1);
    return i >= 0 && i < kRadiusEntries ? i : -1;
}

void cmbMaxRadius_Click(Global_Module& g, int ListIndex) {
    g.MaxRadius = static_cast<Single>(5 * (ListIndex + 1));
}

void cmdRndReset_Click(Global_Module& g) {
    for (Integer kind = ObjectKind::ClassA; kind <= ObjectKind::LongRange; ++kind)
        Init_RandomObjects(g, 1, kind);
}

void cmdRndZero_Click(Global_Module& g) {
    for (int kind = ObjectKind::ClassA; kind <= ObjectKind::LongRange; ++kind) {
        if (NoOfRnd(g, kind) != 0) cmbRandomObjects_Click(g, kind, 0);
    }
}

void chkECDISTest_Click(Global_Module& g, bool ticked) {
    if (ticked) return;
    g.ECDISTest2Sec = false;
    g.ECDISTestAnchor = false;
    Init_RandomObjects(g, 1, ObjectKind::ClassA);
}

void optECDISTest_Click(Global_Module& g, int Index) {
    g.ECDISTest2Sec = Index == 0;
    g.ECDISTestAnchor = Index == 1;
    Init_RandomObjects(g, 1, ObjectKind::ClassA);
}

}  // namespace kw
