#pragma once
// The 38 code lists of the WMO weather observation report (FI 21 type 1),
// one per field after the ship's data, in message order. Each list offers
// "n/a" (item 0) and then every code of its field in ascending order, written
// out in the field's unit: item k stands for code k - 1. The items are made
// from each list's rule, not written out.
#include <array>
#include <string>
#include <vector>

namespace kw {

inline constexpr int NoOfWMOLists = 38;

// How a list writes the item of code c.
enum class WMOItemRule {
    Scaled,    // Offset + c x Step in Pattern ("0.0 hPa")
    Squared,   // c x c x Step in Pattern ("0 m")
    Code,      // Str(c), then Suffix (" WMO code")
    Tendency,  // the air pressure tendency texts
};

struct WMOListRule {
    const char* Label;
    int Codes;  // the items after "n/a"
    WMOItemRule Rule;
    double Offset, Step;
    const char* Pattern;   // Scaled, Squared: the number's pattern; Code: the suffix
    const char* LastItem;  // the text of the last code where the rule does not give it
    int RandomTop;         // random content picks an item from 0 to RandomTop
};

const WMOListRule& WMOList(int i);

// The air pressure tendency texts of codes 0 to 8 ("0-Rising then falling").
const std::string& AirPressureTendencyText(int code);

// The items of list i, "n/a" first.
std::vector<std::string> WMOListItems(int i);
// All 38 lists, as the FI 21 panel fills them at every opening.
std::array<std::vector<std::string>, NoOfWMOLists> BuildWMOLists();

}  // namespace kw
