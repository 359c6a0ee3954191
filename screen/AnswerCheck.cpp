/*
 * Walks the cells in use in row order and records every mismatch in a verdict that starts out as
 * correct.
 */
#include "screen/AnswerCheck.h"

#include "screen/CursorMoves.h"
#include "toolkit/SysUtils.h"

bool SameLetter(const AnsiString& typed, const AnsiString& expected)
{
    return LowerCase(typed) == LowerCase(expected);
}

AnswerVerdict JudgeAnswer(const CAktualneCw& task, bool single, const CellLetters& cells)
{
    AnswerVerdict verdict;
    for (int r = 0; r < RowsInUse(task, single); ++r) {
        for (int c = 0; c < CellsInUse(task, single, r); ++c) {
            // GetLitera takes the column first, the reverse of the index order of cells.
            if (SameLetter(cells[r][c], task.GetLitera(c, r)))
                continue;
            verdict.Correct = false;
            verdict.RowWrong[r] = true;
            verdict.CellWrong[r][c] = true;
            // Only the first mismatch is kept: "lodz" typed for "łódż" in row 1 gives 1,0,
            // although column 1 differs too.
            if (verdict.FirstWrongRow < 0) {
                verdict.FirstWrongRow = r;
                verdict.FirstWrongColumn = c;
            }
        }
    }
    return verdict;
}
