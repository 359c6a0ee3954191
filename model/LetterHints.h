#pragma once
// The letter rules behind the hints and aids of a task: which letters are vowels, how long
// the first syllable of an answer is, and which letters the missing-letters aid gives.

#include "toolkit/Types.h"

#include <functional>
#include <vector>

/// The exercise's random source: the next value 0..32767.
using Generator = std::function<int()>;

/// Whether the one-letter text is a vowel: a, ą, e, ę, i, o, u, ó, y in either letter case.
bool IsVowel(const AnsiString& letter);

/// Whether the two letters together are a Polish digraph (sz, cz, rz, ch, dź, dż, dz, in
/// any letter case), which the hints count as one letter.
bool IsDigraph(const AnsiString& first, const AnsiString& second);

/// How many leading letters of the answer make its first syllable: the letters up to the
/// consonant before the second vowel, one fewer when that consonant is the second half of
/// a digraph, one more when the two vowels stand side by side. A vowel after i and the pair
/// au do not start a syllable. A word of one syllable gives its first letter (both letters
/// of an initial digraph). Examples: kot 1, mama 2, szafa 3, kasza 2, aorta 1. Never more
/// than the word's length (0 for an empty word).
int SyllableLength(const std::vector<AnsiString>& letters);

/// How many letters of an answer of n letters the missing-letters aid gives in all when
/// `percent` percent are to stay for typing: (100 - percent) * n / 100.
int MissingLetterTarget(int n, int percent);

/// The positions the missing-letters aid gives in addition to `shown` (the positions given
/// already), drawn with `rand` as position := value mod n, in the order they are drawn:
/// until MissingLetterTarget(n, percent) positions are given in all, and always leaving at
/// least one letter to type. Nothing is added unless start < n (start: the first position
/// after the letters the first-letter or first-syllable hint gives). A generator that keeps
/// repeating given positions is not waited on for ever: after a bounded number of draws the
/// remaining positions are taken from the left.
std::vector<int> DrawMissingLetters(
    int n, const std::vector<int>& shown, int percent, int start, const Generator& rand);
