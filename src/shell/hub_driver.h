#pragma once
// Drives the engine's timer hub from one Qt timer on real elapsed time.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace kw {

class TimerHub;

class HubDriver : public QObject {
    Q_OBJECT
  public:
    // Longest stretch of real time passed to the hub in one step. After a
    // stall (a suspended machine, a debugger, a long handler) the hub moves
    // on by at most this much, so each timer fires at most a second's worth
    // of catch-up ticks instead of a burst of everything it missed; the hub's
    // clock then simply lags the wall clock by the rest of the stall.
    static constexpr qint64 kMaxStepMs = 1000;
    // Longest sleep between wakes when nothing is due sooner. A timer started
    // from outside the hub (a menu command, a socket event) wakes the driver
    // for its own due time, so this only bounds how stale the clock may get.
    static constexpr int kMaxSleepMs = 500;
    // Longest sleep inside a nested event loop (a modal box opened by a
    // handler): timers started there count from the hub's last step.
    static constexpr int kNestedSleepMs = 50;

    explicit HubDriver(TimerHub& hub, QObject* parent = nullptr);
    ~HubDriver() override;
    void Start();
    void Stop();

    // Runs after each wake's step of the timers (the output is flushed there).
    std::function<void()> afterStep;

    // Moves the hub on to the real time nowMs (milliseconds since Start), by
    // at most kMaxStepMs; returns the milliseconds to sleep before the next wake.
    qint64 Step(qint64 nowMs);

  private:
    void Wake();
    // Real milliseconds since the last step, as the next step will count them.
    qint64 SinceStep() const;
    // A timer was started from outside the hub: wake for it if it is due
    // before the wake already planned.
    void Rearm();

    TimerHub& hub_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    int depth_ = 0;  // wakes running, more than one in a nested event loop
};

}  // namespace kw
