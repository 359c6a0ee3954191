/*
 * Runs the application's event loop and paints its forms. StepUntil is the waiting step: it does
 * the work already due, waits in the backend until an event or deadline, then does the work that
 * has come due since. Run, HandleMessage and RunUntilTick reach it directly or through
 * RunLoopUntil, while ProcessMessages makes a single pass with no deadline. PaintDirtyForms picks
 * the forms to paint, and PaintForm paints one and hands its changed pixels to the backend.
 */
#include "toolkit/TApplication.h"

#include "toolkit/Backend.h"
#include "toolkit/EIdleLoop.h"
#include "toolkit/FormPicture.h"
#include "toolkit/Simulation.h"
#include "toolkit/TForm.h"
#include "toolkit/TScreen.h"
#include "toolkit/TTimer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// ---- Timers -------------------------------------------------------------------------------

void TApplication::FireDueTimers()
{
    m_timers.FireDue([this](TTimer& due) { HandleException(&due); });
}

// ---- The loop -------------------------------------------------------------------------

void TApplication::StepUntil(std::int64_t capMs)
{
    // Work already due comes before NextDue is read, because a timer or paint handler may start or
    // stop timers and so change how long to wait.
    ReleasePending();
    FireDueTimers();
    PaintDirtyForms();
    std::int64_t deadline = m_timers.NextDue();
    // A negative deadline means no timer is due. With capMs 500, a deadline of -1 or 800 becomes
    // 500 and 300 stays; with capMs -1 the timer's own deadline is kept.
    if (capMs >= 0 && (deadline < 0 || deadline > capMs))
        deadline = capMs;
    if (!GetBackend().PumpEvents(*this, true, deadline))
        throw EIdleLoop("The event loop waits for something that cannot come: no pending input, no enabled "
                        "timer and no scheduled action");
    FireDueTimers();
    ReleasePending();
    PaintDirtyForms();
}

void TApplication::ProcessMessages()
{
    // The result is ignored, so having nothing to do is no error here, unlike in StepUntil.
    GetBackend().PumpEvents(*this, false, -1);
    FireDueTimers();
    ReleasePending();
    PaintDirtyForms();
}

void TApplication::HandleMessage()
{
    StepUntil(-1);
}

void TApplication::RunLoopUntil(const std::function<bool()>& done, const char* what)
{
    Simulation* headless = Headless();
    // The limit is an absolute tick: at tick 1000 with a loop limit of 5000 it is 6000. Without a
    // Simulation it is -1, which leaves StepUntil uncapped.
    std::int64_t limit = headless ? TickMs() + headless->LoopLimitMs() : -1;
    while (!done()) {
        if (headless && !HasRunningTimer() && !headless->HasScheduled())
            throw EIdleLoop(std::string("The ") + what
                + " loop has nothing left to do: no pending input, no enabled timer and no scheduled action");
        if (headless && TickMs() >= limit)
            throw EIdleLoop(std::string("The ") + what + " loop did not end within "
                + std::to_string(headless->LoopLimitMs()) + " ms of virtual time");
        StepUntil(limit);
    }
}

void TApplication::RunUntilTick(std::int64_t tickMs)
{
    // A step may end early at an event or timer, so it is repeated until the tick is reached.
    while (TickMs() < tickMs)
        StepUntil(tickMs);
    ProcessMessages();
}

void TApplication::Run()
{
    // A flag left set by an earlier run would end the loop before its first step.
    m_terminated = false;
    if (m_mainForm && !m_mainForm->Visible())
        m_mainForm->Show();
    RunLoopUntil([this] { return m_terminated || !m_mainForm || !m_mainForm->Visible(); }, "application");
}

// ---- Painting and presenting ---------------------------------------------------------------

void TApplication::PaintForm(TForm& form, const TRect* area)
{
    // The area is recorded before the early return below, so it stays pending for the first frame.
    if (area)
        form.InvalidateArea(*area);
    // A form whose OnShow runs is still being laid out: its first frame comes after that.
    if (form.InShowHandler())
        return;
    const std::vector<TRect> areas = form.PaintPending();
    Backend& backend = GetBackend();
    if (!backend.PresentsFrames() || areas.empty())
        return;
    FormPicture& picture = form.Picture();
    cairo_surface_t* surface = picture.Surface();
    // Cairo may still hold back drawing; it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    // The client area inside the frame, in the picture's pixels.
    int const left = picture.ToPixels(form.FrameWidth());
    int const top = picture.ToPixels(form.FrameWidth() + form.CaptionHeight());
    int const right = picture.ToPixels(std::max(form.Width() - form.FrameWidth(), 0));
    int const bottom = picture.ToPixels(std::max(form.Height() - form.FrameWidth(), 0));
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    FramePixels frame;
    // This points into the picture's own memory. With stride 800, top 20 and left 4, the client
    // area starts at byte 16016.
    frame.pixels = reinterpret_cast<const std::uint32_t*>(
        data + std::size_t(top) * std::size_t(stride) + std::size_t(left) * 4);
    frame.width = std::clamp(right - left, 0, picture.PixelWidth() - left);
    frame.height = std::clamp(bottom - top, 0, picture.PixelHeight() - top);
    frame.stride = stride;
    // Only what was painted goes to the window: the areas in the client's pixels, widened to
    // whole pixels on a scaled picture.
    const TRect client(0, 0, frame.width, frame.height);
    double const scale = picture.Scale();
    std::vector<TRect> changed;
    for (const TRect& painted : areas) {
        // At scale 1.5, an area from 3 to 5 spans 4.5 to 7.5, so pixels 4 up to 8 are taken before
        // the frame's offset is subtracted.
        const TRect pixels
            = TRect(int(std::floor(painted.Left * scale)) - left, int(std::floor(painted.Top * scale)) - top,
                int(std::ceil(painted.Right * scale)) - left, int(std::ceil(painted.Bottom * scale)) - top)
                  .Intersect(client);
        if (!pixels.IsEmpty())
            changed.push_back(pixels);
    }
    if (changed.empty())
        return;
    if (changed.size() > 1 || changed.front() != client) {
        // The list belongs to a local vector, so the pointer holds only until this method returns.
        frame.changed = changed.data();
        frame.changedCount = int(changed.size());
    }
    backend.Present(form, frame);
}

void TApplication::PaintDirtyForms()
{
    // Headless runs paint too, so paint handlers run as they would on a screen.
    if (!Screen)
        return;
    // The forms are collected first, since paint handlers may change the Screen's list during the
    // second loop.
    std::vector<TForm*> dirty;
    for (int i = Screen->FormCount() - 1; i >= 0; --i) {
        TForm* form = Screen->Forms(i);
        if (form->Visible() && form->NeedsPaint())
            dirty.push_back(form);
    }
    for (TForm* form : dirty) {
        // A handler run by an earlier paint (an error dialog) may have freed a form.
        bool exists = false;
        // The pointer is only compared here; the form is not touched until it is found in the
        // list.
        for (int i = 0; i < Screen->FormCount() && !exists; ++i)
            exists = Screen->Forms(i) == form;
        if (!exists || !form->Visible())
            continue;
        // Caught form by form, so one failing paint does not keep the later forms from being
        // painted.
        try {
            PaintForm(*form);
        } catch (...) {
            HandleException(form);
        }
    }
}
