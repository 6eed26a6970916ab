/*
 * Checks how NMEA field text becomes numbers and how a sentence's checksum is judged. The number
 * tests go from the plain parser, which yields a double and has no error result, to the integer
 * forms, which round that text's value and report whether it fits. Tables of text and expected
 * result drive most of the tests.
 */
#include "decode/nmea_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kw {
namespace {

// An empty field means not available, -9999, but text without a leading number gives 0. Reading
// stops at the first character that does not fit, so "12,5" is 12 and "1e5" is 1. Leading spaces
// are skipped; a tab is not.
TEST(NMEAFieldValue, Cases) {
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"", -9999},      {"12.5", 12.5},   {"12,5", 12},    {"abc", 0},     {"  7", 7},
        {"-3.25", -3.25}, {"+4", 4},        {".5", 0.5},     {"1.2.3", 1.2}, {"5*4A", 5},
        {"0\r\n", 0},     {"-", 0},         {" ", 0},        {"12 3", 12},   {"1e5", 1},
        {"007", 7},       {"40000", 40000}, {"9.99e", 9.99}, {"\t5", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NMEAFieldValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(NMEAFieldValue, VeryLongNumbers) {
    EXPECT_DOUBLE_EQ(NMEAFieldValue(std::string(100, '1') + "x"), 1.1111111111111111e99);
    // 400 digits exceed the range of a double, about 1.8e308, and give infinity.
    EXPECT_TRUE(std::isinf(NMEAFieldValue(std::string(400, '9'))));
}

TEST(NMEAFieldInteger, RoundsHalfEvenAndReportsOverflow) {
    const struct {
        std::string text;
        bool ok;
        Integer value;
    } cases[] = {
        {"", true, -9999},        {"2.5", true, 2},
        {"3.5", true, 4},         {"-2.5", true, -2},
        {"32767", true, 32767},   {"32767.5", false, 11},
        {"-32768", true, -32768}, {"-32768.6", false, 11},
        {"40000", false, 11},     {std::string(400, '9'), false, 11},
    };
    for (const auto& c : cases) {
        // 11 is a marker: on overflow the target must keep its old value. The range is tested
        // after rounding, so 32767.5 goes to the even 32768 and fails.
        Integer v = 11;
        EXPECT_EQ(NMEAFieldInteger(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    Long l = 0;
    EXPECT_TRUE(NMEAFieldLong("2147483647", l));
    EXPECT_EQ(l, 2147483647);
    EXPECT_FALSE(NMEAFieldLong("2147483648", l));
}

// Without "*" the checksum is absent; with it, two hex digits of either case must follow. For
// "*00" there is nothing to combine, so the sum is 0.
TEST(CheckSentenceChecksum, Cases) {
    const struct {
        std::string sentence;
        ChecksumState state;
    } cases[] = {
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A", ChecksumState::Good},
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A\r\n", ChecksumState::Good},
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4a", ChecksumState::Good},
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4B", ChecksumState::Bad},
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4", ChecksumState::Bad},
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*", ChecksumState::Bad},
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*G1", ChecksumState::Bad},
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0", ChecksumState::Absent},
        {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0\r\n", ChecksumState::Absent},
        {"", ChecksumState::Absent},
        {"*00", ChecksumState::Good},
    };
    for (const auto& c : cases) EXPECT_EQ(Check_SentenceChecksum(c.sentence), c.state) << c.sentence;
}

}  // namespace
}  // namespace kw
