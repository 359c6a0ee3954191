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

    void Set(TDateTime now) { *m_now = now; }
    void AdvanceSeconds(double seconds) { *m_now += seconds / 86400.0; }
    TDateTime Get() const { return *m_now; }

private:
    std::shared_ptr<TDateTime> m_now;
};
