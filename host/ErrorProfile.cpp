/*
 * Builds up error statistics task by task and hands out sorted copies of them. Add walks each
 * check row by row, counting attempts; for a wrong row it passes the errors through LowerLetters
 * and Unit to find the letter or digraph they fell on, then records the word and what was typed.
 * The tallies stay in order of first appearance. Letters and FailedWords sort only their copies,
 * so Add may be called again afterwards.
 */
#include "host/ErrorProfile.h"

#include <algorithm>
#include <string_view>

namespace {

/// The word's letters, lower case (UTF-8, one string a letter).
std::vector<std::string> LowerLetters(std::string_view word)
{
    static const std::pair<std::string_view, std::string_view> polish[] = { { "Ą", "ą" }, { "Ć", "ć" },
        { "Ę", "ę" }, { "Ł", "ł" }, { "Ń", "ń" }, { "Ó", "ó" }, { "Ś", "ś" }, { "Ź", "ź" }, { "Ż", "ż" } };
    std::vector<std::string> letters;
    for (std::size_t at = 0; at < word.size();) {
        std::size_t length = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so "ź", two bytes long, stays one
        // letter.
        while (at + length < word.size() && (static_cast<unsigned char>(word[at + length]) & 0xC0) == 0x80)
            ++length;
        std::string letter(word.substr(at, length));
        if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z')
            letter[0] = static_cast<char>(letter[0] - 'A' + 'a');
        for (const auto& [upper, lower] : polish) {
            if (letter == upper)
                letter = lower;
        }
        letters.push_back(letter);
        at += length;
    }
    return letters;
}

bool Digraph(const std::string& pair)
{
    static const std::string_view digraphs[] = { "ch", "cz", "dz", "dź", "dż", "rz", "sz" };
    return std::find(std::begin(digraphs), std::end(digraphs), pair) != std::end(digraphs);
}

/// The letter or digraph of the word an error fell on.
std::string Unit(const std::vector<std::string>& letters, const SpellingError& error)
{
    const std::size_t at = static_cast<std::size_t>(std::max(error.Position, 0));
    // The neighbours are looked at only when the letter at the position is the error's own target;
    // otherwise the bare target is counted.
    if (error.Target.empty() || at >= letters.size() || letters[at] != error.Target)
        return error.Target;
    // No letter both ends one of the digraphs and starts another, so testing the left pair first
    // never hides a right one.
    if (at > 0 && Digraph(letters[at - 1] + letters[at]))
        return letters[at - 1] + letters[at];
    if (at + 1 < letters.size() && Digraph(letters[at] + letters[at + 1]))
        return letters[at] + letters[at + 1];
    return error.Target;
}

// Finds the entry whose field equals key, or appends one. The reference holds only until the next
// entry is added, as the vector may move its elements.
template <typename T, typename Key>
T& Entry(std::vector<T>& entries, const Key& key, Key T::*field)
{
    auto found = std::find_if(entries.begin(), entries.end(), [&](const T& e) { return e.*field == key; });
    if (found != entries.end())
        return *found;
    T& made = entries.emplace_back();
    made.*field = key;
    return made;
}

} // namespace

void ErrorProfile::Add(const JournalTask& task)
{
    ++m_tasks;
    // m_wrong runs on over all tasks, so its value at the start shows whether this task added a
    // wrong row.
    const int wrongBefore = m_wrong;
    for (const JournalCheck& check : task.Checks) {
        for (std::size_t r = 0; r < check.Rows.size(); ++r) {
            const JournalRow& row = check.Rows[r];
            ++m_attempts;
            if (row.Correct)
                continue;
            ++m_wrong;
            // Row r belongs to sentence r; a row beyond the sentences gets an empty word.
            const std::string answer = r < task.Sentences.size() ? task.Sentences[r].Answer : std::string();
            const std::vector<std::string> letters = LowerLetters(answer);
            for (const SpellingError& error : row.Errors) {
                ++m_kinds[static_cast<std::size_t>(error.Kind)];
                std::string unit = Unit(letters, error);
                // An error without a target letter still counts for its kind, but for no letter.
                if (unit.empty())
                    continue;
                auto found = std::find_if(m_letters.begin(), m_letters.end(),
                    [&unit](const auto& entry) { return entry.first == unit; });
                if (found == m_letters.end())
                    m_letters.emplace_back(unit, 1);
                else
                    ++found->second;
            }
            FailedWord& word = Entry(m_words, answer, &FailedWord::Word);
            ++word.Failures;
            std::string typed = row.Typed();
            // For a row of spaces only, find_last_not_of gives npos, npos + 1 wraps to 0 and the
            // whole text is erased, leaving the empty form.
            typed.erase(typed.find_last_not_of(' ') + 1);
            if (std::find(word.Typed.begin(), word.Typed.end(), typed) == word.Typed.end())
                word.Typed.push_back(typed);
        }
    }
    // A task judged wrong without a wrong check (its time ran out before one) failed its words too.
    if (task.Verdict != "incorrect" || m_wrong != wrongBefore)
        return;
    // These failures add no typed form and leave the attempt and error counts alone.
    for (const JournalSentence& sentence : task.Sentences)
        ++Entry(m_words, sentence.Answer, &FailedWord::Word).Failures;
}

int ErrorProfile::Errors() const
{
    int total = 0;
    for (int count : m_kinds)
        total += count;
    return total;
}

std::vector<std::pair<std::string, int>> ErrorProfile::Letters(std::size_t most) const
{
    std::vector<std::pair<std::string, int>> letters = m_letters;
    std::sort(letters.begin(), letters.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    if (letters.size() > most)
        letters.resize(most);
    return letters;
}

std::vector<ErrorProfile::FailedWord> ErrorProfile::FailedWords(int atLeast) const
{
    std::vector<FailedWord> words;
    std::copy_if(m_words.begin(), m_words.end(), std::back_inserter(words),
        [atLeast](const FailedWord& word) { return word.Failures >= atLeast; });
    std::sort(words.begin(), words.end(), [](const FailedWord& a, const FailedWord& b) {
        return a.Failures != b.Failures ? a.Failures > b.Failures : a.Word < b.Word;
    });
    return words;
}

std::string ErrorProfile::FailedWord::TypedText() const
{
    std::string text;
    // An empty form adds "(puste)", so text is no longer empty and the next form gets its comma:
    // an empty form and then "kot" give "(puste), kot".
    for (const std::string& form : Typed)
        text += (text.empty() ? "" : ", ") + (form.empty() ? std::string("(puste)") : form);
    return text;
}
