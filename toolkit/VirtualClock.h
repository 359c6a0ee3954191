#pragma once

#include "toolkit/Types.h"

#include <cstdint>
#include <functional>

/// A clock that moves only when told to, or when a loop waits for its next timer or scheduled
/// action: what drives a headless run. Every timer and Now() follow it.
class VirtualClock {
public:
    virtual ~VirtualClock() = default;

    /// Milliseconds on the clock since its start; never goes back.
    virtual std::int64_t TickMs() = 0;
    /// Lets ms pass without delivering any event or firing any timer (a blocking call).
    virtual void Sleep(std::int64_t ms) = 0;
    /// The local date-time at virtual tick 0. Default 2026-01-05 09:00:00.
    virtual void SetStartTime(TDateTime start) = 0;
    /// Lets ms pass, firing timers and scheduled actions in time order as they fall due.
    virtual void Advance(std::int64_t ms) = 0;
    /// Steps from one timer or scheduled action to the next until condition() holds (true)
    /// or limitMs have passed (false). Raises EIdleLoop when nothing is left to step to.
    virtual bool RunUntil(const std::function<bool()>& condition, std::int64_t limitMs) = 0;
    /// Runs action when the clock reaches now + delayMs (in any loop, modal ones too).
    virtual void Schedule(std::int64_t delayMs, std::function<void()> action) = 0;
    /// How long a loop may go on without its end in virtual time before it raises EIdleLoop.
    virtual void SetLoopLimitMs(std::int64_t ms) = 0;
    virtual std::int64_t LoopLimitMs() const = 0;
    /// Whether a scheduled action is still waiting.
    virtual bool HasScheduled() const = 0;
};
