#pragma once

#include "toolkit/Keys.h"
#include "toolkit/TPoint.h"

#include <cstdint>

class TForm;

/// Where a backend delivers input. The application implements it and routes each event:
/// keys to the focused control of the active form (else to the form), the mouse to the
/// control under the pointer (or the one that holds the mouse since a button went down).
class EventSink {
public:
    virtual ~EventSink() = default;

    /// A key went down (virtual-key code). A key that types a character is followed by
    /// KeyChar with that character.
    virtual void KeyDown(WORD key, TShiftState shift) = 0;
    virtual void KeyUp(WORD key, TShiftState shift) = 0;
    /// A typed character in CP1250.
    virtual void KeyChar(char character) = 0;
    /// Screen coordinates. `form` is the window the backend saw the event in, or null to let
    /// the toolkit find the topmost form under the point.
    virtual void MouseDown(TForm* form, TPoint screen, TMouseButton button, TShiftState shift) = 0;
    virtual void MouseUp(TForm* form, TPoint screen, TMouseButton button, TShiftState shift) = 0;
    virtual void MouseMove(TForm* form, TPoint screen, TShiftState shift) = 0;
    /// The wheel turned by `notches` (positive away from the user) with the pointer at
    /// `screen`. A sink that has no use for the wheel leaves it.
    virtual void MouseWheel(TForm* form, TPoint screen, int notches, TShiftState shift)
    {
        (void)form, (void)screen, (void)notches, (void)shift;
    }
    /// A finger touched the screen, moved on it or left it (screen coordinates); `finger`
    /// tells the fingers apart. The window system's mouse events made of the same touch come
    /// marked ssTouch.
    virtual void FingerDown(TForm* form, TPoint screen, std::int64_t finger) = 0;
    virtual void FingerMove(TForm* form, TPoint screen, std::int64_t finger) = 0;
    virtual void FingerUp(TForm* form, TPoint screen, std::int64_t finger) = 0;
    /// The user asked to close the window (window manager button): runs Close().
    virtual void CloseRequested(TForm& form) = 0;
    /// The window's content was lost and must be presented again.
    virtual void Exposed(TForm& form) = 0;
};
