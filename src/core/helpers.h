#pragma once
// Number and text helpers used all over the program: typed numbers, numbers
// in sentence fields and on screen, angles, six-bit text, hexadecimal, the
// duplicate-MMSI warning and the automatic UTC offset.
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/vb.h"
#include "core/vb_types.h"

namespace kw {

struct Global_Module;

// A number the not-available value -9999 can be compared with.
template <class T>
concept SignedNumber = std::floating_point<T> || std::signed_integral<T>;

// A typed number, with "," or "." as decimal separator: every "," reads as
// "." (so "1,234.5" gives 1.234); no number gives 0.
double ValDecimal(std::string_view text);

// A sentence field: -9999 gives the empty field, anything else the value in
// the pattern with "." as decimal separator.
template <SignedNumber T>
std::string FormatNMEA(T value, std::string_view pattern) {
    if (value == -9999) return {};
    return Format(value, pattern);
}

// "-9999" gives the empty text; any other text comes back unchanged.
std::string BlankNotAvailable(std::string_view text);

// The locale's decimal separator, as the host reports it.
char DisplayDecimalSeparator(Global_Module& g);

// A number shown to the user: -9999 gives "n/a", anything else the value in
// the pattern with the locale's decimal separator.
template <SignedNumber T>
std::string FormatOrNA(Global_Module& g, T value, std::string_view pattern) {
    if (value == -9999) return "n/a";
    return Format(value, pattern, DisplayDecimalSeparator(g));
}

// The value in the pattern with "." as decimal separator; -9999 is a number
// like any other here (the decimals of seconds: 0.25 with "#.00" is ".25").
template <SignedNumber T>
std::string FormatPoint(T value, std::string_view pattern) {
    return Format(value, pattern);
}

// The sum of two angles in degrees brought into [0, 360) by whole turns; a
// float when either is one, an integer otherwise.
template <SignedNumber A, SignedNumber B>
std::common_type_t<A, B> AddAngles(A a, B b) {
    using R = std::common_type_t<A, B>;
    if constexpr (std::floating_point<R>) {
        R s = std::fmod(static_cast<R>(a) + static_cast<R>(b), R(360));
        if (s < 0) s += 360;
        if (s >= 360) s = 0;  // a tiny negative sum can round up to a full turn
        return s;
    } else {
        long long s = (static_cast<long long>(a) + static_cast<long long>(b)) % 360;
        if (s < 0) s += 360;
        return static_cast<R>(s);
    }
}

// Degrees to minutes of arc through whole degrees, whole minutes and
// seconds, with the sign of the angle.
double DegToMin(double degrees);

// DegToMin(degrees) x scale, for a field that then drops the fraction: a
// product within rounding noise of a whole number is that number, so that a
// value exact in decimal (1.23456 degrees x 600000) does not truncate one
// unit short.
double ScaledMinutes(double degrees, double scale);

// (Value + Offset) x Scale of a Single field that then drops the fraction,
// formed in single precision as the stored value was typed (12.7 x 10 gives
// 127, where double arithmetic gives 126.99999). A result within rounding
// noise of a whole number is that number: a stored -0.1 m plus 10 m in
// hundredths is 989.99994 in single precision, which must not drop to 989.
double ScaledSingle(Single Value, Single Scale, Single Offset = 0);

// The codes of a numeric field of a message: Lowest to Highest carry values,
// NotAvailable says "not available" (inside that span or outside it); a
// field without such a code leaves it no number.
struct FieldCodes {
    double Lowest;
    double Highest;
    double NotAvailable = std::numeric_limits<double>::quiet_NaN();
};

// A value as its field carries it (scaled or offset, before its fraction is
// dropped): the not-available code as it is, below Lowest the lowest code,
// above Highest the highest, so that no value wraps round into a false
// reading or turns into a code of another meaning. No number (NaN) stays
// so; the binary writers' Code_To_Bits sends it as not available. Inline:
// every field of the binary contents passes here.
inline double WithinField(double Code, const FieldCodes& Codes) {
    if (Code == Codes.NotAvailable) return Code;
    if (Code < Codes.Lowest) return Codes.Lowest;
    if (Code > Codes.Highest) return Codes.Highest;
    return Code;  // also no number, which fails both tests
}

// Value x Scale of a Double field that then drops the fraction: a product
// within rounding noise of a whole number is that number (0.29 m in
// centimetres is 28.999999999999996 in double arithmetic and must not drop
// to 28).
double ScaledDouble(double Value, double Scale);

// The character that six-bit ASCII sends for ch: " " to "_" as they are,
// "a" to "z" as their capitals, "*" for every other one. Six-bit ASCII has
// no code for the others, and sending code 0, "@", would end the text for
// a receiver. The one rule of every six-bit text, on air and where typed.
char SixBitChar(char ch);
// Lower-case letters become capitals; a character six-bit ASCII cannot
// carry is reported in a box and becomes "*". Changes `text` and returns it.
std::string Check6BitText(Global_Module& g, std::string& text);
// The rule itself, without boxes (SixBitChar for every character). Returns
// the characters replaced by "*", in order.
std::string Replace6BitChars(std::string& text);
// Only the characters six-bit ASCII cannot carry become "*"; lower-case
// letters stay (they go out as capitals). Returns those replaced, in order.
std::string ReplaceUncarriedChars(std::string& text);
// The box text that reports a character replaced by "*".
std::string NotAllowed6BitText(char c);
// One box text for the characters `replaced`, each replaced by `by`: the
// character's own text for one, their count for more.
std::string NotAllowedText(const std::string& replaced, char by);
// The rule of the EPIRB hex id: lower-case letters become capitals, and a
// character that is then no hexadecimal digit becomes "0". Returns those
// replaced, in order.
std::string ReplaceNonHexDigits(std::string& text);
// The same rule with one box for the whole text, naming how many characters
// were replaced (the binary message editor's boxes: a pasted text must not
// bring a box per character).
std::string Check6BitTextOnce(Global_Module& g, std::string& text);

// Two upper-case hexadecimal digits below 256 (7 -> "07"), more above.
std::string HexByte(Integer value);

// Warns when another active user-controlled object has the MMSI of `slot`.
void Check_DuplicateMMSI(Global_Module& g, Integer slot);

// Minutes to add to local time to get UTC, daylight saving time included
// while it applies, as the system reports it now.
Integer Get_UTCOffset(Global_Module& g);

}  // namespace kw
