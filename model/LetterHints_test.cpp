#include "model/LetterHints.h"

#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// The word's letters as one-letter CP1250 texts.
std::vector<AnsiString> Letters(const std::string& utf8)
{
    std::vector<AnsiString> letters;
    for (char c : Utf8ToCp1250(utf8))
        letters.emplace_back(1, c);
    return letters;
}

TEST(LetterHints, VowelsArePolishVowelsInEitherCase)
{
    for (const char* vowel : { "a", "ą", "e", "ę", "i", "o", "u", "ó", "y", "A", "Ą", "Ę", "Ó", "Y" })
        EXPECT_TRUE(IsVowel(Utf8ToCp1250(vowel))) << vowel;
    for (const char* other : { "k", "ł", "ż", "ź", "Ś", "w", "", "ao", "!" })
        EXPECT_FALSE(IsVowel(Utf8ToCp1250(other))) << other;
}

TEST(LetterHints, DigraphsCountAsOneLetter)
{
    for (const char* pair : { "sz", "cz", "rz", "ch", "dź", "dż", "dz", "Sz", "RZ", "Ch" }) {
        const std::vector<AnsiString> l = Letters(pair);
        EXPECT_TRUE(IsDigraph(l[0], l[1])) << pair;
    }
    for (const char* pair : { "zs", "ra", "dd", "hc" }) {
        const std::vector<AnsiString> l = Letters(pair);
        EXPECT_FALSE(IsDigraph(l[0], l[1])) << pair;
    }
    EXPECT_FALSE(IsDigraph("s", ""));
}

TEST(LetterHints, FirstSyllable)
{
    const struct {
        const char* word;
        int length;
    } cases[] = {
        { "kot", 1 },                       // one syllable: the first letter
        { "mama", 2 },                      // ma
        { "szafa", 3 },                     // sza: a and f are no digraph
        { "kasza", 2 },                     // ka: the consonant before the vowel is the end of sz
        { "aorta", 1 },                     // two vowels side by side
        { "szal", 2 },                      // one syllable that starts with a digraph: both of its letters
        { "Szafa", 3 },                     // an upper-case first letter changes nothing
        { "pies", 1 },                      // the e after i opens no syllable
        { "auto", 2 },                      // nor does the u of au
        { "rzeka", 3 },                     // rze
        { "ul", 1 }, { "a", 1 }, { "", 0 }, // nothing to give
    };
    for (const auto& c : cases)
        EXPECT_EQ(SyllableLength(Letters(c.word)), c.length) << c.word;
}

/// The values a test generator hands out, in turn, then again from the start.
Generator Sequence(std::vector<int> values)
{
    return [values, next = std::size_t { 0 }]() mutable { return values[next++ % values.size()]; };
}

TEST(LetterHints, MissingLettersTargetAndBounds)
{
    const struct {
        int n;
        int percent;
        int target;
    } targets[] = { { 5, 50, 2 }, { 5, 100, 0 }, { 3, 10, 2 }, { 15, 10, 13 }, { 0, 50, 0 }, { 4, 75, 1 } };
    for (const auto& t : targets)
        EXPECT_EQ(MissingLetterTarget(t.n, t.percent), t.target) << t.n << " at " << t.percent;

    const struct {
        int n;
        std::vector<int> shown;
        int percent;
        int start;
        std::size_t added;
    } cases[] = {
        { 5, {}, 50, 0, 2 },    // half of five to type: two given
        { 5, {}, 100, 0, 0 },   // all to type: none given
        { 5, { 0 }, 50, 1, 1 }, // the first letter counts towards the two
        { 5, {}, 10, 0, 4 },    // target 4: one letter always stays
        { 5, {}, 0, 0, 4 },     // even when nothing at all should stay
        { 5, {}, 10, 5, 0 },    // the first-syllable hint already reaches the end
        { 1, {}, 10, 0, 0 },
        { 0, {}, 10, 0, 0 },
    };
    for (const auto& c : cases) {
        const std::vector<int> added
            = DrawMissingLetters(c.n, c.shown, c.percent, c.start, Sequence({ 3, 1, 4, 1, 5, 9, 2, 6 }));
        EXPECT_EQ(added.size(), c.added) << c.n << " at " << c.percent;
        for (int position : added) {
            EXPECT_GE(position, 0);
            EXPECT_LT(position, c.n);
            EXPECT_EQ(std::count(c.shown.begin(), c.shown.end(), position), 0);
            EXPECT_EQ(std::count(added.begin(), added.end(), position), 1);
        }
    }
}

TEST(LetterHints, MissingLettersAreDrawnWithTheGenerator)
{
    // value mod 5: 8 -> 3, 13 -> 3 again (skipped), 6 -> 1.
    EXPECT_EQ(DrawMissingLetters(5, {}, 50, 0, Sequence({ 8, 13, 6 })), (std::vector<int> { 3, 1 }));
    // A generator stuck on a given position does not hang the layout.
    EXPECT_EQ(DrawMissingLetters(5, { 0 }, 20, 1, Sequence({ 0 })), (std::vector<int> { 1, 2, 3 }));
}

} // namespace
