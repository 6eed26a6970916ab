#pragma once
// Heap array indexed Lo..Hi inclusive whose elements are built only as far as
// they are used, in blocks that never move: memory follows the highest element
// touched (the random-object arrays hold records of some kilobytes each, up to
// 10000 of them), and a reference to an element stays valid while the array
// grows, so that nothing walking the array is disturbed by its growth.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

namespace kw {

template <class T, int Lo, int Hi>
class GrowingArray {
    static_assert(Hi >= Lo);
    static constexpr int kBlock = 64;  // elements per block

  public:
    static constexpr int lbound() { return Lo; }
    static constexpr int ubound() { return Hi; }
    static constexpr std::size_t size() { return static_cast<std::size_t>(Hi - Lo + 1); }

    // Builds the element (value-initialised, with the rest of its block) on first use.
    T& operator[](int i) { return at(i); }
    const T& operator[](int i) const { return at(i); }

    // Builds every element from Lo to i (kept within Lo..Hi) not yet built.
    void GrowTo(int i) const {
        if (i < Lo) return;
        if (i > Hi) i = Hi;
        const auto blocks = static_cast<std::size_t>((i - Lo) / kBlock + 1);
        // The last block ends at Hi: nothing is built beyond the array.
        while (blocks_.size() < blocks)
            blocks_.push_back(
                std::make_unique<T[]>(std::min<std::size_t>(kBlock, size() - blocks_.size() * kBlock)));
    }
    // Number of elements built so far (whole blocks, at most size()).
    std::size_t built() const { return std::min(blocks_.size() * kBlock, size()); }
    bool allocated() const { return !blocks_.empty(); }

  private:
    T& at(int i) const {
        assert(i >= Lo && i <= Hi);
        const auto k = static_cast<std::size_t>(i - Lo);
        if (k / kBlock >= blocks_.size()) GrowTo(i);
        return blocks_[k / kBlock][k % kBlock];
    }
    mutable std::vector<std::unique_ptr<T[]>> blocks_;
};

}  // namespace kw
