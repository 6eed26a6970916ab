#pragma once
// Heap array indexed Lo..Hi inclusive whose elements are built only as far as
// they are used, in blocks that never move: memory follows the highest element
// touched (the random-object arrays hold records of some kilobytes each, up to
// 10000 of them), and a reference to an element stays valid while the array
// grows, so that nothing walking the array is disturbed by its growth.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kw {

// Asks the system to map the whole pages of fresh memory at once, before it
// is first written: one call instead of a page fault for each page (a block
// of records spans dozens of pages). Nothing happens where it cannot.
inline void PrefaultWholePages(void* p, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(p) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(p) + bytes) / page * page;
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)bytes;
#endif
}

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
        while (blocks_.size() < blocks) NewBlock(std::min<std::size_t>(kBlock, size() - blocks_.size() * kBlock));
    }
    // Number of elements built so far (whole blocks, at most size()).
    std::size_t built() const { return std::min(blocks_.size() * kBlock, size()); }
    bool allocated() const { return !blocks_.empty(); }

  private:
    struct FreeBlock {
        std::size_t count;
        void operator()(T* p) const {
            std::destroy_n(p, count);
            ::operator delete(p, std::align_val_t{alignof(T)});
        }
    };
    using Block = std::unique_ptr<T[], FreeBlock>;

    void NewBlock(std::size_t count) const {
        void* raw = ::operator new(count * sizeof(T), std::align_val_t{alignof(T)});
        PrefaultWholePages(raw, count * sizeof(T));
        T* p = static_cast<T*>(raw);
        try {
            std::uninitialized_value_construct_n(p, count);
        } catch (...) {
            ::operator delete(raw, std::align_val_t{alignof(T)});
            throw;
        }
        Block block(p, FreeBlock{count});
        blocks_.push_back(std::move(block));
    }

    T& at(int i) const {
        assert(i >= Lo && i <= Hi);
        const auto k = static_cast<std::size_t>(i - Lo);
        if (k / kBlock >= blocks_.size()) GrowTo(i);
        return blocks_[k / kBlock][k % kBlock];
    }
    mutable std::vector<Block> blocks_;
};

}  // namespace kw
