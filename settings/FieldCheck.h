#pragma once
// Checking what the therapist typed into a settings edit box that has a spinner, and the
// texts of the message boxes that refuse it.

#include "toolkit/Types.h"

/// How a trimmed edit-box text fares against its spinner's range.
enum class FieldVerdict {
    Valid,      ///< digits only, value within the range
    NotNumeric, ///< empty, or holds a character other than 0 to 9
    OutOfRange, ///< digits only, but the value lies outside the range (or does not fit an int)
};

/// Judges text (already trimmed) against min..max. On Valid, value holds the number;
/// otherwise value is left as it was. A digit string too long for an int is OutOfRange,
/// since no int range can hold it.
FieldVerdict CheckField(const AnsiString& text, int min, int max, int& value);

/// The message box text for a refused entry (CP1250): the invalid-value text for
/// NotNumeric, the out-of-range text naming min and max for OutOfRange, empty for Valid.
AnsiString FieldMessage(FieldVerdict verdict, const AnsiString& text, int min, int max);

/// Reads text as a signed decimal integer for bringing it into a range: true with the value
/// when it is an optional sign followed by digits; a value beyond the int range comes out
/// just beyond it, so it still lies outside any int range. False for anything else (empty,
/// letters, blanks).
bool ReadClampedNumber(const AnsiString& text, long long& value);
