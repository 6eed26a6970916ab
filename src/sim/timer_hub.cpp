#include "sim/timer_hub.h"

#include <algorithm>

namespace kw {

void Timer::Restart() {
    hub_->TakeIdle();
    due_ = hub_->now_ + interval_;
    if (enabled_) hub_->ScheduleChanged();
}

void Timer::SetInterval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    hub_->Track(this);
    Restart();
}

void Timer::SetEnabled(bool on) {
    enabled_ = on;
    hub_->Track(this);
    if (on) Restart();
}

void Timer::DueNoLaterThan(std::int64_t at) {
    if (!listed_ || at < 0 || at >= due_) return;
    due_ = at;
    hub_->ScheduleChanged();
}

void TimerHub::Track(Timer* t) {
    const bool runs = t->enabled_ && t->interval_ > 0 && !t->removed_;
    if (runs == t->listed_) return;
    t->listed_ = runs;
    if (runs) {
        live_.push_back(t);
    } else {
        auto it = std::find(live_.begin(), live_.end(), t);
        *it = live_.back();
        live_.pop_back();
    }
}

void TimerHub::SetIdleClock(std::function<std::int64_t()> sinceAdvance,
                            std::function<std::int64_t()> takeIdle, std::function<void()> scheduleChanged) {
    sinceAdvance_ = std::move(sinceAdvance);
    takeIdle_ = std::move(takeIdle);
    scheduleChanged_ = std::move(scheduleChanged);
}

Timer* TimerHub::Create(const std::string& name, std::function<void()> handler) {
    timers_.push_back(std::unique_ptr<Timer>(new Timer(this, name, nextOrder_++)));
    timers_.back()->handler_ = std::move(handler);
    return timers_.back().get();
}

void TimerHub::Remove(Timer* t) {
    if (!t) return;
    t->enabled_ = false;
    t->removed_ = true;
    removedAny_ = true;
    t->handler_ = nullptr;
    Track(t);
    if (running_ == 0) Sweep();
}

void TimerHub::Sweep() {
    if (!removedAny_) return;
    removedAny_ = false;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->removed_; }),
                  timers_.end());
}

std::size_t TimerHub::Count() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->removed_; }));
}

Timer* TimerHub::NextDue(std::int64_t limit) const {
    Timer* best = nullptr;
    for (Timer* t : live_) {
        if (t->due_ > limit) continue;
        if (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->order_ < best->order_)) best = t;
    }
    return best;
}

void TimerHub::Advance(std::int64_t ms) {
    if (ms < 0) ms = 0;
    const std::int64_t target = now_ + ms;
    const std::int64_t outerTarget = target_;
    target_ = target;
    ++running_;
    // A timer that is due keeps its schedule: the next tick is one interval
    // after the one that ran, however late the hub was advanced.
    while (Timer* t = NextDue(target)) {
        now_ = std::max(now_, t->due_);
        t->due_ += t->interval_;
        if (t->handler_) {
            auto h = t->handler_;  // the handler may remove or replace itself
            h();
        }
    }
    // A nested Advance (a handler that ran an event loop) may have gone further.
    now_ = std::max(now_, target);
    --running_;
    target_ = std::max(outerTarget, now_);  // back to the advance around this one, if any
    if (running_ == 0) Sweep();
}

std::int64_t TimerHub::NextIn(bool withSlack) const {
    const std::int64_t now = NowMs();
    std::int64_t best = -1;
    for (const Timer* t : live_) {
        const std::int64_t in = std::max<std::int64_t>(0, t->due_ + (withSlack ? t->slack_ : 0) - now);
        if (best < 0 || in < best) best = in;
    }
    return best;
}

}  // namespace kw
