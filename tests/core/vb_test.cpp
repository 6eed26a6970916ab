#include "core/vb.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kw {
namespace {

TEST(VbStr, DoubleSingleAndInteger) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {Str(0.5), " .5"},
        {Str(-0.5), "-.5"},
        {Str(0.0), " 0"},
        {Str(-0.0), " 0"},
        {Str(12.0), " 12"},
        {Str(-3.25), "-3.25"},
        {Str(1.0 / 3.0), " .333333333333333"},  // 15 significant digits
        {Str(0.1 + 0.2), " .3"},
        {Str(0.0001), " .0001"},
        {Str(0.00001), " 1E-05"},
        {Str(123456789012345.0), " 123456789012345"},
        {Str(1e15), " 1E+15"},
        {Str(-1.5e-7), "-1.5E-07"},
        {Str(3.3f), " 3.3"},  // 7 significant digits for a Single
        {Str(12.7f), " 12.7"},
        {Str(1.0f / 3.0f), " .3333333"},
        {Str(-0.25f), "-.25"},
        {Str(12345678.0f), " 1.234568E+07"},
        {Str(5), " 5"},
        {Str(Integer{-60}), "-60"},
        {Str(Long{0}), " 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(VbVal, LeadingNumber) {
    struct Case {
        const char* text;
        double want;
    };
    const Case cases[] = {
        {"12.5", 12.5},     {"7 kn", 7},  {"", 0},        {"abc", 0},     {" 1 2\t3\n", 123},
        {"-.5", -0.5},      {"+4", 4},    {"1.2.3", 1.2}, {"1,5", 1},     {"2E3", 2000},
        {"2d-1", 0.2},      {"1E", 1},    {"1e+", 1},     {".", 0},       {"-", 0},
        {"&HFF", 255},      {"&h1f", 31}, {"&O17", 15},   {"&HFFFF", -1}, {"&H10000", 65536},
        {"&HFFFFFFFF", -1}, {"&HZ", 0},   {"1e999", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.want) << '"' << c.text << '"';
}

TEST(VbRounding, CIntCLngHalfToEvenIntFloorFixTruncate) {
    EXPECT_EQ(CInt(12.5), 12);
    EXPECT_EQ(CInt(13.5), 14);
    EXPECT_EQ(CInt(-12.5), -12);
    EXPECT_EQ(CInt(-13.5), -14);
    EXPECT_EQ(CInt(2.4999), 2);
    EXPECT_EQ(CInt(-2.6), -3);
    EXPECT_EQ(CInt(40000.0), 32767);  // saturates instead of overflowing
    EXPECT_EQ(CInt(-40000.0), -32768);
    EXPECT_EQ(CLng(2147483646.5), 2147483646);
    EXPECT_EQ(CLng(-0.5), 0);
    EXPECT_EQ(CLng(1e12), 2147483647);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(2.5), 2);
    EXPECT_EQ(Fix(2.5), 2);
}

TEST(VbFormat, PatternsRoundHalfAwayFromZeroOnTheDecimalValue) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {Format(5.25, "000.0"), "005.3"},  // printf would give 5.2
        {Format(5.25, "0.0"), "5.3"},
        {Format(-5.25, "0.0"), "-5.3"},
        {Format(2.675, "0.00"), "2.68"},  // the decimal value, not the binary one
        {Format(-12.34, "0.0"), "-12.3"},
        {Format(0.25, "#.00"), ".25"},
        {Format(0.0, "#.0"), ".0"},
        {Format(1.5, "#.000"), "1.500"},
        {Format(12.3, "0.0#"), "12.3"},
        {Format(12.0, "0.0#"), "12.0"},
        {Format(12.345, "0.0#"), "12.35"},
        {Format(359.96, "000.0"), "360.0"},
        {Format(9.99, "0.0"), "10.0"},
        {Format(0.05, "0.0"), "0.1"},
        {Format(-0.04, "0.0"), "0.0"},  // a value that rounds to zero loses its sign
        {Format(123456.0, "00"), "123456"},
        {Format(7.5, "0"), "8"},
        {Format(6.5, "0"), "7"},
        {Format(59.5, "00.0000"), "59.5000"},
        {Format(38.598333333333336, "00.000000"), "38.598333"},
        {Format(1e-300, "0.0"), "0.0"},
        {Format(12.7f, "0.00"), "12.70"},
        {Format(2.35f, "0.0"), "2.4"},  // a Single at 7 digits is 2.350000
        {Format(-9999, "0"), "-9999"},
        {Format(Integer{7}, "000"), "007"},
        {Format(Long{123456789}, "000000000"), "123456789"},
        {Format(Long{5}, "000000000"), "000000005"},
        {Format(1.5, "0.0", ','), "1,5"},
        {Format(5, "000\xB0"), "005\xB0"},  // text around the placeholders stays
        {Format(-12.35, "0.0\xB0"), "-12.4\xB0"},
        {Format(3, "#0 kn"), "3 kn"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(VbDate, SerialsPartsAndFormats) {
    EXPECT_EQ(DateSerial(1899, 12, 30), 0);
    EXPECT_EQ(DateSerial(1900, 1, 1), 2);
    EXPECT_EQ(DateSerial(2026, 12, 14), 46370);
    EXPECT_EQ(DateSerial(2024, 13, 1), DateSerial(2025, 1, 1));  // months roll over
    EXPECT_EQ(DateSerial(2024, 3, 0), DateSerial(2024, 2, 29));  // day 0 is the day before
    EXPECT_EQ(DateSerial(2024, 0, 1), DateSerial(2023, 12, 1));
    EXPECT_DOUBLE_EQ(TimeSerial(12, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(TimeSerial(0, 90, 0), TimeSerial(1, 30, 0));

    const VBDate d = DateSerial(2026, 2, 28) + TimeSerial(23, 59, 58);
    EXPECT_EQ(Year(d), 2026);
    EXPECT_EQ(Month(d), 2);
    EXPECT_EQ(Day(d), 28);
    EXPECT_EQ(Hour(d), 23);
    EXPECT_EQ(Minute(d), 59);
    EXPECT_EQ(Second(d), 58);
    // Parts are rounded to the nearest second, carrying into the next day.
    const VBDate late = d + 1.6 / 86400.0;
    EXPECT_EQ(FormatDate(late, "yyyy-mm-dd hh:mm:ss"), "2026-03-01 00:00:00");
    EXPECT_EQ(Second(d + 0.4 / 86400.0), 58);
    // Before 1899-12-30 the fraction is still the time of day.
    EXPECT_EQ(FormatDate(-1.25, "yyyy-mm-dd hh:mm:ss"), "1899-12-29 06:00:00");

    const VBDate t = DateSerial(2025, 3, 13) + TimeSerial(7, 5, 9);
    EXPECT_EQ(FormatDate(t, "hh:mm:ss"), "07:05:09");
    EXPECT_EQ(FormatDate(t, "yyyy-mm-dd hh:mm:ss"), "2025-03-13 07:05:09");
    EXPECT_EQ(FormatDate(t, "dd.mm.yyyy hh:mm:ss"), "13.03.2025 07:05:09");
    EXPECT_EQ(FormatDate(t, "hhmmss"), "070509");
    EXPECT_EQ(FormatDate(t, "ddmmyy"), "130325");
    EXPECT_EQ(FormatDate(t, "mm:ss"), "05:09");
    EXPECT_EQ(FormatDate(t, "dd mmm hh:mm"), "13 Mar 07:05");
    EXPECT_EQ(FormatDate(DateSerial(2026, 12, 1), "mmm yyyy"), "Dec 2026");
}

// Dates beyond the calendar are taken as its nearest end: no part of the
// arithmetic overflows, whatever the value.
TEST(VbDate, BeyondTheCalendar) {
    struct Case {
        double d;
        const char* shown;
    } cases[] = {{1E300, "9999-12-31 23:59:59"},
                 {2958466, "9999-12-31 23:59:59"},
                 {MaxDate, "9999-12-31 23:59:59"},
                 {-1E300, "0100-01-01 23:59:59"},
                 {MinDate, "0100-01-01 00:00:00"},
                 {std::numeric_limits<double>::quiet_NaN(), "1899-12-30 00:00:00"},
                 {-std::numeric_limits<double>::infinity(), "1899-12-30 00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(FormatDate(c.d, "yyyy-mm-dd hh:mm:ss"), c.shown) << c.d;
    EXPECT_EQ(Year(1E300), 9999);
    EXPECT_TRUE(IsCalendarDate(MaxDate));
    EXPECT_TRUE(IsCalendarDate(MinDate));
    EXPECT_FALSE(IsCalendarDate(2958466));
    EXPECT_FALSE(IsCalendarDate(MinDate - 1));
}

TEST(VbText, OneBasedHelpers) {
    EXPECT_EQ(Mid("CONNECT TARGET,123456789", 16, 9), "123456789");
    EXPECT_EQ(Mid("abc", 2), "bc");
    EXPECT_EQ(Mid("abc", 4, 1), "");
    EXPECT_EQ(Mid("abc", 2, 10), "bc");
    EXPECT_EQ(Left("abc", 2), "ab");
    EXPECT_EQ(Left("abc", 9), "abc");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(Right("abc", 9), "abc");
    EXPECT_EQ(InStr("!AIVDM,1", ","), 7);
    EXPECT_EQ(InStr(8, "a,b,c,d", ","), 0);
    EXPECT_EQ(InStr(3, "a,b,c", ","), 4);
    EXPECT_EQ(InStr("abc", "x"), 0);
    EXPECT_EQ(UCase("n\xF8rd \xE9t\xE9 \xFF\x9A \xF7"), "N\xD8RD \xC9T\xC9 \x9F\x8A \xF7");
    EXPECT_EQ(Trim("  a b \t "), "a b \t");
    EXPECT_EQ(Trim("   "), "");
}

}  // namespace
}  // namespace kw
