#include "toolkit/KeyboardTyping.h"

#include "toolkit/EventSink.h"
#include "toolkit/SysUtils.h"

namespace {

struct KeyStroke {
    WORD key { 0 };
    TShiftState shift;
};

// The key a Polish (programmer's) keyboard types a CP1250 character with; key 0 when none.
KeyStroke KeyFor(unsigned char c)
{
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
    struct Polish {
        unsigned char lower, upper;
        char base;
    };
    static const Polish letters[] = {
        { 0xB9, 0xA5, 'A' },
        { 0xE6, 0xC6, 'C' },
        { 0xEA, 0xCA, 'E' },
        { 0xB3, 0xA3, 'L' },
        { 0xF1, 0xD1, 'N' },
        { 0xF3, 0xD3, 'O' },
        { 0x9C, 0x8C, 'S' },
        { 0x9F, 0x8F, 'X' },
        { 0xBF, 0xAF, 'Z' },
    };
    for (const Polish& p : letters) {
        if (c == p.lower)
            return { WORD(p.base), ssCtrl | ssAlt };
        if (c == p.upper)
            return { WORD(p.base), TShiftState(ssCtrl) << ssAlt << ssShift };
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
