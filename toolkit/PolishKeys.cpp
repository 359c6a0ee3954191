#include "toolkit/PolishKeys.h"

#include <array>

namespace {

struct AltGrPlace {
    char Key;
    char Small;
    char Capital;
};

// CP1250: ą Ą, ć Ć, ę Ę, ł Ł, ń Ń, ó Ó, ś Ś, ź Ź, ż Ż.
constexpr std::array<AltGrPlace, 9> kAltGrLetters { {
    { 'A', '\xB9', '\xA5' },
    { 'C', '\xE6', '\xC6' },
    { 'E', '\xEA', '\xCA' },
    { 'L', '\xB3', '\xA3' },
    { 'N', '\xF1', '\xD1' },
    { 'O', '\xF3', '\xD3' },
    { 'S', '\x9C', '\x8C' },
    { 'X', '\x9F', '\x8F' },
    { 'Z', '\xBF', '\xAF' },
} };

} // namespace

char AltGrLetter(WORD key, bool shift)
{
    for (const AltGrPlace& place : kAltGrLetters) {
        if (WORD(place.Key) == key)
            return shift ? place.Capital : place.Small;
    }
    return 0;
}

WORD AltGrKey(char c)
{
    for (const AltGrPlace& place : kAltGrLetters) {
        if (c == place.Small || c == place.Capital)
            return WORD(place.Key);
    }
    return 0;
}
