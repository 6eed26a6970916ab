/*
 * Carries values between the text a user sees and the record's fields, for boxes and lists
 * described by specs. Leaving a box parses, limits and stores the text, then returns the text to
 * show, so the box displays what was really kept. Each spec's accessor yields a variant of
 * pointers, and the field's own type decides the rounding, the range and the comparisons. Stored
 * reports the record as changed after a write. List rows convert to stored values and back through
 * rules that ListClick, ListIndex and RowValue must share.
 */
#include "asm_editor/field_entry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/coord_text.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "core/vb.h"
#include "sim/utc_clock.h"

namespace kw {

namespace {

constexpr const char* kNA = "n/a";

// Merges several lambdas into one visitor for std::visit. An exact overload for a pointer type
// wins over the generic auto* one, which is how text fields are kept out of the number code.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang 14, used by the fuzz build).
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Whole numbers round half to even; beyond the type nothing is stored.
template <class T>
bool ToWhole(double v, T& out) {
    const double r = std::nearbyint(v);
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused
    // too. The check must come before the cast, because casting a value the type cannot hold is
    // undefined.
    if (!(r >= std::numeric_limits<T>::min() && r <= std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(r);
    return true;
}

// The limits are compared in the field's own type (a single field's 12.6 is
// 12.6f), and lie within it whenever they can be reached.
template <class T>
T Limited(T v, const NumberRule& rule) {
    // A limit may be larger than a Single can hold, even infinite, so it is brought into range
    // before the conversion.
    const auto limit = [](double l) {
        if constexpr (std::is_floating_point_v<T>) {
            constexpr double big = std::numeric_limits<T>::max();
            return static_cast<T>(std::clamp(l, -big, big));
        } else {
            return l;  // whole numbers compare exactly as doubles
        }
    };
    // NaN in AboveMax means there is no code for "more", and the maximum is stored. With a maximum
    // of 12.6, a Single entry of 12.6 is held as about 12.6000004; compared as doubles it would
    // count as above the limit, but here it is kept.
    if (v > limit(rule.Max)) return static_cast<T>(std::isnan(rule.AboveMax) ? rule.Max : rule.AboveMax);
    if (v < limit(rule.Min)) return static_cast<T>(rule.Min);
    return v;
}

// A value as a field of type T holds it: within the type, then within the
// rule's limits.
template <class T>
T Held(double v, const NumberRule& rule) {
    // Clamps to the type, where StoreNumber refuses such a value, because this serves the limits
    // themselves and not an entry.
    constexpr double lowest = std::numeric_limits<T>::lowest(), highest = std::numeric_limits<T>::max();
    return Limited(static_cast<T>(std::clamp(v, lowest, highest)), rule);
}

bool IsLatitude(const FieldSpec& f) { return f.Kind == EntryKind::Latitude; }

double PositionNA(const FieldSpec& f) {
    return IsLatitude(f) ? AISObject::LatNotAvailable : AISObject::LonNotAvailable;
}

const char* PositionKind(const FieldSpec& f) { return IsLatitude(f) ? "LAT" : "LON"; }

// Not-available values compare in the field's own type (12.7 as 12.7f).
bool IsNotAvailable(const FieldRef& r, double na) {
    // A text field has no number to compare; its n/a state is an empty string, which ShownWith
    // tests for itself.
    return std::visit(
        Overloaded{[](std::string*) { return false; },
                   [&](auto* p) { return *p == static_cast<std::remove_reference_t<decltype(*p)>>(na); }},
        r);
}

std::string FormatField(Global_Module& g, const FieldRef& r, const char* pattern) {
    return std::visit(
        Overloaded{[](std::string* p) { return *p; }, [&](auto* p) { return FormatOrNA(g, *p, pattern); }},
        r);
}

}  // namespace

// A text field gives 0, so callers are expected to pass number fields.
double NumberOf(const FieldRef& r) {
    return std::visit(
        Overloaded{[](std::string*) { return 0.0; }, [](auto* p) { return static_cast<double>(*p); }}, r);
}

// The n/a item is placed so that a row number equals the value it shows. Month and day start at 1,
// leaving row 0 free for n/a; hour and minute start at 0, so n/a follows at rows 24 and 60.
std::vector<std::string> UTCListItems(UTCPart part) {
    std::vector<std::string> items;
    const auto twoDigits = [&](int from, int to) {
        for (int i = from; i <= to; ++i) items.push_back(Format(i, "00"));
    };
    switch (part) {
        case UTCPart::Month:
            items.push_back(kNA);
            twoDigits(1, 12);
            break;
        case UTCPart::Day:
            items.push_back(kNA);
            twoDigits(1, 31);
            break;
        case UTCPart::Hour:
            twoDigits(0, 23);
            items.push_back(kNA);
            break;
        case UTCPart::Minute:
            twoDigits(0, 59);
            items.push_back(kNA);
            break;
    }
    return items;
}

Integer PresentUTC(Global_Module& g, UTCPart part) {
    const VBDate now = UTCNow(g);
    switch (part) {
        case UTCPart::Month:
            return static_cast<Integer>(Month(now));
        case UTCPart::Day:
            return static_cast<Integer>(Day(now));
        case UTCPart::Hour:
            return static_cast<Integer>(Hour(now));
        case UTCPart::Minute:
            break;
    }
    return static_cast<Integer>(Minute(now));
}

AISObject& FieldEntry::Record() { return g.AISObjects[record_]; }

void FieldEntry::Stored() { g.host->RecordChanged(record_); }

// Text left at "n/a" is handed back without a write, so the field keeps its present value. Both
// position kinds leave the switch and are stored as a position.
std::string FieldEntry::LostFocus(const FieldSpec& f, const std::string& text) {
    return Leave(text, [&](const std::string& changed) {
        if (changed == kNA) return changed;
        switch (f.Kind) {
            case EntryKind::Number:
                return StoreNumber(f, ValDecimal(changed));
            case EntryKind::Text:
                return StoreText(f, changed);
            case EntryKind::Latitude:
            case EntryKind::Longitude:
                break;
        }
        return StorePosition(f, changed);
    });
}

// The sign is dropped first, then the step is applied, and the limits come last in the field's own
// type. A value the type cannot hold changes nothing, and the text returned is then that of the
// old value.
std::string FieldEntry::StoreNumber(const FieldSpec& f, double value) {
    const NumberRule& rule = f.Number;
    if (!rule.Signed) value = std::fabs(value);
    // Halves go to the even multiple: with a step of 5, 13 becomes 15 and 12.5 becomes 10.
    if (rule.Step > 0) value = std::nearbyint(value / rule.Step) * rule.Step;
    const FieldRef r = f.Field(g, Record());
    const bool stored =
        std::visit(Overloaded{[](std::string*) { return false; },
                              [&](Single* p) {
                                  // The negated test refuses NaN as well as numbers beyond a
                                  // Single.
                                  if (!(std::fabs(value) <= std::numeric_limits<Single>::max())) return false;
                                  *p = Limited(static_cast<Single>(value), rule);
                                  return true;
                              },
                              [&](Double* p) {
                                  if (!std::isfinite(value)) return false;
                                  *p = Limited(value, rule);
                                  return true;
                              },
                              [&](auto* p) {
                                  // Converted into a local first, so a refused value leaves the
                                  // field untouched.
                                  std::remove_reference_t<decltype(*p)> whole{};
                                  if (!ToWhole(value, whole)) return false;
                                  *p = Limited(whole, rule);
                                  return true;
                              }},
                   r);
    if (stored) Stored();
    return FormatField(g, r, rule.Pattern);
}

// The order matters: the text is cut to length before the six-bit check, so characters that are
// dropped are not checked, and padding is added last to fill up to the maximum.
std::string FieldEntry::StoreText(const FieldSpec& f, std::string text) {
    const TextRule& rule = f.Text;
    if (rule.UpperCase) text = UCase(text);
    const auto max = static_cast<std::size_t>(rule.MaxLength);
    // A maximum of 0 means no length limit; padding then has no effect either.
    if (max > 0 && text.size() > max) {
        g.host->MsgBox(rule.LengthMessage, vbOKOnly, ProgramTitle);
        text.resize(max);
    }
    if (rule.SixBit) Check6BitTextOnce(g, text);
    if (rule.Pad != 0 && text.size() < max) text.append(max - text.size(), rule.Pad);
    std::string* field = std::get<std::string*>(f.Field(g, Record()));
    *field = text;
    Stored();
    return *field;
}

std::string FieldEntry::StorePosition(const FieldSpec& f, std::string text) {
    const double degrees = Text_To_LatLon(g, text, PositionKind(f));
    const FieldRef r = f.Field(g, Record());
    std::visit(Overloaded{[](std::string*) {},
                          [&](auto* p) { *p = static_cast<std::remove_reference_t<decltype(*p)>>(degrees); }},
               r);
    Stored();
    // Built from the stored number, so the box shows any precision lost in a Single field.
    return LatLon_To_Text(g, NumberOf(r), PositionKind(f));
}

// Sets the field to its n/a state: text is emptied, a number takes its rule's value and a position
// takes the one for latitude or longitude.
std::string FieldEntry::DblClick(const FieldSpec& f) {
    const FieldRef r = f.Field(g, Record());
    const double na = f.Kind == EntryKind::Number ? f.Number.NotAvailable : PositionNA(f);
    std::visit(Overloaded{[](std::string* p) { p->clear(); },
                          [&](auto* p) { *p = static_cast<std::remove_reference_t<decltype(*p)>>(na); }},
               r);
    Stored();
    return kNA;
}

// SetUpPattern, when given, applies only here; StoreNumber and Formatted use Pattern, so a value
// can look different once it has been entered again.
std::string FieldEntry::Shown(const FieldSpec& f) {
    return ShownWith(f, f.Number.SetUpPattern ? f.Number.SetUpPattern : f.Number.Pattern);
}

std::string FieldEntry::Formatted(const FieldSpec& f) { return ShownWith(f, f.Number.Pattern); }

std::string FieldEntry::ShownWith(const FieldSpec& f, const char* pattern) {
    const FieldRef r = f.Field(g, Record());
    switch (f.Kind) {
        case EntryKind::Text: {
            const std::string& s = *std::get<std::string*>(r);
            return s.empty() ? kNA : s;
        }
        case EntryKind::Number:
            // With ShowsNA off, the n/a value goes to FormatField like any other number.
            return f.Number.ShowsNA && IsNotAvailable(r, f.Number.NotAvailable) ? kNA
                                                                                : FormatField(g, r, pattern);
        case EntryKind::Latitude:
        case EntryKind::Longitude:
            break;
    }
    const double v = NumberOf(r);
    return v == PositionNA(f) ? kNA : LatLon_To_Text(g, v, PositionKind(f));
}

// Collects sample texts at the extremes of what a box can show. Plain text boxes give none. The
// record is consulted only for the field's type and is not changed.
std::vector<std::string> FieldEntry::LargestShown(const FieldSpec& f) {
    std::vector<std::string> texts;
    switch (f.Kind) {
        case EntryKind::Text:
            return texts;
        case EntryKind::Latitude:
        case EntryKind::Longitude:
            texts.push_back(WidestLatLonText(g, PositionKind(f)));
            texts.push_back(kNA);
            return texts;
        case EntryKind::Number:
            break;
    }
    const NumberRule& rule = f.Number;
    // What an entry can leave in the field: its limits (within its type) and
    // the code for more than the range.
    std::vector<double> values = {rule.Max, rule.Signed ? rule.Min : std::max(rule.Min, 0.0)};
    // The code replaces values above the maximum, so it can appear in the box even though it lies
    // outside the limits.
    if (!std::isnan(rule.AboveMax)) values.push_back(rule.AboveMax);
    std::visit(Overloaded{[](std::string*) {},
                          [&](auto* field) {
                              for (double v : values) {
                                  // A local of the field's type stands in for the field, so the
                                  // sample gets the same rounding as a stored value.
                                  auto held = Held<std::remove_reference_t<decltype(*field)>>(v, rule);
                                  for (const char* pattern : {rule.Pattern, rule.SetUpPattern})
                                      if (pattern) texts.push_back(FormatField(g, FieldRef(&held), pattern));
                              }
                          }},
               f.Field(g, Record()));
    texts.push_back(kNA);
    return texts;
}

// Translates the row into the stored value: IndexPlusOne stores 1 for row 0, and NAAboveLast with
// Last at 1 stores the n/a value for row 2. The row is not checked against the list's length.
void FieldEntry::ListClick(const ListSpec& l, int index) {
    double value = index;
    if (l.Store == ListStore::IndexPlusOne) value = index + 1;
    if (l.Store == ListStore::NAAboveLast && index > l.Last) value = BlockNA::Value;
    std::visit(Overloaded{[](std::string*) {},
                          [&](auto* p) { *p = static_cast<std::remove_reference_t<decltype(*p)>>(value); }},
               l.Field(g, Record()));
    Stored();
}

// The reverse of ListClick. A stored 0 under IndexPlusOne gives -1, meaning no row is chosen.
// Values outside the list are passed on as they are; KeepInList is what corrects them.
int FieldEntry::ListIndex(const ListSpec& l) {
    const double v = NumberOf(l.Field(g, Record()));
    if (l.Store == ListStore::IndexPlusOne) return static_cast<int>(v) - 1;
    if (l.Store == ListStore::NAAboveLast && v == BlockNA::Value) return l.Last + 1;
    return static_cast<int>(v);
}

namespace {

// What row `row` of list l stores.
double RowValue(const ListSpec& l, int row) {
    // Must follow the same rules as ListClick, since KeepInList compares this result with what a
    // click stored.
    if (l.Store == ListStore::IndexPlusOne) return row + 1;
    if (l.Store == ListStore::NAAboveLast && row > l.Last) return BlockNA::Value;
    return row;
}

}  // namespace

// Finds the row for a stored value, moving values outside the list to the closest end. With Last
// at 2 and four rows, 7 goes to row 2, -5 to row 0 and the n/a value to row 3.
int FieldEntry::NearestRow(const ListSpec& l, int rows) {
    const double v = NumberOf(l.Field(g, Record()));
    const bool aboveLast = l.Store == ListStore::NAAboveLast;
    const int naRow = aboveLast ? l.Last + 1 : l.NARow;
    const bool apart = aboveLast || l.NAApart;
    int low = 0, high = rows - 1;
    // An n/a row at either end is taken out of the range, so that a number that is too large or
    // too small lands on a real choice and does not turn into n/a.
    if (apart && naRow == low) ++low;
    if (apart && naRow == high) --high;
    // The exact n/a match comes first, because the narrowed range would otherwise move it to a
    // neighbouring row.
    if (naRow >= 0 && naRow < rows && v == RowValue(l, naRow)) return naRow;
    if (l.Store == ListStore::IndexPlusOne && v == RowValue(l, -1)) return -1;  // none chosen
    // The general n/a value may differ from the one this list stores; it goes to the list's n/a
    // row, or to the lowest row when there is none.
    if (v == BlockNA::Value) return naRow >= 0 && naRow < rows ? naRow : low;
    // The row of the value, halves to the even one (a list index in a
    // Single field); no number is the lowest row.
    const double k = std::nearbyint(v - RowValue(l, 0));
    if (!(k >= low)) return low;
    if (k > high) return high;
    return static_cast<int>(k);
}

void FieldEntry::KeepInList(const ListSpec& l, int rows) {
    const int row = NearestRow(l, rows);
    // Writes only when the stored value differs from its row's value, so a valid choice causes no
    // change report. A Single holding 1.5 is rewritten as 2. Row -1 stands for a stored 0 and is
    // left alone.
    if (NumberOf(l.Field(g, Record())) != RowValue(l, row)) ListClick(l, row);
}

}  // namespace kw
