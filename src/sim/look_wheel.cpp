#include "sim/look_wheel.h"

namespace kw {

void LookWheel::Reset(std::size_t count, std::int64_t nowMs) {
    ms_.assign(count, 0);
    next_.assign(count, kUnlinked);
    heads_.assign(static_cast<std::size_t>(kSlots), -1);
    cursor_ = SlotOf(nowMs);
    nowMs_ = nowMs;
}

void LookWheel::Plan(std::size_t i, std::int64_t ms) {
    if (i >= ms_.size()) return;
    if (Planned(i)) Unlink(i);
    // Not before the slots the next take walks, not beyond a turn of the wheel.
    ms_[i] = std::clamp(ms, nowMs_ + 1, nowMs_ + kHorizonMs);
    std::int32_t& head = heads_[IndexOf(SlotOf(ms_[i]))];
    next_[i] = head;
    head = static_cast<std::int32_t>(i);
}

void LookWheel::Unlink(std::size_t i) {
    std::int32_t* link = &heads_[IndexOf(SlotOf(ms_[i]))];
    while (*link >= 0 && static_cast<std::size_t>(*link) != i) link = &next_[static_cast<std::size_t>(*link)];
    if (*link >= 0) *link = next_[i];
    next_[i] = kUnlinked;
}

bool LookWheel::AnyBy(std::int64_t limitMs, std::int64_t& soonest) const {
    if (heads_.empty()) return false;
    const std::int64_t last = std::min(SlotOf(limitMs), cursor_ + kSlots - 1);
    for (std::int64_t s = cursor_; s <= last; ++s) {
        if (heads_[IndexOf(s)] < 0) continue;
        // What waits in the slot of the last take is due after it.
        soonest = s == cursor_ ? nowMs_ + 1 : s * kSlotMs;
        return true;
    }
    return false;
}

}  // namespace kw
