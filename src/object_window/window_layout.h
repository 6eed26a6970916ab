#pragma once
// The object window's layout by kind: which kind a slot is, its caption and
// the texts and states that differ by kind. The window applies them.
#include <string>
#include <vector>

namespace kw {

enum class WindowKind { None, ClassA, BaseStation, SARAircraft, ClassB, AtoN, AIS_SART, LongRange };

WindowKind KindOfSlot(int slot);
// The number of the slot within its kind (slot 12 is base station 2).
int NumberInKind(int slot);
// "AIS Vessel 3-TANKER", "Long-range vessel 2"; name is the record's name
// (an aid to navigation's without its extension).
std::string WindowCaption(int slot, const std::string& name);

// What the load does to a list: nothing, or enable, disable or hide it.
enum class ListState { Kept, Enabled, Disabled, Hidden };

// What the second phase of the load sets by kind.
struct KindLayout {
    const char* dynamicCaption = "";
    const char* staticCaption = "";
    const char* voyageCaption = nullptr;  // nullptr: the voyage frame is hidden
    bool msg5Shown = false;               // false: cmdMsg5 keeps its design state
    const char* msg5Caption = nullptr;    // nullptr: the design caption
    std::vector<int> naBoxes;             // txtData boxes showing "n/a", disabled
    ListState navigationalStatus = ListState::Kept;
    ListState positionDevice = ListState::Kept;
    ListState ship = ListState::Kept;
    ListState cargo = ListState::Kept;
};
KindLayout LayoutOfKind(WindowKind kind);

}  // namespace kw
