#include "screen/CursorMoves.h"

#include <algorithm>

int RowsInUse(const CAktualneCw& task, bool single)
{
    const int rows = std::min(task.LiczbaZdan(), CAktualneCw::MaxSentences);
    return single ? std::min(rows, 1) : rows;
}

int CellsInUse(const CAktualneCw& task, bool single, int r)
{
    if (r < 0 || r >= RowsInUse(task, single) || r >= static_cast<int>(task.ZnakiWyrazow.size()))
        return 0;
    return std::min(static_cast<int>(task.ZnakiWyrazow[r].Znaki.size()), CAktualneCw::MaxLetters);
}

bool IsEditable(const CAktualneCw& task, bool single, int r, int c)
{
    return c >= 0 && c < CellsInUse(task, single, r) && !task.CzyOdkryta(r, c);
}

bool HasEditableCell(const CAktualneCw& task, bool single)
{
    for (int r = 0; r < RowsInUse(task, single); ++r) {
        for (int c = 0; c < CellsInUse(task, single, r); ++c) {
            if (!task.CzyOdkryta(r, c))
                return true;
        }
    }
    return false;
}

namespace {

/// The first editable cell of row r from column `from` stepping by `step` (-1 or +1).
std::optional<int> SearchRow(const CAktualneCw& task, bool single, int r, int from, int step)
{
    for (int c = from; c >= 0 && c < CellsInUse(task, single, r); c += step) {
        if (!task.CzyOdkryta(r, c))
            return c;
    }
    return std::nullopt;
}

/// The shared walk of both moves: the rest of the cursor's row, then (group mode) every
/// row in turn in the direction of `step`, each from its near end.
std::optional<CSterowanie> Walk(const CAktualneCw& task, bool single, CSterowanie cursor, int step)
{
    // In single-sentence mode the one sentence always stands in row 0.
    const int row = single ? 0 : cursor.Wiersz;
    if (auto c = SearchRow(task, single, row, cursor.Kolumna + step, step)) {
        cursor.Kolumna = *c;
        return cursor;
    }
    if (single)
        return std::nullopt;
    const int rows = RowsInUse(task, single);
    for (int i = 1; i <= rows; ++i) {
        const int r = ((row + step * i) % rows + rows) % rows;
        const int start = step < 0 ? CellsInUse(task, single, r) - 1 : 0;
        if (auto c = SearchRow(task, single, r, start, step))
            return CSterowanie { r, *c };
    }
    return std::nullopt;
}

} // namespace

std::optional<CSterowanie> PrevEditableCell(const CAktualneCw& task, bool single, CSterowanie cursor)
{
    return Walk(task, single, cursor, -1);
}

std::optional<CSterowanie> NextEditableCell(const CAktualneCw& task, bool single, CSterowanie cursor)
{
    return Walk(task, single, cursor, +1);
}
