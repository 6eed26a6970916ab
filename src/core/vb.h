#pragma once
// The classic runtime's number, date and text conversions that this program's
// output depends on, written once. Text is Windows-1252 bytes; positions are
// 1-based as in the classic string functions.
#include <concepts>
#include <string>
#include <string_view>

#include "core/vb_types.h"

namespace kw {

// The program's title (the classic App.Title): the title of its message boxes.
inline constexpr char ProgramTitle[] = "Kelpwind";

// ---- Numbers -------------------------------------------------------------

// Str: decimal text with "." whatever the locale, a leading blank when not
// negative, no "0" before the point (0.5 -> " .5", -0.5 -> "-.5"); at most 15
// significant digits for a Double and 7 for a Single, exponent form ("1E-05",
// " 1.234568E+07") outside the fixed range.
std::string Str(double v);
std::string Str(float v);
std::string Str(long long v);
template <std::integral T>
std::string Str(T v) {
    return Str(static_cast<long long>(v));
}

// Val: the leading number of a text. Blanks, tabs and line feeds are skipped
// wherever they stand; sign, digits, one ".", an exponent ("E" or "D"); "&H"
// and "&O" read hexadecimal and octal integers. No number gives 0.
double Val(std::string_view text);

// CInt / CLng: round to the nearest whole number, halves to the even one.
// Values beyond the type's range saturate (the classic runtime raised an
// overflow error there); NaN gives 0.
Integer CInt(double v);
Long CLng(double v);

// Int rounds down (Int(-2.5) = -3), Fix toward zero (Fix(-2.5) = -2).
double Int(double v);
double Fix(double v);

// Format of a number with a pattern of "0" (digit, zero when none) and "#"
// (digit only where significant) placeholders and at most one ".". Rounds
// half away from zero on the decimal value (5.25 with "0.0" is "5.3"): a
// Double is taken at 15 significant digits, a Single at 7, an integer exactly.
// `decimalSeparator` stands for the point in the result.
std::string Format(double v, std::string_view pattern, char decimalSeparator = '.');
std::string Format(float v, std::string_view pattern, char decimalSeparator = '.');
std::string Format(long long v, std::string_view pattern, char decimalSeparator = '.');
template <std::integral T>
std::string Format(T v, std::string_view pattern, char decimalSeparator = '.') {
    return Format(static_cast<long long>(v), pattern, decimalSeparator);
}

// ---- Dates ---------------------------------------------------------------
// A date is days since 1899-12-30 with the time of day as the fraction.

// The calendar a date can show: 100-01-01 to 9999-12-31 23:59:59. Before the
// zero date the fraction, taken as a magnitude, is the time of day, so the
// first day of the calendar runs from MinDate down to MinDate - 1 (excluded).
inline constexpr VBDate MinDate = -657434.0;
inline constexpr VBDate MaxDate = 2958466.0 - 1.0 / 86400.0;
// Whether d, rounded to the second, lies in that calendar.
bool IsCalendarDate(VBDate d);

// Months and days outside their range roll over (month 13 is January of the
// next year, day 0 the last day of the month before).
VBDate DateSerial(int year, int month, int day);
// The time as a fraction of a day; values outside their range roll over.
VBDate TimeSerial(int hour, int minute, int second);

// Parts of a date, rounded to the nearest second as the classic runtime does.
// A date beyond the calendar is taken as its nearest end.
int Year(VBDate d);
int Month(VBDate d);
int Day(VBDate d);
int Hour(VBDate d);
int Minute(VBDate d);
int Second(VBDate d);

// Format of a date with the tokens yyyy, yy, mmm, mm, dd, hh, nn and ss;
// "mmm" is the month's English abbreviation ("Feb"); "mm" right after an hour
// token or right before "ss" is minutes, otherwise the month. Other
// characters are copied. E.g. "hh:mm:ss", "yyyy-mm-dd hh:mm:ss",
// "dd.mm.yyyy hh:mm:ss", "hhmmss", "ddmmyy", "dd mmm hh:mm".
std::string FormatDate(VBDate d, std::string_view pattern);

// ---- Text ----------------------------------------------------------------

// Mid(s, start[, length]): from the 1-based start; a start past the end gives "".
std::string Mid(std::string_view s, int start, int length = -1);
std::string Left(std::string_view s, int length);
std::string Right(std::string_view s, int length);
// 1-based position of `find` in `s` from `start`, 0 when absent.
int InStr(std::string_view s, std::string_view find);
int InStr(int start, std::string_view s, std::string_view find);
// Capitals of the Windows-1252 letters (a-z and the accented ones).
std::string UCase(std::string_view s);
// Leading and trailing blanks removed (blanks only, not tabs).
std::string Trim(std::string_view s);

}  // namespace kw
