#include "shell/hub_driver.h"

#include <algorithm>

#include "sim/timer_hub.h"

namespace kw {

HubDriver::HubDriver(TimerHub& hub, QObject* parent) : QObject(parent), hub_(hub) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &HubDriver::Wake);
    hub_.SetIdleClock([this] { return SinceStep(); },
                      [this] {
                          const qint64 idle = SinceStep();
                          last_ += idle;
                          return idle;
                      },
                      [this] { Rearm(); });
}

HubDriver::~HubDriver() { hub_.SetIdleClock({}, {}, {}); }

qint64 HubDriver::SinceStep() const {
    return clock_.isValid() ? std::clamp<qint64>(clock_.elapsed() - last_, 0, kMaxStepMs) : 0;
}

void HubDriver::Rearm() {
    if (!timer_.isActive() || depth_ > 0) return;  // a running wake plans the next itself
    const qint64 due = hub_.NextWakeIn();
    if (due >= 0 && due < timer_.remainingTime()) timer_.start(static_cast<int>(due));
}

void HubDriver::Start() {
    clock_.start();
    last_ = 0;
    timer_.start(0);
}

void HubDriver::Stop() { timer_.stop(); }

qint64 HubDriver::Step(qint64 nowMs) {
    const qint64 step = std::clamp<qint64>(nowMs - last_, 0, kMaxStepMs);
    // Taken before the hub runs: a handler that opens a modal box runs a
    // nested event loop, and its wakes must count only the time after this one.
    last_ = nowMs;
    hub_.Advance(step);
    const qint64 due = hub_.NextWakeIn();
    return due < 0 ? kMaxSleepMs : std::clamp<qint64>(due, 0, kMaxSleepMs);
}

void HubDriver::Wake() {
    // Keep the next wake armed while the handlers run, so that timers go on
    // firing inside a nested event loop (a modal box or prompt).
    timer_.start(kNestedSleepMs);
    ++depth_;
    qint64 sleep = Step(clock_.elapsed());
    --depth_;
    if (afterStep) afterStep();
    if (depth_ > 0) sleep = std::min<qint64>(sleep, kNestedSleepMs);
    if (timer_.isActive()) timer_.start(static_cast<int>(sleep));
}

}  // namespace kw
