#include "encode/bits.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "core/helpers.h"

namespace kw {

namespace {

// The armoured character of every six-bit value.
constexpr std::array<char, 64> kArmour = [] {
    std::array<char, 64> t{};
    for (int v = 0; v < 64; ++v) t[static_cast<std::size_t>(v)] = static_cast<char>(v < 40 ? v + 48 : v + 56);
    return t;
}();

bool IsNotAvailableCode(double v) {
    // An encoder may already have scaled the -9999 of a field by 10, 100 or 1000.
    return v == -9999.0 || v / 10.0 == -9999.0 || v / 100.0 == -9999.0 || v / 1000.0 == -9999.0;
}

inline void WriteCode(std::uint64_t code, int First, int w, BitArray& Bits) {
    if (First >= 1 && First + w - 1 <= Bits.Length()) {
        Bits.Put(First, First + w - 1, code);
        return;
    }
    for (int i = 0; i < w; ++i) Bits.Set(First + i, ((code >> (w - 1 - i)) & 1u) != 0);
}

}  // namespace

void Value_To_Bits(double Value, int First, int Last, BitArray& Bits, bool NotAvailable) {
    const int w = Last - First + 1;
    assert(w <= 0 || (First >= 1 && Last <= Bits.Length() && w <= 64));
    if (w <= 0 || w > 64) return;
    const std::uint64_t allOnes = BitArray::LowBits(w);

    if (NotAvailable && IsNotAvailableCode(Value)) {
        WriteCode(allOnes, First, w, Bits);
        return;
    }

    // Magnitude with its fraction dropped; NaN and values beyond any field count as too large.
    const double a = std::fabs(Value);
    const bool tooLarge = !(a < 9.0e18);
    const std::uint64_t magnitude = tooLarge ? 0 : static_cast<std::uint64_t>(static_cast<std::int64_t>(a));
    std::uint64_t code;
    if (Value < 0) {
        // A negative value too large for the field keeps its sign: the most
        // negative code, rather than a wrapped positive one.
        const std::uint64_t mostNegative = std::uint64_t{1} << (w - 1);
        if (tooLarge || magnitude > mostNegative)
            code = mostNegative;
        else
            code = (~magnitude + 1) & allOnes;  // 0 stays 0
    } else {
        code = tooLarge || magnitude > allOnes ? allOnes : magnitude;
    }
    WriteCode(code, First, w, Bits);
}

void Text_To_Bits(std::string_view Text, int First, int Last, BitArray& Bits) {
    const auto fit = static_cast<std::size_t>(std::max(0, (Last - First + 1) / 6));
    const std::string_view text = Text.substr(0, std::min(Text.size(), fit));
    // Ten characters (60 bits) to a write where they lie inside the array.
    constexpr std::size_t kGroup = 10;
    int pos = First;
    for (std::size_t i = 0; i < text.size(); i += kGroup) {
        const std::string_view group = text.substr(i, kGroup);
        const int width = 6 * static_cast<int>(group.size());
        if (pos >= 1 && pos + width - 1 <= Bits.Length()) {
            std::uint64_t code = 0;
            for (char ch : group) code = (code << 6) | static_cast<std::uint64_t>(Char_To_SixBit(ch));
            Bits.Put(pos, pos + width - 1, code);
        } else {
            for (std::size_t k = 0; k < group.size(); ++k)
                Value_To_Bits(Char_To_SixBit(group[k]), pos + 6 * static_cast<int>(k),
                              pos + 6 * static_cast<int>(k) + 5, Bits);
        }
        pos += width;
    }
}

int Char_To_SixBit(char Ch) {
    const int c = static_cast<unsigned char>(SixBitChar(Ch));
    return c >= 64 ? c - 64 : c;
}

char SixBit_To_Char(int Value) {
    assert(Value >= 0 && Value <= 63);
    return kArmour[static_cast<std::size_t>(Value & 63)];
}

char Bits_To_Char(const BitArray& Bits, int n) {
    int v = 0;
    const int first = 6 * n - 5;
    if (first >= 1 && first + 5 <= Bits.Length()) {
        v = static_cast<int>(Bits.Get(first, first + 5));
    } else {
        for (int i = 0; i < 6; ++i) v = (v << 1) | (Bits[first + i] ? 1 : 0);
    }
    return SixBit_To_Char(v);
}

int Calc_FillBits(int NoOfBits) { return (6 - NoOfBits % 6) % 6; }

int Calc_BytePadding(int NoOfBits) { return NoOfBits % 8 == 0 ? 0 : 8 - NoOfBits % 8; }

AISPayload Armour_Bits(const BitArray& Bits, int NoOfBits) {
    AISPayload p;
    if (NoOfBits <= 0) return p;
    const int chars = (NoOfBits + 5) / 6;
    p.Payload.resize(static_cast<std::size_t>(chars));
    char* out = p.Payload.data();
    // Characters whose six bits all lie inside the array: eight (48 bits) to a
    // read, then one at a time; the rest reads past the end as zeros.
    const int inside = std::min(chars, Bits.Length() / 6);
    int n = 0;
    for (; n + 8 <= inside; n += 8) {
        const std::uint64_t group = Bits.Get(6 * n + 1, 6 * n + 48);
        for (int k = 0; k < 8; ++k) out[n + k] = kArmour[(group >> (42 - 6 * k)) & 63];
    }
    for (; n < inside; ++n) out[n] = kArmour[Bits.Get(6 * n + 1, 6 * n + 6)];
    for (; n < chars; ++n) out[n] = Bits_To_Char(Bits, n + 1);
    p.FillBits = static_cast<Integer>(Calc_FillBits(NoOfBits));
    return p;
}

}  // namespace kw
