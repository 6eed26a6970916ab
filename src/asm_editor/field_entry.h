#pragma once
// How every box and list of the binary message editor's panels stores what
// the user enters, written once. The sending record is written the moment a
// box is left or an item picked; there is no commit step.
//
// A panel is described by tables: one FieldSpec per text box, one ListSpec
// per list. The window only forwards events to FieldEntry and shows the
// texts it returns:
//   box gets the focus   -> GotFocus(text)
//   Esc in the box       -> Escape(), then the focus goes to "SEND Ch A"
//   Enter in the box     -> the focus goes to "SEND Ch A"
//   box loses the focus  -> box text := LostFocus(spec, text)
//   double-click         -> box text := DblClick(spec)
//   panel set-up         -> box text := Shown(spec); list index := ListIndex(spec)
//   item picked          -> ListClick(spec, index)
//
// A later panel's boxes are then rows like these (FI 18):
//   constexpr FieldSpec kFI18Boxes[] = {
//       Number("txtData18", 0, LinkageIdField, {.Max = 1023}),
//       Text("txtData18", 1, PortBerthField, {.MaxLength = 20, .LengthMessage = "Max 20 characters"}),
//       Position("txtData18", 3, EntryKind::Latitude, ClearanceLatField),
//   };
// where each *Field is a function naming the record field, e.g.
//   FieldRef PortBerthField(Global_Module&, AISObject& v) { return &v.Clearance.PortBerth; }
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "core/box_edit.h"
#include "core/vb_types.h"

namespace kw {

struct Global_Module;
struct AISObject;

// A field of the sending record (or of the program-wide sub-areas), by type.
using FieldRef = std::variant<Integer*, Long*, Single*, Double*, std::string*>;
// Names the field in the record the editor works on.
using FieldAccess = FieldRef (*)(Global_Module& g, AISObject& v);

// The accessor of field Member of the record's sub-record Block, e.g.
// SubField<&AISObject::Met, &MetHydroData::Salinity>.
template <auto Block, auto Member>
FieldRef SubField(Global_Module&, AISObject& v) {
    return &((v.*Block).*Member);
}

// The number a number field holds, in its own type first.
double NumberOf(const FieldRef& r);

enum class EntryKind { Number, Text, Latitude, Longitude };

// A number box: ValDecimal of the text, its absolute value unless Signed,
// rounded to a multiple of Step when given and half to even for whole-number
// fields; a value beyond the field's type keeps the old value; then limited
// to Min..Max (compared in the field's own type) and shown with Pattern
// ("0", "0.0", "000°": Format rules, -9999 as "n/a").
struct NumberRule {
    double Min = std::numeric_limits<double>::lowest();
    double Max = std::numeric_limits<double>::max();
    bool Signed = false;
    const char* Pattern = "0";
    // Stored by a double-click; shown as "n/a" (compared in the field's type).
    double NotAvailable = 0;
    // What the set-up shows the value with, where it differs from Pattern.
    const char* SetUpPattern = nullptr;
    // What a value above Max becomes, where it is not Max itself (a code
    // for "more than the range").
    double AboveMax = std::numeric_limits<double>::quiet_NaN();
    double Step = 0;
    // False: the box shows the value even when it is NotAvailable (a radius
    // of 0 is a point); only a double-click shows "n/a".
    bool ShowsNA = true;
};

// A text box: upper case when UpperCase; longer than MaxLength (0: no limit)
// brings the standard box LengthMessage and the cut; the six-bit check with
// one box for the whole text when SixBit; filled up to MaxLength with Pad
// when Pad is not 0. The not-available text is "".
struct TextRule {
    int MaxLength = 0;
    const char* LengthMessage = "";
    bool UpperCase = true;
    bool SixBit = true;
    char Pad = 0;
};

struct FieldSpec {
    const char* Box = "";  // control array, e.g. "txtData18"
    int Index = 0;         // element of the array
    EntryKind Kind = EntryKind::Number;
    FieldAccess Field = nullptr;
    NumberRule Number{};
    TextRule Text{};
    // False: a double-click does nothing.
    bool DoubleClickNA = true;
};

constexpr FieldSpec Number(const char* box, int index, FieldAccess field, NumberRule rule) {
    return {box, index, EntryKind::Number, field, rule, {}};
}
constexpr FieldSpec Text(const char* box, int index, FieldAccess field, TextRule rule) {
    return {box, index, EntryKind::Text, field, {}, rule};
}
// Latitude (not available 91) or longitude (181), in the user's position format.
constexpr FieldSpec Position(const char* box, int index, EntryKind kind, FieldAccess field) {
    return {box, index, kind, field, {}, {}};
}

// How a list's selected index is stored.
enum class ListStore {
    Index,         // the index itself (also the UTC lists: "n/a" is 0, 24 or 60)
    IndexPlusOne,  // the index + 1; 0 is no item chosen
    NAAboveLast,   // the index, but -9999 for an index above Last (a last "n/a" item)
};

inline constexpr int kSingle = -1;
inline constexpr int kNoRow = -1;

struct ListSpec {
    const char* List = "";        // control (array), e.g. "cmbUTC18"
    int Index = 0;                // kSingle: a list of its own, not an element of an array
    FieldAccess Field = nullptr;  // an Integer or Single field
    ListStore Store = ListStore::Index;
    int Last = 0;  // NAAboveLast: the last item that stands for itself
    // The row that says "n/a", which a stored -9999 shows as (NAAboveLast:
    // the row after Last). Apart: that row, first or last, is a code beside
    // the values, which the message sends for the rows next to it (a month
    // "n/a" before "01", an hour "n/a" after "23"); otherwise it is one code
    // of the values ("0-n/a", "15 - n/a").
    int NARow = kNoRow;
    bool NAApart = false;
};

// The UTC lists: month "n/a", "01".."12"; day "n/a", "01".."31"; hour
// "00".."23", "n/a"; minute "00".."59", "n/a". The index is the stored value.
enum class UTCPart { Month, Day, Hour, Minute };
// The rows of the UTC list of a part, and its "n/a" row.
constexpr int UTCListRows(UTCPart part) {
    switch (part) {
        case UTCPart::Month:
            return 13;
        case UTCPart::Day:
            return 32;
        case UTCPart::Hour:
            return 25;
        case UTCPart::Minute:
            break;
    }
    return 61;
}
constexpr int UTCListNARow(UTCPart part) {
    return part == UTCPart::Month || part == UTCPart::Day ? 0 : UTCListRows(part) - 1;
}
// The UTC list of a part, element `index` of control array `list`.
constexpr ListSpec UTCList(const char* list, int index, UTCPart part, FieldAccess field) {
    return {list, index, field, ListStore::Index, 0, UTCListNARow(part), true};
}
// A list whose row `naRow` says "n/a" and is one of the codes.
constexpr ListSpec ListWithNA(const char* list, int index, FieldAccess field, int naRow) {
    return {list, index, field, ListStore::Index, 0, naRow, false};
}
std::vector<std::string> UTCListItems(UTCPart part);
// The part of the present UTC time (local time + UTCOffset): the index a
// UTC list selects when it shows the present time.
Integer PresentUTC(Global_Module& g, UTCPart part);

// The editor's form-level entry state and the rules above, on one record.
class FieldEntry : public BoxEdit {
  public:
    FieldEntry(Global_Module& g, int record) : g(g), record_(record) {}

