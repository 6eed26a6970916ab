/*
 * Turns angles and distances into display text and typed text back into numbers, following the
 * display formats held in the global state. Latitudes and longitudes travel in degrees, bearings
 * in radians and distances in metres. Degree-minute texts share one parser, which cuts the fields
 * off from the left, checks and corrects them with message boxes, and then rewrites the caller's
 * text from the corrected value. Plain decimal formats are read separately and leave the text as
 * typed. The widest-text functions run sample values through the same formatters, so their results
 * follow the current format.
 */
#include "core/coord_text.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/geodesy.h"
#include "core/global_module.h"
#include "core/helpers.h"
#include "core/host.h"
#include "core/vb.h"

namespace kw {

namespace {

// The signs are written as byte escapes, so the encoding of the source file cannot change them.
constexpr const char* kDegreeSign = "\xB0";   // Windows-1252
// Unsigned, because a plain char may be signed and would then hold this byte as a negative number
// that never equals 0xF8.
constexpr unsigned char kSmallOSlash = 0xF8;  // "ø", typed for east
constexpr const char* kCapitalOSlash = "\xD8";

// Strips blanks only, not tabs; a text of nothing but blanks becomes empty.
std::string LTrim(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

// Compares ranges directly instead of calling std::isdigit, which must not be given a negative
// char such as the degree sign can be.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A minute or second value at or above this would round to "60" with D
// decimals (59.5, 59.95, 59.995 ...), so it is carried instead.
double CarryLimit(int decimals) {
    // With two decimals this builds 59 + 0.9 + 0.09 and then adds 0.005, giving 59.995. With none
    // the loop is skipped and the result is 59.5.
    double limit = 59;
    for (int i = 1; i <= decimals; ++i) limit += 9 / std::pow(10.0, i);
    return limit + 5 / std::pow(10.0, decimals + 1);
}

// Expects the kind in capitals. Zero counts as north or east, and any other kind, such as a
// bearing, gets no letter.
std::string Hemisphere(std::string_view kind, double value) {
    if (kind == "LAT") return value < 0 ? " S" : " N";
    if (kind == "LON") return value < 0 ? " W" : " E";
    return "";
}

// Latitudes get two degree digits, everything else three, so that 7 becomes "07" or "007".
std::string DegreesText(double degrees, std::string_view kind, char sep) {
    return Format(degrees, kind == "LAT" ? "00" : "000", sep);
}

}  // namespace

// Formats the absolute value and leaves the sign to the hemisphere letter, so a negative bearing
// would lose its sign here. The carry must come before formatting: 12.99999 as a latitude with two
// decimals has 59.9994 minutes, which reaches 59.995 and gives 13 degrees 00.00 N rather than 12
// degrees 60.00.
std::string FormatDegMin(double value, std::string_view kindIn, int decimals, char sep) {
    const std::string kind = UCase(kindIn);
    const double b = std::fabs(value);
    double degrees = std::floor(b);
    double minutes = (b - degrees) * 60;
    if (minutes >= CarryLimit(decimals)) {
        minutes = 0;
        degrees += 1;
    }
    static constexpr const char* kMasks[] = {"00", "00.0", "00.00", "00.000", "00.0000", "00.00000"};
    // A number of decimals outside the table falls back to six, which also keeps the index within
    // the array.
    const char* mask = decimals >= 0 && decimals <= 5 ? kMasks[decimals] : "00.000000";
    return DegreesText(degrees, kind, sep) + kDegreeSign + " " + Format(minutes, mask, sep) + "'" +
           Hemisphere(kind, value);
}

// Like FormatDegMin, works on the absolute value, but splits off whole minutes and rounds only the
// seconds. Rounding can therefore carry twice, from seconds to minutes and from minutes to
// degrees.
std::string FormatDegMinSec(double value, std::string_view kindIn, int decimals, char sep) {
    const std::string kind = UCase(kindIn);
    const double b = std::fabs(value);
    double degrees = std::floor(b);
    double minutes = std::floor((b - degrees) * 60);
    double seconds = ((b - degrees) * 60 - minutes) * 60;
    const double limit = CarryLimit(decimals);
    if (minutes == 60 && seconds >= limit) {
        seconds = 0;
        minutes = 0;
        degrees += 1;
    }
    // This carry must run before the test for 60 minutes below. For 12.99999 without decimals, 59
    // minutes and 59.964 seconds become 60 minutes and 0 seconds here, then 13 degrees 00 minutes
    // 00 seconds.
    if (seconds >= limit) {
        seconds = 0;
        minutes += 1;
    }
    if (minutes == 60) {
        minutes = 0;
        degrees += 1;
    }
    static constexpr const char* kMasks[] = {"00", "00.0", "00.00", "00.000"};
    const char* mask = decimals >= 0 && decimals <= 3 ? kMasks[decimals] : "00.0000";
    return DegreesText(degrees, kind, sep) + kDegreeSign + " " + Format(minutes, "00", sep) + "' " +
           Format(seconds, mask, sep) + "\"" + Hemisphere(kind, value);
}

// Groups the integer digits in threes and puts "- " before negative values. Infinity or
// not-a-number gives blanks as wide as the mask.
std::string FormatDistance(double value, std::string_view mask, char sep) {
    if (!std::isfinite(value)) return std::string(mask.size(), ' ');
    const double a = std::fabs(value);
    std::string text;
    if (a < 1000) {
        text = Format(a, mask, sep);
    } else {
        // Move the digits of the rounded number over one by one, with a blank
        // wherever a multiple of three digits of the integer part is left.
        std::string part = Format(a, mask, sep);
        std::string digits = Format(std::floor(a), "0", sep);
        // The value is at least 1000 here, so there are four digits or more and the unsigned
        // subtraction cannot wrap.
        const std::size_t n = digits.size() - 3;
        // For 1234567.8 with one decimal, n is 4. Blanks follow the "1", when six digits are left,
        // and the "4", when three are left; the remainder "567.8" is then appended, giving "1 234
        // 567.8".
        for (std::size_t i = 0; i < n; ++i) {
            text += part.front();
            part.erase(0, 1);
            digits.erase(0, 1);
            if (digits.size() % 3 == 0) text += ' ';
        }
        text += part;
    }
    if (value < 0) text = "- " + text;
    return text;
}

namespace {

// DegMin reads minutes with decimals and no seconds. The other two read whole minutes and then
// seconds with decimals; BuiltIn also holds the seconds in single precision and writes its text
// back in a fixed layout.
enum class Syntax { DegMinSec, DegMin, BuiltIn };

// What the kind and syntax decide for one parse: which letters are taken, which limits apply and
// how the boxes name the angle. The hemisphere starts at its default and may be replaced first by
// a minus sign, then by a typed letter.
struct AngleParser {
    AngleParser(Global_Module& g, Syntax syntax, std::string_view kindIn)
        : g(g), syntax(syntax), kind(UCase(kindIn)) {
        lat = kind == "LAT";
        // Built-in texts know only latitudes and longitudes.
        lonLike = syntax == Syntax::BuiltIn ? !lat : kind == "LON";
        // Narrower than lonLike: a built-in text of a kind other than LAT or LON takes E/W letters
        // but skips the 180 degree limit and the letter check.
        lon = kind == "LON";
        brg = syntax != Syntax::BuiltIn && kind == "BRG";
        kindName = lat ? "LATITUDE" : lonLike ? "LONGITUDE" : "AZIMUTH";
        hemisphere = lat ? "N" : lonLike ? "E" : "";
    }

