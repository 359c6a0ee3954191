#include "toolkit/TApplication.h"

#include "toolkit/Backend.h"
#include "toolkit/DateTime.h"
#include "toolkit/EIdleLoop.h"
#include "toolkit/Exception.h"
#include "toolkit/FormPicture.h"
#include "toolkit/HintWindow.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/MessageBoxForm.h"
#include "toolkit/Simulation.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TButton.h"
#include "toolkit/TForm.h"
#include "toolkit/TScreen.h"
#include "toolkit/TTimer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <unistd.h>

TApplication* Application = new TApplication();

namespace {

// The application whose backend the date-time functions read.
const TApplication* g_clockOwner = nullptr;

AnsiString ProgramName()
{
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0)
        return "Kolaris";
    path[n] = 0;
    AnsiString name = path;
    auto slash = name.rfind('/');
    if (slash != AnsiString::npos)
        name = name.substr(slash + 1);
    return name;
}

bool WantsHeadless()
{
    const char* env = std::getenv("ZAP_HEADLESS");
    return env && std::strcmp(env, "1") == 0;
}

// Walks from a form down to the deepest enabled control under p (form client coordinates);
// p comes back in that control's client coordinates.
TControl* DeepestControlAt(TForm& form, TPoint& p)
{
    TWinControl* container = &form;
    while (true) {
        TControl* child = container->ControlAtPos(p, true);
        if (!child)
            return container;
        if (!child->Enabled()) {
            // A disabled window swallows the mouse; a disabled graphic control lets its parent have it.
            return child->IsWindowed() ? nullptr : container;
        }
        TPoint offset = child->ClientOffset();
        p = TPoint(p.x - child->Left() - offset.x, p.y - child->Top() - offset.y);
        auto* windowed = dynamic_cast<TWinControl*>(child);
        if (!windowed)
            return child;
        container = windowed;
    }
}

} // namespace

TApplication::TApplication()
    : TComponent(nullptr)
    , m_title(ProgramName())
{
    InstallClock();
}

void TApplication::InstallClock()
{
    // Now() follows this application's clock from the start; a headless run makes its
    // backend on first use so even the first reading is virtual.
    SetClockSource([this] {
        if (!m_backend && WantsHeadless())
            GetBackend();
        return m_backend ? m_backend->LocalNow() : SystemNow();
    });
    g_clockOwner = this;
}

TApplication::~TApplication()
{
    m_hintWindow.reset();
    SetDestroying();
    DestroyComponents();
    if (g_clockOwner == this) {
        SetClockSource(nullptr);
        g_clockOwner = nullptr;
    }
}

void TApplication::FormCreated(ToolkitKey, TForm& form)
{
    if (!m_mainForm)
        m_mainForm = &form;
    form.DoCreate();
}

void TApplication::FormDestroyed(ToolkitKey, TForm& form)
{
    if (m_mainForm == &form)
        m_mainForm = nullptr;
    m_releasing.erase(std::remove(m_releasing.begin(), m_releasing.end(), &form), m_releasing.end());
    if (m_backend)
        m_backend->DestroyWindow(form);
}

void TApplication::ForgetControl(ToolkitKey, TControl& control)
{
    if (m_mouseCapture == &control)
        m_mouseCapture = nullptr;
    if (m_clickCandidate == &control)
        m_clickCandidate = nullptr;
    if (m_clickGuard == &control)
        m_clickGuard = nullptr;
    if (m_hintControl == &control)
        CancelHint();
    if (!Screen)
        return;
    // A control that leaves (or hides) takes the focus of its form with it, also when it holds
    // the focused control.
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TForm* form = Screen->Forms(i);
        TWinControl* active = form->ActiveControl();
        for (TControl* c = active; c; c = c->Parent()) {
            if (c == &control) {
                form->m_activeControl = nullptr;
                break;
            }
        }
    }
}

void TApplication::ScheduleRelease(ToolkitKey, TForm& form)
{
    if (std::find(m_releasing.begin(), m_releasing.end(), &form) == m_releasing.end())
        m_releasing.push_back(&form);
}

void TApplication::ReleasePending()
{
    while (!m_releasing.empty()) {
        TForm* form = m_releasing.back();
        m_releasing.pop_back();
        delete form;
    }
}

// ---- Errors and message boxes -------------------------------------------------------

void TApplication::ShowException(const Exception& error)
{
    AnsiString text = error.Message();
    // The error dialog ends a sentence that does not end in punctuation.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    MessageBox(text, m_title, MB_OK | MB_ICONERROR);
}

