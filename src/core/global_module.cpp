/*
 * Maps an object kind or a user slot to the matching members of the one state object, so that
 * callers can loop over kinds instead of naming each array and count. Random objects are reached
 * by kind through their array, active count and capacity. User slots have no stored active flag:
 * whether one is in use is worked out from the per-kind counts at each call, so changing a count
 * takes effect at once.
 */
#include "core/global_module.h"

#include <cassert>

namespace kw {

Global_Module::Global_Module() = default;

// Each limit is written twice in the header, as array bound and as constant; a change to only one
// of them stops the build here.
static_assert(decltype(Global_Module::RndClassA)::ubound() == Global_Module::MaxRndClassA);
static_assert(decltype(Global_Module::RndBaseStation)::ubound() == Global_Module::MaxRndBaseStations);
static_assert(decltype(Global_Module::RndSAR)::ubound() == Global_Module::MaxRndSAR);
static_assert(decltype(Global_Module::RndClassBSO)::ubound() == Global_Module::MaxRndClassBSO);
static_assert(decltype(Global_Module::RndClassBCS)::ubound() == Global_Module::MaxRndClassBCS);
static_assert(decltype(Global_Module::RndAtoN)::ubound() == Global_Module::MaxRndAtoN);
static_assert(decltype(Global_Module::RndSART)::ubound() == Global_Module::MaxRndSART);
static_assert(decltype(Global_Module::RndLongRange)::ubound() == Global_Module::MaxRndLongRange);

AISObject& RndObject(Global_Module& g, int kind, int i) {
    assert(kind >= 0 && kind < ObjectKind::Count);
    // Indexing builds the element's block of 64 if needed, and the reference stays valid while the
    // array grows. The active count is not consulted.
    return WithRndArray(g, kind, [i](auto& a) -> AISObject& { return a[i]; });
}

// Returns the counter itself, so a caller can assign through it; doing so neither checks MaxRnd
// nor grows the array.
Integer& NoOfRnd(Global_Module& g, int kind) {
    switch (kind) {
        case ObjectKind::ClassA:
            return g.NoOfRndClassA;
        case ObjectKind::BaseStation:
            return g.NoOfRndBaseStations;
        case ObjectKind::SARAircraft:
            return g.NoOfRndSAR;
        case ObjectKind::ClassB_SO:
            return g.NoOfRndClassBSO;
        case ObjectKind::ClassB_CS:
            return g.NoOfRndClassBCS;
        case ObjectKind::AtoN:
            return g.NoOfRndAtoN;
        case ObjectKind::AIS_SART:
            return g.NoOfRndSART;
        default:
            assert(kind == ObjectKind::LongRange);
            return g.NoOfRndLongRange;
    }
}

Integer MaxRnd(int kind) {
    switch (kind) {
        case ObjectKind::ClassA:
            return Global_Module::MaxRndClassA;
        case ObjectKind::BaseStation:
            return Global_Module::MaxRndBaseStations;
        case ObjectKind::SARAircraft:
            return Global_Module::MaxRndSAR;
        case ObjectKind::ClassB_SO:
            return Global_Module::MaxRndClassBSO;
        case ObjectKind::ClassB_CS:
            return Global_Module::MaxRndClassBCS;
        case ObjectKind::AtoN:
            return Global_Module::MaxRndAtoN;
        case ObjectKind::AIS_SART:
            return Global_Module::MaxRndSART;
        default:
            assert(kind == ObjectKind::LongRange);
            return Global_Module::MaxRndLongRange;
    }
}

bool SlotActive(const Global_Module& g, int slot) {
    using namespace UserSlots;
    struct Range {
        int first, last;
        Integer count;
    };
    const Range ranges[] = {
        {FirstClassA, LastClassA, g.NoOfVessels},
        {FirstBaseStation, LastBaseStation, g.NoOfBaseStations},
        {FirstSAR, LastSAR, g.NoOfSAR},
        {FirstClassB, LastClassB, g.NoOfClassB},
        {FirstAtoN, LastAtoN, g.NoOfAtoN},
        {FirstSART, LastSART, g.NoOfSART},
        {FirstLongRange, LastLongRange, g.NoOfLongRange},
    };
    for (const Range& r : ranges) {
        // With NoOfVessels = 3 and Class A starting at slot 1, slot 3 gives 3 <= 3, active, and
        // slot 4 does not.
        if (slot >= r.first && slot <= r.last) return slot - r.first + 1 <= r.count;
    }
    return false;
}

std::vector<int> ActiveSlots(const Global_Module& g, std::initializer_list<SlotRange> kinds) {
    std::vector<int> slots;
    // A range given twice yields its slots twice.
    for (const SlotRange& k : kinds)
        for (int s = k.first; s <= k.last; ++s)
            if (SlotActive(g, s)) slots.push_back(s);
    return slots;
}

}  // namespace kw
