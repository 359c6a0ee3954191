/*
 * Tests a patient name against one rule after another and returns the message of the first one
 * broken, working on the CP1250 form of the text.
 */
#include "host/PatientName.h"

#include "toolkit/SysUtils.h"

std::string PatientNameProblem(const std::string& name)
{
    AnsiString shown;
    if (!TryUtf8ToCp1250(name, shown))
        return "Imię pacjenta zawiera znaki, których program nie potrafi wyświetlić.";
    if (Trim(shown).empty())
        return "Podaj imię pacjenta.";
    // CP1250 takes one byte per character, so Łódź counts as 4 here, not as its 7 UTF-8 bytes.
    if (shown.size() > MaxPatientNameLength)
        return "Imię pacjenta może mieć najwyżej " + std::to_string(MaxPatientNameLength) + " znaków.";
    for (char c : shown) {
        // Without the cast, Polish letters from 0x80 up would be negative where char is signed,
        // and would pass for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "Imię pacjenta nie może zawierać znaków sterujących.";
    }
    if (Trim(shown) != shown)
        return "Imię pacjenta nie może zaczynać się ani kończyć spacją.";
    return {};
}
