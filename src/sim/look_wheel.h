#pragma once
// When each of a set of objects is next worth a look, on a clock of whole
// milliseconds: a wheel of 25 ms slots, each holding the objects whose look
// falls in it in chunks of half a cache line. Planning a look and taking the
// ones that have come cost the same however many objects there are, and a
// pass reads only the few lines of the slots since the last one (a heap by
// time, or a list through the objects, reads scattered memory for every look).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kw {

class LookWheel {
  public:
    static constexpr std::int64_t kSlotMs = 25;
    static constexpr std::int64_t kSlots = 16384;  // 409.6 s ahead
    static constexpr std::int64_t kHorizonMs = kSlotMs * (kSlots - 1);

    // Objects 0 to count - 1, with no look planned; the wheel starts at nowMs.
    void Reset(std::size_t count, std::int64_t nowMs);

    // Plans object i's next look at ms, replacing one still planned. A look
    // is kept after the last take and at most kHorizonMs after it: a later
    // one is taken early, which a caller that plans again after each look
    // takes in its stride.
    void Plan(std::size_t i, std::int64_t ms);
    bool Planned(std::size_t i) const { return slotOf_[i] != kUnplanned; }

    // Takes every look planned at nowMs or before, in no particular order,
    // and hands take() the object of each (take() plans nothing).
    template <class F>
    void TakeDue(std::int64_t nowMs, F&& take) {
        if (nowMs < nowMs_) return;
        const std::int64_t last = SlotOf(nowMs);
        // A jump of more than a turn of the wheel visits each slot once.
        for (std::int64_t s = std::max(cursor_, last - kSlots + 1); s <= last; ++s) {
            // Whole slots before the last; of the last, the looks up to nowMs.
            const auto upTo = static_cast<std::uint32_t>(s < last ? kSlotMs : nowMs - s * kSlotMs + 1);
            std::int32_t* link = &heads_[IndexOf(s)];
            while (*link >= 0) {
                Chunk& c = pool_[static_cast<std::size_t>(*link)];
                std::uint16_t kept = 0;
                for (std::uint16_t k = 0; k < c.Count; ++k) {
                    const std::uint32_t e = c.Entries[k];
                    if ((e & kOffsetMask) < upTo) {
                        slotOf_[e >> kOffsetBits] = kUnplanned;
                        take(static_cast<std::size_t>(e >> kOffsetBits));
                    } else {
                        c.Entries[kept++] = e;
                    }
                }
                c.Count = kept;
                if (kept == 0) {
                    const std::int32_t empty = *link;
                    *link = c.Next;
                    Free(empty);
                } else {
                    link = &c.Next;
                }
            }
        }
        cursor_ = last;
        nowMs_ = nowMs;
    }

    // Whether a look is planned after the last take and by limitMs; soonest
    // is then the first of them.
    bool AnyBy(std::int64_t limitMs, std::int64_t& soonest) const;

  private:
    // An entry: the object << kOffsetBits | its ms within the slot.
    static constexpr int kOffsetBits = 5;
    static constexpr std::uint32_t kOffsetMask = (1u << kOffsetBits) - 1;
    static_assert(kSlotMs <= kOffsetMask + 1);
    static constexpr std::uint16_t kUnplanned = 0xFFFF;
    static_assert(kSlots <= kUnplanned);

    struct alignas(32) Chunk {
        std::uint32_t Entries[6];
        std::int32_t Next;  // next chunk of the slot, or of the free list; -1 at the end
        std::uint16_t Count;
    };

    static std::int64_t SlotOf(std::int64_t ms) {
        return ms >= 0 ? ms / kSlotMs : -((-ms + kSlotMs - 1) / kSlotMs);
    }
    static std::size_t IndexOf(std::int64_t slot) {
        return static_cast<std::size_t>(((slot % kSlots) + kSlots) % kSlots);
    }
    void Unplan(std::size_t i);
    void Free(std::int32_t chunk);

    std::vector<Chunk> pool_;
    std::int32_t free_ = -1;             // first free chunk
    std::vector<std::int32_t> heads_;    // first chunk of each slot, -1 when empty
    std::vector<std::uint16_t> slotOf_;  // by object: the slot of its look, kUnplanned
    std::int64_t cursor_ = 0;            // slot of the last take
    std::int64_t nowMs_ = 0;             // time of the last take
};

}  // namespace kw
