/*
 * Words the notices given while the server cannot be reached, for the status line, a message box
 * and stderr. The three functions that take copiedAt choose their text by whether it holds a time,
 * and that time is printed to the minute.
 */
#include "host/ServerAway.h"

#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"

namespace {

/// "4.01.2027, godz. 14:35".
std::string PolishMoment(double moment)
{
    // Minutes are asked for as 'nn', because 'mm' means the month. The joined text is converted
    // from CP1250 once; the part between date and time is plain ASCII.
    return Cp1250ToUtf8(FormatDateTime("d.mm.yyyy", moment) + ", godz. " + FormatDateTime("hh:nn", moment));
}

} // namespace

std::string ServerAwayNote(std::optional<double> copiedAt)
{
    if (!copiedAt)
        return "Serwer niedostępny – na tym stanowisku nie ma kopii danych pacjentów";
    return "Serwer niedostępny – dane pacjentów z " + PolishMoment(*copiedAt) + " mogą być nieaktualne";
}

// Both variants end with the same paragraph on trainings, so a change to it shows with and without
// a copy.
std::string ServerAwayMessage(std::optional<double> copiedAt)
{
    // Lines of a readable length: a message box is as wide as its longest line.
    const std::string trainings = "Treningi można prowadzić dalej: ich wyniki zaczekają na tym stanowisku\n"
                                  "i zostaną wysłane na serwer, gdy znów odpowie.";
    if (!copiedAt)
        return "Serwer bazy wyników nie odpowiada, a na tym stanowisku nie ma jeszcze kopii\n"
               "danych pacjentów: ich lista, ustawienia i historia są niedostępne.\n\n"
            + trainings;
    return "Serwer bazy wyników nie odpowiada.\n\n"
           "Dane pacjentów (lista, ostatnie ustawienia, własne słowa i najnowsze treningi)\n"
           "pochodzą z kopii na tym stanowisku z "
        + PolishMoment(*copiedAt)
        + " i mogą być nieaktualne:\n"
          "zmiany wprowadzone później na innych stanowiskach nie są tu widoczne.\n\n"
        + trainings;
}

std::string ServerAwayLine(std::optional<double> copiedAt)
{
    if (!copiedAt)
        return "the server cannot be reached, and this workstation has no copy of the patients' data";
    // The date runs year, month, day here, unlike in the Polish texts above.
    return "the server cannot be reached; the patients' data are this workstation's copy of "
        + Cp1250ToUtf8(FormatDateTime("yyyy-mm-dd hh:nn", *copiedAt)) + " and may be out of date";
}

// Takes no time of a copy, as these queries do not use one.
std::string ServerAwayQueryLine()
{
    return "the server cannot be reached; the history and the reports are read from the server "
           "alone, so none is given";
}
