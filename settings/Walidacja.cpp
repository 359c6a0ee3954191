/*
 * Judges and reads numbers typed as text. OcenPole and CzytajLiczbeNasycona share one digit check
 * and one capped conversion, but only the latter accepts a sign. KomunikatPola turns a verdict
 * into the text shown to the user.
 */
#include "settings/Walidacja.h"

#include "toolkit/SysUtils.h"

#include <climits>

namespace {

bool SameCyfry(const AnsiString& text)
{
    // Without this test an empty text would pass the loop and count as a number.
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
long long WartoscCyfr(const AnsiString& digits)
{
    // INT_MAX + 1 would not do as the cap, because its negation is INT_MIN, which is still an int.
    constexpr long long kSufit = static_cast<long long>(INT_MAX) + 2;
    long long value = 0;
    for (char c : digits) {
        // Before each step value is below the cap, so the product stays near 2.1e10 and cannot
        // overflow long long.
        value = value * 10 + (c - '0');
        if (value >= kSufit)
            return kSufit;
    }
    return value;
}

} // namespace

OcenaPola OcenPole(const AnsiString& text, int min, int max, int& value)
{
    if (!SameCyfry(text))
        return OcenaPola::Nienumeryczna;
    long long number = WartoscCyfr(text);
    if (number < min || number > max)
        return OcenaPola::PozaZakresem;
    // The cast loses nothing, as number lies between two ints.
    value = static_cast<int>(number);
    return OcenaPola::Poprawna;
}

AnsiString KomunikatPola(OcenaPola ocena, const AnsiString& text, int min, int max)
{
    static const AnsiString kNieprawidlowa = Utf8ToCp1250("Nieprawidłowa wartość: ");
    static const AnsiString kNumeryczna = Utf8ToCp1250("\nMusi być wprowadzona wartość numeryczna dodatnia.");
    static const AnsiString kPozaZakresem = Utf8ToCp1250("Wartość poza zakresem: ");
    static const AnsiString kZakres = Utf8ToCp1250("\nDopuszczalny zakres to: ");
    switch (ocena) {
    case OcenaPola::Nienumeryczna:
        return kNieprawidlowa + text + "." + kNumeryczna;
    case OcenaPola::PozaZakresem:
        return kPozaZakresem + text + "." + kZakres + IntToStr(min) + " - " + IntToStr(max) + ".";
    case OcenaPola::Poprawna:
        break;
    }
    return "";
}

bool CzytajLiczbeNasycona(const AnsiString& text, long long& value)
{
    bool negative = false;
    AnsiString digits = text;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        // Only one sign is removed, so "--5" and a lone "-" both fail the digit check.
        negative = digits[0] == '-';
        digits.erase(0, 1);
    }
    if (!SameCyfry(digits))
        return false;
    long long magnitude = WartoscCyfr(digits);
    value = negative ? -magnitude : magnitude;
    return true;
}
