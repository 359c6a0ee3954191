/*
 * Puts a task's answers, checks, verdict, aids and errors into words. Most functions collect their
 * parts in a vector and let Joined set the separators, while the verdict is chosen by comparison.
 * AidsCaption builds on AidNames and relies on its order. Nothing is kept between calls, and the
 * arguments are only read.
 */
#include "host/TaskTexts.h"

namespace {

std::string Joined(const std::vector<std::string>& parts, const char* separator)
{
    // The separator goes in only once there is text before it: "kot" and "dom" give "kot / dom", a
    // single part stands alone, and no parts give an empty text.
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

} // namespace

std::string TaskAnswer(const JournalTask& task)
{
    std::vector<std::string> answers;
    for (const JournalSentence& sentence : task.Sentences)
        answers.push_back(sentence.Answer);
    return Joined(answers, " / ");
}

std::string CheckTyped(const JournalCheck& check)
{
    std::vector<std::string> rows;
    for (const JournalRow& row : check.Rows) {
        // The mark for an empty cell keeps the later letters in their places: the cells "g", ""
        // and "r" read "g_r".
        std::string typed;
        for (const std::string& cell : row.Cells)
            typed += cell.empty() ? std::string("_") : cell;
        rows.push_back(typed);
    }
    return Joined(rows, " / ");
}

std::string VerdictCaption(const JournalTask& task)
{
    // Any verdict other than the three compared here reads as unfinished.
    std::string verdict = task.Verdict == "correct" ? "dobrze"
        : task.Verdict == "incorrect"               ? "źle"
        : task.Verdict == "skipped"                 ? "pominięte"
                                                    : "nieukończone";
    return task.TimedOut ? verdict + " (czas minął)" : verdict;
}

std::vector<std::string> AidNames(const JournalAids& aids)
{
    std::vector<std::string> parts;
    auto add = [&parts](bool given, const char* caption) {
        if (given)
            parts.emplace_back(caption);
    };
    add(aids.Picture, "obrazek");
    add(aids.Caption, "podpis");
    add(aids.FirstLetter, "pierwsza litera");
    add(aids.FirstSyllable, "pierwsza sylaba");
    add(aids.MissingVowels, "brak samogłosek");
    add(aids.Scramble, "rozsypanka");
    add(aids.Keyboard == "full", "klawiatura pełna");
    add(aids.Keyboard == "vowels", "klawiatura samogłosek");
    add(aids.Keyboard == "scramble", "klawiatura z rozsypanki");
    // This must stay the last entry, because AidsCaption adds the number of letters to the end of
    // the list.
    add(!aids.GivenLetters.empty(), "podane litery");
    return parts;
}

std::string AidsCaption(const JournalAids& aids)
{
    std::vector<std::string> parts = AidNames(aids);
    // The same condition made AidNames add its last entry, so the list is not empty here and
    // back() is that entry.
    if (!aids.GivenLetters.empty())
        parts.back() += ": " + std::to_string(aids.GivenLetters.size());
    return parts.empty() ? "brak" : Joined(parts, ", ");
}

std::string ErrorsCaption(const JournalCheck& check)
{
    // One entry per error in row order, repeats included: two errors of one kind name it twice.
    std::vector<std::string> kinds;
    for (const JournalRow& row : check.Rows) {
        for (const SpellingError& error : row.Errors)
            kinds.emplace_back(ErrorKindCaption(error.Kind));
    }
    return Joined(kinds, ", ");
}
