#pragma once
// How a task of the journal reads for the therapist (Polish, UTF-8): in the tasks' view,
// their CSV and the report.

#include "host/TaskJournal.h"

#include <string>
#include <vector>

/// The task's words due, its rows' answers joined by " / ".
std::string TaskAnswer(const JournalTask& task);
/// What a check found in the cells, the rows joined by " / ", an empty cell as "_".
std::string CheckTyped(const JournalCheck& check);
/// The task's verdict: "dobrze", "źle", "pominięte", "nieukończone" ("czas minął" added
/// after a time-out).
std::string VerdictCaption(const JournalTask& task);
/// The aids in force, each in words ("obrazek", "klawiatura pełna", "podane litery").
std::vector<std::string> AidNames(const JournalAids& aids);
/// The aids in force, e.g. "obrazek, pierwsza litera, klawiatura pełna, podane litery: 2";
/// "brak" without any.
std::string AidsCaption(const JournalAids& aids);
/// The spelling errors of a check's rows as their Polish kinds, e.g. "zamiana, ó/u"; empty
/// when every row was right.
std::string ErrorsCaption(const JournalCheck& check);
