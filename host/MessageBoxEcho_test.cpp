#include "host/MessageBoxEcho.h"

#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxEcho, EachBoxIsOneLineWithItsCaptionTextAndButton)
{
    struct Case {
        const char* Caption;
        const char* Text;
        int Answer;
        const char* Line;
    };
    const Case cases[] = {
        { "kolaris", "Błąd alokacji pamięci!", IDOK, "message box: kolaris | Błąd alokacji pamięci! | OK" },
        // The diagnostics box: every piece starts a line and ends its label with a tab.
        { "Informacja", "\nPoziom = \t3\nNr ćwicz = \t7", IDCANCEL,
            "message box: Informacja | \\nPoziom = \\t3\\nNr ćwicz = \\t7 | Anuluj" },
        { "", "a\r\nb\rc", IDYES, "message box:  | a\\nb\\nc | Tak" },
        { "Q", "?", IDNO, "message box: Q | ? | Nie" },
        { "Q", "?", 0, "message box: Q | ? | 0" },
        // A picture name from the material: no escape sequence reaches the terminal.
        { "Informacja", "Obrazek = \x1b[2Jkot\\1", IDOK,
            "message box: Informacja | Obrazek = \\x1B[2Jkot\\\\1 | OK" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageBoxEchoLine(Utf8ToCp1250(c.Caption), Utf8ToCp1250(c.Text), c.Answer), c.Line);
}

} // namespace
