#pragma once
// The Polish (programmer's) keyboard layout's letters with a diacritic: AltGr (right Alt,
// which arrives as Ctrl+Alt) and a letter key give them, Shift the capital.

#include "toolkit/Types.h"

/// The CP1250 letter AltGr gives on the letter key `key`: ą ć ę ł ń ó ś ź ż on A C E L N O
/// S X Z, the capital with `shift`; 0 on every other key.
char AltGrLetter(WORD key, bool shift);

/// The letter key ('A'..'Z') on which AltGr gives c, one of the nine letters in either
/// case (CP1250); 0 for any other character.
WORD AltGrKey(char c);