void TApplication::ShowException(const std::exception& error)
{
    if (auto* e = dynamic_cast<const Exception*>(&error)) {
        ShowException(*e);
        return;
    }
    ShowException(Exception(error.what()));
}

void TApplication::HandleException(TObject* sender)
{
    try {
        throw;
    } catch (const EIdleLoop&) {
        throw;
    } catch (const Exception& e) {
        if (OnException)
            OnException(sender, e);
        else
            ShowException(e);
    } catch (const std::exception& e) {
        Exception wrapped(e.what());
        if (OnException)
            OnException(sender, wrapped);
        else
            ShowException(wrapped);
    }
}

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, int flags)
{
    Backend& backend = GetBackend();
    if (auto answer = backend.InterceptMessageBox(text, caption, flags)) {
        backend.MessageBoxAnswered(text, caption, flags, *answer);
        return *answer;
    }
    MessageBoxForm box(text, caption, flags);
    try {
        int answer = box.Run();
        backend.MessageBoxAnswered(text, caption, flags, answer);
        return answer;
    } catch (const EIdleLoop& idle) {
        // Say which box nobody answered: often an error report that a test did not expect.
        throw EIdleLoop(idle.Message() + " (unanswered message box \"" + Cp1250ToUtf8(caption) + "\": \""
            + Cp1250ToUtf8(text) + "\")");
    }
}

void ShowMessage(const AnsiString& text)
{
    Application->MessageBox(text, Application->Title(), MB_OK);
}

// ---- Backend and clock ----------------------------------------------------------------

double TApplication::PixelScale()
{
    if (m_pixelScale > 0)
        return m_pixelScale;
    // The desktop's scale is asked once per backend.
    if (m_desktopScale <= 0)
        m_desktopScale = std::clamp(GetBackend().DesktopScale(), 1.0, kMaxPixelScale);
    return m_desktopScale;
}

void TApplication::SetPixelScale(double scale)
{
    m_pixelScale = scale <= 0 ? 0 : std::clamp(scale, 1.0, kMaxPixelScale);
    if (!Screen)
        return;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TForm* form = Screen->Forms(i);
        form->SetNeedsPaint();
        if (form->Visible() && m_backend)
            m_backend->ShowWindow(*form);
    }
}

Backend& TApplication::GetBackend()
{
    if (!m_backend) {
        if (WantsHeadless())
            SetBackend(CreateHeadlessBackend());
        else
            SetBackend(CreateSdlBackend());
    }
    return *m_backend;
}

void TApplication::SetBackend(std::unique_ptr<Backend> backend)
{
    m_backend = std::move(backend);
    m_desktopScale = 0;
    InstallClock();
    if (!m_backend)
        return;
    m_appliedCursor = crDefault;
    m_mouseCapture = nullptr;
    m_clickCandidate = nullptr;
    // Running timers start a new period on the new clock.
    for (TTimer* timer : std::vector<TTimer*>(m_timers))
        timer->Restart();
}

Simulation& TApplication::UseHeadless()
{
    if (Simulation* headless = Headless())
        return *headless;
    SetBackend(CreateHeadlessBackend());
    return *Headless();
}

Simulation* TApplication::Headless()
{
    if (!m_backend && WantsHeadless())
        GetBackend();
    return m_backend ? m_backend->GetSimulation() : nullptr;
}

std::int64_t TApplication::TickMs()
{
    return GetBackend().TickMs();
}

// ---- Timers -------------------------------------------------------------------------------

void TApplication::TimerChanged(ToolkitKey, TTimer& timer)
{
    if (std::find(m_timers.begin(), m_timers.end(), &timer) == m_timers.end())
        m_timers.push_back(&timer);
}

void TApplication::TimerDestroyed(ToolkitKey, TTimer& timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), &timer), m_timers.end());
}

std::int64_t TApplication::NextTimerDue() const
{
    std::int64_t next = -1;
    for (TTimer* t : m_timers) {
        if (t->Running() && (next < 0 || t->DueMs() < next))
            next = t->DueMs();
    }
    return next;
}

void TApplication::FireDueTimers()
{
    // One timer at a time, the earliest first (ties: the one armed first), so handlers that
    // change timers see a consistent state.
    while (true) {
        std::int64_t now = TickMs();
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
            HandleException(due);
        }
    }
}

// ---- The loop -------------------------------------------------------------------------

