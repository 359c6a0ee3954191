#pragma once

#include "model/Caktualnecw.h"
#include "model/Cproperties.h"
#include "model/Cwyniki.h"
#include "toolkit/Types.h"

#include <array>
#include <string>
#include <vector>

/// One row of a check as the exercise form judged it.
struct CheckedRow {
    std::vector<AnsiString> Cells; ///< the cells in use, CP1250; an empty cell as ""
    bool Correct { false };
    std::vector<int> WrongCells; ///< 0-based cells the check found wrong
};

/// The training's task journal: every task shown, in order, with its sentences, the aids in
/// force, every check and how the task ended, for the host that asks for it through the
/// journal export (README, "The task journal"). A task the record counts is closed by
/// FinishTask from the same result the record sums, so the journal never contradicts it.
class TrainingJournal {
public:
    /// The journal's format version, the one the export hands over.
    static constexpr int Version = 1;

    /// A new training begins at start: the tasks of the last one are forgotten (its Text stays
    /// until Close).
    void Start(TDateTime start);

    /// A task is on the screen at now: its sentences (the first `cells.size()` rows, each
    /// with its answer), the aids of `shown` (the settings as the task shows them) and the
    /// letters given so far within each row's `cells`. keyboard: whether an on-screen keyboard exists;
    /// set: the thematic set's name in set mode, else empty. A task still open is left
    /// unfinished, without counts.
    void BeginTask(const CAktualneCw& task, const CProperties& shown, const std::vector<int>& cells,
        bool keyboard, const AnsiString& set, TDateTime now);

    /// The open task was checked at now, by rows (detection) or by letters (analysis).
    /// Nothing without an open task.
    void Check(TDateTime now, bool byRows, const std::vector<CheckedRow>& rows);

    /// The patient had the answer of the open task spoken (the spoken cue): one hint used.
    /// Nothing without an open task.
    void SpokenHint();

    /// The open task ended as result records it (the record's own result for it).
    void FinishTask(const CWyniki& result);

    /// The open task was skipped (numpad +); the record does not count it. Its times and
    /// counts are taken as the record would take them now.
    void SkipTask(const CAktualneCw& task, const CProperties& settings);

    /// The training ends: a task still open is unfinished (taken like a skipped one), and
    /// Text becomes the journal of this training.
    void Close(const CAktualneCw& task, const CProperties& settings);

    /// The journal of the training last closed as UTF-8 JSON; empty before the first.
    const std::string& Text() const { return m_text; }

private:
    struct TaskCheck {
        double At { 0 };
        bool ByRows { true };
        std::vector<CheckedRow> Rows;
    };
    struct Task {
        double Shown { 0 };
        std::vector<AnsiString> Before, After, Answers;
        AnsiString Set;
        bool Picture { false }, Caption { false }, FirstLetter { false }, FirstSyllable { false };
        bool MissingVowels { false }, Scramble { false };
        std::string Keyboard;
        std::vector<std::array<int, 2>> Given; ///< row and position of each letter given
        std::vector<AnsiString> GivenLetters;
        std::vector<TaskCheck> Checks;
        int Level { 0 }, Corrections { 0 }, Pauses { 0 }, ReactionTime { 0 }, SpokenHints { 0 };
        bool TimedOut { false };
        std::string Verdict;
    };

    /// Closes the open task, which the record does not count, with verdict.
    void CloseUncounted(const CAktualneCw& task, const CProperties& settings, const char* verdict);
    double SecondsAt(TDateTime now) const;

    TDateTime m_start { 0 };
    std::vector<Task> m_tasks;
    bool m_open { false };
    std::string m_text;
};
