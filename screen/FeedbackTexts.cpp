/*
 * Supplies fixed CP1250 strings; those with Polish letters are converted from UTF-8, while plain
 * ASCII names are the same bytes in both encodings.
 */
#include "screen/FeedbackTexts.h"

#include "toolkit/SysUtils.h"

namespace FeedbackSound {

AnsiString Good()
{
    return "_ping_dobrze.wav";
}

AnsiString Wrong()
{
    return "_ping_zle.wav";
}

AnsiString CorrectPlease()
{
    return Utf8ToCp1250("proszę poprawić.wav");
}

AnsiString DoneRight()
{
    return Utf8ToCp1250("prawidłowe wykonanie.wav");
}

AnsiString TimeOut()
{
    return Utf8ToCp1250("minął czas.wav");
}

} // namespace FeedbackSound

AnsiString LevelChangeText(char mark)
{
    switch (mark) {
    case 'N':
        return Utf8ToCp1250("Następne zadania będą trudniejsze.");
    case 'C':
        return Utf8ToCp1250("Proszę poćwiczyć podobne zadania.");
    case 'P':
        return Utf8ToCp1250("Następne zadania będą łatwiejsze.");
    // Marks match by exact case, so 'n' and 0 both end here.
    default:
        return {};
    }
}
