#pragma once

#include "toolkit/ControlTypes.h"
#include "toolkit/EventSink.h"
#include "toolkit/HintTracking.h"
#include "toolkit/TComponent.h"
#include "toolkit/TimerQueue.h"
#include "toolkit/ToolkitKey.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <vector>

class Backend;
class Simulation;
class TControl;
class TForm;
struct TRect;
class Exception;

/// The application: owns the forms made with CreateForm, runs the event loop (input,
/// timers, painting) on its backend, and shows errors and message boxes. Its operations live
/// in files by concern: TApplication.cpp (forms, errors, message boxes, the backend),
/// TApplicationLoop.cpp (the loop, timers, painting and presenting), TApplicationInput.cpp
/// (keys, the mouse, the pointer, hints, close requests); the timers are a TimerQueue of their
/// own, the hint a HintTracking (HintTracker).
class TApplication : public TComponent, public EventSink {
public:
    TApplication();
    ~TApplication() override;

    /// Makes a form owned by the application. The first form made becomes MainForm.
    /// `ref` points at the form before its constructor runs, so code in the constructor
    /// may reach the form through the variable it is being stored in. Runs OnCreate.
    template <class T>
    void CreateForm(T*& ref)
    {
        void* storage = ::operator new(sizeof(T));
        ref = static_cast<T*>(storage);
        try {
            new (storage) T(this);
        } catch (...) {
            ref = nullptr;
            ::operator delete(storage);
            throw;
        }
        FormCreated(ToolkitKey(), *ref);
    }
    template <class T>
    T* CreateForm()
    {
        T* form = nullptr;
        CreateForm(form);
        return form;
    }

    TForm* MainForm() const { return m_mainForm; }
    void SetMainForm(TForm* form) { m_mainForm = form; }
    const AnsiString& Title() const { return m_title; }
    void SetTitle(const AnsiString& title) { m_title = title; }
    /// Whether controls show their hints: resting the pointer HintPause ms on a control with
    /// ShowHint and a Hint shows it in a small window for HintHidePause ms.
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool showHint);
    static constexpr unsigned HintPause = HintTracking::Pause;
    static constexpr unsigned HintHidePause = HintTracking::HidePause;
    /// The hint shown now, or empty.
    AnsiString CurrentHint() const;
    /// Hides the hint shown now and forgets the control it was waiting to show one for.
    void CancelHint();

    /// The standard error dialog: the message with an error icon and an OK button, under
    /// the application's title.
    void ShowException(const Exception& error);
    /// The same dialog for any other error: its what() text as the message.
    void ShowException(const std::exception& error);
    /// Called from a catch block: runs OnException, or ShowException. Rethrows EIdleLoop.
    void HandleException(TObject* sender);
    /// When set, gets the errors HandleException catches instead of the error dialog.
    std::function<void(TObject* sender, const Exception& error)> OnException;

    /// A modal message box (a toolkit form; headless runs may intercept it). flags: one
    /// button set (MB_OK, MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL, …) or'ed with one icon
    /// (MB_ICONERROR, MB_ICONWARNING, MB_ICONINFORMATION, MB_ICONQUESTION) and MB_DEFBUTTONn.
    /// Returns IDOK, IDCANCEL, IDYES or IDNO for the button pressed (Esc = Cancel, or OK for
    /// a box with only OK).
    int MessageBox(const AnsiString& text, const AnsiString& caption, int flags);

    /// Handles the pending input and the due timers and paints, without waiting.
    void ProcessMessages();
    /// Waits for and handles one round of events (input or timers) and paints.
    void HandleMessage();
    /// Runs the event loop until Terminate or the main form closes.
    void Run();
    /// Ends Run and every modal loop at their next round.
    void Terminate() { m_terminated = true; }
    bool Terminated() const { return m_terminated; }

    /// Runs the loop until `done()` is true (checked after every round).
    void RunLoopUntil(const std::function<bool()>& done, const char* what);
    /// Runs timers and events up to the given time on the clock (headless stepping).
    void RunUntilTick(std::int64_t tickMs);
    /// One round of the loop: due timers, painting, then waiting for input until the next
    /// timer or capMs (none when negative). Raises EIdleLoop when the wait cannot end.
    void StepUntil(std::int64_t capMs);

    /// How many screen pixels one unit of a form takes (forms other than full-screen ones
    /// are painted this much larger): the one set by SetPixelScale, else the desktop's
    /// (Backend::DesktopScale), between 1 and kMaxPixelScale.
    double PixelScale();
    /// Sets the scale (a --scale option); 0 goes back to the desktop's. Shown forms repaint.
    void SetPixelScale(double scale);
    static constexpr double kMaxPixelScale = 4.0;

    /// The backend; made on first use: headless when ZAP_HEADLESS=1 or UseHeadless() was
    /// called, SDL otherwise.
    Backend& GetBackend();
    /// Replaces the backend (before any form is shown). Takes ownership.
    void SetBackend(std::unique_ptr<Backend> backend);
    /// Asks for the headless backend (e.g. for a --headless option), keeping the one in use
    /// when it is headless already; returns what its driver may do with it.
    Simulation& UseHeadless();
    /// The clock, input, pictures and message boxes of the headless backend in use, or null
    /// when the backend is a real one.
    Simulation* Headless();
    /// Milliseconds on the application's clock.
    std::int64_t TickMs();

    /// The toolkit's own bookkeeping used by forms, controls and timers (see ToolkitKey).
    void FormCreated(ToolkitKey, TForm& form);
    void FormDestroyed(ToolkitKey, TForm& form);
    /// The timers on this application's clock.
    TimerQueue& Timers() { return m_timers; }
    /// Drops every reference to a control that goes away or out of sight (focus, mouse).
    void ForgetControl(ToolkitKey, TControl& control);
    /// Paints what waits to be painted on the form now, with area (form units, frame
    /// included) too, and presents what it painted.
    void PaintForm(TForm& form, const TRect* area = nullptr);
    /// Deletes the form when the loop next comes round (a form released from its own handler).
    void ScheduleRelease(ToolkitKey, TForm& form);
    /// The screen's cursor changed: it applies at once, over every control.
    void CursorChanged(ToolkitKey, TCursor cursor);
    /// Paints and presents every visible form marked by Invalidate, the frontmost first.
    void PaintDirtyForms();
    /// Whether some timer is enabled with a non-zero interval.
    bool HasRunningTimer() const { return m_timers.HasRunning(); }

    // EventSink
    void KeyDown(WORD key, TShiftState shift) override;
    void KeyUp(WORD key, TShiftState shift) override;
    void KeyChar(char character) override;
    void MouseDown(TForm* form, TPoint screen, TMouseButton button, TShiftState shift) override;
    void MouseUp(TForm* form, TPoint screen, TMouseButton button, TShiftState shift) override;
    void MouseMove(TForm* form, TPoint screen, TShiftState shift) override;
    void MouseWheel(TForm* form, TPoint screen, int notches, TShiftState shift) override;
    /// A finger acts as the left mouse button: the first one down, until it leaves; the
    /// window system's mouse events made of touches are left out, so a touch acts once.
    void FingerDown(TForm* form, TPoint screen, std::int64_t finger) override;
    void FingerMove(TForm* form, TPoint screen, std::int64_t finger) override;
    void FingerUp(TForm* form, TPoint screen, std::int64_t finger) override;
    /// The window system asks to close the form (its title bar's close button). A
    /// full-screen form gets Esc instead, when it is the active form; a form under a modal
    /// one ignores the request, except the main form, whose OnCloseQuery decides.
    void CloseRequested(TForm& form) override;
    void Exposed(TForm& form) override;

