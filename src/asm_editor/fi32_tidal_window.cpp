/*
 * Maps three positions and their time windows onto the record's TidalWindow arrays, which are
 * indexed 1 to 3. Positions and currents are typed into boxes, while times are shown as button
 * texts and set elsewhere: a time button only leaves word of what is to be set and for which
 * record. The from hour decides whether a window counts as available, so both times of a window
 * are cleared together.
 */
#include "asm_editor/fi32_tidal_window.h"

#include <algorithm>

#include "asm_editor/panel_common.h"
#include "core/global_module.h"
#include "core/vb.h"
#include "object_window/date_picker.h"

namespace kw {

namespace {

using T = TidalWindowData;

// The array member and the position are fixed at compile time, giving each box a plain accessor
// function of its own.
template <auto Member, int P>
FieldRef Tidal(Global_Module&, AISObject& v) {
    return &(v.TidalWindow.*Member)[P];
}

constexpr NumberRule kSpeed{.Max = 25, .Pattern = "0.0", .NotAvailable = T::CurrentSpeedNotAvailable};
constexpr NumberRule kDirection{
    .Max = 359, .Pattern = "000", .NotAvailable = T::CurrentDirectionNotAvailable};

// Position 2 has k = 10 and so gets boxes 11 to 14. The order of the four entries is the row order
// FI32Box relies on.
template <int P>
constexpr std::array<FieldSpec, 4> PositionBoxes() {
    constexpr int k = 10 * (P - 1);
    return {Position("txtData32", k + 1, EntryKind::Latitude, Tidal<&T::Lat, P>),
            Position("txtData32", k + 2, EntryKind::Longitude, Tidal<&T::Lon, P>),
            Number("txtData32", k + 3, Tidal<&T::CurrentSpeed, P>, kSpeed),
            Number("txtData32", k + 4, Tidal<&T::CurrentDirection, P>, kDirection)};
}

constexpr const char* kNA = "n/a";

// "hh:mm".
std::string TidalTimeText(Integer Hour, Integer Minute) { return Format(Hour, "00:") + Format(Minute, "00"); }

}  // namespace

const std::array<FieldSpec, 12> FI32Boxes = [] {
    std::array<FieldSpec, 12> boxes{};
    auto next = boxes.begin();
    for (const auto& position : {PositionBoxes<1>(), PositionBoxes<2>(), PositionBoxes<3>()})
        next = std::copy(position.begin(), position.end(), next);
    return boxes;
}();

// Four boxes per position, both arguments counted from 1: position 2, row 3 is element 4 + 3 - 1 =
// 6, box txtData32(13). Arguments outside the ranges are not checked.
const FieldSpec& FI32Box(int p, int row) {
    return FI32Boxes[static_cast<std::size_t>(4 * (p - 1) + row - 1)];
}

std::string FI32TimeText(FieldEntry& e, bool Until, int p) {
    const T& t = e.Record().TidalWindow;
    return Until ? TidalTimeText(t.ToHour[p], t.ToMinute[p]) : TidalTimeText(t.FromHour[p], t.FromMinute[p]);
}

std::string FI32FromText(FieldEntry& e, int p) {
    if (e.Record().TidalWindow.FromHour[p] == BlockNA::Hour) return kNA;
    return FI32TimeText(e, false, p);
}

// Tests the from hour, not the until hour, so both buttons of a window agree on n/a.
std::string FI32UntilText(FieldEntry& e, int p) {
    if (e.Record().TidalWindow.FromHour[p] == BlockNA::Hour || p == 2) return kNA;
    return FI32TimeText(e, true, p);
}

void cmdTime_Click(FieldEntry& e, bool Until, int p) {
    Global_Module& g = e.Global();
    g.DatePickerPurpose = TidalWindowPurpose(!Until, p);
    g.DatePickerObjectNo = static_cast<Integer>(e.RecordNo());
}

void cmdNA_Click(FieldEntry& e, int p) {
    T& t = e.Record().TidalWindow;
    t.FromHour[p] = t.ToHour[p] = BlockNA::Hour;
    t.FromMinute[p] = t.ToMinute[p] = BlockNA::Minute;
    e.Stored();
}

// The switch is kept in the global module and not in the record, so no record change is reported.
bool cmdAddToUTCPOs2_Click(Global_Module& g) {
    g.FI32UntilPos2 = !g.FI32UntilPos2;
    return g.FI32UntilPos2;
}

void cmdRandom32_Click(FieldEntry& e) {
    Global_Module& g = e.Global();
    AISObject& v = e.Record();
    T& t = v.TidalWindow;
    const auto draw = [&](int p) {
        t.Lat[p] = RandomLatNear(g, v.Lat);
        t.Lon[p] = RandomLonNear(g, v.Lon);
        // Whole tenths from 0.0 to 9.9.
        t.CurrentSpeed[p] = static_cast<Single>(Int(g.Rnd() * 100.0f) / 10);
        t.CurrentDirection[p] = static_cast<Integer>(Int(g.Rnd() * 359.0f));
    };
    draw(1);
    // The windows follow each other from the present hour, through midnight.
    const VBDate now = g.host->Now();
    const int h = Hour(now);
    const auto m = static_cast<Integer>(Minute(now));
    t.Month = static_cast<Integer>(Month(now));
    t.Day = static_cast<Integer>(Day(now));
    for (int p = 1; p <= 3; ++p) {
        // The remainder keeps the hours within 0 to 23. Starting at 23, the windows are 23 to 0, 1
        // to 2 and 3 to 4, all with the same minute.
        t.FromHour[p] = static_cast<Integer>((h + 2 * (p - 1)) % 24);
        t.ToHour[p] = static_cast<Integer>((h + 2 * (p - 1) + 1) % 24);
        t.FromMinute[p] = t.ToMinute[p] = m;
    }
    draw(2);
    draw(3);
    e.Stored();
}

}  // namespace kw
