#pragma once

#include "toolkit/Keys.h"
#include "toolkit/Types.h"

#include <string_view>

class EventSink;

/// Key presses and typed text as a Polish keyboard would send them, delivered to an event
/// sink (the application, which routes them to the focused control). The headless backend
/// types with it; the host types stored settings into the module's panel with it whatever
/// the backend.
class KeyboardTyping {
public:
    explicit KeyboardTyping(EventSink& sink)
        : m_sink(sink)
    {
    }

    /// Down, the character when not 0, up.
    void Press(WORD key, TShiftState shift = {}, char cp1250 = 0);
    /// Letters and digits on their keys (Shift for capitals), Polish letters as AltGr
    /// (Ctrl+Alt) + the base letter, space, and a few punctuation keys. Characters without a
    /// key arrive as characters only; a line break is Return.
    void TypeText(std::string_view utf8);

private:
    EventSink& m_sink;
};
