#pragma once

#include "toolkit/Types.h"

/// How many keys a letter descriptor asks for one letter. The descriptor lists entries
/// " l;" (one key) and " l,n" (n keys, n read as a decimal number after optional blanks;
/// one key when no number can be read); an entry with ";" wins over a counted one. Both
/// texts are compared in lower case (code page 1250). A letter without an entry gets 0 keys,
/// and so does a count below 1.
int KeysAskedFor(const AnsiString& descriptor, const AnsiString& letter);
