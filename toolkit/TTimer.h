#pragma once

#include "toolkit/ControlTypes.h"
#include "toolkit/TComponent.h"

#include <cstdint>

/// Runs OnTimer every Interval milliseconds of the application's clock, from the event loop
/// (never from a thread). Enabling it, or changing Interval, starts a new period from now;
/// a late loop fires it once, not once per missed period.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    /// Milliseconds; 0 stops the timer. Default 1000.
    unsigned Interval() const { return m_interval; }
    void SetInterval(unsigned interval);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    TNotifyEvent OnTimer;

    /// Toolkit-internal: running (enabled, interval > 0) and when it is due next.
    bool Running() const { return m_enabled && m_interval > 0; }
    std::int64_t DueMs() const { return m_dueMs; }
    std::uint64_t ArmSequence() const { return m_armSequence; }
    /// Toolkit-internal: re-arms for the next period and runs OnTimer.
    void Fire(std::int64_t nowMs);

    /// Toolkit-internal: starts a new period from now (the clock was replaced).
    void Restart() { Arm(); }

private:
    void Arm();

    unsigned m_interval { 1000 };
    bool m_enabled { true };
    std::int64_t m_dueMs { 0 };
    std::uint64_t m_armSequence { 0 };
};
