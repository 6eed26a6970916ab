#pragma once
// The bit array of one AIS message and the small operations every encoder
// shares: value and text to bits, six-bit armouring, fill bits and byte padding.
// Decoders of received messages use the same array and the same field
// constants, so that a layout is written once.
#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/vb_types.h"

namespace kw {

// One field of a message layout: first and last bit, 1-based, inclusive.
struct BitField {
    int First;
    int Last;
    constexpr int Width() const { return Last - First + 1; }
};

// One flag per bit, numbered from 1 (bit 1 is the most significant bit of the
// message identifier). A fresh array is all zeros. Bits are packed 64 to a word,
// held inline up to the longest message the program builds.
class BitArray {
  public:
    static constexpr int kInlineBits = 1088;

    BitArray() = default;
    explicit BitArray(int noOfBits) : length_(noOfBits > 0 ? noOfBits : 0) {
        if (length_ > kInlineBits) heap_.assign(static_cast<std::size_t>((length_ + 63) / 64 + 1), 0);
    }

    int Length() const { return length_; }
    // Bits outside 1..Length read as zero, so armouring past the end yields zero fill bits.
    bool operator[](int i) const {
        if (i < 1 || i > length_) return false;
        return ((words()[(i - 1) >> 6] >> (63 - ((i - 1) & 63))) & 1u) != 0;
    }
    // Writes one bit; positions outside 1..Length are ignored (the array never grows).
    void Set(int i, bool on) {
        if (i < 1 || i > length_) return;
        const std::uint64_t bit = std::uint64_t{1} << (63 - ((i - 1) & 63));
        std::uint64_t& w = words()[(i - 1) >> 6];
        w = on ? (w | bit) : (w & ~bit);
    }
    // Bits First..Last (1 to 64 of them, inside the array) as an unsigned
    // number, the first bit most significant.
    std::uint64_t Get(int First, int Last) const {
        const int w = Last - First + 1;
        assert(First >= 1 && Last <= length_ && w >= 1 && w <= 64);
        const int pos = First - 1;
        const int off = pos & 63;
        const std::uint64_t* W = words() + (pos >> 6);
        // The 64 bits from First on, taking the next word's top when the field
        // runs on into it (the storage has one spare zero word at its end).
        const std::uint64_t window = (W[0] << off) | ((W[1] >> 1) >> (63 - off));
        return window >> (64 - w);
    }
    // Writes the low Last - First + 1 bits of code into First..Last (inside the array).
    void Put(int First, int Last, std::uint64_t code) {
        const int w = Last - First + 1;
        assert(First >= 1 && Last <= length_ && w >= 1 && w <= 64);
        const int pos = First - 1;
        const int off = pos & 63;
        std::uint64_t* W = words() + (pos >> 6);
        code &= LowBits(w);
        if (off + w <= 64) {
            const int shift = 64 - off - w;
            W[0] = (W[0] & ~(LowBits(w) << shift)) | (code << shift);
            return;
        }
        const int inNext = off + w - 64;  // 1..63 bits go to the top of the next word
        const int inThis = w - inNext;    // the rest fills the bottom of this one
        W[0] = (W[0] & ~LowBits(inThis)) | (code >> inNext);
        W[1] = (W[1] & ~(LowBits(inNext) << (64 - inNext))) | ((code & LowBits(inNext)) << (64 - inNext));
    }
    // The lowest w bits set (w from 0 to 64).
    static constexpr std::uint64_t LowBits(int w) {
        return w >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << w) - 1;
    }

  private:
    std::uint64_t* words() { return length_ <= kInlineBits ? inline_.data() : heap_.data(); }
    const std::uint64_t* words() const { return length_ <= kInlineBits ? inline_.data() : heap_.data(); }

    int length_ = 0;
    std::array<std::uint64_t, kInlineBits / 64 + 1> inline_{};
    std::vector<std::uint64_t> heap_;
};

// The armoured characters of a message and the number of fill bits (0-5) of its
// last character.
struct AISPayload {
    std::string Payload;
    Integer FillBits = 0;
};

// Writes Value into Field (First..Last, most significant bit first).
// - NotAvailable and Value -9999 (or -9999 already multiplied by 10, 100 or
//   1000): every bit one.
// - Otherwise the magnitude with its fraction dropped; a magnitude too large for
//   the field gives all ones.
// - A negative value becomes its two's complement; a negative value below the
//   field's most negative code saturates there (1 followed by zeros).
void Value_To_Bits(double Value, int First, int Last, BitArray& Bits, bool NotAvailable = false);
inline void Value_To_Bits(double Value, BitField f, BitArray& Bits, bool NotAvailable = false) {
    Value_To_Bits(Value, f.First, f.Last, Bits, NotAvailable);
}

// Writes Text as six-bit characters from First on. Characters that would not fit
// whole before Last are cut; a shorter text leaves the rest of the field zero,
// which reads as "@".
void Text_To_Bits(std::string_view Text, int First, int Last, BitArray& Bits);
inline void Text_To_Bits(std::string_view Text, BitField f, BitArray& Bits) {
    Text_To_Bits(Text, f.First, f.Last, Bits);
}

// Six-bit code of a text character: "@".."_" 0-31, " ".."?" 32-63, "a".."z" as
// their capitals, any other character as "*" (42), never as the "@" that
// ends a text (SixBitChar).
int Char_To_SixBit(char Ch);
// Armoured payload character of a six-bit value: "0".."W" for 0-39, "`".."w" for 40-63.
char SixBit_To_Char(int Value);
// The n-th payload character (bits 6n-5 to 6n) of a bit array.
char Bits_To_Char(const BitArray& Bits, int n);

// Fill bits of a message of NoOfBits bits: (6 - NoOfBits mod 6) mod 6.
int Calc_FillBits(int NoOfBits);
// Spare bits that complete the last byte: 0 when NoOfBits is a multiple of 8.
int Calc_BytePadding(int NoOfBits);

// Armours the first NoOfBits bits: NoOfBits / 6 rounded up characters and the
// fill bits. Fixed-length encoders pass the array's length; variable-length
// ones pass their own length (with byte padding added where whole bytes are asked for).
AISPayload Armour_Bits(const BitArray& Bits, int NoOfBits);
inline AISPayload Armour_Bits(const BitArray& Bits) { return Armour_Bits(Bits, Bits.Length()); }

}  // namespace kw
