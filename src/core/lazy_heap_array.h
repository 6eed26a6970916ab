#pragma once
// Heap array indexed Lo..Hi inclusive, allocated at its full size on first
// use (or by Allocate) and never resized. The random-object arrays hold
// 11100 records of some kilobytes each; building them only when first
// touched keeps every fresh state that never uses them cheap, while the
// program allocates them once at start-up.
#include <cassert>
#include <cstddef>
#include <memory>

namespace kw {

template <class T, int Lo, int Hi>
class LazyHeapArray {
    static_assert(Hi >= Lo);

  public:
    static constexpr int lbound() { return Lo; }
    static constexpr int ubound() { return Hi; }
    static constexpr std::size_t size() { return static_cast<std::size_t>(Hi - Lo + 1); }

    T& operator[](int i) {
        assert(i >= Lo && i <= Hi);
        return data()[i - Lo];
    }
    const T& operator[](int i) const {
        assert(i >= Lo && i <= Hi);
        return data()[i - Lo];
    }

    // Builds every element (value-initialised) unless already built.
    void Allocate() const {
        if (!p_) p_ = std::make_unique<T[]>(size());
    }
    bool allocated() const { return p_ != nullptr; }

  private:
    T* data() const {
        Allocate();
        return p_.get();
    }
    mutable std::unique_ptr<T[]> p_;
};

}  // namespace kw
