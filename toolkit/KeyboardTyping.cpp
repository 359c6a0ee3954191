/*
 * Turns UTF-8 text into key events for the sink. TypeText converts the text to CP1250, KeyFor
 * finds the key and shift state of each character, and Press sends them as down, character, up.
 */
#include "toolkit/KeyboardTyping.h"

#include "toolkit/EventSink.h"
#include "toolkit/PolishKeys.h"
#include "toolkit/SysUtils.h"

namespace {

struct KeyStroke {
    WORD key { 0 };
    TShiftState shift;
};

// The key a Polish (programmer's) keyboard types a CP1250 character with; key 0 when none.
KeyStroke KeyFor(unsigned char c)
{
    // Letter key codes are the capitals' character codes, so 'a' and 'A' both give 0x41 and differ
    // only in Shift.
    if (c >= 'a' && c <= 'z')
        return { WORD(c - 'a' + 'A'), {} };
    if (c >= 'A' && c <= 'Z')
        return { WORD(c), ssShift };
    if (c >= '0' && c <= '9')
        return { WORD(c), {} };
    switch (c) {
    case ' ':
        return { VK_SPACE, {} };
    case ',':
        return { VK_OEM_COMMA, {} };
    case '.':
        return { VK_OEM_PERIOD, {} };
    case '-':
        return { VK_OEM_MINUS, {} };
    default:
        break;
    }
    // AltGr + the base letter; Shift for the capital.
    if (const WORD base = AltGrKey(static_cast<char>(c))) {
        // The base key does not tell the case: c is a small letter if the unshifted AltGr letter
        // matches it, otherwise a capital.
        if (AltGrLetter(base, false) == static_cast<char>(c))
            return { base, ssCtrl | ssAlt };
        return { base, TShiftState(ssCtrl) << ssAlt << ssShift };
    }
    return {};
}

} // namespace

void KeyboardTyping::Press(WORD key, TShiftState shift, char cp1250)
{
    m_sink.KeyDown(key, shift);
    if (cp1250)
        m_sink.KeyChar(cp1250);
    m_sink.KeyUp(key, shift);
}

void KeyboardTyping::TypeText(std::string_view utf8)
{
    AnsiString text = Utf8ToCp1250(utf8);
    for (char c : text) {
        // Handled before KeyFor, which has no entry for a line break; the character sent is '\r',
        // not '\n'.
        if (c == '\n') {
            Press(VK_RETURN, {}, '\r');
            continue;
        }
        KeyStroke stroke = KeyFor(static_cast<unsigned char>(c));
        if (stroke.key == 0)
            m_sink.KeyChar(c);
        else
            Press(stroke.key, stroke.shift, c);
    }
}
