#pragma once
// When each of a set of objects is next worth a look, on a clock of whole
// milliseconds: a wheel of 25 ms slots, each a list of the objects whose look
// falls in it. Planning a look and taking the ones that have come cost the
// same however many objects there are, and a pass walks only the slots since
// the last one (a heap by time climbs through scattered memory for every look
// taken and planned).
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
    std::size_t Count() const { return ms_.size(); }

    // Plans object i's next look at ms, replacing one still planned. A look
    // is kept after the last take and at most kHorizonMs after it: a later
    // one is taken early, which a caller that plans again after each look
    // takes in its stride.
    void Plan(std::size_t i, std::int64_t ms);
    bool Planned(std::size_t i) const { return next_[i] != kUnlinked; }
    std::int64_t PlannedMs(std::size_t i) const { return ms_[i]; }

    // Takes every look planned at nowMs or before, in no particular order,
    // and hands take() the object of each.
    template <class F>
    void TakeDue(std::int64_t nowMs, F&& take) {
        if (nowMs < nowMs_) return;
        const std::int64_t last = SlotOf(nowMs);
        // A jump of more than a turn of the wheel visits each slot once.
        for (std::int64_t s = std::max(cursor_, last - kSlots + 1); s <= last; ++s) {
            std::int32_t* link = &heads_[IndexOf(s)];
            while (*link >= 0) {
                const auto i = static_cast<std::size_t>(*link);
                if (ms_[i] <= nowMs) {
                    *link = next_[i];
                    next_[i] = kUnlinked;
                    take(i);
                } else {
                    link = &next_[i];
                }
            }
        }
        cursor_ = last;
        nowMs_ = nowMs;
    }

    // Whether a look is planned after the last take and by limitMs. It may
    // say so of one a little later (in the same slot), never miss one;
    // soonest is then the earliest that look can be.
    bool AnyBy(std::int64_t limitMs, std::int64_t& soonest) const;

  private:
    static constexpr std::int32_t kUnlinked = -2;
    static std::int64_t SlotOf(std::int64_t ms) {
        return ms >= 0 ? ms / kSlotMs : -((-ms + kSlotMs - 1) / kSlotMs);
    }
    static std::size_t IndexOf(std::int64_t slot) {
        return static_cast<std::size_t>(((slot % kSlots) + kSlots) % kSlots);
    }
    void Unlink(std::size_t i);

    std::vector<std::int64_t> ms_;     // by object: when its look is planned
    std::vector<std::int32_t> next_;   // by object: next in its slot's list, -1 at the end
    std::vector<std::int32_t> heads_;  // first of each slot's list, -1 when empty
    std::int64_t cursor_ = 0;          // slot of the last take
    std::int64_t nowMs_ = 0;           // time of the last take
};

}  // namespace kw
