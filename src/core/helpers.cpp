#include "core/helpers.h"

#include <cstdint>

#include "core/global_module.h"

namespace kw {

double ValDecimal(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == ',') c = '.';
    return Val(s);
}

std::string BlankNotAvailable(std::string_view text) {
    if (text == "-9999") return {};
    return std::string(text);
}

char DisplayDecimalSeparator(Global_Module& g) { return g.host ? g.host->DecimalSeparator() : '.'; }

double DegToMin(double degrees) {
    const double d = std::fabs(degrees);
    const double w = Int(d);
    const double m = Int((d - w) * 60);
    const double s = ((d - w) * 60 - m) * 60;
    const double minutes = w * 60 + m + s / 60;
    return degrees < 0 ? -minutes : minutes;
}

double ScaledMinutes(double degrees, double scale) {
    // The conversion through whole degrees, minutes and seconds is off by a
    // few units in the last place; a millionth of a unit is far above that
    // and far below any value a user can give.
    const double v = DegToMin(degrees) * scale;
    const double whole = std::round(v);
    return std::fabs(v - whole) < 1e-6 ? whole : v;
}

double ScaledSingle(Single Value, Single Scale, Single Offset) {
    const double v = (Value + Offset) * Scale;
    const double whole = std::round(v);
    // The stored value, the sum and the product are each rounded to half a
    // single-precision step of their size: 2^-21 of the operands' size is
    // above all three together and far below any step a user can give.
    const double noise = (std::fabs(static_cast<double>(Value)) + std::fabs(static_cast<double>(Offset))) *
                         std::fabs(static_cast<double>(Scale)) * 0x1p-21;
    return std::fabs(v - whole) <= noise ? whole : v;
}

double ScaledDouble(double Value, double Scale) {
    const double v = Value * Scale;
    const double whole = std::round(v);
    // The stored value and the product are each rounded to half a step of
    // double precision: 2^-50 of the product is above both together.
    return std::fabs(v - whole) <= std::fabs(v) * 0x1p-50 ? whole : v;
}

char SixBitChar(char ch) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 32 && c <= 95) return ch;
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
    return '*';
}

std::string ReplaceUncarriedChars(std::string& text) {
    std::string replaced;
    for (char& ch : text) {
        if (SixBitChar(ch) != '*' || ch == '*') continue;
        replaced += ch;
        ch = '*';
    }
    return replaced;
}

std::string Replace6BitChars(std::string& text) {
    const std::string replaced = ReplaceUncarriedChars(text);
    for (char& ch : text) ch = SixBitChar(ch);
    return replaced;
}

std::string NotAllowedText(const std::string& replaced, char by) {
    if (replaced.size() == 1)
        return "Character '" + replaced + "' is not allowed! Will be replaced by a '" + by + "'";
    return std::to_string(replaced.size()) + " characters are not allowed! Each is replaced by a '" + by +
           "'";
}

std::string NotAllowed6BitText(char c) { return NotAllowedText(std::string(1, c), '*'); }

std::string ReplaceNonHexDigits(std::string& text) {
    std::string replaced;
    for (char& ch : text) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
        if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F')) continue;
        replaced += ch;
        ch = '0';
    }
    return replaced;
}

std::string Check6BitText(Global_Module& g, std::string& text) {
    for (char c : Replace6BitChars(text)) g.host->MsgBox(NotAllowed6BitText(c), vbInformation, ProgramTitle);
    return text;
}

std::string Check6BitTextOnce(Global_Module& g, std::string& text) {
    const std::string replaced = Replace6BitChars(text);
    if (!replaced.empty()) g.host->MsgBox(NotAllowedText(replaced, '*'), vbInformation, ProgramTitle);
    return text;
}

std::string HexByte(Integer value) {
    static const char digits[] = "0123456789ABCDEF";
    // Negative values are never passed; they come out as 16-bit two's complement.
    unsigned v = static_cast<std::uint16_t>(value);
    std::string s;
    do {
        s.insert(0, 1, digits[v % 16]);
        v /= 16;
    } while (v != 0);
    if (s.size() < 2) s.insert(0, 1, '0');
    return s;
}

void Check_DuplicateMMSI(Global_Module& g, Integer slot) {
    if (slot < 1 || slot > 100) return;
    const Long mmsi = g.AISObjects[slot].MMSI;
    // Slots 1-30 in order are the kinds in the order Class A, base stations,
    // SAR aircraft, Class B, aids to navigation, AIS-SART, long range.
    for (int j = 1; j <= 30; ++j) {
        if (j == slot || !SlotActive(g, j) || g.AISObjects[j].MMSI != mmsi) continue;
        g.host->MsgBox(
            "Warning! You have two objects with the same MMSI no. However, relevant for IEC 62288 "
            "test- 5.5.4 Presentation of repeated AIS reports",
            vbInformation, ProgramTitle);
        return;
    }
}

Integer Get_UTCOffset(Global_Module& g) { return static_cast<Integer>(g.host->SystemUTCOffsetMinutes()); }

}  // namespace kw
