#include "core/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace kw {

namespace {

// ---- Str -----------------------------------------------------------------

// %G with the given significant digits is the classic layout: fixed between
// 1E-05 and 10^digits, exponent form outside, trailing zeros removed.
std::string StrFloating(double v, int digits) {
    if (v == 0) return " 0";  // also -0
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    std::string s = buf;
    if (s.starts_with("0.")) s.erase(0, 1);
    if (s.starts_with("-0.")) s.erase(1, 1);
    if (s[0] != '-') s.insert(0, 1, ' ');
    return s;
}

// ---- Decimal digits for Format -------------------------------------------

// A non-negative decimal number: digits d1 d2 ... with the point after the
// first `intLen` digits (intLen may be <= 0 or beyond the digits).
struct Decimal {
    bool negative = false;
    std::string digits;
    int intLen = 0;
};

Decimal FromFloating(double v, int significant) {
    Decimal d;
    if (!std::isfinite(v)) v = 0;
    d.negative = std::signbit(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
    // buf is "d.ddd...e+XX"
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (*p != '.') d.digits.push_back(*p);
    d.intLen = std::atoi(p + 1) + 1;
    return d;
}

Decimal FromInteger(long long v) {
    Decimal d;
    d.negative = v < 0;
    unsigned long long m =
        d.negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    d.digits = std::to_string(m);
    d.intLen = static_cast<int>(d.digits.size());
    return d;
}

// Digit at position i (0-based from the first digit); zeros outside.
char DigitAt(const Decimal& d, long i) {
    if (i < 0 || i >= static_cast<long>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(i)];
}

// Rounds half away from zero to `decimals` places, on the decimal digits.
void RoundTo(Decimal& d, int decimals) {
    long keep = static_cast<long>(d.intLen) + decimals;  // digits kept
    if (keep >= static_cast<long>(d.digits.size())) return;
    if (keep < 0) {
        d.digits = "0";
        d.intLen = 1;
        return;
    }
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        long i = keep - 1;
        for (; i >= 0; --i) {
            char& c = d.digits[static_cast<std::size_t>(i)];
            if (c == '9') {
                c = '0';
            } else {
                ++c;
                break;
            }
        }
        if (i < 0) {  // 99.9 -> 100.0: one more leading digit
            d.digits.insert(0, 1, '1');
            ++d.intLen;
        }
    }
}

std::string FormatDecimal(Decimal d, std::string_view pattern, char sep) {
    // Text before the first and after the last placeholder is copied as it
    // stands ("000\xB0" shows 5 as 005 and the degree sign).
    std::string_view prefix, suffix;
    const std::size_t first = pattern.find_first_of("0#.");
    if (first != std::string_view::npos) {
        const std::size_t last = pattern.find_last_of("0#.");
        prefix = pattern.substr(0, first);
        suffix = pattern.substr(last + 1);
        pattern = pattern.substr(first, last + 1 - first);
    }
    std::size_t point = pattern.find('.');
    std::string_view intPat = pattern.substr(0, point);
    std::string_view decPat =
        point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    int decimals = 0;
    for (char c : decPat)
        if (c == '0' || c == '#') ++decimals;
    int minInt = 0;
    for (char c : intPat)
        if (c == '0') ++minInt;

    RoundTo(d, decimals);

    std::string intPart;
    for (long i = 0; i < d.intLen; ++i) intPart.push_back(DigitAt(d, i));
    std::size_t nz = intPart.find_first_not_of('0');
    intPart.erase(0, nz == std::string::npos ? intPart.size() : nz);
    if (static_cast<int>(intPart.size()) < minInt) intPart.insert(0, minInt - intPart.size(), '0');

    std::string decPart;
    for (int k = 0; k < decimals; ++k) decPart.push_back(DigitAt(d, d.intLen + k));
    // Trailing zeros in "#" positions are dropped.
    std::string placeholders;
    for (char c : decPat)
        if (c == '0' || c == '#') placeholders.push_back(c);
    while (!decPart.empty() && decPart.back() == '0' && placeholders[decPart.size() - 1] == '#')
        decPart.pop_back();

    std::string out(prefix);
    out += intPart;
    if (point != std::string_view::npos) {
        out.push_back(sep);
        out += decPart;
    }
    out += suffix;
    // A value that rounds to zero loses its sign ("0.0", not "-0.0").
    bool nonZero = d.digits.find_first_not_of('0') != std::string::npos;
    if (d.negative && nonZero) out.insert(0, 1, '-');
    return out;
}

// ---- Dates ---------------------------------------------------------------

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

struct Civil {
    long long y;
    unsigned m, d;
};

Civil CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

// Days from 1970-01-01 to 1899-12-30.
constexpr long long kDateZero = -25569;

struct DateParts {
    long long year;
    int month, day, hour, minute, second;
};

// The integer part is the day; the fraction, taken as a magnitude, is the
// time of day (so -1.25 is 1899-12-29 06:00), rounded to the nearest second.
DateParts Split(VBDate d) {
    if (!std::isfinite(d)) d = 0;
    d = std::clamp(d, MinDate - 1 + 1.0 / 86400.0, MaxDate);
    double dayPart = std::trunc(d);
    long long days = static_cast<long long>(dayPart);
    long long secs = std::llround(std::fabs(d - dayPart) * 86400.0);
    if (secs >= 86400) {
        secs -= 86400;
        days += d < 0 ? -1 : 1;
    }
    Civil c = CivilFromDays(days + kDateZero);
    return {c.y,
            static_cast<int>(c.m),
            static_cast<int>(c.d),
            static_cast<int>(secs / 3600),
            static_cast<int>(secs / 60 % 60),
            static_cast<int>(secs % 60)};
}

void AppendNumber(std::string& out, long long v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    if (v < 0) s.insert(0, 1, '-');
    out += s;
}

}  // namespace

