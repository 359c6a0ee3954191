/*
 * Holds the process-wide state of the toolkit: the backend and its clock, the main form, forms
 * waiting to be deleted, and the path from an exception to a message box. GetBackend makes the
 * backend on first use, simulated or SDL by the environment; SetBackend replaces it and resets
 * what depended on the old one. Forms and controls are held here as plain pointers, so
 * FormDestroyed and ForgetControl must be told before one goes.
 */
#include "toolkit/TApplication.h"

#include "toolkit/Backend.h"
#include "toolkit/DateTime.h"
#include "toolkit/EIdleLoop.h"
#include "toolkit/Exception.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/ModalMessageBox.h"
#include "toolkit/Simulation.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TForm.h"
#include "toolkit/TScreen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

TApplication* Application = new TApplication();

namespace {

// The application whose backend the date-time functions read.
const TApplication* g_clockOwner = nullptr;

AnsiString ProgramName()
{
    char path[4096];
    // readlink writes no terminating zero, so one byte is kept back for it.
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
    // Just the exact text "1" counts; unset, empty or "true" means a real window.
    const char* env = std::getenv("ZAP_HEADLESS");
    return env && std::strcmp(env, "1") == 0;
}

} // namespace

TApplication::TApplication()
    : TComponent(nullptr)
    , m_title(ProgramName())
    , m_hints(CreateHintTracker(*this, [this] { return GetBackend().CursorPos(); }))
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
        // A windowed run makes no backend merely to read the time; SystemNow answers until there
        // is one.
        return m_backend ? m_backend->LocalNow() : SystemNow();
    });
    g_clockOwner = this;
}

TApplication::~TApplication()
{
    // The tracker goes first; ForgetControl checks it for null, as components destroyed below may
    // still call there.
    m_hints.reset();
    SetDestroying();
    DestroyComponents();
    // A later application may have taken the clock over; its source must then stay.
    if (g_clockOwner == this) {
        SetClockSource(nullptr);
        g_clockOwner = nullptr;
    }
}

void TApplication::FormCreated(ToolkitKey, TForm& form)
{
    // The first form made becomes the main one, and is set before DoCreate so that creation code
    // already finds it.
    if (!m_mainForm)
        m_mainForm = &form;
    form.DoCreate();
}

void TApplication::FormDestroyed(ToolkitKey, TForm& form)
{
    if (m_mainForm == &form)
        m_mainForm = nullptr;
    // A form deleted directly while waiting for release must leave the list, or ReleasePending
    // would delete it again.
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
    if (m_hints)
        m_hints->Forget(control);
    if (!Screen)
        return;
    // A control that leaves (or hides) takes the focus of its form with it, also when it holds
    // the focused control.
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TForm* form = Screen->Forms(i);
        TWinControl* active = form->ActiveControl();
        // Climbs from the focused control through its parents: for an edit in a panel, the loss of
        // either clears the focus.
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
        // Taken off the list before the delete, since deleting a form can change the list through
        // FormDestroyed or a new ScheduleRelease; for the same reason the loop tests the list
        // afresh each time.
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
        // Rethrows the exception being handled to sort it by type, so this must be called from
        // within a catch block; elsewhere it ends the program. EIdleLoop is passed on to the
        // caller and shows no box.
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
    // The backend may answer before any box is shown; an answer from either source is passed to
    // MessageBoxAnswered.
    if (auto answer = backend.InterceptMessageBox(text, caption, flags)) {
        backend.MessageBoxAnswered(text, caption, flags, *answer);
        return *answer;
    }
    try {
        int answer = RunModalMessageBox(text, caption, flags);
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
    // At least 1 once asked, so 0 can stand for "not asked yet", as SetBackend leaves it.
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
            SetBackend(CreateSimulatedBackend());
        else
            SetBackend(CreateSdlBackend());
    }
    return *m_backend;
}

void TApplication::SetBackend(std::unique_ptr<Backend> backend)
{
    // Null is allowed: the clock is installed again and the next GetBackend makes a new backend.
    m_backend = std::move(backend);
    m_desktopScale = 0;
    InstallClock();
    if (!m_backend)
        return;
    m_appliedCursor = crDefault;
    m_mouseCapture = nullptr;
    m_clickCandidate = nullptr;
    // Running timers start a new period on the new clock.
    m_timers.RestartAll();
}

Simulation& TApplication::UseHeadless()
{
    // A running simulation is kept with its clock and state; a backend that offers none is
    // replaced.
    if (Simulation* headless = Headless())
        return *headless;
    SetBackend(CreateSimulatedBackend());
    return *Headless();
}

Simulation* TApplication::Headless()
{
    // Makes a backend just when the environment asks for headless; a windowed run that has none
    // yet gets null.
    if (!m_backend && WantsHeadless())
        GetBackend();
    return m_backend ? m_backend->GetSimulation() : nullptr;
}

std::int64_t TApplication::TickMs()
{
    // Unlike the date-time clock, this makes a backend if there is none.
    return GetBackend().TickMs();
}

// Null while the first application is still being constructed, as Application is assigned after
// its constructor returns.
TimerQueue* ApplicationTimers()
{
    return Application ? &Application->Timers() : nullptr;
}
