#pragma once
// The task journal a module may hand over after a training (README, "The task journal"):
// what each task showed, every check and what stood in the cells, as the host reads it.

#include "module/records/TrnResults.h"
#include "spelling/SpellingErrors.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One row of a check: the cells as they stood (an empty cell as ""), the check's verdict on
/// the row and the cells it found wrong (0-based), and the row's spelling errors against the
/// row's answer (ClassifyRows).
struct JournalRow {
    std::vector<std::string> Cells;
    bool Correct { false };
    std::vector<int> WrongCells;
    std::string Kind; ///< AttemptKind of Errors: "correct", an error kind's name, or "mixed"
    std::vector<SpellingError> Errors;

    /// The cells as one text, an empty cell as a blank: what ClassifyAttempt takes.
    std::string Typed() const;

    bool operator==(const JournalRow&) const = default;
};

/// One check of a task (Enter, GOTOWE or the bar's buttons).
struct JournalCheck {
    double At { 0 }; ///< seconds from the training's start
    std::string By;  ///< "detection" (by rows) or "analysis" (by letters)
    std::vector<JournalRow> Rows;

    bool operator==(const JournalCheck&) const = default;
};

/// One sentence of a task: the text before and after the gap, and the answer.
struct JournalSentence {
    std::string Before;
    std::string After;
    std::string Answer;

    bool operator==(const JournalSentence&) const = default;
};

/// A letter the missing-letters aid gave.
struct GivenLetter {
    int Row { 0 };
    int Position { 0 }; ///< 0-based cell of the row
    std::string Letter;

    bool operator==(const GivenLetter&) const = default;
};

/// The aids and hints in force while the task showed.
struct JournalAids {
    bool Picture { false };
    bool Caption { false };
    bool FirstLetter { false };
    bool FirstSyllable { false };
    bool MissingVowels { false };
    bool Scramble { false };
    std::string Keyboard; ///< "none", "full", "vowels" or "scramble"
    std::vector<GivenLetter> GivenLetters;

    bool operator==(const JournalAids&) const = default;
};

/// One task as it went, in the training's order.
struct JournalTask {
    int Number { 0 };   ///< from 1
    double Shown { 0 }; ///< seconds from the training's start
    int Level { 0 };    ///< 1-based level; 0 in set mode
    std::string Set;    ///< the thematic set in set mode, else empty
    std::vector<JournalSentence> Sentences;
    JournalAids Aids;
    std::vector<JournalCheck> Checks;
    int Corrections { 0 }; ///< as the record counts them
    int Pauses { 0 };
    int ReactionTime { 0 }; ///< the task's working time in whole seconds, as the record's times
    bool TimedOut { false };
    int SpokenHints { 0 };
    /// "correct" or "incorrect" (the record counts the task), "skipped" (numpad +) or
    /// "unfinished" (the training ended while it showed): the record does not count those.
    std::string Verdict;

    /// The record counts the task (Correct or Incorrect, Total).
    bool Counted() const { return Verdict == "correct" || Verdict == "incorrect"; }

    bool operator==(const JournalTask&) const = default;
};

/// A training's journal.
struct TaskJournal {
    int Version { 0 };
    std::vector<JournalTask> Tasks;

    bool operator==(const TaskJournal&) const = default;
};

/// The journal format this host reads.
constexpr int kTaskJournalVersion = 1;
/// The most tasks a journal may have, and rows checked (over all its checks) a task: a
/// journal beyond them is refused, as no training comes near them.
constexpr int kMostJournalTasks = 65535;
constexpr int kMostRowsCheckedInATask = 4095;

/// The journal of the JSON text; nullopt, with why it was refused, for text that is not
/// JSON, a journal of another version, or a member of the wrong type. Rows come with their
/// spelling errors (ClassifyRows).
std::optional<TaskJournal> ParseTaskJournal(std::string_view json, std::string& why);

/// The journal as JSON text (the format ParseTaskJournal reads; the errors are left out).
std::string TaskJournalJson(const TaskJournal& journal);

/// Fills every row's Kind and Errors: the row's answer against what its cells held.
void ClassifyRows(JournalTask& task);

/// Where the journal contradicts the record, in words (the first such count); empty when it
/// sums to the record's Total, Correct, Incorrect, TimeExp, Corrections, Pauses, LevelStop,
/// MinTime and MaxTime.
std::string JournalContradiction(const TaskJournal& journal, const TRN_RESULTS& record);
