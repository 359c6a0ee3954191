#pragma once
// The rules an own word keeps so that it trains like the shipped material: those the
// material's loader and check apply to an exercise, said in Polish for the therapist, each
// for the field it concerns.

#include "host/OwnWord.h"

#include <string>
#include <vector>

class ExerciseWordCheck;

/// The most letters an answer may have: as many as the screen has cells.
constexpr int kOwnWordMaxLetters { 15 };
/// The highest level an own word may join.
constexpr int kOwnWordMaxLevel { 23 };
/// The most sentences an own word may have.
constexpr int kOwnWordMaxSentences { 4 };

/// The part of an own word a reason concerns.
enum class OwnWordField { Answer, Caption, Level, Sentence, Picture };

/// One reason found in an own word.
struct OwnWordIssue {
    /// The field it concerns.
    OwnWordField Field { OwnWordField::Answer };
    /// For a sentence's reason the sentence's number (from 1, as Text names it), else 0.
    int Sentence { 0 };
    /// The reason (Polish, UTF-8), whole on its own ("zdanie 2 nie ma luki „...”").
    std::string Text;
    /// True when the word may still be trained (a hint for the therapist), false when the
    /// reason refuses it.
    bool Warning { false };

    bool operator==(const OwnWordIssue&) const = default;
};

/// Every reason found in the word, in the order of its fields: answer, caption, level,
/// sentences, picture. Refused: an answer that is not letters only or has more than
/// kOwnWordMaxLetters of them; a level other than 0 (own set only) or 1 to 23; other than one
/// to four sentences; a sentence without exactly one gap "...", repeated, or giving the answer
/// away by holding it as another word; a text not writable in the material's code page.
/// Warned: no caption, no picture. With the exercise's check, also what only the exercise
/// can say: each sentence kolaris's rules let pass is refused when it does not fit the
/// exercise screen at 1024 × 768 or the material's line, or warned about (another form of the
/// noun fits its gap); a shipped picture the module does not list is refused.
std::vector<OwnWordIssue> OwnWordIssues(const OwnWord& word, const ExerciseWordCheck* exercise = nullptr);

/// The first refusing reason of OwnWordIssues, or empty when the word can be trained.
std::string OwnWordFault(const OwnWord& word, const ExerciseWordCheck* exercise = nullptr);

/// The first refusing reason among issues, or empty.
std::string FirstRefusal(const std::vector<OwnWordIssue>& issues);
