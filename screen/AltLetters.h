#pragma once
// Which letter a key press of the physical keyboard types into a letter cell.

#include "toolkit/Types.h"

/// The CP1250 letter typed by the letter key `key` ('A'..'Z'), or 0 when the press types
/// nothing. Without Alt it is the key's Latin letter; with Alt (AltGr counts as Alt) the
/// keys A C E O N S Z X L give ą ć ę ó ń ś ż ź ł and every other key gives nothing. Shift
/// makes the letter a capital. Keys outside 'A'..'Z' give 0.
char KeyLetter(WORD key, bool alt, bool shift);

/// Whether c (CP1250) is one of the nine Polish letters with a diacritic, in either case.
/// A keyboard layout that has such a letter on a key of its own delivers it as a typed
/// character, not as a letter key.
bool IsPolishLetter(char c);

/// Whether c (CP1250) can stand in an answer: a Latin letter a..z or one of the nine Polish
/// letters, in either case.
bool IsAnswerLetter(char c);