void TApplication::StepUntil(std::int64_t capMs)
{
    ReleasePending();
    FireDueTimers();
    PaintDirtyForms();
    std::int64_t deadline = NextTimerDue();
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
    while (TickMs() < tickMs)
        StepUntil(tickMs);
    ProcessMessages();
}

void TApplication::Run()
{
    m_terminated = false;
    if (m_mainForm && !m_mainForm->Visible())
        m_mainForm->Show();
    RunLoopUntil([this] { return m_terminated || !m_mainForm || !m_mainForm->Visible(); }, "application");
}

void TApplication::PaintForm(TForm& form, const TRect* area)
{
    form.PaintPicture(area);
    Backend& backend = GetBackend();
    if (!backend.PresentsFrames())
        return;
    FormPicture& picture = form.Picture();
    cairo_surface_t* surface = picture.Surface();
    cairo_surface_flush(surface);
    // The client area inside the frame, in the picture's pixels.
    int const left = picture.ToPixels(form.FrameWidth());
    int const top = picture.ToPixels(form.FrameWidth() + form.CaptionHeight());
    int const right = picture.ToPixels(std::max(form.Width() - form.FrameWidth(), 0));
    int const bottom = picture.ToPixels(std::max(form.Height() - form.FrameWidth(), 0));
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    FramePixels frame;
    frame.pixels = reinterpret_cast<const std::uint32_t*>(
        data + std::size_t(top) * std::size_t(stride) + std::size_t(left) * 4);
    frame.width = std::clamp(right - left, 0, picture.PixelWidth() - left);
    frame.height = std::clamp(bottom - top, 0, picture.PixelHeight() - top);
    frame.stride = stride;
    backend.Present(form, frame);
}

void TApplication::PaintDirtyForms()
{
    // Headless runs paint too, so paint handlers run as they would on a screen.
    if (!Screen)
        return;
    std::vector<TForm*> dirty;
    for (int i = Screen->FormCount() - 1; i >= 0; --i) {
        TForm* form = Screen->Forms(i);
        if (form->Visible() && form->NeedsPaint())
            dirty.push_back(form);
    }
    for (TForm* form : dirty) {
        // A handler run by an earlier paint (an error dialog) may have freed a form.
        bool exists = false;
        for (int i = 0; i < Screen->FormCount() && !exists; ++i)
            exists = Screen->Forms(i) == form;
        if (!exists || !form->Visible())
            continue;
        try {
            PaintForm(*form);
        } catch (...) {
            HandleException(form);
        }
    }
}

// ---- Input routing ------------------------------------------------------------------------

TForm* TApplication::InputForm() const
{
    return Screen ? Screen->ActiveForm() : nullptr;
}

TForm* TApplication::FormAt(TPoint screen) const
{
    if (!Screen)
        return nullptr;
    TForm* active = Screen->ActiveForm();
    if (active && active->Modal())
        return active->BoundsRect().Contains(screen) ? active : nullptr;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TForm* form = Screen->Forms(i);
        if (form->Visible() && form->BoundsRect().Contains(screen))
            return form;
    }
    return nullptr;
}

static TWinControl* KeyTarget(TForm& form)
{
    TWinControl* active = form.ActiveControl();
    if (active && active->CanFocus())
        return active;
    return &form;
}

static TButton* FindDialogButton(TWinControl& parent, bool wantDefault)
{
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* c = parent.Controls(i);
        if (auto* button = dynamic_cast<TButton*>(c)) {
            if ((wantDefault ? button->Default() : button->Cancel()) && button->Showing()
                && button->Enabled())
                return button;
        }
        if (auto* w = dynamic_cast<TWinControl*>(c)) {
            if (TButton* found = FindDialogButton(*w, wantDefault))
                return found;
        }
    }
    return nullptr;
}

void TApplication::KeyDown(WORD key, TShiftState shift)
{
    try {
        CancelHint();
        RouteKeyDown(key, shift);
    } catch (...) {
        HandleException(this);
    }
}

// Offers a key event to the active form first when it previews keys, then to its focused
// control (else the form). deliver(control, preview) returns false when the key was consumed.
// Returns the control that got the event last, or null when the preview consumed it or the
// active form changed meanwhile.
template <class Deliver>
static TWinControl* DeliverKey(Deliver deliver)
{
    TForm* form = Screen ? Screen->ActiveForm() : nullptr;
    if (!form)
        return nullptr;
    TWinControl* target = KeyTarget(*form);
    if (form->KeyPreview() && target != form) {
        if (!deliver(*form, true) || Screen->ActiveForm() != form)
            return nullptr;
        target = KeyTarget(*form);
    }
    if (!deliver(*target, false) || Screen->ActiveForm() != form)
        return nullptr;
    return target;
}

