#pragma once

#include "toolkit/Keys.h"

#include <cstdint>
#include <string_view>

class TControl;

/// Keys and the mouse as a user would give them, delivered at once to the application (which
/// routes them as it routes a real keyboard's and mouse's). Mouse positions are in screen
/// coordinates.
class InjectedInput {
public:
    virtual ~InjectedInput() = default;

    virtual void KeyDown(WORD key, TShiftState shift = {}) = 0;
    virtual void KeyUp(WORD key, TShiftState shift = {}) = 0;
    /// A typed character in CP1250.
    virtual void Char(char cp1250) = 0;
    /// Down, the character when not 0, up.
    virtual void Press(WORD key, TShiftState shift = {}, char cp1250 = 0) = 0;
    /// Types UTF-8 text as a Polish keyboard would: letters and digits on their keys (Shift
    /// for capitals), Polish letters as AltGr (Ctrl+Alt) + the base letter, space, and a
    /// few punctuation keys. Characters without a key arrive as characters only.
    virtual void TypeText(std::string_view utf8) = 0;

    virtual void MouseDown(int x, int y, TMouseButton button = mbLeft, TShiftState shift = {}) = 0;
    virtual void MouseUp(int x, int y, TMouseButton button = mbLeft, TShiftState shift = {}) = 0;
    virtual void MouseMove(int x, int y, TShiftState shift = {}) = 0;
    /// The wheel turned by `notches` (positive away from the user, scrolling up) at (x, y).
    virtual void MouseWheel(int x, int y, int notches, TShiftState shift = {}) = 0;
    /// Down and up at one point.
    virtual void Click(int x, int y, TMouseButton button = mbLeft) = 0;
    /// Clicks the centre of a showing control.
    virtual void ClickControl(const TControl& control, TMouseButton button = mbLeft) = 0;

    /// A finger on the screen, as a touch screen gives it: the touch and, as the window
    /// system adds them, mouse events made of it (marked ssTouch).
    virtual void TouchDown(int x, int y, std::int64_t finger = 0) = 0;
    virtual void TouchUp(int x, int y, std::int64_t finger = 0) = 0;
    /// A finger down and up at the centre of a showing control.
    virtual void TapControl(const TControl& control) = 0;
};
