#include "asm_editor/panel_common.h"

#include "core/global_module.h"
#include "core/vb.h"

namespace kw {

FieldRef LinkageIdField(Global_Module&, AISObject& v) { return &v.LinkageId; }

void KeepWithinUTCLists(FieldEntry& e, std::span<const ListSpec> lists, std::span<const UTCPart> parts) {
    for (std::size_t i = 0; i < lists.size(); ++i) e.KeepInList(lists[i], UTCListRows(parts[i]));
}

int RandomBelow(Global_Module& g, float n) { return static_cast<int>(Int(static_cast<double>(g.Rnd() * n))); }

char RandomLetter(Global_Module& g) { return static_cast<char>('A' + RandomBelow(g, 25)); }

Double RandomLatNear(Global_Module& g, double ownLat) { return LatNorthOf(ownLat, g.Rnd()); }

Double RandomLonNear(Global_Module& g, double ownLon) { return LonEastOf(ownLon, g.Rnd()); }

void PickRandomUTC(FieldEntry& e, std::span<const ListSpec> lists, std::span<const UTCPart> parts) {
    Global_Module& g = e.Global();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        int index = 0;
        switch (parts[i]) {
            case UTCPart::Month:
                index = RandomBelow(g, 11) + 1;
                break;
            case UTCPart::Day:
                index = RandomBelow(g, 27) + 1;
                break;
            case UTCPart::Hour:
                index = RandomBelow(g, 23);
                break;
            case UTCPart::Minute:
                index = RandomBelow(g, 59);
                break;
        }
        e.ListClick(lists[i], index);
    }
}

}  // namespace kw
