/*
 * Ties both kinds of weather report, the plain one (type 0) and the WMO one (type 1), to their
 * boxes and lists, and fills them from the station, at random or with not-available values. The
 * two types share one data block, position and time included, and ReportType decides which fields
 * the random fill and the N/A button touch. Set-up derives position, time and the ship's motion
 * anew on each run, so earlier entries in those fields are lost, while the other observations are
 * kept or clamped. Code addresses boxes by their index in FI21Boxes, so their order matters.
 */
#include "asm_editor/fi21_weather.h"

#include <algorithm>
#include <utility>

#include "core/global_module.h"
#include "core/vb.h"
#include "object_window/window_layout.h"

namespace kw {

namespace {

using W = WeatherReportData;

template <auto Member>
constexpr FieldAccess Weather = SubField<&AISObject::Weather, Member>;

template <int I>
FieldRef WMOValue(Global_Module&, AISObject& v) {
    return &v.Weather.WMOValue[I];
}

constexpr const char* kBox = "txtData21";
constexpr const char* kTemperature = "0.0 \xB0";  // after entry; the set-up shows no blank
constexpr const char* kTemperatureSetUp = "0.0\xB0";
constexpr const char* kDirection = "000\xB0";

template <std::size_t... I>
std::array<ListSpec, NoOfWMOLists> MakeWMOListSpecs(std::index_sequence<I...>) {
    // Row 0, "n/a", stands before code 0 (row 1).
    return {ListSpec{"cmbWMO", static_cast<int>(I), WMOValue<static_cast<int>(I)>, ListStore::Index, 0, 0,
                     true}...};
}

bool StationSOGNotAvailable(int slot, Single sog) {
    // 102.3 for ships, 1023 for aircraft, 63 for long-range reports.
    if (sog >= AISObject::SOGNotAvailable) return true;
    // The 63 counts only for long-range slots, because for other stations it is an ordinary speed
    // of 63 knots.
    return KindOfSlot(slot) == WindowKind::LongRange && sog == AISObject::SOGNotAvailableLongRange;
}

}  // namespace

// For the number boxes, the not-available value is one that an entry cannot produce. Mostly it
// lies outside the range, such as 12.7 above a maximum of 12.6; for course and heading 127 lies
// within 0 to 360, but is no multiple of the step 5.
const std::array<FieldSpec, NoOfFI21Boxes> FI21Boxes = {
    Text(kBox, 0, Weather<&W::Location>, {.MaxLength = 20, .LengthMessage = "Max first 20 characters"}),
    Position(kBox, 1, EntryKind::Latitude, Weather<&W::Lat>),
    Position(kBox, 2, EntryKind::Longitude, Weather<&W::Lon>),
    Number(kBox, 3, Weather<&W::Visibility>, {.Max = 12.6, .Pattern = "0.0 nm", .NotAvailable = 12.7}),
    Number(kBox, 4, Weather<&W::RelHumidity>, {.Max = 100, .Pattern = "0%", .NotAvailable = 101}),
    Number(kBox, 5, Weather<&W::AvgWindSpeed>, {.Max = 125, .Pattern = "0 kt", .NotAvailable = 127}),
    Number(kBox, 6, Weather<&W::WindDirection>, {.Max = 359, .Pattern = kDirection, .NotAvailable = 360}),
    Number(kBox, 7, Weather<&W::AirPressure>,
           {.Min = 799, .Max = 1201, .Pattern = "0 hPa", .NotAvailable = 1203}),
    Number(kBox, 8, Weather<&W::AirTemperature>,
           {.Min = -60,
            .Max = 60,
            .Signed = true,
            .Pattern = kTemperature,
            .NotAvailable = -102.4,
            .SetUpPattern = kTemperatureSetUp}),
    Number(kBox, 9, Weather<&W::WaterTemperature>,
           {.Min = -10,
            .Max = 50,
            .Signed = true,
            .Pattern = kTemperature,
            .NotAvailable = 50.1,
            .SetUpPattern = kTemperatureSetUp}),
    Number(kBox, 10, Weather<&W::WavePeriod>, {.Max = 60, .Pattern = "0 s", .NotAvailable = 63}),
    // A height has no sign: a typed minus is dropped, as for the visibility.
    Number(kBox, 11, Weather<&W::WaveHeight>, {.Max = 25, .Pattern = "0.0 m", .NotAvailable = 25.5}),
    Number(kBox, 12, Weather<&W::WaveDirection>, {.Max = 359, .Pattern = kDirection, .NotAvailable = 360}),
    Number(kBox, 13, Weather<&W::SwellHeight>, {.Max = 25, .Pattern = "0.0 m", .NotAvailable = 25.5}),
    Number(kBox, 14, Weather<&W::SwellDirection>, {.Max = 359, .Pattern = kDirection, .NotAvailable = 360}),
    Number(kBox, 15, Weather<&W::SwellPeriod>, {.Max = 60, .Pattern = "0 s", .NotAvailable = 63}),
    // The ship's data in the report's steps; a typed value is taken to the
    // nearest step.
    Number(kBox, 16, Weather<&W::WMOCOG>, {.Max = 360, .Pattern = "000", .NotAvailable = 127, .Step = 5}),
    Number(kBox, 17, Weather<&W::WMOSOG>, {.Max = 15, .Pattern = "0.0 m/s", .NotAvailable = 31, .Step = 0.5}),
    Number(kBox, 18, Weather<&W::WMOHeading>, {.Max = 360, .Pattern = "000", .NotAvailable = 127, .Step = 5}),
};

const std::array<ListSpec, 4> FI21UTCLists = {
    UTCList("cmbUTC21", 0, UTCPart::Month, Weather<&W::UTCMonth>),
    UTCList("cmbUTC21", 1, UTCPart::Day, Weather<&W::UTCDay>),
    UTCList("cmbUTC21", 2, UTCPart::Hour, Weather<&W::UTCHour>),
    UTCList("cmbUTC21", 3, UTCPart::Minute, Weather<&W::UTCMinute>),
};
const ListSpec PresentWeatherList =
    ListWithNA("cmbPresentWeather", kSingle, Weather<&W::PresentWeather>, W::PresentWeatherNotAvailable);
const ListSpec AirPressTendFi21List = ListWithNA(
    "cmbAirPressTendFi21", kSingle, Weather<&W::AirPressureTendency>, W::AirPressureTendencyNotAvailable);
const std::array<ListSpec, NoOfWMOLists> WMOListSpecs =
    MakeWMOListSpecs(std::make_index_sequence<NoOfWMOLists>());

// The row is the code, and here n/a is row 8, not the first. The unused rows bring the list to the
// 16 that the set-up clamps to.
std::vector<std::string> PresentWeatherItems() {
    std::vector<std::string> items = {"0-Clear",   "1-cloudy",       "2-rain",
                                      "3-fog",     "4-snow",         "5-typhoon/huricane",
                                      "6-monsoon", "7-thunderstorm", "8-n/a (default)"};
    for (int i = 9; i <= 15; ++i) items.push_back(std::to_string(i) + " not used");
    return items;
}

std::vector<std::string> AirPressTendFi21Items() {
    std::vector<std::string> items;
    for (int i = 0; i <= 8; ++i) items.push_back(AirPressureTendencyText(i));
    // These fillers keep n/a at row 15, so that row and code stay equal.
    for (int i = 9; i <= 14; ++i) items.push_back(std::to_string(i) + " not used");
    items.emplace_back("15 - n/a");
    return items;
}

// Serves course and heading alike, both with 127 as not available. The negated test also turns a
// negative value or a NaN into 127. For example, 123 / 5 = 24.6 rounds to 25 and gives 125; 359 /
// 5 = 71.8 rounds to 72 and gives 360, so 360 can come out although it is not accepted as input.
Single WMO_ShipDirection(Single Degrees) {
    if (!(Degrees >= 0 && Degrees < 360)) return W::WMOCOGNotAvailable;
    return static_cast<Single>(CInt(Degrees / 5.0) * 5);
}

// The caller has to say whether the speed is available, as the not-available code depends on the
// kind of station; passed as a plain speed, 102.3 would come out as 15 m/s.
Single WMO_ShipSpeed(Single Knots, bool NotAvailable) {
    if (NotAvailable) return W::WMOSOGNotAvailable;
    constexpr double kMetresPerSecond = 0.514444;
    constexpr double kMax = 15;  // "15 m/s and more"
    // 10 knots are 5.14 m/s, 10.29 half-metre steps, rounded to 10 and so 5.0. The cap comes after
    // the rounding: 30 knots round to 15.5 and become 15. Without it, about 60.3 knots would give
    // 31, the not-available value.
    return static_cast<Single>(std::min(CInt(Knots * kMetresPerSecond / 0.5) * 0.5, kMax));
}

void SetUp_FI21(FieldEntry& e) {
    Global_Module& g = e.Global();
    AISObject& v = e.Record();
    W& w = v.Weather;
    w.ReportType = w.ReportType == 0 ? 0 : 1;
    w.Lat = static_cast<Single>(v.Lat);
    w.Lon = static_cast<Single>(v.Lon);
    const UTCPart parts[] = {UTCPart::Month, UTCPart::Day, UTCPart::Hour, UTCPart::Minute};
    // All four parts are overwritten, so the UTC lists need no clamping beforehand.
    for (std::size_t i = 0; i < FI21UTCLists.size(); ++i)
        *std::get<Integer*>(FI21UTCLists[i].Field(g, v)) = PresentUTC(g, parts[i]);
    e.KeepInList(PresentWeatherList, 16);
    e.KeepInList(AirPressTendFi21List, 16);
    w.WMOCOG = WMO_ShipDirection(v.COG);
    // The record number doubles as the slot that tells which kind of station this is.
    w.WMOSOG = WMO_ShipSpeed(v.SOG, StationSOGNotAvailable(e.RecordNo(), v.SOG));
    w.WMOHeading = WMO_ShipDirection(v.Heading);
    // One row more than codes because of the leading "n/a": a list of 10 codes has rows 0 to 10.
    for (int i = 0; i < NoOfWMOLists; ++i)
        e.KeepInList(WMOListSpecs[static_cast<std::size_t>(i)], WMOList(i).Codes + 1);
    e.Stored();
}

// Only switches the type; the values of the type left behind stay in the record and are there
// again on switching back.
void optTypeofReport_Click(FieldEntry& e, int Index) {
    e.Record().Weather.ReportType = static_cast<Integer>(Index);
    e.Stored();
}

void chkMaxRangeOfEquipment21_Click(FieldEntry& e, bool Ticked) {
    e.Record().Weather.VisibilityMaxRange = Ticked;
    e.Stored();
}

// Leaves position, time and, for a type 1 report, the ship's course, speed and heading as they
// are.
void cmdRandom21_Click(FieldEntry& e) {
    Global_Module& g = e.Global();
    W& w = e.Record().Weather;
    // Int(r x n): a whole number from 0 to n - 1, the product taken in single precision.
    const auto draw = [&g](float n) { return Int(static_cast<double>(g.Rnd() * n)); };
    if (w.ReportType == 0) {
        // At most three digits follow the 14 characters, which stays within the box's 20 even with
        // a blank before the number.
        w.Location = "THIS IS A TEST" + Str(draw(1000));
        e.ListClick(PresentWeatherList, static_cast<int>(draw(7)));
        e.ListClick(AirPressTendFi21List, static_cast<int>(draw(8)));
        w.Visibility = static_cast<Single>(draw(125) / 10);
        w.RelHumidity = static_cast<Integer>(draw(99));
        w.AvgWindSpeed = static_cast<Integer>(draw(100));
        w.WindDirection = static_cast<Integer>(draw(359));
        w.AirPressure = static_cast<Integer>(draw(400) + 800);
        // The offset is taken off before the division, so the range is -6.0 to 5.9 degrees, well
        // inside the -60 to 60 of the box.
        w.AirTemperature = static_cast<Single>((draw(120) - 60) / 10);
        w.WaterTemperature = static_cast<Single>((draw(60) - 10) / 10);
        w.WavePeriod = static_cast<Integer>(draw(59));
        w.WaveHeight = static_cast<Single>(draw(250) / 10);
        w.WaveDirection = static_cast<Integer>(draw(359));
        w.SwellHeight = static_cast<Single>(draw(250) / 10);
        w.SwellDirection = static_cast<Integer>(draw(359));
        w.SwellPeriod = static_cast<Integer>(draw(59));
        e.Stored();
        return;
    }
    // Nearest(r x N): item 0 ("n/a") and item N come up half as often as the others.
    for (int i = 0; i < NoOfWMOLists; ++i)
        e.ListClick(WMOListSpecs[i], CInt(g.Rnd() * static_cast<float>(WMOList(i).RandomTop)));
}

// Position and time belong to both report types and are cleared before the type is looked at; the
// rest depends on it.
void cmdN_A_Fi21_Click(FieldEntry& e) {
    e.DblClick(FI21Boxes[1]);
    e.DblClick(FI21Boxes[2]);
    // In the order of FI21UTCLists; each value is passed as the row to pick.
    const int timeNA[] = {BlockNA::Month, BlockNA::Day, BlockNA::Hour, BlockNA::Minute};
    for (std::size_t i = 0; i < FI21UTCLists.size(); ++i) e.ListClick(FI21UTCLists[i], timeNA[i]);
    if (e.Record().Weather.ReportType == 0) {
        e.ListClick(PresentWeatherList, W::PresentWeatherNotAvailable);
        e.ListClick(AirPressTendFi21List, W::AirPressureTendencyNotAvailable);
        e.DblClick(FI21Boxes[0]);
        // Boxes 3 to 15 are the type 0 measurements. Box 0, the location, is cleared only with
        // them, so a type 1 report leaves it alone.
        for (int box = 3; box <= 15; ++box) e.DblClick(FI21Boxes[box]);
        return;
    }
    for (int box = 16; box <= 18; ++box) e.DblClick(FI21Boxes[box]);
    // Row 0 is "n/a" in each WMO list; code 0 is the row after it.
    for (const ListSpec& l : WMOListSpecs) e.ListClick(l, 0);
}

}  // namespace kw