    Global_Module& g;
    Syntax syntax;
    std::string kind;      // in capitals
    std::string kindName;  // as the boxes name it
    bool lat = false;
    bool lonLike = false;  // takes E/W letters
    bool lon = false;      // checked against 180 and E/W
    bool brg = false;
    std::string hemisphere;
    bool negative = false;  // a bearing typed with a minus

    // The boxes. Built-in texts get plain boxes with the program's title.
    void IllegalInputBox(const std::string& text) {
        if (syntax == Syntax::BuiltIn)
            g.host->MsgBox(text, vbOKOnly, ProgramTitle);
        else
            g.host->MsgBox(text, vbExclamation, "Illegal input");
    }
    void PlainBox(const std::string& text) { g.host->MsgBox(text, vbOKOnly, ProgramTitle); }
};

// Reads a field of digits only as a whole number; false when it would not
// fit in 16 bits.
bool ReadWhole(std::string_view digits, double& out) {
    // An empty field reads as 0, which is how missing minutes are accepted. Testing after each
    // digit stops long input early: 32767 passes, 32768 does not.
    double v = 0;
    for (char c : digits) {
        v = v * 10 + (c - '0');
        if (v > std::numeric_limits<Integer>::max()) return false;
    }
    out = v;
    return true;
}

// What follows the field just cut: another field, a possible hemisphere letter, or nothing more to
// read.
enum class Next { Field, Hemisphere, Checks };

// Cuts degrees, minutes and seconds from the text, applies the letter, corrects the values and
// rewrites text in standard form. The result is in degrees, negative for S and W, and is not
// rounded to the decimals shown. The order of the checks matters, since later ones work on values
// the earlier ones corrected.
double ParseAngle(Global_Module& g, std::string& text, std::string_view kindIn, int decimals, Syntax syntax) {
    AngleParser p(g, syntax, kindIn);

    // Gives up with 0. It is used only before text is rewritten, so the caller's text stays as
    // typed.
    const auto fail = [&]() {
        p.IllegalInputBox(p.kindName + " FORMAT ERROR. ");
        return 0.0;
    };

    std::string s = Trim(text);
    // The minus is only remembered here, as a hemisphere or a flag, so that the fields can be read
    // as positive numbers. A letter typed at the end replaces the hemisphere it set.
    if (!s.empty() && s[0] == '-') {
        if (p.lat)
            p.hemisphere = "S";
        else if (p.lonLike)
            p.hemisphere = "W";
        else
            p.negative = true;
        s = LTrim(s.substr(1));
    }

    double degrees = 0, minutes = 0, seconds = 0;
    Next next = Next::Hemisphere;  // an empty text has no field at all

    // Cuts the leading field off s; `ownSign` closes the field when it is
    // the last character, and `decimal` lets ".", "," belong to the number.
    const auto cut = [&s](bool decimal, unsigned char ownSign, std::string& field) {
        // Any single character that is not part of the number ends the field, whatever it is. So
        // "12 30 15 N" splits like a text with degree, minute and second signs.
        std::size_t i = 0;
        while (i < s.size() && (IsDigit(s[i]) || (decimal && (s[i] == '.' || s[i] == ',')))) ++i;
        field = s.substr(0, i);
        if (decimal)
            for (char& c : field)
                if (c == ',') c = '.';
        if (i == s.size()) {
            s.clear();
            return Next::Checks;
        }
        // One character is left: either the sign that closes this field or a hemisphere letter. A
        // letter stays in s for the hemisphere step, so "12N" works without minutes.
        if (i + 1 == s.size()) {
            const auto last = static_cast<unsigned char>(s[i]);
            s = s.substr(i);
            return last == ownSign ? Next::Checks : Next::Hemisphere;
        }
        // Drops the separator and the blanks after it. With "12 N" this leaves "N" as the next
        // field, whose number is empty and reads as 0 while the letter is kept.
        s = LTrim(s.substr(i + 1));
        return Next::Field;
    };

    std::string field;
    if (!s.empty()) {
        next = cut(false, kSmallOSlash, field);
        if (!ReadWhole(field, degrees)) return fail();
    }
    if (next == Next::Field) {
        if (syntax == Syntax::DegMin) {
            next = cut(true, '\'', field);
            minutes = std::fabs(ValDecimal(field));
            // A very long row of digits can overflow to infinity, which must not reach the
            // arithmetic below.
            if (!std::isfinite(minutes)) return fail();
            if (next == Next::Field) next = Next::Hemisphere;  // the rest is the letter
        } else {
            next = cut(false, '\'', field);
            if (!ReadWhole(field, minutes)) return fail();
            if (next == Next::Field) {
                next = cut(true, '"', field);
                seconds = std::fabs(ValDecimal(field));
                if (syntax == Syntax::BuiltIn) {
                    // Tested before the cast, because converting a double beyond the range of
                    // float is undefined.
                    if (seconds > std::numeric_limits<float>::max()) return fail();
                    seconds = static_cast<float>(seconds);
                }
                if (!std::isfinite(seconds)) return fail();
                if (next == Next::Field) next = Next::Hemisphere;
            }
        }
    }

    if (next == Next::Hemisphere) {
        if (p.lat) {
            // Any single character is accepted for now; the check after the range corrections
            // replaces one that is neither N nor S.
            if (s.size() == 1)
                p.hemisphere = UCase(s);
            else
                p.IllegalInputBox(s + "!   " + p.kindName + " CHARACTER FORMAT ERROR. Default, N, used");
        } else if (p.lonLike) {
            if (s.size() == 1) {
                std::string h = UCase(s);
                // The typed letter has been through UCase, so only the capital form is compared.
                // It counts as E, and V counts as W.
                if (h == kCapitalOSlash) h = "E";
                if (h == "V") h = "W";
                p.hemisphere = h;
            } else {
                p.IllegalInputBox(s + "!   " + p.kindName + " CHARACTER FORMAT ERROR. Default, E, used");
            }
        }
    }

    // The limits are tested on the whole angle, since 90 degrees and 1 minute is too much although
    // its degrees alone are not. This comes before the carries, so 89 degrees 70 minutes is
    // already cut to 90 here.
    const double v = degrees + minutes / 60 + seconds / 3600;
    if (p.lat && v > 90) {
        p.IllegalInputBox(p.kindName + " FORMAT ERROR. Max 90 deg allowed");
        degrees = 90, minutes = 0, seconds = 0;
    }
    if (p.lon && v > 180) {
        p.IllegalInputBox(p.kindName + " FORMAT ERROR. Max 180 deg allowed");
        degrees = 180, minutes = 0, seconds = 0;
    }
    if (p.brg && p.negative) {
        // The whole angle is negated and brought into 0-360 below.
        p.IllegalInputBox(
            p.kindName +
            " FORMAT ERROR. Negative values not allowed. Automatic adjustment to range 0-360 deg");
    } else if (p.brg && degrees >= 360) {
        p.IllegalInputBox(p.kindName +
                          " FORMAT ERROR. Max value 360 deg. Automatic adjustment to range 0-360 deg");
        // Only the degrees are reduced; the minutes and seconds stay. 370 degrees 30 minutes
        // becomes 10 degrees 30 minutes.
        degrees = std::fmod(degrees, 360);
    }
    // Seconds come before minutes, because the added minute can itself reach 60. The excess is
    // dropped, not converted: 75 seconds count as one minute and 0 seconds.
    if (syntax != Syntax::DegMin && seconds >= 60) {
        p.PlainBox(p.kindName + " SECOND FORMAT ERROR. Max 59.9999 allowed");
        minutes += 1;
        seconds = 0;
        if (minutes > std::numeric_limits<Integer>::max()) return fail();
    }
    if (minutes >= 60) {
        p.PlainBox(p.kindName + (syntax == Syntax::DegMin ? " MINUTE FORMAT ERROR. Max 60 allowed"
                                                          : " MINUTE FORMAT ERROR. Max 59 allowed"));
        degrees += 1;
        minutes = 0;
        // Keeps the degrees within the same 16-bit limit that ReadWhole sets, after the added one.
        if (degrees > std::numeric_limits<Integer>::max()) return fail();
    }
    if (p.lat && p.hemisphere != "N" && p.hemisphere != "S") {
        p.PlainBox(p.kindName + " FORMAT ERROR. Default, N, used");
        p.hemisphere = "N";
    }
    if (p.lon && p.hemisphere != "E" && p.hemisphere != "W") {
        p.PlainBox(p.kindName + " FORMAT ERROR. Default, E, used");
        p.hemisphere = "E";
    }

    double result = degrees + minutes / 60 + seconds / 3600;
    if (p.hemisphere == "W" || p.hemisphere == "S") result = -result;
    // Negating the finished angle turns -10 degrees 30 minutes into 349.5. The upper loop is still
    // needed after the reduction above, since 359 degrees 60 minutes has been carried to 360. The
    // field limits keep both loops short.
    if (p.brg) {
        if (p.negative) result = -result;
        while (result < 0) result += 360;
        while (result >= 360) result -= 360;
    }

    const char sep = DisplayDecimalSeparator(g);
    switch (syntax) {
        case Syntax::DegMinSec:
            text = FormatDegMinSec(result, p.kind, decimals, sep);
            break;
        case Syntax::DegMin:
            text = FormatDegMin(result, p.kind, decimals, sep);
            break;
        case Syntax::BuiltIn:
            // Written from the separate fields rather than from the result, so no rounding carry
            // is applied. The letter is appended without a blank.
            text = DegreesText(degrees, p.kind, sep) + kDegreeSign + Format(minutes, "00", sep) + "'" +
                   Format(static_cast<float>(seconds), "00.0000", sep) + "\"" + p.hemisphere;
            break;
    }
    return result;
}

}  // namespace

double ParseDegMinSec(Global_Module& g, std::string& text, std::string_view kind, int decimals) {
    return ParseAngle(g, text, kind, decimals, Syntax::DegMinSec);
}

double ParseDegMin(Global_Module& g, std::string& text, std::string_view kind, int decimals) {
    return ParseAngle(g, text, kind, decimals, Syntax::DegMin);
}

// The 0 decimals have no effect, as the built-in layout has a fixed four for the seconds.
double DMSToDegrees(Global_Module& g, std::string& text, std::string_view kind) {
    return ParseAngle(g, text, kind, 0, Syntax::BuiltIn);
}

// Takes degrees. Formats 0 and 1 show the sign as a letter, format 2 passes the signed number to
// the mask, and an unknown format gives a single blank.
std::string LatLon_To_Text(Global_Module& g, double value, std::string_view kind) {
    const DisplayFormat& f = g.GeoFormat;
    const char sep = DisplayDecimalSeparator(g);
    switch (f.Format) {
        case 0:
            return " " + FormatDegMinSec(value, kind, f.Decimals, sep);
        case 1:
            return " " + FormatDegMin(value, kind, f.Decimals, sep);
        case 2:
            return " " + Format(value, f.Mask, sep) + f.Suffix;
        default:
            return " ";
    }
}

// Returns degrees by the same format numbers as LatLon_To_Text. Formats 0 and 1 rewrite text in
// standard form; format 2 does not, even when it limits the value.
double Text_To_LatLon(Global_Module& g, std::string& text, std::string_view kind) {
    const DisplayFormat& f = g.GeoFormat;
    switch (f.Format) {
        case 0:
            return ParseDegMinSec(g, text, kind, f.Decimals);
        case 1:
            return ParseDegMin(g, text, kind, f.Decimals);
        case 2: {
            double v = ValDecimal(text);
            const std::string k = UCase(kind);
            if (std::fabs(v) > 90 && k == "LAT") {
                g.host->MsgBox("Latitude max value 90 degrees !", vbQuestion, "Illegal coordinate");
                // Limits the size but keeps the sign, so -95 becomes -90.
                v = std::copysign(90.0, v);
            }
            if (std::fabs(v) > 180 && k == "LON") {
                g.host->MsgBox("Longitude max value 180 degrees !", vbQuestion, "Illegal coordinate");
                v = std::copysign(180.0, v);
            }
            return v;
        }
        default:
            return 0;
    }
}

std::string Distance_To_Text(Global_Module& g, double metres) {
    const DisplayFormat& f = g.DistFormat;
    return " " + FormatDistance(metres * f.Factor, f.Mask, DisplayDecimalSeparator(g)) + f.Suffix;
}

// Undoes the scaling of Distance_To_Text and returns metres. The factor must not be zero.
double Text_To_Distance(Global_Module& g, const std::string& text) {
    return ValDecimal(text) / g.DistFormat.Factor;
}

// Takes radians. The degree formats convert first, while for other formats Factor goes straight
// from radians to the displayed unit.
std::string Bearing_To_Text(Global_Module& g, double radians) {
    const DisplayFormat& f = g.BrgFormat;
    const char sep = DisplayDecimalSeparator(g);
    switch (f.Format) {
        case 0:
            return " " + FormatDegMinSec(radians * kRadToDeg, "BRG", f.Decimals, sep);
        case 1:
            return " " + FormatDegMin(radians * kRadToDeg, "BRG", f.Decimals, sep);
        default:
            return " " + Format(radians * f.Factor, f.Mask, sep) + f.Suffix;
    }
}

// Returns radians from 0 up to, but not including, a full turn. The degree formats get this range
// from ParseAngle; the rest is done here, and text is then left unchanged.
double Text_To_Bearing(Global_Module& g, std::string& text) {
    const DisplayFormat& f = g.BrgFormat;
    switch (f.Format) {
        case 0:
            return ParseDegMinSec(g, text, "BRG", f.Decimals) * kDegToRad;
        case 1:
            return ParseDegMin(g, text, "BRG", f.Decimals) * kDegToRad;
        default:
            break;
    }
    double v = ValDecimal(text) / f.Factor;
    // Whole turns are taken off one at a time below; a number of turns too
    // large for that (or no number at all) is reduced first.
    if (!std::isfinite(v)) v = 0;
    // Beyond a certain size, adding or subtracting one turn no longer changes a double, and the
    // loops below would not end.
    if (std::fabs(v) > 1e6 * kTwoPi) v = std::fmod(v, kTwoPi);
    // Exactly minus one turn goes through 0 to a full turn, because the loop also runs at 0; the
    // last test then makes it 0.
    if (v < 0) {
        while (v <= 0) v += kTwoPi;
        g.host->MsgBox("Negative bearing " + text + " automatic adjusted to " + Bearing_To_Text(g, v),
                       vbExclamation, "Illegal Bearing Format");
    }
    if (v > kTwoPi) {
        while (v >= kTwoPi) v -= kTwoPi;
        g.host->MsgBox("Overflow bearing " + text + " automatic adjusted to " + Bearing_To_Text(g, v),
                       vbExclamation, "Illegal Bearing Format");
    }
    // A full turn entered as such passes both range tests without a box and becomes 0 here.
    if (v == kTwoPi) v = 0;
    return v;
}

std::string WidestLatLonText(Global_Module& g, std::string_view kind) {
    // Two or three degree digits, the wider hemisphere letter; a value that
    // cannot round up to the next degree.
    return LatLon_To_Text(g, UCase(kind) == "LAT" ? -89.5 : -179.5, kind);
}

std::string WidestDistanceText(Global_Module& g) {
    // No two places on the earth lie further apart.
    constexpr double kHalfCircumference = 20015087;
    // Eight integer digits before scaling, so with a factor of 1 the width includes both grouping
    // blanks: "20 015 087".
    return Distance_To_Text(g, kHalfCircumference);
}

// Three degree digits, and half a degree below the full turn so that rounding does not carry to
// 360.
std::string WidestBearingText(Global_Module& g) { return Bearing_To_Text(g, 359.5 * kDegToRad); }

}  // namespace kw