// ---- Numbers -------------------------------------------------------------

std::string Str(double v) { return StrFloating(v, 15); }
std::string Str(float v) { return StrFloating(static_cast<double>(v), 7); }
std::string Str(long long v) {
    std::string s = std::to_string(v);
    if (v >= 0) s.insert(0, 1, ' ');
    return s;
}

double Val(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);

    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const bool hex = s[1] == 'H' || s[1] == 'h';
        unsigned long long v = 0;
        for (std::size_t i = 2; i < s.size(); ++i) {
            char c = s[i];
            int digit;
            if (c >= '0' && c <= '7') {
                digit = c - '0';
            } else if (hex && (c == '8' || c == '9')) {
                digit = c - '0';
            } else if (hex && c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else if (hex && c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else {
                break;
            }
            v = v * (hex ? 16 : 8) + static_cast<unsigned>(digit);
            if (v > 0xFFFFFFFFULL) return 0;  // beyond a Long: the runtime overflowed
        }
        // Up to 16 bits the literal is an Integer, up to 32 bits a Long:
        // &HFFFF is -1, &H10000 is 65536.
        if (v <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }

    // Collect sign, mantissa and exponent, then let strtod round correctly.
    std::string num;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            num.push_back(c);
            digits = true;
        } else if (c == '.' && !point) {
            num.push_back(c);
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
        bool expDigits = false;
        for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j) {
            exp.push_back(s[j]);
            expDigits = true;
        }
        if (expDigits) num += exp;
    }
    double v = std::strtod(num.c_str(), nullptr);
    return std::isfinite(v) ? v : 0;  // an overflow reads as no number
}

namespace {
template <class T>
T RoundHalfEven(double v) {
    if (std::isnan(v)) return 0;
    double f = std::floor(v);
    double diff = v - f;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0)) f += 1;
    if (f <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (f >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(f);
}
}  // namespace

Integer CInt(double v) { return RoundHalfEven<Integer>(v); }
Long CLng(double v) { return RoundHalfEven<Long>(v); }

double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

std::string Format(double v, std::string_view pattern, char sep) {
    return FormatDecimal(FromFloating(v, 15), pattern, sep);
}
std::string Format(float v, std::string_view pattern, char sep) {
    return FormatDecimal(FromFloating(static_cast<double>(v), 7), pattern, sep);
}
std::string Format(long long v, std::string_view pattern, char sep) {
    return FormatDecimal(FromInteger(v), pattern, sep);
}

// ---- Dates ---------------------------------------------------------------

