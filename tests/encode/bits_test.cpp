/*
 * Pins down the bit primitives under the message encoders: numbers and text are written into a
 * BitArray, which is then armoured into six-bit payload characters. Positions count from 1, ranges
 * include both ends, and the first bit of a field is its highest. Values too large for their field
 * saturate and text too long is cut, so a write must not spill into neighbouring fields. The
 * tables state expected bits as strings that read in transmission order.
 */
#include "encode/bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kw {
namespace {

// Both ends are included, and the leftmost character is the field's highest bit.
std::string BitString(const BitArray& b, int first, int last) {
    std::string s;
    for (int i = first; i <= last; ++i) s += b[i] ? '1' : '0';
    return s;
}

struct ValueCase {
    double value;
    int width;
    bool notAvailable;
    const char* bits;
};

TEST(ValueToBits, WritesMagnitudeTwosComplementAndSaturation) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The fraction is dropped from the magnitude before the sign is applied: -12.7 becomes 12, and
    // 256 - 12 = 244 is 11110100. NaN gives all ones even without the not-available request.
    const ValueCase cases[] = {
        {0, 8, false, "00000000"},
        {5, 8, false, "00000101"},
        {12.9, 8, false, "00001100"},  // fraction dropped
        {255, 8, false, "11111111"},
        {300, 8, false, "11111111"},  // too large: all ones
        {-1, 8, false, "11111111"},
        {-2, 8, false, "11111110"},
        {-127, 8, false, "10000001"},
        {-128, 8, false, "10000000"},
        {-0.5, 8, false, "00000000"},   // magnitude 0 stays zero
        {-12.7, 8, false, "11110100"},  // -12
        // Negative values below the most negative code keep their sign.
        {-129, 8, false, "10000000"},
        {-200, 8, false, "10000000"},
        {-300, 8, false, "10000000"},
        {-9999, 8, false, "10000000"},  // no not-available request: an ordinary number
        // Not available: -9999, or -9999 already scaled by 10, 100 or 1000.
        {-9999, 8, true, "11111111"},
        {-9999, 3, true, "111"},
        {-99990, 20, true, "11111111111111111111"},
        {-999900, 20, true, "11111111111111111111"},
        {-9999000, 30, true, "111111111111111111111111111111"},
        {-9998, 16, true, "1101100011110010"},  // only the exact code is not available
        {1, 1, false, "1"},
        {-1, 1, false, "1"},
        {2, 1, false, "1"},
        {108600000, 28, false, "0110011110010001101011000000"},  // longitude not available
        {nan, 6, false, "111111"},
    };
    for (const ValueCase& c : cases) {
        // The field starts at bit 3 and is at most 30 wide, so two bits before it and at least one
        // after it are there to be checked.
        BitArray b(40);
        Value_To_Bits(c.value, 3, 2 + c.width, b, c.notAvailable);
        EXPECT_EQ(BitString(b, 3, 2 + c.width), c.bits) << "value " << c.value << " width " << c.width;
        // Neighbouring bits are never touched.
        EXPECT_FALSE(b[1] || b[2] || b[3 + c.width]) << c.value;
    }
}

TEST(BitArrayTest, FieldsAnywhereAndOfAnyWidth) {
    // Every start and width, word boundaries included, and a long (heap) array.
    for (int length : {204, BitArray::kInlineBits + 100}) {
        for (int first = 1; first <= 140; ++first) {
            for (int w = 1; w <= 64; ++w) {
                // Width 64 needs its own mask, because shifting a 64-bit value by 64 is undefined.
                const std::uint64_t code = 0xA5C3'96F0'0F69'3C5Aull & (w == 64 ? ~0ull : (1ull << w) - 1);
                BitArray b(length);
                b.Put(first, first + w - 1, code);
                ASSERT_EQ(b.Get(first, first + w - 1), code) << first << "/" << w;
                for (int i = 1; i <= first + w + 1 && i <= length; ++i) {
                    const bool inField = i >= first && i < first + w;
                    // The highest bit of the code belongs at the first position, so i = first
                    // looks at bit w - 1.
                    const bool expected = inField && ((code >> (first + w - 1 - i)) & 1u);
                    ASSERT_EQ(b[i], expected) << first << "/" << w << " bit " << i;
                }
                b.Put(first, first + w - 1, 0);  // clears exactly the field
                b.Set(first, true);
                // With only the first bit set the field reads as its top bit alone, 128 for width
                // 8; any bit left over from the old code would add to that.
                ASSERT_EQ(b.Get(first, first + w - 1), 1ull << (w - 1));
            }
        }
    }
    BitArray b(10);
    b.Set(0, true);
    b.Set(11, true);  // outside: ignored
    EXPECT_EQ(b.Get(1, 10), 0u);
    EXPECT_FALSE(b[11]);
}

