/*
 * Steps the time-outs of user and random objects through one shared cycle, storing each result in
 * the object's own record, then moves the timer from its first interval to the regular one.
 */
#include "sim/slot_timeout.h"

#include <algorithm>

#include "core/global_module.h"
#include "sim/timer_hub.h"
#include "table/random_objects.h"

namespace kw {

Integer Next_SlotTimeout(Integer SlotTimeout) {
    // A value outside 0-7 finds its way back into the cycle.
    if (SlotTimeout <= 0) return 7;
    // 3 gives 2, while 12 gives min(11, 7) = 7, so one step is enough to bring a too-large value
    // back.
    return static_cast<Integer>(std::min(SlotTimeout - 1, 7));
}

void timer_SlotTimeOut_Timer(Global_Module& g, Timer& t) {
    // AIS-SART (25-27) and long range (28-30) take their time-out elsewhere.
    for (int i = 1; i <= 24; ++i) {
        AISObject& o = g.AISObjects[i];
        if (o.CommStateManual || !SlotActive(g, i)) continue;
        o.SlotTimeout = Next_SlotTimeout(o.SlotTimeout);
    }
    for (int kind :
         {ObjectKind::ClassA, ObjectKind::BaseStation, ObjectKind::SARAircraft, ObjectKind::ClassB_SO}) {
        const int n = LiveRndCount(g, kind);
        for (int i = 1; i <= n; ++i) {
            AISObject& o = RndObject(g, kind, i);
            o.SlotTimeout = Next_SlotTimeout(o.SlotTimeout);
        }
    }
    // Clearing the tag makes this branch run once, so later ticks leave the interval alone.
    if (t.Tag == "Init") {
        t.SetInterval(60000);
        t.Tag.clear();
    }
}

}  // namespace kw
