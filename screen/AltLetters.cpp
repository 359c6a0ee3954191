#include "screen/AltLetters.h"

#include "toolkit/SysUtils.h"

#include <string_view>

namespace {

// The keys that carry a Polish letter with Alt, and the letters at the same places
// (CP1250): ą ć ę ó ń ś ż ź ł.
constexpr std::string_view AltKeys = "ACEONSZXL";
constexpr std::string_view AltSmall = "\xB9\xE6\xEA\xF3\xF1\x9C\xBF\x9F\xB3";

} // namespace

char KeyLetter(WORD key, bool alt, bool shift)
{
    if (key < 'A' || key > 'Z')
        return 0;
    if (!alt)
        return shift ? char(key) : char(key - 'A' + 'a');
    const auto place = AltKeys.find(char(key));
    if (place == std::string_view::npos)
        return 0;
    return shift ? UpperChar(AltSmall[place]) : AltSmall[place];
}

bool IsPolishLetter(char c)
{
    return c != 0 && AltSmall.find(LowerChar(c)) != std::string_view::npos;
}
