#pragma once
// Value types of the program's records, and 1-based fixed arrays.
#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

namespace kw {

using Integer = std::int16_t;  // 16-bit signed
using Long = std::int32_t;     // 32-bit signed
using Single = float;
using Double = double;
using VBDate = double;  // days since 1899-12-30; 0 means "not available"

// Fixed-size array indexed Lo..Hi inclusive, held inline.
template <class T, int Lo, int Hi>
struct VBArray {
    static_assert(Hi >= Lo);
    std::array<T, Hi - Lo + 1> a{};
    static constexpr int lbound() { return Lo; }
    static constexpr int ubound() { return Hi; }
    T& operator[](int i) {
        assert(i >= Lo && i <= Hi);
        return a[static_cast<std::size_t>(i - Lo)];
    }
    const T& operator[](int i) const {
        assert(i >= Lo && i <= Hi);
        return a[static_cast<std::size_t>(i - Lo)];
    }
    bool operator==(const VBArray&) const = default;
};

// Heap array indexed Lo..Hi inclusive, allocated once at full size.
template <class T, int Lo, int Hi>
struct VBHeapArray {
    static_assert(Hi >= Lo);
    std::vector<T> v = std::vector<T>(static_cast<std::size_t>(Hi - Lo + 1));
    static constexpr int lbound() { return Lo; }
    static constexpr int ubound() { return Hi; }
    T& operator[](int i) {
        assert(i >= Lo && i <= Hi);
        return v[static_cast<std::size_t>(i - Lo)];
    }
    const T& operator[](int i) const {
        assert(i >= Lo && i <= Hi);
        return v[static_cast<std::size_t>(i - Lo)];
    }
};

}  // namespace kw
