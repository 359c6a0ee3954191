#pragma once
// Where the input cursor may go among the letter cells of the current task. A cell is in
// use when its row holds a sentence of the task (only row 0 in single-sentence mode) and
// its position lies within that sentence's answer word; it is editable when it is in use
// and its letter was not given to the patient.

#include "model/Caktualnecw.h"
#include "model/Csterowanie.h"

#include <optional>

/// The number of rows in use: the task's sentences, at most one in single-sentence mode.
int RowsInUse(const CAktualneCw& task, bool single);

/// Number of cells in use in row r; 0 for a row that is not in use.
int CellsInUse(const CAktualneCw& task, bool single, int r);

/// Whether cell (r, c) is in use and not given.
bool IsEditable(const CAktualneCw& task, bool single, int r, int c);

/// Whether any cell of the task is editable.
bool HasEditableCell(const CAktualneCw& task, bool single);

/// The editable cell before the cursor: first leftwards in the cursor's row; in group mode
/// then the rows before it, wrapping from row 0 to the last row and ending with the cursor's
/// own row, each searched from its end. In single-sentence mode only the column moves.
/// Nothing when no such cell exists.
std::optional<CSterowanie> PrevEditableCell(const CAktualneCw& task, bool single, CSterowanie cursor);

/// The editable cell after the cursor: the mirror of PrevEditableCell, rows following in
/// cyclic order and each searched from its start.
std::optional<CSterowanie> NextEditableCell(const CAktualneCw& task, bool single, CSterowanie cursor);
