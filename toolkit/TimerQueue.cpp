/*
 * Scans a list of timers it does not own, so each timer must leave through Removed before it is
 * destroyed, or NextDue, FireDue and RestartAll would read a dead object.
 */
#include "toolkit/TimerQueue.h"

#include "toolkit/TTimer.h"

#include <algorithm>

TimerQueue::TimerQueue(std::function<std::int64_t()> clock)
    : m_clock(std::move(clock))
{
}

void TimerQueue::Armed(ToolkitKey, TTimer& timer)
{
    if (std::find(m_timers.begin(), m_timers.end(), &timer) == m_timers.end())
        m_timers.push_back(&timer);
}

void TimerQueue::Removed(ToolkitKey, TTimer& timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), &timer), m_timers.end());
}

std::int64_t TimerQueue::NextDue() const
{
    std::int64_t next = -1;
    for (TTimer* t : m_timers) {
        if (t->Running() && (next < 0 || t->DueMs() < next))
            next = t->DueMs();
    }
    return next;
}

void TimerQueue::FireDue(const std::function<void(TTimer& timer)>& onError)
{
    while (true) {
        // Clock and list are read again on each pass, since a handler may take time and arm, stop
        // or remove timers: with timers due at 100 and 150, a first handler running from 120 to
        // 160 makes the second fire in this same call.
        std::int64_t now = NowMs();
        TTimer* due = nullptr;
        for (TTimer* t : m_timers) {
            if (!t->Running() || t->DueMs() > now)
                continue;
            if (!due || t->DueMs() < due->DueMs()
                || (t->DueMs() == due->DueMs() && t->ArmSequence() < due->ArmSequence()))
                due = t;
        }
        if (!due)
            return;
        try {
            due->Fire(now);
        } catch (...) {
            onError(*due);
        }
    }
}

void TimerQueue::RestartAll()
{
    // A copy: restarting arms, and arming may add to the list.
    for (TTimer* timer : std::vector<TTimer*>(m_timers))
        timer->Restart();
}
