/*
 * Runs the toolkit without a display, on a millisecond counter that stands still until Sleep or a
 * waiting PumpEvents moves it. Injected input goes straight to the application's event sink, while
 * scheduled actions queue up until PumpEvents runs those that are due. Advance and RunUntil leave
 * the stepping to the application and only choose how far it may go. Screenshots are made by
 * painting the forms into their own pictures, which are written out directly or put together on
 * one surface. The global Application must exist before input is injected or time is advanced.
 */
#include "toolkit/HeadlessBackend.h"

#include "toolkit/CairoColor.h"
#include "toolkit/DateTime.h"
#include "toolkit/EIdleLoop.h"
#include "toolkit/FormPicture.h"
#include "toolkit/KeyboardTyping.h"
#include "toolkit/PngWriter.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"
#include "toolkit/TScreen.h"

#include <algorithm>

HeadlessBackend::HeadlessBackend(int screenWidth, int screenHeight)
    : m_start(EncodeDate(2026, 1, 5) + EncodeTime(9, 0, 0, 0))
    , m_screen(screenWidth, screenHeight)
{
}

HeadlessBackend::~HeadlessBackend() = default;

EventSink& HeadlessBackend::Sink()
{
    return *Application;
}

TDateTime HeadlessBackend::LocalNow()
{
    // A TDateTime counts days, so the milliseconds are divided by those in a day: 43,200,000 ms
    // add 0.5, turning 9:00 into 21:00.
    return m_start + double(m_now) / 86400000.0;
}

void HeadlessBackend::Sleep(std::int64_t ms)
{
    // Only the clock moves here; actions that fall due meanwhile wait for the next PumpEvents. A
    // negative time is ignored, so the clock never runs backwards.
    if (ms > 0)
        m_now += ms;
}

void HeadlessBackend::Advance(std::int64_t ms)
{
    Application->RunUntilTick(m_now + std::max<std::int64_t>(ms, 0));
}

bool HeadlessBackend::RunUntil(const std::function<bool()>& condition, std::int64_t limitMs)
{
    std::int64_t end = m_now + std::max<std::int64_t>(limitMs, 0);
    // Lets pending work run before the first test, so even a limit of 0 gives the condition one
    // fair chance.
    Application->ProcessMessages();
    while (!condition()) {
        // Tested after the condition, so a condition that comes true exactly at the limit still
        // counts as met.
        if (m_now >= end)
            return false;
        // With no timer and no action left, nothing could change the condition any more, so the
        // wait fails loudly instead of running on to the limit.
        if (!HasScheduled() && !Application->HasRunningTimer())
            throw EIdleLoop(
                "Waiting for a condition with nothing left to do: no enabled timer and no scheduled action");
        Application->StepUntil(end);
    }
    return true;
}

void HeadlessBackend::Schedule(std::int64_t delayMs, std::function<void()> action)
{
    // The action is never run from here, not even with a delay of 0. The rising sequence number
    // records the order of the calls for actions due at the same tick.
    m_scheduled.push_back({ m_now + std::max<std::int64_t>(delayMs, 0), ++m_sequence, std::move(action) });
}

bool HeadlessBackend::RunNextScheduled(std::int64_t limit)
{
    auto next = std::min_element(
        m_scheduled.begin(), m_scheduled.end(), [](const Scheduled& a, const Scheduled& b) {
            // Equal due times run in the order they were scheduled.
            return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
        });
    if (next == m_scheduled.end() || next->due > limit)
        return false;
    // Taken out of the list before it runs, because the action may call Schedule, which can
    // reallocate the vector and invalidate the iterator.
    std::function<void()> action = std::move(next->action);
    m_scheduled.erase(next);
    action();
    return true;
}

bool HeadlessBackend::PumpEvents(EventSink&, bool wait, std::int64_t deadlineMs)
{
    // Waiting jumps the clock to the earliest due action or to the deadline, whichever comes
    // first. At tick 1000 with an action due at 1200 and a deadline of 1100, the clock goes to
    // 1100 and the action stays queued. A negative deadline means none; with no action either
    // there is nothing to wait for, and the result is false.
    if (wait) {
        std::int64_t target = -1;
        auto next = std::min_element(m_scheduled.begin(), m_scheduled.end(),
            [](const Scheduled& a, const Scheduled& b) { return a.due < b.due; });
        if (next != m_scheduled.end() && (deadlineMs < 0 || next->due <= deadlineMs))
            target = next->due;
        else if (deadlineMs >= 0)
            target = deadlineMs;
        else
            return false;
        // An overdue action or a past deadline must not turn the clock back.
        m_now = std::max(m_now, target);
    }
    // The list is searched afresh each time, so an action that schedules another with no delay
    // gets it run in this same call.
    while (RunNextScheduled(m_now)) { }
    return true;
}

void HeadlessBackend::KeyDown(WORD key, TShiftState shift)
{
    Sink().KeyDown(key, shift);
}

void HeadlessBackend::KeyUp(WORD key, TShiftState shift)
{
    Sink().KeyUp(key, shift);
}

void HeadlessBackend::Char(char cp1250)
{
    Sink().KeyChar(cp1250);
}

void HeadlessBackend::Press(WORD key, TShiftState shift, char cp1250)
{
    KeyboardTyping(Sink()).Press(key, shift, cp1250);
}

void HeadlessBackend::TypeText(std::string_view utf8)
{
    KeyboardTyping(Sink()).TypeText(utf8);
}