void TApplication::RouteKeyDown(WORD key, TShiftState shift)
{
    TWinControl* target = DeliverKey([&](TWinControl& c, bool preview) {
        if (preview)
            c.TWinControl::KeyDown(key, shift);
        else
            c.KeyDown(key, shift);
        return key != 0;
    });
    if (!target || target->WantsKey(key))
        return;
    TForm* form = target->ParentForm();
    switch (key) {
    case VK_TAB:
        if (!shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
            if (TWinControl* next = form->FindNextControl(form->ActiveControl(), !shift.Contains(ssShift)))
                next->SetFocus();
        }
        break;
    case VK_RETURN:
        if (TButton* button = FindDialogButton(*form, true))
            button->Click();
        break;
    case VK_ESCAPE:
        if (TButton* button = FindDialogButton(*form, false))
            button->Click();
        break;
    default:
        break;
    }
}

void TApplication::KeyUp(WORD key, TShiftState shift)
{
    try {
        DeliverKey([&](TWinControl& c, bool preview) {
            if (preview)
                c.TWinControl::KeyUp(key, shift);
            else
                c.KeyUp(key, shift);
            return key != 0;
        });
    } catch (...) {
        HandleException(this);
    }
}

void TApplication::KeyChar(char character)
{
    try {
        DeliverKey([&](TWinControl& c, bool preview) {
            if (preview)
                c.TWinControl::KeyPress(character);
            else
                c.KeyPress(character);
            return character != 0;
        });
    } catch (...) {
        HandleException(this);
    }
}

void TApplication::MouseDown(TForm* form, TPoint screen, TMouseButton button, TShiftState shift)
{
    try {
        CancelHint();
        if (!form || !form->Visible())
            form = FormAt(screen);
        else if (TForm* active = InputForm(); active && active->Modal() && active != form)
            return;
        if (!form)
            return;
        if (Screen && !form->Active()) {
            Screen->BringForward(ToolkitKey(), *form);
            Screen->SetActiveForm(ToolkitKey(), form);
        }
        TPoint p = form->ScreenToClient(screen);
        TControl* target = DeepestControlAt(*form, p);
        if (!target)
            return;
        if (auto* w = dynamic_cast<TWinControl*>(target); w && w != form && w->TabStop() && w->CanFocus())
            w->SetFocus();
        m_mouseCapture = target;
        // The second press of a double click is a double click, not the start of a click.
        bool doubleClick = button == mbLeft && shift.Contains(ssDouble);
        m_clickCandidate = button == mbLeft && !doubleClick ? target : nullptr;
        if (doubleClick && !OutlivesHandler(*target, [target] { target->DblClick(); }))
            return;
        target->MouseDown(button, shift, p.x, p.y);
    } catch (...) {
        HandleException(this);
    }
}

bool TApplication::OutlivesHandler(TControl& target, const std::function<void()>& handler)
{
    // ForgetControl clears the guard when the handler destroys or hides the control; the
    // rest of the mouse event then has nobody to go to.
    m_clickGuard = &target;
    handler();
    bool const outlived = m_clickGuard == &target;
    m_clickGuard = nullptr;
    return outlived;
}

TControl* TApplication::MouseTarget(TForm* form, TPoint screen, TPoint& client) const
{
    if (m_mouseCapture) {
        client = m_mouseCapture->ScreenToClient(screen);
        return m_mouseCapture;
    }
    if (!form || !form->Visible())
        form = FormAt(screen);
    if (!form)
        return nullptr;
    client = form->ScreenToClient(screen);
    return DeepestControlAt(*form, client);
}

void TApplication::MouseUp(TForm* form, TPoint screen, TMouseButton button, TShiftState shift)
{
    try {
        if (!m_mouseCapture && form && form->Visible() && BlockedByModal(*form))
            return;
        TPoint p;
        TControl* target = MouseTarget(form, screen, p);
        if (!target)
            return;
        m_mouseCapture = nullptr;
        bool click = button == mbLeft && m_clickCandidate == target && target->ClientRect().Contains(p);
        m_clickCandidate = nullptr;
        // A click comes before the button-up event, as the old toolkit did it, except on a
        // speed button, which comes up first.
        if (click && target->ClicksAfterMouseUp()) {
            if (OutlivesHandler(*target, [&] { target->MouseUp(button, shift, p.x, p.y); }))
                target->Click();
            return;
        }
        if (click && !OutlivesHandler(*target, [target] { target->Click(); }))
            return;
        target->MouseUp(button, shift, p.x, p.y);
    } catch (...) {
        HandleException(this);
    }
}

