/*
 * Decides which control's hint applies under the pointer and drives one timer through two phases,
 * the rest before showing and the time until hiding. Track starts the first phase and TimerFired
 * moves to the next, telling them apart by whether the window is visible. Cancel ends either one.
 * The timer and the window are made at first need and then reused.
 */
#include "toolkit/HintTracker.h"

#include "toolkit/HintWindow.h"
#include "toolkit/TControl.h"
#include "toolkit/TTimer.h"

namespace {

// The nearest control (itself or a parent) that has a hint; its ShowHint, inherited through
// ParentShowHint, decides.
const TControl* HintSource(const TControl& control)
{
    // Text and permission are looked up separately: a control without a hint inside a panel with
    // one yields the panel, whose ShowHint may in turn come from a parent further up.
    const TControl* source = &control;
    while (source && source->Hint().empty())
        source = source->Parent();
    if (!source)
        return nullptr;
    const TControl* decides = source;
    while (decides->ParentShowHint() && decides->Parent())
        decides = decides->Parent();
    return decides->ShowHint() ? source : nullptr;
}

} // namespace

HintTracker::HintTracker(TComponent& timerOwner, std::function<TPoint()> pointer)
    : m_timerOwner(timerOwner)
    , m_pointer(std::move(pointer))
{
}

HintTracker::~HintTracker() = default;

void HintTracker::Track(TControl& control, bool enabled)
{
    // The pointer is over the hint window itself, which must not cancel its own hint.
    if (m_window && static_cast<TControl*>(m_window.get()) == control.ParentForm())
        return;
    const TControl* source = enabled ? HintSource(control) : nullptr;
    // Moves within the same source neither restart the wait nor hide the hint.
    if (source == m_control)
        return;
    Cancel();
    if (!source)
        return;
    m_control = const_cast<TControl*>(source);
    if (!m_timer) {
        m_timer = new TTimer(&m_timerOwner);
        m_timer->OnTimer = [this](TObject*) { TimerFired(); };
    }
    m_timer->SetEnabled(false);
    m_timer->SetInterval(Pause);
    m_timer->SetEnabled(true);
}

void HintTracker::TimerFired()
{
    m_timer->SetEnabled(false);
    if (m_window && m_window->Visible()) {
        Cancel();
        return;
    }
    // The control may have been hidden during the wait.
    if (!m_control || !m_control->Showing())
        return;
    if (!m_window)
        m_window = std::make_unique<HintWindow>();
    // The pointer is where the screen's pixels say; the hint window counts in its own units.
    TPoint const pointer = m_pointer();
    double const scale = m_window->PixelScale();
    // At scale 1.5, pointer pixel 300 becomes unit 200.
    m_window->ShowAt(m_control->Hint(), TPoint(int(pointer.x / scale), int(pointer.y / scale)));
    m_timer->SetInterval(HidePause);
    m_timer->SetEnabled(true);
}

void HintTracker::Cancel()
{
    m_control = nullptr;
    if (m_timer)
        m_timer->SetEnabled(false);
    if (m_window && m_window->Visible())
        m_window->Hide();
}

AnsiString HintTracker::Current() const
{
    return m_window && m_window->Visible() ? m_window->Text() : AnsiString();
}

void HintTracker::Forget(const TControl& control)
{
    if (m_control == &control)
        Cancel();
}

std::unique_ptr<HintTracking> CreateHintTracker(TComponent& timerOwner, std::function<TPoint()> pointer)
{
    return std::make_unique<HintTracker>(timerOwner, std::move(pointer));
}
