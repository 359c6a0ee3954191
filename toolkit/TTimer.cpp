#include "toolkit/TTimer.h"

#include "toolkit/TimerQueue.h"

TTimer::TTimer(TComponent* owner)
    : TComponent(owner)
{
    Arm();
}

TTimer::~TTimer()
{
    if (TimerQueue* queue = ApplicationTimers())
        queue->Removed(ToolkitKey(), *this);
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
    TimerQueue* queue = ApplicationTimers();
    if (!queue)
        return;
    m_dueMs = queue->NowMs() + m_interval;
    m_armSequence = queue->NextArmSequence();
    queue->Armed(ToolkitKey(), *this);
}

void TTimer::Fire(std::int64_t nowMs)
{
    // The next period is set before the handler runs, so a handler that changes the interval
    // or disables the timer has the last word.
    m_dueMs = nowMs + m_interval;
    TimerQueue* queue = ApplicationTimers();
    m_armSequence = queue ? queue->NextArmSequence() : m_armSequence + 1;
    if (OnTimer)
        OnTimer(this);
}
