#pragma once
// Text helpers on CP1250 AnsiString, with the fixed Polish number settings
// (decimal separator ',', thousands separator the no-break space 0xA0).

#include "toolkit/Types.h"

#include <cstdint>
#include <string_view>

/// Decimal text of value, with a '-' for negatives.
AnsiString IntToStr(std::int64_t value);

/// Reads an optional sign followed by decimal digits, and nothing else (no spaces).
/// Throws EConvertError ("'<text>' nie jest poprawną liczbą całkowitą") on anything else
/// and when the value does not fit into an int.
int StrToInt(const AnsiString& text);

/// StrToInt, but fallback instead of an error.
int StrToIntDef(const AnsiString& text, int fallback);

/// Removes leading and trailing characters <= ' ' (white space and control characters).
AnsiString Trim(const AnsiString& text);
AnsiString TrimLeft(const AnsiString& text);
AnsiString TrimRight(const AnsiString& text);

/// Shortest general form with up to 15 significant digits and ',' as decimal separator:
/// 99 -> "99", 0 -> "0", 0.5 -> "0,5", 1e20 -> "1E20".
AnsiString FloatToStr(double value);

/// Formats value by a picture of '0' (digit always shown), '#' (digit if significant),
/// ',' in the integer part (thousands grouping) and '.' (decimal point), e.g. "#,##0.00"
/// -> "1 234,50" with the no-break space 0xA0 between groups. Text in quotes is copied.
AnsiString FormatFloat(const AnsiString& picture, double value);

/// CP1250 case mapping, including all Polish letters (ą/Ą … ż/Ż).
AnsiString LowerCase(const AnsiString& text);
AnsiString UpperCase(const AnsiString& text);
char LowerChar(char c);
char UpperChar(char c);

/// Converts CP1250 to UTF-8. Bytes that CP1250 leaves unassigned (0x81, 0x83, 0x88,
/// 0x90, 0x98) become U+FFFD.
std::string Cp1250ToUtf8(const AnsiString& text);

/// Converts UTF-8 to CP1250. Characters CP1250 cannot hold, and malformed UTF-8,
/// become '?'.
AnsiString Utf8ToCp1250(std::string_view utf8);

/// Strict conversions: false (and out untouched) when a byte is unassigned or a
/// character cannot be represented.
bool TryCp1250ToUtf8(const AnsiString& text, std::string& out);
bool TryUtf8ToCp1250(std::string_view utf8, AnsiString& out);

/// The Unicode code point of one CP1250 byte, or 0 for an unassigned byte.
char32_t Cp1250ToCodePoint(unsigned char byte);
