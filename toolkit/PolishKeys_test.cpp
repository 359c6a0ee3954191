/*
 * Checks AltGrLetter and AltGrKey as inverses of each other over one table of expected letters,
 * and that both give 0 outside it.
 */
#include "toolkit/PolishKeys.h"

#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

#include <string>

TEST(PolishKeys, AltGrGivesTheNineLettersOnTheirKeysAndFindsTheirKeysBack)
{
    struct Case {
        WORD key;
        const char* small;
        const char* capital;
    } cases[] = {
        { 'A', "ą", "Ą" },
        { 'C', "ć", "Ć" },
        { 'E', "ę", "Ę" },
        { 'L', "ł", "Ł" },
        { 'N', "ń", "Ń" },
        { 'O', "ó", "Ó" },
        { 'S', "ś", "Ś" },
        { 'X', "ź", "Ź" },
        { 'Z', "ż", "Ż" },
    };
    for (const Case& c : cases) {
        // "ą" is two bytes in UTF-8 but the single byte 0xB9 in CP1250, the form both lookups
        // compare.
        const char small = Utf8ToCp1250(c.small).at(0);
        const char capital = Utf8ToCp1250(c.capital).at(0);
        EXPECT_EQ(AltGrLetter(c.key, false), small) << c.small;
        EXPECT_EQ(AltGrLetter(c.key, true), capital) << c.capital;
        EXPECT_EQ(AltGrKey(small), c.key) << c.small;
        EXPECT_EQ(AltGrKey(capital), c.key) << c.capital;
    }
    for (WORD other : { WORD('B'), WORD('Q'), WORD('1'), WORD(0) })
        EXPECT_EQ(AltGrLetter(other, false), 0) << other;
    // "Z" names a key in the table, yet only its accented letters count as a match.
    for (const char* other : { "a", "Z", "1", "ä", "é", "č" })
        EXPECT_EQ(AltGrKey(Utf8ToCp1250(other).at(0)), 0) << other;
    EXPECT_EQ(AltGrKey('\0'), 0);
}
