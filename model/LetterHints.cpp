/*
 * Works out which letters of an answer can be given in advance. The vowel and digraph tests feed
 * the syllable count, which walks the letters until a second syllable's vowel appears. Drawing
 * missing letters is separate and works on positions alone, first at random, then from the left.
 */
#include "model/LetterHints.h"

#include "model/Caktualnecw.h"
#include "toolkit/SysUtils.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<int>& positions, int position)
{
    return std::find(positions.begin(), positions.end(), position) != positions.end();
}

/// Draws per letter before the remaining positions are taken from the left; the
/// exercise's generator finds any free position of a 15-letter word long before that.
constexpr int kDrawsPerLetter = 64;

} // namespace

bool IsVowel(const AnsiString& letter)
{
    // CP1250: 0xB9 ą, 0xEA ę, 0xF3 ó.
    static const char* const vowels[] = { "a", "\xB9", "e", "\xEA", "i", "o", "u", "\xF3", "y" };
    const AnsiString lower = LowerCase(letter);
    return std::any_of(std::begin(vowels), std::end(vowels), [&](const char* v) { return lower == v; });
}

bool IsDigraph(const AnsiString& first, const AnsiString& second)
{
    if (first.size() != 1 || second.size() != 1)
        return false;
    AnsiString pair;
    return CAktualneCw::Dwuznak(first + second, pair);
}

int SyllableLength(const std::vector<AnsiString>& letters)
{
    const int n = static_cast<int>(letters.size());
    int count = 0;
    int lastVowel = -1;
    AnsiString previous;
    int result = 0;
    for (int j = 0; j < n; ++j) {
        const AnsiString letter = LowerCase(letters[j]);
        const bool vowel = IsVowel(letter);
        if (vowel) {
            ++count;
            // A vowel after i, and the u of au, belong to the syllable already open.
            if (previous == "i" || (previous == "a" && letter == "u"))
                --count;
        }
        // In szafa the second vowel is at j = 4, so the result is 3. In kasza it is also at 4, but
        // letters 2 and 3 form sz, so the result is 2.
        if (count == 2) {
            result = j - 1;
            if (j >= 2 && IsDigraph(letters[j - 2], letters[j - 1]))
                result = j - 2;
            // Side by side, the vowels have no consonant between them to leave out. In aorta j = 1
            // gives 0, and the vowel just before it raises that to 1.
            if (j == lastVowel + 1)
                ++result;
            break;
        }
        previous = letter;
        if (vowel)
            lastVowel = j;
    }
    if (result == 0 || result == n)
        result = (n >= 2 && IsDigraph(letters[0], letters[1])) ? 2 : 1;
    // An empty word gets 1 from the fallback above, and this brings it down to 0.
    return std::min(result, n);
}

int MissingLetterTarget(int n, int percent)
{
    // The division rounds down: 5 letters at 50 percent give 250 / 100 = 2.
    return (100 - percent) * n / 100;
}

std::vector<int> DrawMissingLetters(
    int n, const std::vector<int>& shown, int percent, int start, const Generator& rand)
{
    std::vector<int> given = shown;
    std::vector<int> added;
    if (start >= n)
        return added;
    const int target = MissingLetterTarget(n, percent);
    // The n - 1 cap leaves a letter to type: at 0 percent the target for 4 letters is 4, but
    // giving stops at 3.
    auto wanted = [&] { return static_cast<int>(given.size()) < std::min(target, n - 1); };
    auto give = [&](int position) {
        if (Contains(given, position))
            return;
        given.push_back(position);
        added.push_back(position);
    };
    // A repeated position uses up a draw too, so the loop ends after 64 * n tries even if the
    // generator returns one value for ever.
    for (int draws = 0; wanted() && draws < kDrawsPerLetter * n; ++draws)
        give(rand() % n);
    for (int position = 0; wanted() && position < n; ++position)
        give(position);
    return added;
}
