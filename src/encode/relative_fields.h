#pragma once
// Fields of repeated or movable blocks (satellites, reservations, the data
// after a variable header) are written once relative to the block's first bit.
#include "encode/bits.h"

namespace kw {

// A field given relative to First (offset 0 = First itself), made absolute.
constexpr BitField At(int First, BitField Relative) {
    return {First + Relative.First, First + Relative.Last};
}

}  // namespace kw
