#include "table/table_load.h"

#include "core/global_module.h"
#include "table/random_objects.h"
#include "table/random_settings.h"

namespace kw {

int RandomListIndex(Global_Module& g, int Kind) {
    const Integer n = NoOfRnd(g, Kind);
    return n >= 0 && n <= MaxRnd(Kind) ? n : -1;
}

void Load_ObjectTable(Global_Module& g, const ObjectWindowOps& ops) {
    // The counts do not change here, so no object window is loaded or
    // unloaded; each handler still rebuilds the table and recounts.
    for (int grid = TableGrid::First; grid <= TableGrid::Last; ++grid) {
        const auto gv = static_cast<TableGrid::Value>(grid);
        cmbNoOf_Click(g, gv, g.*(TableKindOf(gv).count), ops);
    }
    const int radius = MaxRadiusListIndex(g);
    if (radius >= 0) cmbMaxRadius_Click(g, radius);
    // A freshly filled list has no selection: selecting the count runs the
    // handler, which sets the timers. A count without an entry selects nothing.
    for (int kind = ObjectKind::ClassA; kind <= ObjectKind::LongRange; ++kind) {
        const int index = RandomListIndex(g, kind);
        if (index >= 0) cmbRandomObjects_Click(g, kind, static_cast<Integer>(index));
    }
    if (g.NMEAFromECDIS) chkNMEARecieve_Click(g, true);
    // "Reset All": every load replaces all random objects.
    Load_RandomTraffic(g);
    Init_Tables(g);
}

}  // namespace kw
