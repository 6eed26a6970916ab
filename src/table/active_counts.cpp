#include "table/active_counts.h"

#include <algorithm>
#include <cmath>

#include "core/coord_text.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "core/vb.h"
#include "sim/simulation_tick.h"
#include "table/random_objects.h"

namespace kw {

void cmbNoOf_Click(Global_Module& g, TableGrid::Value grid, Integer NewCount, const ObjectWindowOps& ops) {
    const TableKind& k = TableKindOf(grid);
    // Counts beyond the kind's slots (an edited file) never reach a slot of
    // another kind.
    const int oldCount = std::clamp<int>(g.*(k.count), 0, k.maxCount);
    const int newCount = std::clamp<int>(NewCount, 0, k.maxCount);
    g.*(k.count) = static_cast<Integer>(newCount);
    if (k.useFlag) g.*(k.useFlag) = newCount != 0;
    g.Table.Grids[grid].Visible = newCount != 0;

    if (newCount < oldCount) {
        for (int i = oldCount; i >= newCount + 1; --i) {
            const int slot = k.firstSlot + i - 1;
            if (ops.Unload) ops.Unload(slot);
            AISObject& o = g.AISObjects[slot];
            if (k.canBeOwnShip && o.OwnShip) {
                o.OwnShip = false;
                if (g.OwnShipObjectNo == slot) g.OwnShipObjectNo = 0;
            }
        }
    } else {
        for (int j = oldCount + 1; j <= newCount; ++j) {
            const int slot = k.firstSlot + j - 1;
            g.CurrentObjectNo = static_cast<Integer>(slot);
            if (ops.LoadHidden) ops.LoadHidden(slot);
            Check_DuplicateMMSI(g, static_cast<Integer>(slot));
        }
    }
    Init_Tables(g);
    Count_AllObjects(g);
}

std::optional<std::string> txtRef_LostFocus(Global_Module& g, bool latitude, std::string text) {
    const char* kind = latitude ? "LAT" : "LON";
    Double& ref = latitude ? g.RefLat : g.RefLon;
    const double value = Text_To_LatLon(g, text, kind);
    if (std::fabs(value - ref) < 0.00001) return std::nullopt;
    const int answer =
        g.host->MsgBox("Reference position about to be changed. Do you want to move all targets accordingly?",
                       vbYesNoCancel + vbQuestion, ProgramTitle);
    if (answer == vbCancel) return LatLon_To_Text(g, ref, kind);
    const double fromLat = g.RefLat, fromLon = g.RefLon;
    ref = value;
    const std::string shown = LatLon_To_Text(g, ref, kind);
    // The same move as for a received reference.
    if (answer == vbYes) Move_AllTargets(g, fromLat, fromLon);
    Init_Tables(g);
    return shown;
}

bool chkNMEARecieve_Click(Global_Module& g, bool ticked) {
    g.NMEAFromECDIS = ticked;
    g.AskMoveTargets = true;
    return !ticked && g.MonitorInput;
}

}  // namespace kw
