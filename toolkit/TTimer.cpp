#include "toolkit/TTimer.h"

#include "toolkit/TApplication.h"

TTimer::TTimer(TComponent* owner)
    : TComponent(owner)
{
    Arm();
}

TTimer::~TTimer()
{
    if (Application)
        Application->TimerDestroyed(ToolkitKey(), *this);
}

void TTimer::SetInterval(unsigned interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    Arm();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Arm();
}

void TTimer::Arm()
{
    if (!Application)
        return;
    m_dueMs = Application->TickMs() + m_interval;
    m_armSequence = Application->NextArmSequence();
    Application->TimerChanged(ToolkitKey(), *this);
}

void TTimer::Fire(std::int64_t nowMs)
{
    // The next period is set before the handler runs, so a handler that changes the interval
    // or disables the timer has the last word.
    m_dueMs = nowMs + m_interval;
    m_armSequence = Application ? Application->NextArmSequence() : m_armSequence + 1;
    if (OnTimer)
        OnTimer(this);
}
