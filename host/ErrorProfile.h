#pragma once

#include "host/TaskJournal.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

/// What a patient got wrong over some trainings, from the spelling errors of every row of
/// every check of their tasks: how many errors of each kind, the letters and digraphs (rz,
/// ch, sz, cz, dz, dź, dż) most often wrong, and the words most often wrong with what was
/// typed for them.
class ErrorProfile {
public:
    /// A word due that was wrong at some checks.
    struct FailedWord {
        std::string Word;
        int Failures { 0 };             ///< the wrong checks of its row
        std::vector<std::string> Typed; ///< what stood in the row at them, each once, in order

        /// The typed forms joined by ", ", an empty row as "(puste)".
        std::string TypedText() const;
    };

    /// Counts the task's checks in.
    void Add(const JournalTask& task);

    /// The errors of the kind.
    int Count(ErrorKind kind) const { return m_kinds[static_cast<std::size_t>(kind)]; }
    /// The errors of every kind.
    int Errors() const;
    /// The tasks counted in.
    int Tasks() const { return m_tasks; }
    /// Their rows' checks, and those of them that were wrong.
    int Attempts() const { return m_attempts; }
    int WrongAttempts() const { return m_wrong; }

    /// At most most letters or digraphs of the words due with the errors that fell on them,
    /// the most first (then in the alphabet's order of their bytes). An error on a letter of
    /// a digraph counts for the digraph ("szafa" typed "safa": "sz").
    std::vector<std::pair<std::string, int>> Letters(std::size_t most) const;
    /// The words wrong at least atLeast times, the most first, then by word.
    std::vector<FailedWord> FailedWords(int atLeast) const;

private:
    std::array<int, std::size(kErrorKinds)> m_kinds {};
    std::vector<std::pair<std::string, int>> m_letters;
    std::vector<FailedWord> m_words;
    int m_tasks { 0 };
    int m_attempts { 0 };
    int m_wrong { 0 };
};
