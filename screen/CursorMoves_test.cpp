#include "screen/CursorMoves.h"

#include "testsupport/ScreenTestTasks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::string Show(const std::optional<CSterowanie>& cell)
{
    return cell ? std::to_string(cell->Wiersz) + "," + std::to_string(cell->Kolumna) : "none";
}

} // namespace

TEST(CursorMoves, StepOverGivenCellsAndWrapAcrossRowsOnlyInGroupMode)
{
    // Upper-case letters are given cells.
    const CAktualneCw group = TaskOfRows({ "abcd", "Efg", "HIJ", "klM" });
    const CAktualneCw oneRow = TaskOfRows({ "abcd" });
    const CAktualneCw allGiven = TaskOfRows({ "AB", "CD" });
    const CAktualneCw single = TaskOfRows({ "AbcDe", "fgh" });
    struct Case {
        const CAktualneCw* task;
        bool single;
        int row, column;
        bool right;
        const char* expected;
    } cases[] = {
        { &group, false, 0, 0, true, "0,1" },
        { &group, false, 0, 3, true, "1,1" },  // the next row starts past its given cell
        { &group, false, 1, 2, true, "3,0" },  // a row of given cells is skipped
        { &group, false, 3, 1, true, "0,0" },  // from the last editable cell back to row 0
        { &group, false, 1, 1, false, "0,3" }, // the previous row from its end
        { &group, false, 0, 0, false, "3,1" }, // from row 0 to the last row, past its given end
        { &group, false, 3, 0, false, "1,2" },
        { &oneRow, false, 0, 0, false, "0,3" }, // the last try is the cursor's own row
        { &oneRow, false, 0, 3, true, "0,0" },
        { &allGiven, false, 0, 0, true, "none" },
        { &allGiven, false, 1, 1, false, "none" },
        { &single, true, 0, 2, true, "0,4" },  // past the given d
        { &single, true, 0, 4, true, "none" }, // no wrap in single-sentence mode
        { &single, true, 0, 1, false, "none" },
        { &single, true, 0, 4, false, "0,2" },
    };
    for (const Case& c : cases) {
        const CSterowanie from { c.row, c.column };
        const auto to
            = c.right ? NextEditableCell(*c.task, c.single, from) : PrevEditableCell(*c.task, c.single, from);
        EXPECT_EQ(Show(to), c.expected)
            << c.row << "," << c.column << (c.right ? " right" : " left") << (c.single ? " single" : "");
    }
}

TEST(CursorMoves, SingleSentenceModeUsesRowZeroOnly)
{
    const CAktualneCw task = TaskOfRows({ "AB", "cd" });
    EXPECT_EQ(RowsInUse(task, true), 1);
    EXPECT_EQ(CellsInUse(task, true, 1), 0);
    EXPECT_FALSE(HasEditableCell(task, true));
    EXPECT_TRUE(HasEditableCell(task, false));
    EXPECT_FALSE(IsEditable(task, false, 0, 1));
    EXPECT_TRUE(IsEditable(task, false, 1, 1));
    EXPECT_FALSE(IsEditable(task, false, 1, 2)); // past the word
}
