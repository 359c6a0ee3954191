#pragma once
// What only the exercise can say of an own word, asked through the module's extensions
// CheckOwnExercise and GetShippedPictures: whether each sentence fits the exercise screen and
// the material's line, and which shipped pictures there are. A module without them says
// nothing, and the word is judged by kolaris's own rules alone.

#include <string>
#include <vector>

class ModuleLibrary;

/// The module's verdicts on own words, for the editor and the import.
class ExerciseWordCheck {
public:
    /// The version of both extensions' formats that is read.
    static constexpr int Version { 1 };

    /// The verdict on one sentence (Polish, UTF-8, a phrase after "zdanie N "); both empty
    /// when it is fine.
    struct Verdict {
        std::string Refusal;
        std::string Warning;
        bool operator==(const Verdict&) const = default;
    };

    /// Asks module, whose forms must exist while the check is used (the module answers
    /// nothing without them).
    explicit ExerciseWordCheck(const ModuleLibrary& module);

    /// One verdict per sentence, in order; empty when the module cannot say (no extension,
    /// another version, no forms, or an answer of another number of lines).
    std::vector<Verdict> Sentences(
        const std::string& answer, const std::vector<std::string>& sentences) const;

    /// Whether the module lists the shipped pictures.
    bool ListsPictures() const;
    /// The shipped pictures' names in the module's order; empty when it does not list them.
    /// Asked once.
    const std::vector<std::string>& ShippedPictures() const;
    /// Whether name may be taken as a shipped picture: one the module lists, or any name
    /// when it lists none. Letter case does not count.
    bool KnowsPicture(const std::string& name) const;

private:
    const ModuleLibrary& m_module;
    mutable bool m_picturesAsked { false };
    mutable std::vector<std::string> m_pictures;
};
