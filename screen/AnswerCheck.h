#pragma once
// Judging an answer: the letters in the cells against the task's answer words.

#include "model/Caktualnecw.h"
#include "toolkit/Types.h"

#include <array>

/// The captions of the letter cells, one per cell of the 4 x 15 grid.
using CellLetters = std::array<std::array<AnsiString, CAktualneCw::MaxLetters>, CAktualneCw::MaxSentences>;

/// Whether two letters are the same letter: equal after CP1250 lower-casing, so case does
/// not count and "ą" is not "a". An empty cell matches no letter.
bool SameLetter(const AnsiString& typed, const AnsiString& expected);

/// What a check found, cell by cell and row by row.
struct AnswerVerdict {
    /// Every cell in use holds its letter.
    bool Correct = true;
    /// Per row: some cell of the row differs.
    std::array<bool, CAktualneCw::MaxSentences> RowWrong {};
    /// Per cell: the cell is in use and differs.
    std::array<std::array<bool, CAktualneCw::MaxLetters>, CAktualneCw::MaxSentences> CellWrong {};
    /// The first differing cell in row order, then position order; -1 when none.
    int FirstWrongRow = -1;
    int FirstWrongColumn = -1;
};

/// Compares every cell in use (row 0 only in single-sentence mode) with its letter of the
/// task's answer words.
AnswerVerdict JudgeAnswer(const CAktualneCw& task, bool single, const CellLetters& cells);