void HeadlessBackend::MouseDown(int x, int y, TMouseButton button, TShiftState shift)
{
    // Stored before the event is sent, so a handler that asks for CursorPos sees the new place.
    m_cursorPos = TPoint(x, y);
    Sink().MouseDown(nullptr, m_cursorPos, button, shift);
}

void HeadlessBackend::MouseUp(int x, int y, TMouseButton button, TShiftState shift)
{
    m_cursorPos = TPoint(x, y);
    Sink().MouseUp(nullptr, m_cursorPos, button, shift);
}

void HeadlessBackend::MouseMove(int x, int y, TShiftState shift)
{
    m_cursorPos = TPoint(x, y);
    Sink().MouseMove(nullptr, m_cursorPos, shift);
}

void HeadlessBackend::MouseWheel(int x, int y, int notches, TShiftState shift)
{
    m_cursorPos = TPoint(x, y);
    Sink().MouseWheel(nullptr, m_cursorPos, notches, shift);
}

void HeadlessBackend::Click(int x, int y, TMouseButton button)
{
    MouseDown(x, y, button);
    MouseUp(x, y, button);
}

void HeadlessBackend::ClickControl(const TControl& control, TMouseButton button)
{
    // Worked out once, before the press, so press and release hit the same point even if the press
    // moves the control.
    TPoint centre = control.ClientToScreen(TPoint(control.ClientWidth() / 2, control.ClientHeight() / 2));
    Click(centre.x, centre.y, button);
}

void HeadlessBackend::TouchDown(int x, int y, std::int64_t finger)
{
    // As SDL gives a touch: the finger first, then the mouse events it makes of it.
    m_cursorPos = TPoint(x, y);
    Sink().FingerDown(nullptr, m_cursorPos, finger);
    Sink().MouseMove(nullptr, m_cursorPos, TShiftState(ssTouch));
    Sink().MouseDown(nullptr, m_cursorPos, mbLeft, TShiftState(ssTouch) << ssLeft);
}

void HeadlessBackend::TouchUp(int x, int y, std::int64_t finger)
{
    m_cursorPos = TPoint(x, y);
    Sink().FingerUp(nullptr, m_cursorPos, finger);
    Sink().MouseUp(nullptr, m_cursorPos, mbLeft, TShiftState(ssTouch));
}

void HeadlessBackend::TapControl(const TControl& control)
{
    TPoint centre = control.ClientToScreen(TPoint(control.ClientWidth() / 2, control.ClientHeight() / 2));
    TouchDown(centre.x, centre.y);
    TouchUp(centre.x, centre.y);
}

void HeadlessBackend::ShowWindow(TForm& form)
{
    // The title is taken when the window is shown and stays readable after HideWindow;
    // DestroyWindow removes it, so that no entry is left under a dead form's address.
    m_titles[&form] = form.Caption();
}

AnsiString HeadlessBackend::WindowTitle(const TForm& form) const
{
    auto title = m_titles.find(&form);
    return title != m_titles.end() ? title->second : AnsiString();
}

bool HeadlessBackend::SaveFormPng(TForm& form, const std::string& path)
{
    // Painted first, so the file shows the form as it is now and not as it was at the last paint.
    form.PaintPicture();
    return form.Picture().WritePng(path);
}

bool HeadlessBackend::SaveScreenPng(const std::string& path)
{
    // Every showing form is painted, bottom to top, as a screen would show them. When the top
    // one fills the screen at one pixel a unit (a training), its picture is the screen's, and
    // is written as it is instead of being copied onto a screen of its own.
    TForm* top = nullptr;
    // Index 0 is the topmost form, so the search stops at the first visible one, and the painting
    // loop below runs from the last index down.
    for (int i = 0; Screen && i < Screen->FormCount() && !top; ++i)
        top = Screen->Forms(i)->Visible() ? Screen->Forms(i) : nullptr;
    bool const topFillsScreen = top && top->Left() == 0 && top->Top() == 0 && top->PixelScale() == 1
        && top->Width() == m_screen.cx && top->Height() == m_screen.cy;
    cairo_surface_t* surface = topFillsScreen
        ? nullptr
        : cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(m_screen.cx, 1), std::max(m_screen.cy, 1));
    cairo_t* cr = surface ? cairo_create(surface) : nullptr;
    if (cr) {
        SetSourceColor(cr, clBackground);
        cairo_paint(cr);
    }
    for (int i = Screen ? Screen->FormCount() - 1 : -1; i >= 0; --i) {
        TForm* form = Screen->Forms(i);
        if (!form->Visible())
            continue;
        form->PaintPicture();
        // Without a screen surface the forms are still painted, but nothing is copied.
        if (!cr)
            continue;
        // A form painted at a scale covers that many screen pixels per unit.
        cairo_save(cr);
        // Applied before the position, so Left and Top are scaled too: at scale 2 a form with Left
        // 10 starts at pixel 20.
        cairo_scale(cr, form->PixelScale(), form->PixelScale());
        cairo_set_source_surface(cr, form->Picture().Surface(), form->Left(), form->Top());
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // There is no context only when the top form fills the screen, so top is not null here.
    if (!cr)
        return top->Picture().WritePng(path);
    cairo_destroy(cr);
    bool ok = WriteSurfacePng(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

std::unique_ptr<Backend> CreateSimulatedBackend(int screenWidth, int screenHeight)
{
    return std::make_unique<HeadlessBackend>(screenWidth, screenHeight);
}