private:
    /// Makes Now() read this application's clock.
    void InstallClock();
    void FireDueTimers();
    void ReleasePending();
    TForm* FormAt(TPoint screen) const;
    TForm* InputForm() const;
    /// Whether a modal form other than `form` is up, so that `form` takes no input.
    bool BlockedByModal(const TForm& form) const;
    /// The control that gets a mouse event at screen (the one holding the mouse, else the one
    /// under the point) and the point in its client coordinates; null when none, or when the
    /// event's form is under a modal one.
    TControl* MouseTarget(TForm* form, TPoint screen, TPoint& client) const;
    /// Runs an event handler of `target` (click, double click, button up); false when the
    /// handler destroyed or hid the control, so the rest of the mouse event is dropped.
    bool OutlivesHandler(TControl& target, const std::function<void()>& handler);
    void RouteKeyDown(WORD key, TShiftState shift);
    /// Shows the pointer shape that applies over control.
    void ApplyCursor(const TControl& control);

    std::unique_ptr<Backend> m_backend;
    TForm* m_mainForm { nullptr };
    AnsiString m_title { "Kolaris" };
    bool m_showHint { true };
    double m_pixelScale { 0 };   ///< chosen by SetPixelScale; 0: the desktop's
    double m_desktopScale { 0 }; ///< the backend's, once asked; 0: not yet
    bool m_terminated { false };
    /// The finger that acts as the left mouse button, while it touches the screen.
    std::optional<std::int64_t> m_finger;
    TimerQueue m_timers { [this] { return TickMs(); } };
    std::vector<TForm*> m_releasing;
    TControl* m_mouseCapture { nullptr };
    TControl* m_clickCandidate { nullptr };
    TControl* m_clickGuard { nullptr };
    TCursor m_appliedCursor { crDefault };
    std::unique_ptr<HintTracking> m_hints; ///< made by the constructor, gone first in the destructor
};

/// The application the toolkit works for. A module may point it at the host's.
extern TApplication* Application;

/// Application->MessageBox(text, Application->Title(), MB_OK).
void ShowMessage(const AnsiString& text);
