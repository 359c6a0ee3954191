/*
 * Builds the on-screen keyboard's letter descriptor by counting, for each distinct letter of the
 * answer, how many the row's captions have not used up yet.
 */
#include "model/ScrambleDescriptor.h"

#include "toolkit/SysUtils.h"

#include <algorithm>
#include <string>

namespace {

int CountIgnoringCase(const std::vector<AnsiString>& texts, const AnsiString& lower)
{
    return static_cast<int>(std::count_if(
        texts.begin(), texts.end(), [&](const AnsiString& t) { return LowerCase(t) == lower; }));
}

} // namespace

AnsiString ScrambleSet(
    const std::vector<AnsiString>& letters, const std::vector<AnsiString>& captions, const AnsiString& extra)
{
    AnsiString s = " ";
    if (!extra.empty())
        s += extra + "; ";
    std::vector<AnsiString> listed; // lower-case forms already listed
    for (const AnsiString& letter : letters) {
        const AnsiString lower = LowerCase(letter);
        if (std::find(listed.begin(), listed.end(), lower) != listed.end())
            continue;
        listed.push_back(lower);
        // The first occurrence: every later one counts too, so this is all of them.
        const int count = CountIgnoringCase(letters, lower) - CountIgnoringCase(captions, lower);
        // For A, l, a with one a typed, A counts 2 - 1 = 1 and gives "A; ", then l gives "l; ".
        // Surplus captions can push the count below zero, which lists nothing.
        if (count == 1)
            s += letter + "; ";
        else if (count > 1)
            s += letter + "," + std::to_string(count) + " ";
    }
    return s;
}
