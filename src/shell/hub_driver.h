#pragma once
// Drives the engine's timer hub from one Qt timer on real elapsed time.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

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
    // Longest sleep between wakes: a timer enabled from outside the hub (a
    // menu command, a socket event) starts within this much of real time; its
    // virtual schedule is exact either way.
    static constexpr int kMaxSleepMs = 50;

    explicit HubDriver(TimerHub& hub, QObject* parent = nullptr);
    void Start();
    void Stop();

    // Moves the hub on to the real time nowMs (milliseconds since Start), by
    // at most kMaxStepMs; returns the milliseconds to sleep before the next wake.
    qint64 Step(qint64 nowMs);

  private:
    void Wake();

    TimerHub& hub_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
};

}  // namespace kw
