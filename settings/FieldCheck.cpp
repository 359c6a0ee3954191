/*
 * Judges the text typed into a numeric edit box and words the refusal. Both entry checks first let
 * OnlyDigits pass the characters and only then call DigitsValue, which relies on that and does not
 * check for itself. CheckField takes bare digits against a range, while ReadClampedNumber strips
 * one leading sign before the same two steps.
 */
#include "settings/FieldCheck.h"

#include "toolkit/SysUtils.h"

#include <climits>

namespace {

bool OnlyDigits(const AnsiString& text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Magnitude of a digit string, held at 2^31 + 1 so that an overlong one, with either
// sign, still lies outside every int range.
long long DigitsValue(const AnsiString& digits)
{
    // One lower would not do: -(INT_MAX + 1) is INT_MIN, a valid int, so an overlong negative
    // would look in range.
    constexpr long long kCeiling = static_cast<long long>(INT_MAX) + 2;
    long long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Stopping here also keeps the next multiplication far below the limit of long long.
        if (value >= kCeiling)
            return kCeiling;
    }
    return value;
}

} // namespace

FieldVerdict CheckField(const AnsiString& text, int min, int max, int& value)
{
    if (!OnlyDigits(text))
        return FieldVerdict::NotNumeric;
    long long number = DigitsValue(text);
    if (number < min || number > max)
        return FieldVerdict::OutOfRange;
    // The range test above has already confined number between two ints, so the cast loses
    // nothing.
    value = static_cast<int>(number);
    return FieldVerdict::Valid;
}

AnsiString FieldMessage(FieldVerdict verdict, const AnsiString& text, int min, int max)
{
    static const AnsiString kInvalid = Utf8ToCp1250("Nieprawidłowa wartość: ");
    static const AnsiString kNumeric = Utf8ToCp1250("\nMusi być wprowadzona wartość numeryczna dodatnia.");
    static const AnsiString kOutOfRange = Utf8ToCp1250("Wartość poza zakresem: ");
    static const AnsiString kRange = Utf8ToCp1250("\nDopuszczalny zakres to: ");
    switch (verdict) {
    case FieldVerdict::NotNumeric:
        return kInvalid + text + "." + kNumeric;
    case FieldVerdict::OutOfRange:
        return kOutOfRange + text + "." + kRange + IntToStr(min) + " - " + IntToStr(max) + ".";
    case FieldVerdict::Valid:
        break;
    }
    return "";
}

bool ReadClampedNumber(const AnsiString& text, long long& value)
{
    bool negative = false;
    AnsiString digits = text;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        negative = digits[0] == '-';
        digits.erase(0, 1);
    }
    if (!OnlyDigits(digits))
        return false;
    long long magnitude = DigitsValue(digits);
    value = negative ? -magnitude : magnitude;
    return true;
}
