#pragma once
// Reading what a writer of binary application data put into a bit array, at
// data-bit positions written out by hand (data bit 1 is bit 57 of message 8),
// so that an offset typo in a layout shows as a failed test.
#include <cstdint>
#include <string>

#include "encode/bits.h"
#include "encode_test_util.h"

namespace kw::test {

inline constexpr int kMsg8DataStart = 57;

struct DataBits {
    DataBits(const BitArray& b, int origin) : Origin(origin) {
        for (int i = 1; i <= b.Length(); ++i) Bits += b[i] ? '1' : '0';
    }
    // The bits of an armoured payload (a one-sentence message's field 5).
    DataBits(const std::string& payload, int origin) : Bits(PayloadBits(payload)), Origin(origin) {}
    // Data bits first..last as an unsigned or two's-complement number.
    std::int64_t operator()(int first, int last, bool isSigned = false) const {
        return FieldValue(Bits, {Origin + first - 1, Origin + last - 1}, isSigned);
    }
    // Data bits first..last as "0"/"1" text.
    std::string Raw(int first, int last) const {
        return Bits.substr(static_cast<std::size_t>(Origin + first - 2),
                           static_cast<std::size_t>(last - first + 1));
    }
    // Six-bit characters from data bit first on ("@" for 0).
    std::string Text(int first, int chars) const {
        std::string s;
        for (int i = 0; i < chars; ++i) {
            const int v = static_cast<int>((*this)(first + 6 * i, first + 6 * i + 5));
            s += static_cast<char>(v < 32 ? v + 64 : v);
        }
        return s;
    }
    std::string Bits;
    int Origin;
};

}  // namespace kw::test
