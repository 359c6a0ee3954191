#pragma once

#include "toolkit/Types.h"

#include <vector>

/// The letter descriptor the on-screen keyboard shows for the letter scramble of one
/// sentence row: the letters of the answer still to be placed. It starts with one space;
/// `extra`, when not empty, comes first as a one-key entry ("x; "); then each distinct
/// letter of the answer (compared ignoring case, listed in the case of its first
/// occurrence, in word order) with its count: the letter's occurrences in the answer minus
/// the cells of the row whose caption is that letter (ignoring case, wherever it was
/// typed). A count of 1 gives "L; ", more gives "L,count ", none or fewer gives nothing.
/// Example: m, a, m, a with nothing typed gives " m,2 a,2 ".
///
/// `letters` are the answer's one-letter texts; `captions` those of the row's cells.
AnsiString ScrambleSet(
    const std::vector<AnsiString>& letters, const std::vector<AnsiString>& captions, const AnsiString& extra);
