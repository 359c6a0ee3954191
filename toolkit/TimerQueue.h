#pragma once

#include "toolkit/ToolkitKey.h"

#include <cstdint>
#include <functional>
#include <vector>

class TTimer;

/// The application's timers on its clock: which are armed, which is due next, and firing the
/// due ones earliest first (ties: the one armed first). Knows nothing of forms or input.
class TimerQueue {
public:
    /// clock gives milliseconds on the application's clock.
    explicit TimerQueue(std::function<std::int64_t()> clock);

    /// Milliseconds on the clock now.
    std::int64_t NowMs() const { return m_clock(); }
    /// A number that grows with every timer start, so timers due at once fire in start order.
    std::uint64_t NextArmSequence() { return ++m_armSequence; }
    /// The time the earliest running timer is due, or -1 when none runs.
    std::int64_t NextDue() const;
    /// Whether some timer is enabled with a non-zero interval.
    bool HasRunning() const { return NextDue() >= 0; }
    /// Fires every timer due by now, one at a time, the earliest first, so handlers that change
    /// timers see a consistent state. onError runs inside the catch block of a handler's error.
    void FireDue(const std::function<void(TTimer& timer)>& onError);
    /// Every timer starts a new period from now (the clock was replaced).
    void RestartAll();

    /// A timer was armed (kept from then on until it goes).
    void Armed(ToolkitKey, TTimer& timer);
    void Removed(ToolkitKey, TTimer& timer);

private:
    std::function<std::int64_t()> m_clock;
    std::vector<TTimer*> m_timers;
    std::uint64_t m_armSequence { 0 };
};

/// The queue of the application the toolkit works for (Application), or null without one.
/// Timers reach their queue through it only.
TimerQueue* ApplicationTimers();
