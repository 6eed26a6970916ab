#include "asm_editor/fi21_wmo_lists.h"

#include "core/vb.h"

namespace kw {

namespace {

using R = WMOItemRule;

constexpr const char* kDeg = "000\xB0";
constexpr const char* kHPa = "0.0 hPa";
constexpr const char* kMs = "0.0 m/s";
constexpr const char* kKelvin = "0.0 K";
constexpr const char* kMetres = "0.0 m";
constexpr const char* kWMOCode = " WMO code";
constexpr const char* kSeconds = " sec";

// Item 0 is "n/a" in every list; the codes follow. Random content never
// picks a list's last item (list 21 stops short of its last two).
constexpr WMOListRule kLists[NoOfWMOLists] = {
    {"Pressure at sea level", 2001, R::Scaled, 900, 0.1, kHPa, nullptr, 2000},
    {"3-hr pressure change", 1001, R::Scaled, -50, 0.1, kHPa, nullptr, 1000},
    {"tendency", 9, R::Tendency, 0, 0, nullptr, nullptr, 8},
    {"True wind direction", 73, R::Scaled, 0, 5, kDeg, nullptr, 72},
    {"True wind speed", 255, R::Scaled, 0, 0.5, kMs, nullptr, 254},
    {"Relative wind direction", 73, R::Scaled, 0, 5, kDeg, nullptr, 72},
    {"Relative wind speed", 255, R::Scaled, 0, 0.5, kMs, nullptr, 254},
    {"Max wind gust speed", 255, R::Scaled, 0, 0.5, kMs, nullptr, 254},
    {"Max wind gust directio", 73, R::Scaled, 0, 5, kDeg, nullptr, 72},
    {"Air temp (dry bulb)", 1001, R::Scaled, 223, 0.1, kKelvin, nullptr, 1000},
    {"Relative humidity", 101, R::Scaled, 0, 1, "0%", nullptr, 100},
    {"Sea surface temp", 501, R::Scaled, 268, 0.1, kKelvin, nullptr, 500},
    {"Horizontal visibility", 63, R::Squared, 0, 13.073, "0 m", nullptr, 62},
    {"Present weather", 511, R::Code, 0, 0, kWMOCode, nullptr, 510},
    {"Past weather 1", 31, R::Code, 0, 0, kWMOCode, nullptr, 30},
    {"Past weather 2", 31, R::Code, 0, 0, kWMOCode, nullptr, 30},
    {"Total cloud cover", 11, R::Scaled, 0, 10, "0%", nullptr, 10},
    {"Cloud amount (low)", 15, R::Code, 0, 0, kWMOCode, nullptr, 14},
    {"Cloud type (low)", 63, R::Code, 0, 0, kWMOCode, nullptr, 62},
    {"Cloud type (middle)", 63, R::Code, 0, 0, kWMOCode, nullptr, 62},
    {"Cloud type (high)", 63, R::Code, 0, 0, kWMOCode, nullptr, 62},
    {"Hgt of base, low cloud", 127, R::Squared, 0, 0.16, "0 m", "> 2.500 m", 125},
    {"Period of wind waves", 31, R::Code, 0, 0, kSeconds, nullptr, 30},
    {"Height of wind waves", 61, R::Scaled, 0, 0.5, kMetres, nullptr, 60},
    {"Direction of first swell", 37, R::Scaled, 0, 10, kDeg, nullptr, 36},
    {"Period of first swell", 31, R::Code, 0, 0, kSeconds, nullptr, 30},
    {"Height of first swell", 61, R::Scaled, 0, 0.5, kMetres, nullptr, 60},
    {"Direction of scd swell", 37, R::Scaled, 0, 10, kDeg, nullptr, 36},
    {"Period of scd swell", 31, R::Code, 0, 0, kSeconds, nullptr, 30},
    {"Height of scd swell", 61, R::Scaled, 0, 0.5, kMetres, nullptr, 60},
    {"Ice deposit (thickness)", 127, R::Scaled, 0, 1, "0 cm", nullptr, 126},
    {"Rate of ice accretion", 7, R::Code, 0, 0, kWMOCode, nullptr, 6},
    {"Cause of ice accretion", 7, R::Code, 0, 0, kWMOCode, nullptr, 6},
    {"Sea ice concentration", 31, R::Code, 0, 0, kWMOCode, nullptr, 30},
    {"Amount and type of ice", 15, R::Code, 0, 0, kWMOCode, nullptr, 14},
    {"Ice situation", 31, R::Code, 0, 0, kWMOCode, nullptr, 30},
    {"Ice developement", 31, R::Code, 0, 0, kWMOCode, nullptr, 30},
    {"Bearing of ice edge", 9, R::Scaled, 0, 45, kDeg, nullptr, 8},
};

std::string ItemText(const WMOListRule& l, int c) {
    if (l.LastItem && c == l.Codes - 1) return l.LastItem;
    switch (l.Rule) {
        case R::Scaled:
            return Format(l.Offset + c * l.Step, l.Pattern);
        case R::Squared:
            return Format(static_cast<double>(c) * c * l.Step, l.Pattern);
        case R::Code:
            return Str(c) + l.Pattern;
        case R::Tendency:
            break;
    }
    return AirPressureTendencyText(c);
}

}  // namespace

const WMOListRule& WMOList(int i) { return kLists[i]; }

const std::string& AirPressureTendencyText(int code) {
    static const std::string kTexts[] = {
        "0-Rising then falling",
        "1-Rising then steady",
        "2-Rising",
        "3-Falling/steady then rising",
        "4-Steady",
        "5-Falling then rising",
        "6-Falling then steady",
        "7-Falling",
        "8-Steady/rising then falling",
    };
    return kTexts[code];
}

std::vector<std::string> WMOListItems(int i) {
    const WMOListRule& l = kLists[i];
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(l.Codes) + 1);
    items.emplace_back("n/a");
    for (int c = 0; c < l.Codes; ++c) items.push_back(ItemText(l, c));
    return items;
}

std::array<std::vector<std::string>, NoOfWMOLists> BuildWMOLists() {
    std::array<std::vector<std::string>, NoOfWMOLists> lists;
    for (int i = 0; i < NoOfWMOLists; ++i) lists[i] = WMOListItems(i);
    return lists;
}

}  // namespace kw