    int RecordNo() const { return record_; }
    AISObject& Record();
    Global_Module& Global() { return g; }

    // The text the box shows after it lost the focus: the restored text after
    // Esc, the text as it is when unchanged or "n/a", else the stored value.
    std::string LostFocus(const FieldSpec& f, const std::string& text);
    // Stores the field's not-available value; the box shows "n/a".
    std::string DblClick(const FieldSpec& f);
    // What the set-up shows: "n/a" for the not-available value.
    std::string Shown(const FieldSpec& f);
    // The same after a value was stored in the box: numbers in the entry's
    // pattern, where the set-up's differs.
    std::string Formatted(const FieldSpec& f);
    // The texts of the largest values the box can show: a number's limits
    // (and the code above them) in its patterns and "n/a"; a position far
    // west or south in the user's format. None for a text, which scrolls.
    std::vector<std::string> LargestShown(const FieldSpec& f);

    void ListClick(const ListSpec& l, int index);
    // The item that stores the value held (may lie outside the list when a
    // configuration file put it there).
    int ListIndex(const ListSpec& l);
    // The one rule of every list for the value held, in a list of `rows`
    // rows: the row that stores it; for -9999 the "n/a" row; for a value
    // beyond the list the nearest row that carries a value, as the message
    // sends such a value (an "n/a" row apart is not one of them); -1, no
    // row, for the 0 of an IndexPlusOne list.
    int NearestRow(const ListSpec& l, int rows);
    // Makes the value held the one of its NearestRow, so that what the list
    // shows is what goes out; a value of a row is left as it is.
    void KeepInList(const ListSpec& l, int rows);

    // Tells the views that the record changed (after a panel wrote it directly).
    void Stored();

  private:
    std::string StoreNumber(const FieldSpec& f, double value);
    std::string StoreText(const FieldSpec& f, std::string text);
    std::string StorePosition(const FieldSpec& f, std::string text);
    std::string ShownWith(const FieldSpec& f, const char* pattern);

    Global_Module& g;
    int record_;
};

}  // namespace kw
