#pragma once
// The narrow line between the toolkit and the machine: a clock, the screen, an event
// source and a place to show painted forms. The headless backend implements it for tests
// and scripted runs, the SDL backend for real windows.

#include "toolkit/ControlTypes.h"
#include "toolkit/TPoint.h"
#include "toolkit/TRect.h"
#include "toolkit/TSize.h"
#include "toolkit/Types.h"

#include <cstdint>
#include <memory>
#include <optional>

class EventSink;
class Simulation;
class TForm;

/// A painted client area: 32-bit pixels 0x00RRGGBB (native-endian words), `stride` bytes
/// per row. Valid only during the Present call.
struct FramePixels {
    const std::uint32_t* pixels { nullptr };
    int width { 0 };
    int height { 0 };
    int stride { 0 };
    /// The parts painted since the last present, in the frame's pixels (changedCount of
    /// them); none: the whole frame is new. What lies outside them is as last presented.
    const TRect* changed { nullptr };
    int changedCount { 0 };
};

/// Where the toolkit meets a window system: the clock, the screen, input and showing painted
/// forms. The application owns its one backend (TApplication::SetBackend).
class Backend {
public:
    virtual ~Backend() = default;

    /// Milliseconds on the application's clock; never goes back.
    virtual std::int64_t TickMs() = 0;
    /// The local date-time on the same clock (what Now() returns).
    virtual TDateTime LocalNow() = 0;
    /// Lets `ms` pass without delivering any event, as a blocking call does (a synchronous
    /// sound). Headless: the virtual clock moves on by ms.
    virtual void Sleep(std::int64_t ms) = 0;

    /// The screen (desktop) size in pixels.
    virtual TSize ScreenSize() = 0;
    /// The desktop's scale factor for a high-density screen (2 at 192 dots per inch); 1 when
    /// the desktop names none.
    virtual double DesktopScale() { return 1.0; }
    /// The pointer's position in screen coordinates.
    virtual TPoint CursorPos() = 0;
    /// crNone hides the pointer.
    virtual void SetCursor(TCursor cursor) = 0;

    /// Delivers the pending input to `sink`. With `wait` and nothing pending, first waits
    /// until input arrives or the clock reaches `deadlineMs` (no deadline when negative).
    /// Returns false when waiting cannot end: nothing can ever arrive and there is no
    /// deadline (an idle headless loop); the caller then raises EIdleLoop.
    virtual bool PumpEvents(EventSink& sink, bool wait, std::int64_t deadlineMs) = 0;

    /// The form became visible, or its bounds, caption, border or state changed while visible.
    virtual void ShowWindow(TForm& form) = 0;
    /// The form was hidden; its window (if any) goes out of sight but is kept.
    virtual void HideWindow(TForm& form) = 0;
    /// The form is being destroyed: drop everything kept for it.
    virtual void DestroyWindow(TForm& form) = 0;
    /// Whether painted forms are shown at all; when false the toolkit paints only on request.
    virtual bool PresentsFrames() const = 0;
    /// Shows the form's freshly painted client pixels; `frame` is borrowed for the call only.
    virtual void Present(TForm& form, const FramePixels& frame) = 0;

    /// A chance to answer a message box without showing it (headless tests and scripts).
    /// Returns the answer (IDOK, IDYES, …) or nothing to show the box as a modal form.
    virtual std::optional<int> InterceptMessageBox(
        const AnsiString& text, const AnsiString& caption, int flags)
    {
        (void)text;
        (void)caption;
        (void)flags;
        return std::nullopt;
    }
    /// Told of every message box once it is answered, whether the answer came from
    /// InterceptMessageBox or from a button of the shown box.
    virtual void MessageBoxAnswered(const AnsiString& text, const AnsiString& caption, int flags, int answer)
    {
        (void)text;
        (void)caption;
        (void)flags;
        (void)answer;
    }

    /// Whether this is the headless backend (virtual clock, no real windows).
    virtual bool IsHeadless() const = 0;
    /// What a driver of the run may do with it (clock, input, pictures, message boxes) when
    /// the machine is simulated; null for a real one.
    virtual Simulation* GetSimulation() { return nullptr; }
};

/// A headless backend (see Simulation.h) with a screen of the given size, its clock at 0.
std::unique_ptr<Backend> CreateSimulatedBackend(int screenWidth = 1920, int screenHeight = 1080);

/// The SDL backend, from the SDL library the toolkit opens on this first call (see
/// SdlLibrary.h). Raises Exception with a clear message when that library cannot be loaded or
/// there is no display to open windows on.
std::unique_ptr<Backend> CreateSdlBackend();
