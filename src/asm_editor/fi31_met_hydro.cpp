/*
 * Describes the weather and water fields of the record's Met block as boxes and lists, and
 * supplies the set-up and random filling around them. Typed values go through the number rules
 * here, while list choices are stored by row, with the last row standing for n/a. Set-up should
 * run before the lists are shown, since it brings stored choices back onto existing rows. Random
 * filling writes the numbers directly, so it bypasses the limits in the rules and has to draw
 * within them itself.
 */
#include "asm_editor/fi31_met_hydro.h"

#include "core/coord_text.h"
#include "core/global_module.h"
#include "core/vb.h"
#include "sim/utc_clock.h"

namespace kw {

namespace {

using M = MetHydroData;

template <auto Member>
constexpr FieldAccess Met = SubField<&AISObject::Met, Member>;

constexpr const char* kBox = "txtData31";
// Lies outside the limits of all the boxes below, so a typed number cannot end up as the n/a value
// by being limited.
constexpr double kNA = BlockNA::Value;

// Leaves Signed unset, so the entry engine drops a minus sign: -5 typed for a wind speed is stored
// as 5.
constexpr NumberRule AtMost(double max, const char* pattern) {
    return {.Max = max, .Pattern = pattern, .NotAvailable = kNA};
}
// Keeps the sign and limits at both ends. With -60 to 60, an entry of -75 is stored as -60.
constexpr NumberRule SignedWithin(double min, double max) {
    return {.Min = min, .Max = max, .Signed = true, .Pattern = "0.0", .NotAvailable = kNA};
}

constexpr const char* kNAItem = "                n/a";

}  // namespace

// The number in each entry is the box's own index, not its place in the array. The numbers have
// gaps, so a box cannot be found by using its index as an array position.
const std::array<FieldSpec, 26> FI31Boxes = {
    Number(kBox, 3, Met<&M::AvgWindSpeed>, AtMost(126, "0")),
    Number(kBox, 4, Met<&M::WindGust>, AtMost(126, "0")),
    Number(kBox, 5, Met<&M::WindDirection>, AtMost(359, "000")),
    Number(kBox, 6, Met<&M::WindGustDirection>, AtMost(359, "000")),
    Number(kBox, 7, Met<&M::AirTemperature>, SignedWithin(-60, 60)),
    Number(kBox, 8, Met<&M::RelHumidity>, AtMost(100, "0")),
    Number(kBox, 9, Met<&M::DewPoint>, SignedWithin(-20, 50)),
    Number(kBox, 10, Met<&M::AirPressure>, {.Min = 800, .Max = 1200, .Pattern = "0", .NotAvailable = kNA}),
    // Above 12.6 nautical miles the message carries its code for "more".
    Number(kBox, 12, Met<&M::Visibility>,
           {.Max = 12.6, .Pattern = "0.0", .NotAvailable = kNA, .AboveMax = M::VisibilityAboveRange}),
    Number(kBox, 13, Met<&M::WaterLevel>, SignedWithin(-10, 30)),
    Number(kBox, 15, Met<&M::CurrentSpeed>, AtMost(25, "0.0")),
    Number(kBox, 16, Met<&M::CurrentDirection>, AtMost(359, "000")),
    Number(kBox, 17, Met<&M::Current2Speed>, AtMost(25, "0.0")),
    Number(kBox, 18, Met<&M::Current2Direction>, AtMost(359, "000")),
    Number(kBox, 19, Met<&M::Current2Level>, AtMost(30, "0")),
    Number(kBox, 20, Met<&M::Current3Speed>, AtMost(25, "0.0")),
    Number(kBox, 21, Met<&M::Current3Direction>, AtMost(359, "000")),
    Number(kBox, 22, Met<&M::Current3Level>, AtMost(30, "0")),
    Number(kBox, 23, Met<&M::WaveHeight>, AtMost(25, "0.0")),
    Number(kBox, 24, Met<&M::WavePeriod>, AtMost(60, "0")),
    Number(kBox, 25, Met<&M::WaveDirection>, AtMost(359, "000")),
    Number(kBox, 26, Met<&M::SwellHeight>, AtMost(25, "0.0")),
    Number(kBox, 27, Met<&M::SwellPeriod>, AtMost(60, "0")),
    Number(kBox, 28, Met<&M::SwellDirection>, AtMost(359, "000")),
    Number(kBox, 30, Met<&M::WaterTemperature>, SignedWithin(-10, 50)),
    Number(kBox, 32, Met<&M::Salinity>, AtMost(M::SalinityMax, "0.0")),
};

// With NAAboveLast a row up to Last stores its own number and the row after it stores the n/a
// value. The item texts must therefore run from 0 to Last and end with a single n/a item.
const ListSpec AirPressTendList{"cmbAirPressTend", kSingle, Met<&M::AirPressureTendency>,
                                ListStore::NAAboveLast, M::LastAirPressureTendency};
const ListSpec WaterLevelTrendList{"cmbWaterLevelTrend", kSingle, Met<&M::WaterLevelTrend>,
                                   ListStore::NAAboveLast, M::LastWaterLevelTrend};
const ListSpec SeaStateList{"cmbSeaState", kSingle, Met<&M::SeaState>, ListStore::NAAboveLast,
                            M::LastSeaState};
const ListSpec PrecipitationList{"cmbPrecipitation", kSingle, Met<&M::Precipitation>, ListStore::NAAboveLast,
                                 M::LastPrecipitation};
const ListSpec IceList{"cmbIce", kSingle, Met<&M::Ice>, ListStore::NAAboveLast, M::LastIce};

// The row position is what gets stored, so the order must agree with the digits in the texts. Both
// trend lists share these items.
std::vector<std::string> TrendItems() {
    return {"     0-Steady", "     1-Decreasing", "     2-Increasing", kNAItem};
}

// Built up to LastSeaState, the same constant the list uses to recognise its n/a row, so the two
// stay in step when the constant changes.
std::vector<std::string> SeaStateItems() {
    std::vector<std::string> items;
    for (int i = 0; i <= M::LastSeaState; ++i) items.push_back(Str(i) + "-Beaufort");
    items.emplace_back(kNAItem);
    return items;
}

std::vector<std::string> PrecipitationItems() {
    std::vector<std::string> items;
    for (int i = 0; i <= M::LastPrecipitation; ++i) items.push_back(Str(i) + "-WMO");
    items.emplace_back(kNAItem);
    return items;
}

std::vector<std::string> IceItems() { return {"            0-No", "            1-Yes", "              n/a"}; }

std::string SetUp_FI31(FieldEntry& e) {
    Global_Module& g = e.Global();
    AISObject& v = e.Record();
    // The clock is read once, so the stored day, hour and minute and the returned text belong to
    // the same moment.
    const VBDate now = UTCNow(g);
    v.MetUTCDay = static_cast<Integer>(Day(now));
    v.MetUTCHour = static_cast<Integer>(Hour(now));
    v.MetUTCMinute = static_cast<Integer>(Minute(now));
    // Last + 2 is the row count: rows 0 to Last and the n/a row. A list with Last at 2 has four
    // rows.
    for (const ListSpec* l :
         {&AirPressTendList, &WaterLevelTrendList, &SeaStateList, &PrecipitationList, &IceList})
        e.KeepInList(*l, l->Last + 2);
    e.Stored();
    return FormatDate(now, "dd mmm hh:mm");
}

// Comparing with a string_view compares the characters; two plain pointers would compare
// addresses. Any Kind other than "LAT" selects the longitude.
std::string FI31PositionText(FieldEntry& e, const char* Kind) {
    const AISObject& v = e.Record();
    return LatLon_To_Text(e.Global(), Kind == std::string_view("LAT") ? v.Lat : v.Lon, Kind);
}

// Only the flag changes; the visibility value entered in its box stays as it is.
void chkMaxRangeOfEquipment_Click(FieldEntry& e, bool Ticked) {
    e.Record().Met.VisibilityMaxRange = Ticked;
    e.Stored();
}

void cmdRandom31_Click(FieldEntry& e) {
    Global_Module& g = e.Global();
    M& m = e.Record().Met;
    // One draw r per value, in this order; products in single precision.
    // Nearest(r x n + base) rounds half to even; tenths(n, base) is
    // Int(r x n + base) / 10.
    const auto nearest = [&g](float n, float base = 0) {
        return static_cast<Integer>(CInt(g.Rnd() * n + base));
    };
    // Int rounds down, also below zero. With n = 300 and base = -100 a draw of 0.25 gives -25 and
    // so -2.5, and the whole range is -10.0 to 19.9.
    const auto tenths = [&g](float n, float base = 0) {
        return static_cast<Single>(Int(g.Rnd() * n + base) / 10);
    };
    m.AvgWindSpeed = nearest(30);
    // Uses the average just stored as its base, so the gust is never below the average wind and at
    // most 10 above it.
    m.WindGust = nearest(10, m.AvgWindSpeed);
    m.WindDirection = nearest(359);
    // The remainder carries the direction through north: a wind from 355 with 10 added gives 365,
    // stored as 5.
    m.WindGustDirection = static_cast<Integer>(nearest(10, m.WindDirection) % 360);
    m.AirTemperature = tenths(300, -100);
    m.RelHumidity = nearest(100);
    m.DewPoint = tenths(300, -100);
    m.AirPressure = nearest(26, 1000);
    // Gives 0.0 to 12.5, which stays under the box's maximum and so does not call for the code for
    // "more".
    m.Visibility = tenths(126);
    m.WaterLevel = tenths(380, -90);
    m.CurrentSpeed = tenths(50);
    m.CurrentDirection = nearest(359);
    m.Current2Speed = tenths(100);
    m.Current2Direction = nearest(359);
    m.Current2Level = nearest(30);
    m.Current3Speed = tenths(100);
    m.Current3Direction = nearest(359);
    m.Current3Level = nearest(30);
    m.WaveHeight = tenths(60);
    m.WavePeriod = nearest(15);
    m.WaveDirection = nearest(359);
    m.SwellHeight = tenths(60);
    m.SwellPeriod = nearest(15);
    m.SwellDirection = nearest(359);
    m.WaterTemperature = tenths(200, -20);
    m.Salinity = tenths(150, 10);
    // The lists are set after the numbers because each click also reports the record as changed.
    // The last click thus covers the direct writes above, and no separate report is needed.
    e.ListClick(AirPressTendList, g.Rnd() < 0.5f ? 2 : 1);
    e.ListClick(WaterLevelTrendList, g.Rnd() < 0.5f ? 2 : 1);
    // Draws rows 0 to 8; the precipitation draw below gives rows 0 to 5.
    e.ListClick(SeaStateList, static_cast<int>(Int(g.Rnd() * 9.0f)));
    e.ListClick(PrecipitationList, static_cast<int>(Int(g.Rnd() * 6.0f)));
    e.ListClick(IceList, 0);
}

}  // namespace kw
