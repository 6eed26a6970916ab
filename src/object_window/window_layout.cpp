#include "object_window/window_layout.h"

#include "core/ais_object.h"
#include "core/vb.h"

namespace kw {

namespace {
struct KindRow {
    int lastSlot;
    WindowKind kind;
    const char* caption;
};
constexpr KindRow kKinds[] = {
    {UserSlots::LastClassA, WindowKind::ClassA, "AIS Vessel"},
    {UserSlots::LastBaseStation, WindowKind::BaseStation, "Base Station"},
    {UserSlots::LastSAR, WindowKind::SARAircraft, "SAR Aircraft"},
    {UserSlots::LastClassB, WindowKind::ClassB, "Class B Vessel"},
    {UserSlots::LastAtoN, WindowKind::AtoN, "Aid to Navigation"},
    {UserSlots::LastSART, WindowKind::AIS_SART, "AIS-SART"},
    {UserSlots::LastLongRange, WindowKind::LongRange, "Long-range vessel"},
};

const KindRow* RowOf(int slot) {
    if (slot < 1) return nullptr;
    for (const KindRow& r : kKinds) {
        if (slot <= r.lastSlot) return &r;
    }
    return nullptr;
}

std::vector<int> Range(std::vector<int> v, int first, int last) {
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}
}  // namespace

WindowKind KindOfSlot(int slot) {
    const KindRow* r = RowOf(slot);
    return r ? r->kind : WindowKind::None;
}

int NumberInKind(int slot) {
    const KindRow* r = RowOf(slot);
    if (!r) return 0;
    return r == kKinds ? slot : slot - (r - 1)->lastSlot;
}

std::string WindowCaption(int slot, const std::string& name) {
    const KindRow* r = RowOf(slot);
    if (!r) return {};
    std::string caption = r->caption + Str(NumberInKind(slot));
    if (r->kind != WindowKind::LongRange) caption += "-" + name;
    return caption;
}

KindLayout LayoutOfKind(WindowKind kind) {
    KindLayout l;
    switch (kind) {
        case WindowKind::None:
            break;
        case WindowKind::ClassA:
            l = {"Dynamic Data (Msg 1)", "Static Data (Msg 5)", "Voyage Data (Msg 5)", true, nullptr, {}};
            break;
        case WindowKind::BaseStation:
            l = {"Dynamic Data (Msg 4)",
                 "Static Data (Msg 4)     Irrelevant data fields disabled",
                 nullptr,
                 false,
                 nullptr,
                 Range({3, 4, 5, 6}, 12, 17)};
            break;
        case WindowKind::SARAircraft:
            l = {"Dynamic Data (Msg 9)",
                 "Static Data (Msg 5 and 9)     Irrelevant data fields disabled",
                 nullptr,
                 true,
                 nullptr,
                 Range({5}, 13, 17)};
            break;
        case WindowKind::ClassB:
            l = {"Dynamic Data (Msg 18)",
                 "Static Data (Msg 18 and 24A/B) Irrelevant data fields disabled",
                 nullptr,
                 true,
                 "Send a Msg 19",
                 {13}};
            break;
        case WindowKind::AtoN:
            l = {"Dynamic Data (Msg 21)",
                 "Static Data (Msg 21)     Irrelevant data fields disabled",
                 nullptr,
                 true,
                 "Send a Msg 21",
                 {3, 4, 5, 6, 12, 13}};
            break;
        case WindowKind::AIS_SART:
            l = {"Dynamic Data (Msg 1)",
                 "Static Data      Irrelevant data fields disabled",
                 nullptr,
                 true,
                 "Send 1/14",
                 Range({5, 6}, 12, 17)};
            break;
        case WindowKind::LongRange:
            l = {"Dynamic Data (Msg 27)",
                 "Static Data (Msg 27)     Irrelevant data fields disabled",
                 nullptr,
                 true,
                 "Send a Msg 27",
                 Range({5}, 11, 17)};
            break;
    }
    // The lists the kind's messages carry or not.
    using S = ListState;
    struct Lists {
        WindowKind kind;
        S navigationalStatus, positionDevice, ship, cargo;
    };
    static const Lists kLists[] = {
        {WindowKind::BaseStation, S::Disabled, S::Kept, S::Disabled, S::Disabled},
        {WindowKind::SARAircraft, S::Disabled, S::Disabled, S::Disabled, S::Disabled},
        {WindowKind::ClassB, S::Disabled, S::Enabled, S::Enabled, S::Enabled},
        {WindowKind::AtoN, S::Disabled, S::Kept, S::Hidden, S::Disabled},
        {WindowKind::AIS_SART, S::Kept, S::Kept, S::Disabled, S::Disabled},
        {WindowKind::LongRange, S::Enabled, S::Disabled, S::Disabled, S::Disabled},
    };
    for (const Lists& row : kLists) {
        if (row.kind != kind) continue;
        l.navigationalStatus = row.navigationalStatus;
        l.positionDevice = row.positionDevice;
        l.ship = row.ship;
        l.cargo = row.cargo;
    }
    return l;
}

}  // namespace kw
