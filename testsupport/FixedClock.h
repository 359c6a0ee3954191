#pragma once
// Test support: a clock that stands still until the test moves it.

#include "toolkit/DateTime.h"

#include <memory>

/// Installs itself as the clock source for its lifetime and puts the system clock back
/// when it goes; Now(), Date() and Time() then read `Get()`.
class FixedClock {
public:
    explicit FixedClock(TDateTime now)
        : m_now(std::make_shared<TDateTime>(now))
    {
        SetClockSource([now = m_now] { return *now; });
    }
    ~FixedClock() { SetClockSource({}); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    /// The clock reads now from here on.
    void Set(TDateTime now) { *m_now = now; }
    /// Moves the clock on by seconds (fractions allowed).
    void AdvanceSeconds(double seconds) { *m_now += seconds / 86400.0; }
    /// What the clock reads.
    TDateTime Get() const { return *m_now; }

private:
    std::shared_ptr<TDateTime> m_now;
};
