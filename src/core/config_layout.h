#pragma once
// The layout of the configuration file, written once: each section is one
// function that names its items in order, and the same function writes the
// file (SetupIO writing) and reads it (SetupIO reading). A field that may only
// hold a range of values (counts, list and table indexes, text widths) names
// that range, which the reader enforces.
#include <span>
#include <string>

#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// An Integer that must lie in Lo..Hi (or equal NotAvailable when Lo > NA).
struct RangedItem {
    Integer& Value;
    int Lo;
    int Hi;
    const char* Name;
    bool HasNotAvailable = false;
    int NotAvailable = 0;
};
// A Long that must lie in Lo..Hi. With a Unit, the reader rounds it down to
// a whole multiple of Unit, and a result of 0 becomes ZeroAs.
struct RangedLongItem {
    Long& Value;
    long Lo;
    long Hi;
    const char* Name;
    long Unit = 0;
    long ZeroAs = 0;
};
// What a text may hold: any character, only what six-bit ASCII carries (a
// text that goes on air), or only hexadecimal digits (the EPIRB hex id).
enum class TextKind { Plain, SixBit, HexDigits };
// A text of at most Width characters of its kind; a Width of 0 (FreeText):
// a field without a width of its own, held to the longest item the reader
// keeps.
struct TextItem {
    std::string& Value;
    int Width;
    const char* Name;
    TextKind Kind = TextKind::Plain;
};
// A date within the calendar (MinDate..MaxDate).
struct DateItem {
    VBDate& Value;
    const char* Name;
};

class SetupIO {
  public:
    virtual ~SetupIO() = default;

    // True when the items are read into the fields: the reader's own rules
    // (talker identifier, binary standard, random MMSI bases) then apply.
    virtual bool Reading() const = 0;
    // Per-object parts cover objects 1 to this (30 when writing).
    virtual int NoOfObjects() const = 0;

    virtual void Item(Integer& v) = 0;
    virtual void Item(Long& v) = 0;
    virtual void Item(Single& v) = 0;
    virtual void Item(Double& v) = 0;
    virtual void Item(bool& v) = 0;
    virtual void Item(const TextItem& v) = 0;
    virtual void Item(const DateItem& v) = 0;
    virtual void Item(const RangedItem& v) = 0;
    virtual void Item(const RangedLongItem& v) = 0;
    virtual void EndLine() = 0;

    // The record whose fields follow ("object 4"), for the report of
    // corrected values.
    virtual void At(const std::string& /*record*/) {}
    // A value the reader had to correct (reported once after the read).
    virtual void Corrected(const std::string& /*what*/) {}
    // The section's per-object part was passed over (no objects to read):
    // its object lines stay in the file unread, by design.
    virtual void ObjectsPassedOver() {}
    // A value that more than one section holds (the Class A count), just
    // read or written: the writer writes it the same in each, so a file
    // that holds two different values was not written so.
    virtual void Repeated(Integer /*value*/, const char* /*name*/) {}

    template <class... T>
    void Line(T&&... items) {
        (Item(items), ...);
        EndLine();
    }
};

// Shorthands for the section functions.
inline RangedItem R(Integer& v, int lo, int hi, const char* name) { return {v, lo, hi, name}; }
// A list index whose not-available value lies outside the list.
inline RangedItem RNA(Integer& v, int lo, int hi, int na, const char* name) {
    return {v, lo, hi, name, true, na};
}
inline TextItem T(std::string& s, int width, const char* name) { return {s, width, name}; }
// Every text is named, so that a text the reader cuts is reported by name.
inline TextItem FreeText(std::string& s, const char* name) { return {s, 0, name}; }
inline TextItem T6(std::string& s, int width, const char* name) { return {s, width, name, TextKind::SixBit}; }
inline DateItem D(VBDate& d, const char* name) { return {d, name}; }

// Width of an aid to navigation's name extension, as message 21 carries it.
inline constexpr int kNameExtensionWidth = 14;

inline std::string ObjectName(int slot) { return "Object " + std::to_string(slot); }

// Object lines: objects 1 to N (30 when writing), line(object) each.
template <class G, class F>
void ForObjects(SetupIO& io, G& g, F line) {
    if (io.NoOfObjects() <= 0) io.ObjectsPassedOver();
    for (int i = 1; i <= io.NoOfObjects(); ++i) {
        io.At(ObjectName(i));
        line(g.AISObjects[i]);
    }
    io.At("");
}

// Lines of the slots first to last, read whatever N is: line(object, slot).
template <class G, class F>
void ForSlots(SetupIO& io, G& g, int first, int last, F line) {
    for (int i = first; i <= last; ++i) {
        io.At(ObjectName(i));
        line(g.AISObjects[i], i);
    }
    io.At("");
}

struct SetupSection {
    const char* Header;
    void (*Visit)(SetupIO& io, Global_Module& g);
    bool Written;  // false: known to the reader only
};

// The sections in the order the writer writes them, then those that only the
// reader knows. "REM Version 10+" and "REM Version 3" are handled by the reader
// itself and are not in this list.
std::span<const SetupSection> SetupSections();

// The sections of the binary-message parameters (config_layout_binary.cpp).
void Section_Meteorological(SetupIO& io, Global_Module& g);
void Section_DangerousCargo(SetupIO& io, Global_Module& g);
void Section_FairwayClosed(SetupIO& io, Global_Module& g);
void Section_TidalWindow(SetupIO& io, Global_Module& g);
void Section_FI24(SetupIO& io, Global_Module& g);
void Section_FI25(SetupIO& io, Global_Module& g);
void Section_FI18(SetupIO& io, Global_Module& g);
void Section_FI19(SetupIO& io, Global_Module& g);
void Section_FI20(SetupIO& io, Global_Module& g);
void Section_FI22(SetupIO& io, Global_Module& g);
void Section_FI27(SetupIO& io, Global_Module& g);
void Section_FI21Type0(SetupIO& io, Global_Module& g);
void Section_FI21Type1(SetupIO& io, Global_Module& g);
void Section_FI26(SetupIO& io, Global_Module& g);
void Section_FI29(SetupIO& io, Global_Module& g);
void Section_SubAreas(SetupIO& io, Global_Module& g);

// Parts of the section "REM AIS Vessels" that files of the older format
// share: the count of Class A vessels, and the object lines.
void NoOfVesselsLine(SetupIO& io, Global_Module& g);
void AISVesselLines(SetupIO& io, Global_Module& g);

inline constexpr const char* VersionHeader = "REM Version 10+";
inline constexpr const char* OldVersionHeader = "REM Version 3";
// Written after the other sections when the user fixed the UTC offset by hand,
// so that the offset survives a restart.
inline constexpr const char* UTCOffsetHeader = "REM EPIRB UTC offset";

}  // namespace kw
