#include "toolkit/AccelChar.h"

AnsiString StripAccelChars(const AnsiString& caption)
{
    AnsiString out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // The mark itself is skipped; what follows it, even a second '&', is drawn.
        if (caption[i] == '&' && ++i == caption.size())
            break;
        out += caption[i];
    }
    return out;
}
