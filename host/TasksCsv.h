#pragma once

#include "host/StoredTraining.h"
#include "host/TaskJournal.h"

#include <iosfwd>
#include <vector>

// The tasks of a patient's trainings as CSV, one line per check of a task (a task never
// checked, one that timed out or was skipped, has one line without a check): the training,
// the task, its words due, what stood in the cells, the check's verdict and spelling errors,
// the task's verdict, times and aids. For people (raw false) as the history's people's CSV
// (CsvWriter::Polish, byte-order mark, Polish captions and words); raw, RFC 4180 with
// English names, dots, 1 and 0, and the journal's own names of verdicts and error kinds
// (the aids are in Polish words in both).

/// Writes the header line to out.
void WriteTasksCsvHeader(std::ostream& out, bool raw);
/// Writes the lines of one training's tasks to out.
void WriteTasksCsvRows(
    std::ostream& out, const StoredTraining& training, const std::vector<JournalTask>& tasks, bool raw);
