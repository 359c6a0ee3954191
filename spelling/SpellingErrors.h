#pragma once
// What kind of spelling error a patient made in one row: the word due against the letters
// typed, aligned letter by letter, with the Polish orthographic confusions told apart from
// plain substitutions.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The kinds of error one row attempt can hold.
enum class ErrorKind {
    Omission,      ///< a letter of the word is missing (or its cell was left empty)
    Insertion,     ///< a letter stands where the word has none
    Substitution,  ///< another letter stands in a letter's place
    Transposition, ///< two neighbouring letters swapped
    Diacritic,     ///< a missing, extra or wrong diacritic: a/ą, e/ę, o/ó, s/ś, c/ć, n/ń, z/ż/ź, l/ł
    OU,            ///< ó written as u, or u as ó
    RzZh,          ///< rz written as ż, or ż as rz
    ChH,           ///< ch written as h, or h as ch
};

/// One error of a row attempt.
struct SpellingError {
    ErrorKind Kind { ErrorKind::Substitution };
    int Position { 0 }; ///< where in the word, in letters from 0 (for an insertion: the letter before which)
    std::string Target; ///< the word's letters concerned, lower case (UTF-8); empty for an insertion
    std::string Typed;  ///< what stood in their place, lower case (UTF-8); empty for an omission

    bool operator==(const SpellingError&) const = default;
};

/// The errors of one row attempt, in the word's order; none when the row is right.
/// target: the word due; typed: the row's cells in order, an empty cell as a blank ' '.
/// Both UTF-8; case does not count, as in the check. An empty cell in a letter's place is
/// that letter's omission; one that stands for no letter of the word is no error. The alignment costs each
/// plain edit twice as much as a Polish confusion, so "chleb" -> "hleb" is ch/h rather than a missing c, and
/// "góra" -> "gura" is ó/u rather than a substitution.
std::vector<SpellingError> ClassifyAttempt(std::string_view target, std::string_view typed);

/// The attempt's kind in one word, as the journal and the store keep it: "correct" without
/// errors, the kind's name (ErrorKindName) when every error is of one kind, else "mixed".
std::string AttemptKind(const std::vector<SpellingError>& errors);

/// The kind's name for programs: "omission", "insertion", "substitution", "transposition",
/// "diacritic", "o_u", "rz_z", "ch_h".
const char* ErrorKindName(ErrorKind kind);
/// The kind of a name ErrorKindName gives; nullopt for any other text.
std::optional<ErrorKind> ErrorKindFromName(std::string_view name);
/// The kind's caption for people (Polish): "pominięcie", "wstawienie", "zamiana",
/// "przestawienie", "znak diakrytyczny", "ó/u", "rz/ż", "ch/h".
const char* ErrorKindCaption(ErrorKind kind);

/// Every kind, in the order of the enum.
inline constexpr ErrorKind kErrorKinds[]
    = { ErrorKind::Omission, ErrorKind::Insertion, ErrorKind::Substitution, ErrorKind::Transposition,
          ErrorKind::Diacritic, ErrorKind::OU, ErrorKind::RzZh, ErrorKind::ChH };
