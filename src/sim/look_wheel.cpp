#include "sim/look_wheel.h"

namespace kw {

void LookWheel::Reset(std::size_t count, std::int64_t nowMs) {
    pool_.clear();
    free_ = -1;
    heads_.assign(static_cast<std::size_t>(kSlots), -1);
    slotOf_.assign(count, kUnplanned);
    cursor_ = SlotOf(nowMs);
    nowMs_ = nowMs;
}

void LookWheel::Plan(std::size_t i, std::int64_t ms) {
    if (i >= slotOf_.size()) return;
    if (Planned(i)) Unplan(i);
    // Not before the slots the next take walks, not beyond a turn of the wheel.
    ms = std::clamp(ms, nowMs_ + 1, nowMs_ + kHorizonMs);
    const std::int64_t slot = SlotOf(ms);
    const std::size_t index = IndexOf(slot);
    std::int32_t& head = heads_[index];
    if (head < 0 || pool_[static_cast<std::size_t>(head)].Count == std::size(Chunk{}.Entries)) {
        std::int32_t fresh = free_;
        if (fresh >= 0) {
            free_ = pool_[static_cast<std::size_t>(fresh)].Next;
        } else {
            fresh = static_cast<std::int32_t>(pool_.size());
            pool_.emplace_back();
        }
        Chunk& c = pool_[static_cast<std::size_t>(fresh)];
        c.Count = 0;
        c.Next = head;
        head = fresh;
    }
    Chunk& c = pool_[static_cast<std::size_t>(head)];
    c.Entries[c.Count++] =
        static_cast<std::uint32_t>(i) << kOffsetBits | static_cast<std::uint32_t>(ms - slot * kSlotMs);
    slotOf_[i] = static_cast<std::uint16_t>(index);
}

void LookWheel::Unplan(std::size_t i) {
    for (std::int32_t* link = &heads_[slotOf_[i]]; *link >= 0;) {
        Chunk& c = pool_[static_cast<std::size_t>(*link)];
        auto* end = std::remove_if(c.Entries, c.Entries + c.Count,
                                   [i](std::uint32_t e) { return (e >> kOffsetBits) == i; });
        c.Count = static_cast<std::uint16_t>(end - c.Entries);
        if (c.Count == 0) {
            const std::int32_t empty = *link;
            *link = c.Next;
            Free(empty);
        } else {
            link = &c.Next;
        }
    }
    slotOf_[i] = kUnplanned;
}

void LookWheel::Free(std::int32_t chunk) {
    pool_[static_cast<std::size_t>(chunk)].Next = free_;
    free_ = chunk;
}

bool LookWheel::AnyBy(std::int64_t limitMs, std::int64_t& soonest) const {
    if (heads_.empty()) return false;
    const std::int64_t last = std::min(SlotOf(limitMs), cursor_ + kSlots - 1);
    for (std::int64_t s = cursor_; s <= last; ++s) {
        std::uint32_t first = kOffsetMask + 1;
        for (std::int32_t c = heads_[IndexOf(s)]; c >= 0; c = pool_[static_cast<std::size_t>(c)].Next) {
            const Chunk& chunk = pool_[static_cast<std::size_t>(c)];
            for (std::uint16_t k = 0; k < chunk.Count; ++k) first = std::min(first, chunk.Entries[k] & kOffsetMask);
        }
        if (first > kOffsetMask) continue;
        // What waits in the slot of the last take is all due after it.
        soonest = s * kSlotMs + first;
        return soonest <= limitMs;
    }
    return false;
}

}  // namespace kw
