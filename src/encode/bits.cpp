#include "encode/bits.h"

#include <cassert>
#include <cmath>

namespace kw {

namespace {

bool IsNotAvailableCode(double v) {
    // An encoder may already have scaled the -9999 of a field by 10, 100 or 1000.
    return v == -9999.0 || v / 10.0 == -9999.0 || v / 100.0 == -9999.0 || v / 1000.0 == -9999.0;
}

void WriteCode(std::uint64_t code, int First, int w, BitArray& Bits) {
    for (int i = 0; i < w; ++i) Bits.Set(First + i, ((code >> (w - 1 - i)) & 1u) != 0);
}

}  // namespace

void Value_To_Bits(double Value, int First, int Last, BitArray& Bits, bool NotAvailable) {
    const int w = Last - First + 1;
    if (w <= 0) return;
    assert(First >= 1 && Last <= Bits.Length() && w <= 64);
    const std::uint64_t allOnes = w >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << w) - 1;

    if (NotAvailable && IsNotAvailableCode(Value)) {
        WriteCode(allOnes, First, w, Bits);
        return;
    }

    const double magnitude = std::trunc(std::fabs(Value));
    std::uint64_t code;
    // The comparison is false for NaN too, which therefore gives all ones.
    if (!(magnitude < std::ldexp(1.0, w))) {
        code = allOnes;
    } else {
        code = static_cast<std::uint64_t>(magnitude);
    }
    if (Value < 0 && code != 0) {
        // A negative value too large for the field keeps its sign: the most
        // negative code, rather than a wrapped positive one.
        const std::uint64_t mostNegative = std::uint64_t{1} << (w - 1);
        if (!(magnitude <= std::ldexp(1.0, w - 1)))
            code = mostNegative;
        else
            code = (~code + 1) & allOnes;
    }
    WriteCode(code, First, w, Bits);
}

void Text_To_Bits(std::string_view Text, int First, int Last, BitArray& Bits) {
    int pos = First;
    for (char ch : Text) {
        if (pos + 5 > Last) break;
        Value_To_Bits(Char_To_SixBit(ch), pos, pos + 5, Bits);
        pos += 6;
    }
}

int Char_To_SixBit(char Ch) {
    const int c = static_cast<unsigned char>(Ch);
    if (c >= 64 && c <= 95) return c - 64;
    if (c >= 32 && c <= 63) return c;
    return 0;
}

char SixBit_To_Char(int Value) {
    assert(Value >= 0 && Value <= 63);
    return static_cast<char>(Value < 40 ? Value + 48 : Value + 56);
}

char Bits_To_Char(const BitArray& Bits, int n) {
    int v = 0;
    const int first = 6 * n - 5;
    for (int i = 0; i < 6; ++i) v = (v << 1) | (Bits[first + i] ? 1 : 0);
    return SixBit_To_Char(v);
}

int Calc_FillBits(int NoOfBits) { return (6 - NoOfBits % 6) % 6; }

int Calc_BytePadding(int NoOfBits) { return NoOfBits % 8 == 0 ? 0 : 8 - NoOfBits % 8; }

AISPayload Armour_Bits(const BitArray& Bits, int NoOfBits) {
    AISPayload p;
    if (NoOfBits <= 0) return p;
    const int chars = (NoOfBits + 5) / 6;
    p.Payload.resize(static_cast<std::size_t>(chars));
    for (int n = 1; n <= chars; ++n) p.Payload[static_cast<std::size_t>(n - 1)] = Bits_To_Char(Bits, n);
    p.FillBits = static_cast<Integer>(Calc_FillBits(NoOfBits));
    return p;
}

}  // namespace kw