VBDate DateSerial(int year, int month, int day) {
    // Bring the month into 1..12, carrying into the year; days roll over
    // because they are counted from the first of the month.
    long long m0 = static_cast<long long>(month) - 1;
    long long y = year + (m0 >= 0 ? m0 / 12 : (m0 - 11) / 12);
    m0 -= (y - year) * 12;
    long long days = DaysFromCivil(y, static_cast<unsigned>(m0 + 1), 1) + (day - 1);
    return static_cast<VBDate>(days - kDateZero);
}

VBDate TimeSerial(int hour, int minute, int second) {
    long long secs = static_cast<long long>(hour) * 3600 + static_cast<long long>(minute) * 60 + second;
    return static_cast<double>(secs) / 86400.0;
}

bool IsCalendarDate(VBDate d) {
    constexpr double halfSecond = 0.5 / 86400.0;
    return d > MinDate - 1 + halfSecond && d < MaxDate + halfSecond;
}

int Year(VBDate d) { return static_cast<int>(Split(d).year); }
int Month(VBDate d) { return Split(d).month; }
int Day(VBDate d) { return Split(d).day; }
int Hour(VBDate d) { return Split(d).hour; }
int Minute(VBDate d) { return Split(d).minute; }
int Second(VBDate d) { return Split(d).second; }

std::string FormatDate(VBDate d, std::string_view pattern) {
    const DateParts p = Split(d);
    auto at = [&](std::size_t i, std::string_view tok) { return pattern.substr(i, tok.size()) == tok; };
    struct Token {
        std::string_view text;
        long long value;
    };
    std::string out;
    bool afterHour = false;  // the last token was an hour
    for (std::size_t i = 0; i < pattern.size();) {
        if (at(i, "mmm")) {
            static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
            out += kMonths[p.month - 1];
            afterHour = false;
            i += 3;
            continue;
        }
        long long minuteOrMonth = p.month;
        if (at(i, "mm")) {
            std::size_t next = pattern.find_first_of("ydhnms", i + 2);
            if (afterHour || (next != std::string_view::npos && at(next, "ss"))) minuteOrMonth = p.minute;
        }
        const Token tokens[] = {{"yyyy", p.year}, {"yy", p.year % 100}, {"dd", p.day},        {"hh", p.hour},
                                {"nn", p.minute}, {"ss", p.second},     {"mm", minuteOrMonth}};
        const Token* hit = nullptr;
        for (const Token& t : tokens)
            if (at(i, t.text)) {
                hit = &t;
                break;
            }
        if (!hit) {
            out.push_back(pattern[i++]);
            continue;
        }
        AppendNumber(out, hit->value, static_cast<int>(hit->text.size()));
        afterHour = hit->text == "hh";
        i += hit->text.size();
    }
    return out;
}

// ---- Text ----------------------------------------------------------------

std::string Mid(std::string_view s, int start, int length) {
    if (start < 1) start = 1;
    std::size_t from = static_cast<std::size_t>(start - 1);
    if (from >= s.size()) return {};
    std::size_t n = length < 0 ? std::string_view::npos : static_cast<std::size_t>(length);
    return std::string(s.substr(from, n));
}

std::string Left(std::string_view s, int length) {
    return std::string(s.substr(0, length < 0 ? 0 : static_cast<std::size_t>(length)));
}

std::string Right(std::string_view s, int length) {
    std::size_t n = length < 0 ? 0 : static_cast<std::size_t>(length);
    if (n >= s.size()) return std::string(s);
    return std::string(s.substr(s.size() - n));
}

int InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }

int InStr(int start, std::string_view s, std::string_view find) {
    if (start < 1) start = 1;
    std::size_t from = static_cast<std::size_t>(start - 1);
    if (from > s.size()) return 0;
    std::size_t pos = s.find(find, from);
    return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

std::string UCase(std::string_view s) {
    std::string out(s);
    for (char& ch : out) {
        unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
            c = static_cast<unsigned char>(c - 0x20);
        } else if (c == 0x9A || c == 0x9C || c == 0x9E) {  // s, oe, z with caron/ligature
            c = static_cast<unsigned char>(c - 0x10);
        } else if (c == 0xFF) {  // y with diaeresis
            c = 0x9F;
        }
        ch = static_cast<char>(c);
    }
    return out;
}

std::string Trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

}  // namespace kw
