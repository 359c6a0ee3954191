/*
 * Checks SameLetter on single letters and JudgeAnswer on a table of typed grids for one three-row
 * task. Typed builds the grid, and WrongRows and WrongCells turn the verdict's flags into short
 * strings of 'x' and '-' that can be compared at a glance.
 */
#include "screen/AnswerCheck.h"

#include "testsupport/ScreenTestTasks.h"
#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Cells filled from one UTF-8 text per row, one letter per cell; ' ' leaves a cell empty.
CellLetters Typed(const std::vector<const char*>& rows)
{
    // Cells start as empty strings, so rows and columns that the texts do not reach stay empty.
    CellLetters cells;
    int r = 0;
    for (const char* row : rows) {
        // Converted first, because a Polish letter takes two bytes in UTF-8 but one in CP1250, and
        // each byte fills one cell.
        const AnsiString text = Utf8ToCp1250(row);
        for (int c = 0; c < static_cast<int>(text.size()); ++c)
            cells[r][c] = text[c] == ' ' ? AnsiString() : AnsiString(1, text[c]);
        ++r;
    }
    return cells;
}

std::string WrongRows(const AnswerVerdict& v)
{
    std::string rows;
    for (int r = 0; r < CAktualneCw::MaxSentences; ++r)
        rows += v.RowWrong[r] ? 'x' : '-';
    return rows;
}

std::string WrongCells(const AnswerVerdict& v, int r)
{
    std::string cells;
    // Six columns are enough for the four-letter row and show that the cells behind it stay
    // unmarked.
    for (int c = 0; c < 6; ++c)
        cells += v.CellWrong[r][c] ? 'x' : '-';
    return cells;
}

} // namespace

TEST(AnswerCheck, SameLetterIgnoresCaseButNotDiacritics)
{
    EXPECT_TRUE(SameLetter("K", "k"));
    EXPECT_TRUE(SameLetter(Utf8ToCp1250("Ż"), Utf8ToCp1250("ż")));
    EXPECT_FALSE(SameLetter(Utf8ToCp1250("ą"), "a"));
    EXPECT_FALSE(SameLetter(Utf8ToCp1250("ż"), Utf8ToCp1250("ź")));
    EXPECT_FALSE(SameLetter("", "a"));
}

TEST(AnswerCheck, JudgeAnswerMarksWrongRowsAndCellsAndTheFirstOne)
{
    // Kept in a variable so that the pointer from c_str() stays valid during the call below.
    const AnsiString lodz = Utf8ToCp1250("łódż");
    const CAktualneCw task = TaskOfRows({ "kot", lodz.c_str(), "as" });
    // Example: "lodz" against "łódż" differs everywhere but at d, giving "xx-x--" and first wrong
    // cell 1, 0. The fourth row has no word, so its mark stays '-'. In single mode the blank rows
    // after the first are not marked either.
    struct Case {
        std::vector<const char*> typed;
        bool single;
        bool correct;
        const char* rows;
        const char* cellsOfRow1;
        int firstRow, firstColumn;
    } cases[] = {
        { { "kot", "łódż", "as" }, false, true, "----", "------", -1, -1 },
        { { "KOT", "ŁÓDŻ", "As" }, false, true, "----", "------", -1, -1 }, // upper case is right
        { { "   ", "    ", "  " }, false, false, "xxx-", "xxxx--", 0, 0 },  // empty cells are wrong
        { { "kot", "lodz", "as" }, false, false, "-x--", "xx-x--", 1, 0 },  // no diacritics, no match
        { { "kot", "łód ", "ax" }, false, false, "-xx-", "---x--", 1, 3 },
        { { "kot", "    ", "  " }, true, true, "----", "------", -1, -1 }, // one row counts alone
        { { "kit", "    ", "  " }, true, false, "x---", "------", 0, 1 },
    };
    for (const Case& c : cases) {
        const AnswerVerdict v = JudgeAnswer(task, c.single, Typed(c.typed));
        // Names the failing case, since the loop goes on after a failed EXPECT.
        const std::string label = std::string(c.typed[0]) + "/" + c.typed[1] + "/" + c.typed[2];
        EXPECT_EQ(v.Correct, c.correct) << label;
        EXPECT_EQ(WrongRows(v), c.rows) << label;
        EXPECT_EQ(WrongCells(v, 1), c.cellsOfRow1) << label;
        EXPECT_EQ(v.FirstWrongRow, c.firstRow) << label;
        EXPECT_EQ(v.FirstWrongColumn, c.firstColumn) << label;
    }
}