void TApplication::MouseMove(TForm* form, TPoint screen, TShiftState shift)
{
    try {
        if (!m_mouseCapture && form && form->Visible() && BlockedByModal(*form))
            return;
        TPoint p;
        TControl* target = MouseTarget(form, screen, p);
        if (!target)
            return;
        ApplyCursor(*target);
        TrackHint(*target);
        target->MouseMove(shift, p.x, p.y);
    } catch (...) {
        HandleException(this);
    }
}

void TApplication::CursorChanged(ToolkitKey, TCursor cursor)
{
    m_appliedCursor = cursor;
    GetBackend().SetCursor(cursor);
}

void TApplication::ApplyCursor(const TControl& control)
{
    // The screen's cursor wins over every control's; else the nearest control that names one.
    TCursor cursor = Screen ? Screen->Cursor() : crDefault;
    for (const TControl* c = &control; cursor == crDefault && c; c = c->Parent())
        cursor = c->Cursor();
    if (cursor == m_appliedCursor)
        return;
    m_appliedCursor = cursor;
    GetBackend().SetCursor(cursor);
}

// ---- Hints ---------------------------------------------------------------------------------

static const TControl* HintSource(const TControl& control)
{
    // The nearest control (itself or a parent) that has a hint; its ShowHint, inherited
    // through ParentShowHint, decides.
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

void TApplication::SetShowHint(bool showHint)
{
    m_showHint = showHint;
    if (!showHint)
        CancelHint();
}

void TApplication::TrackHint(TControl& control)
{
    if (m_hintWindow && static_cast<TControl*>(m_hintWindow.get()) == control.ParentForm())
        return;
    const TControl* source = m_showHint ? HintSource(control) : nullptr;
    if (source == m_hintControl)
        return;
    CancelHint();
    if (!source)
        return;
    m_hintControl = const_cast<TControl*>(source);
    if (!m_hintTimer) {
        m_hintTimer = new TTimer(this);
        m_hintTimer->OnTimer = [this](TObject*) { HintTimerFired(); };
    }
    m_hintTimer->SetEnabled(false);
    m_hintTimer->SetInterval(HintPause);
    m_hintTimer->SetEnabled(true);
}

void TApplication::HintTimerFired()
{
    m_hintTimer->SetEnabled(false);
    if (m_hintWindow && m_hintWindow->Visible()) {
        CancelHint();
        return;
    }
    if (!m_hintControl || !m_hintControl->Showing())
        return;
    if (!m_hintWindow)
        m_hintWindow = std::make_unique<HintWindow>();
    // The pointer is where the screen's pixels say; the hint window counts in its own units.
    TPoint const pointer = GetBackend().CursorPos();
    double const scale = m_hintWindow->PixelScale();
    m_hintWindow->ShowAt(m_hintControl->Hint(), TPoint(int(pointer.x / scale), int(pointer.y / scale)));
    m_hintTimer->SetInterval(HintHidePause);
    m_hintTimer->SetEnabled(true);
}

void TApplication::CancelHint()
{
    m_hintControl = nullptr;
    if (m_hintTimer)
        m_hintTimer->SetEnabled(false);
    if (m_hintWindow && m_hintWindow->Visible())
        m_hintWindow->Hide();
}

AnsiString TApplication::CurrentHint() const
{
    return m_hintWindow && m_hintWindow->Visible() ? m_hintWindow->Text() : AnsiString();
}

bool TApplication::BlockedByModal(const TForm& form) const
{
    TForm* active = InputForm();
    return active && active != &form && active->Modal() && active->Visible();
}

void TApplication::CloseRequested(TForm& form)
{
    try {
        if (form.FullScreen()) {
            // A full-screen form has no title bar: a close request comes from the window
            // manager (Alt+F4, a task list) and means the user wants out, which on such a
            // form is Esc. The form ends itself the way it always does.
            if (InputForm() == &form) {
                KeyDown(VK_ESCAPE, {});
                KeyUp(VK_ESCAPE, {});
            }
            return;
        }
        // While a modal form is up its owner takes no input; only the main form is asked,
        // since closing it may have to end what runs (its OnCloseQuery decides).
        if (BlockedByModal(form) && &form != m_mainForm)
            return;
        form.Close();
    } catch (...) {
        HandleException(&form);
    }
}

void TApplication::Exposed(TForm& form)
{
    form.SetNeedsPaint();
}