TEST(ValueToBits, OverwritesTheWholeField) {
    BitArray b(8);
    Value_To_Bits(255, 1, 8, b);
    // The second value has fewer ones than the first, so a write that only set bits would leave
    // 255 behind.
    Value_To_Bits(4, 1, 8, b);
    EXPECT_EQ(BitString(b, 1, 8), "00000100");
}

TEST(SixBitText, CharacterCodes) {
    // '@' to '_' are codes 0 to 31 and space to '?' are 32 to 63. Lower case letters count as
    // upper case, and characters outside the set become 42, the asterisk. '\xe9' is negative where
    // char is signed and must still give 42.
    const std::pair<char, int> codes[] = {
        {'A', 1},  {'@', 0}, {'Z', 26}, {'[', 27}, {'\\', 28}, {'_', 31}, {' ', 32},    {'0', 48},
        {'?', 63}, {'a', 1}, {'z', 26}, {'`', 42}, {'{', 42},  {'~', 42}, {'\x1f', 42}, {'\xe9', 42}};
    for (auto [ch, code] : codes) EXPECT_EQ(Char_To_SixBit(ch), code) << "char " << int(ch);
}

TEST(SixBitText, TextIsCutAtItsFieldAndPaddedWithAt) {
    BitArray b(30);
    Text_To_Bits("AB", 1, 18, b);
    EXPECT_EQ(BitString(b, 1, 18), "000001000010000000");  // "AB@"

    BitArray cut(30);
    Text_To_Bits("ABCDE", 1, 12, cut);  // room for two characters only
    EXPECT_EQ(BitString(cut, 1, 12), "000001000010");
    EXPECT_EQ(BitString(cut, 13, 30), std::string(18, '0'));

    BitArray end(14);
    Text_To_Bits("???", 1, 14, end);  // a field of 14 bits holds two whole characters
    EXPECT_EQ(BitString(end, 1, 14), "11111111111100");
}

TEST(Armouring, PayloadCharacters) {
    // The character set has a gap: codes up to 39 add 48, codes from 40 add 56, so 'W' is followed
    // directly by '`'.
    const std::pair<int, char> chars[] = {{0, '0'},  {9, '9'},  {10, ':'}, {39, 'W'},
                                          {40, '`'}, {41, 'a'}, {63, 'w'}};
    for (auto [v, ch] : chars) EXPECT_EQ(SixBit_To_Char(v), ch) << v;

    BitArray b(12);
    Value_To_Bits(1, 1, 6, b);
    Value_To_Bits(63, 7, 12, b);
    // Characters count from 1 as well: character 2 covers bits 7 to 12.
    EXPECT_EQ(Bits_To_Char(b, 1), '1');
    EXPECT_EQ(Bits_To_Char(b, 2), 'w');
    EXPECT_EQ(Bits_To_Char(b, 3), '0');  // past the end reads as zero
}

TEST(Armouring, CharacterCountFillBitsAndBytePadding) {
    struct Case {
        int bits, chars, fill;
    };
    // 160 bits need 27 characters, which hold 162, so 2 are fill. No bits at all give an empty
    // payload and no fill.
    for (Case c : {Case{160, 27, 2}, Case{424, 71, 2}, Case{168, 28, 0}, Case{96, 16, 0}, Case{312, 52, 0},
                   Case{72, 12, 0}, Case{1, 1, 5}, Case{0, 0, 0}}) {
        BitArray b(c.bits);
        const AISPayload p = Armour_Bits(b);
        EXPECT_EQ(static_cast<int>(p.Payload.size()), c.chars) << c.bits;
        EXPECT_EQ(p.FillBits, c.fill) << c.bits;
        EXPECT_EQ(Calc_FillBits(c.bits), c.fill);
    }
    // The last character's fill bits are zeros even when the array holds ones.
    BitArray ones(8);
    Value_To_Bits(255, 1, 8, ones);
    const AISPayload p = Armour_Bits(ones);
    EXPECT_EQ(p.Payload, "wh");  // 111111 110000
    EXPECT_EQ(p.FillBits, 4);

    EXPECT_EQ(Calc_BytePadding(0), 0);
    EXPECT_EQ(Calc_BytePadding(1), 7);
    EXPECT_EQ(Calc_BytePadding(8), 0);
    EXPECT_EQ(Calc_BytePadding(9), 7);
    // The next whole byte after 1006 bits ends at 1008.
    EXPECT_EQ(Calc_BytePadding(1006), 2);
}

}  // namespace
}  // namespace kw
