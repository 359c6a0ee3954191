/*
 * Turns letter keys into CP1250 characters, leaving the Polish ones to AltGrLetter and AltGrKey.
 */
#include "screen/AltLetters.h"

#include "toolkit/PolishKeys.h"

char KeyLetter(WORD key, bool alt, bool shift)
{
    if (key < 'A' || key > 'Z')
        return 0;
    // Key codes equal the capitals: 'C' without Shift gives 'c'.
    if (!alt)
        return shift ? char(key) : char(key - 'A' + 'a');
    return AltGrLetter(key, shift);
}

bool IsPolishLetter(char c)
{
    return AltGrKey(c) != 0;
}

bool IsAnswerLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsPolishLetter(c);
}
