/*
 * Checks which letter a key press types, and which characters count as Polish letters. Letters are
 * single CP1250 bytes in the code under test but UTF-8 in this source, so each test converts
 * between the two.
 */
#include "screen/AltLetters.h"

#include "toolkit/Keys.h"
#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

#include <string>

TEST(AltLetters, KeyLetterGivesLatinLettersAndThePolishOnesWithAlt)
{
    // Covers Latin letters in both cases, all nine Alt letters, Alt on keys without one, and keys
    // outside 'A'..'Z'.
    struct Case {
        WORD key;
        bool alt, shift;
        const char* expectedUtf8; // empty: the press types nothing
    } cases[] = {
        { 'A', false, false, "a" },
        { 'A', false, true, "A" },
        { 'Q', false, false, "q" },
        { 'A', true, false, "ą" },
        { 'C', true, false, "ć" },
        { 'E', true, false, "ę" },
        { 'O', true, false, "ó" },
        { 'N', true, false, "ń" },
        { 'S', true, false, "ś" },
        { 'Z', true, false, "ż" },
        { 'X', true, false, "ź" },
        { 'L', true, false, "ł" },
        { 'S', true, true, "Ś" },
        { 'X', true, true, "Ź" },
        { 'L', true, true, "Ł" },
        { 'Q', true, false, "" },
        { 'B', true, true, "" },
        { '1', false, false, "" },
        { VK_OEM_COMMA, false, false, "" },
        { VK_NUMPAD0, false, false, "" },
    };
    for (const Case& c : cases) {
        const char letter = KeyLetter(c.key, c.alt, c.shift);
        // A result of 0 becomes an empty string, matching the empty expectation.
        const std::string typed = letter ? Cp1250ToUtf8(AnsiString(1, letter)) : "";
        EXPECT_EQ(typed, c.expectedUtf8) << "key " << c.key << " alt " << c.alt << " shift " << c.shift;
    }
}

TEST(AltLetters, IsPolishLetterKnowsTheNineLettersInBothCases)
{
    for (const char* letter :
        { "ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż" })
        EXPECT_TRUE(IsPolishLetter(Utf8ToCp1250(letter).at(0))) << letter;
    // The accented letters here exist in CP1250 too, so having a diacritic is not enough.
    for (const char* other : { "a", "Z", "1", "ä", "é", "č" })
        EXPECT_FALSE(IsPolishLetter(Utf8ToCp1250(other).at(0))) << other;
    // 0 is KeyLetter's "nothing typed" and must not pass for a letter.
    EXPECT_FALSE(IsPolishLetter(0));
}
