#pragma once
// Every timer of the program lives here and runs on virtual time. The app
// advances the hub from one real timer; tests advance it by virtual ms.
//
// Classic timer semantics: an interval of 0 never fires; assigning an
// interval or enabling starts a new countdown; a timer fires every interval
// after that for as long as it stays enabled.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kw {

class TimerHub;

class Timer {
  public:
    int Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }
    void SetInterval(int ms);
    void SetEnabled(bool on);
    const std::string& Name() const { return name_; }
    void SetHandler(std::function<void()> h) { handler_ = std::move(h); }
    // Milliseconds the timer may run late in the app, so that one wake serves
    // it together with other timers (0: on time). On the hub's own clock it
    // still runs at its due time, and it keeps its schedule.
    void SetSlack(int ms) { slack_ = ms < 0 ? 0 : ms; }
    // The hub time of the next tick while the timer runs (enabled, with an
    // interval), else -1.
    std::int64_t DueAt() const { return listed_ ? due_ : -1; }
    // Brings the next tick forward to the hub time `at` where the countdown
    // now running would end later (a time already passed runs in the next
    // advance); the interval stays and the ticks after follow it from there.
    // Nothing while the timer is not running, or for -1.
    void DueNoLaterThan(std::int64_t at);

    // Free state carried by the timer, as the classic Tag property.
    std::string Tag;

  private:
    friend class TimerHub;
    Timer(TimerHub* hub, std::string name, std::uint64_t order)
        : hub_(hub), name_(std::move(name)), order_(order) {}
    void Restart();

    TimerHub* hub_;
    std::string name_;
    std::uint64_t order_;
    int interval_ = 0;
    int slack_ = 0;
    bool enabled_ = false;
    bool removed_ = false;
    bool listed_ = false;  // in the hub's list of running timers
    std::int64_t due_ = 0;
    std::function<void()> handler_;
};

class TimerHub {
  public:
    TimerHub() = default;
    TimerHub(const TimerHub&) = delete;
    TimerHub& operator=(const TimerHub&) = delete;

    // Creates a timer (disabled, interval 0). The hub owns it until Remove.
    Timer* Create(const std::string& name, std::function<void()> handler = {});
    void Remove(Timer* t);

    // Virtual milliseconds since the hub was made; never goes back. Between
    // two advances it includes what the idle clock says has passed.
    std::int64_t NowMs() const { return now_ + Idle(); }

    // The app's clock between two advances. sinceAdvance gives the
    // milliseconds passed since the hub last moved on, which the next advance
    // would add; takeIdle gives them too and counts them as added. A timer
    // started from outside the hub (a menu command, a socket event) first
    // moves the clock on by them, so that it counts from the real moment and
    // the next advance adds only what follows; scheduleChanged is told of
    // every such start, so that whoever advances the hub can wake for it.
    void SetIdleClock(std::function<std::int64_t()> sinceAdvance, std::function<std::int64_t()> takeIdle,
                      std::function<void()> scheduleChanged);

    // Runs every timer that falls due within the next ms milliseconds, in time
    // order (ties in creation order), then sets the clock to now + ms.
    void Advance(std::int64_t ms);

    // Milliseconds until the next timer falls due, or -1 when none runs.
    std::int64_t NextDueIn() const { return NextIn(false); }
    // Milliseconds until the app must next advance the hub: the first due
    // time plus its timer's slack (-1 when none runs). Every timer due by
    // then runs in that one advance.
    std::int64_t NextWakeIn() const { return NextIn(true); }
    // While a timer runs in an advance that catches up with the app's clock
    // (the idle clock is set), how far that advance reaches beyond the
    // timer's due time, which the hub's clock reads: how late it really runs.
    // 0 on virtual time alone, where each timer runs at its due time.
    std::int64_t LateMs() const {
        return running_ > 0 && sinceAdvance_ ? std::max<std::int64_t>(0, target_ - now_) : 0;
    }
    std::size_t Count() const;

  private:
    friend class Timer;
    Timer* NextDue(std::int64_t limit) const;
    std::int64_t NextIn(bool withSlack) const;
    void Sweep();
    // Keeps the list of timers that run (enabled, with an interval) up to
    // date: the program has hundreds of timers, few of them running.
    void Track(Timer* t);
    std::int64_t Idle() const { return running_ == 0 && sinceAdvance_ ? sinceAdvance_() : 0; }
    void TakeIdle() {
        if (running_ == 0 && takeIdle_) now_ += takeIdle_();
    }
    void ScheduleChanged() const {
        if (running_ == 0 && scheduleChanged_) scheduleChanged_();
    }

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<Timer*> live_;
    std::int64_t now_ = 0;
    std::int64_t target_ = 0;  // where the running advance goes
    std::uint64_t nextOrder_ = 0;
    int running_ = 0;
    bool removedAny_ = false;  // a timer waits to be swept out
    std::function<std::int64_t()> sinceAdvance_;
    std::function<std::int64_t()> takeIdle_;
    std::function<void()> scheduleChanged_;
};

}  // namespace kw
