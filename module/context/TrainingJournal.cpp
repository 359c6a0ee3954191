/*
 * Collects what happens to each task of a training and turns it into JSON when the training ends.
 * Start empties the list, BeginTask appends a task and opens it, Check and SpokenHint add to it,
 * and FinishTask or SkipTask closes it. m_open means that the last element of m_tasks is still
 * running, and every method that touches that element relies on it. Close ends a task left open
 * and then builds the text from the whole list.
 */
#include "module/context/TrainingJournal.h"

#include "model/Mytime.h"
#include "toolkit/SysUtils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

/// The keyboard of the task in the journal's words.
std::string KeyboardName(const CProperties& shown, bool keyboard)
{
    // The first match wins: the full keyboard outranks the vowels, and the vowels outrank the
    // scramble. A missing keyboard overrides all the settings.
    if (!keyboard)
        return "none";
    if (shown.Litery)
        return "full";
    if (shown.Samogloski)
        return "vowels";
    return shown.Rozsypanka ? "scramble" : "none";
}

std::string Utf8(const AnsiString& text)
{
    return Cp1250ToUtf8(text);
}

Json Texts(const std::vector<AnsiString>& texts)
{
    Json list = Json::array();
    for (const AnsiString& text : texts)
        list.push_back(Utf8(text));
    return list;
}

} // namespace

void TrainingJournal::Start(TDateTime start)
{
    m_start = start;
    m_tasks.clear();
    m_open = false;
}

// Turns the day fraction into seconds since Start, rounded to thousandths: 1.23456 seconds give
// 1234.56 milliseconds, then 1235, then 1.235.
double TrainingJournal::SecondsAt(TDateTime now) const
{
    // Milliseconds are what the clock keeps; more digits would only be noise of the day count.
    return std::round((now - m_start) * 86400.0 * 1000.0) / 1000.0;
}

void TrainingJournal::BeginTask(const CAktualneCw& task, const CProperties& shown,
    const std::vector<int>& cells, bool keyboard, const AnsiString& set, TDateTime now)
{
    // The task before was replaced without an end of its own (a new start after a resize):
    // its counts are unknown, and the record has none of it.
    if (m_open)
        m_tasks.back().Verdict = "unfinished";
    // The reference stays valid because nothing else is appended to m_tasks before this method
    // returns.
    Task& begun = m_tasks.emplace_back();
    begun.Shown = SecondsAt(now);
    for (int r = 0; r < static_cast<int>(cells.size()); ++r) {
        begun.Before.push_back(task.GetPrzed(r));
        begun.After.push_back(task.GetPo(r));
        begun.Answers.push_back(task.Answer(r));
        for (int c = 0; c < cells[r]; ++c) {
            // Cells still covered are the ones the patient has to fill in; only those already
            // revealed count as given.
            if (!task.CzyOdkryta(r, c))
                continue;
            // Given and GivenLetters grow together, because Close pairs them by index. GetLitera
            // takes the column first, unlike CzyOdkryta.
            begun.Given.push_back({ r, c });
            begun.GivenLetters.push_back(task.GetLitera(c, r));
        }
    }
    begun.Set = shown.Zestaw ? set : AnsiString();
    // The settings count levels from 0 and the journal from 1. FinishTask writes the level again
    // from the result, so this value lasts only for a task replaced without an end.
    begun.Level = shown.Poziom + 1;
    begun.Picture = shown.Obrazek;
    begun.Caption = shown.PodpisObr;
    begun.FirstLetter = shown.PierwszaLit;
    begun.FirstSyllable = shown.PierwszaSyl;
    begun.MissingVowels = shown.Samogloski;
    begun.Scramble = shown.Rozsypanka;
    begun.Keyboard = KeyboardName(shown, keyboard);
    m_open = true;
}

void TrainingJournal::Check(TDateTime now, bool byRows, const std::vector<CheckedRow>& rows)
{
    if (!m_open)
        return;
    // Checks pile up in the order they were made, so a task checked several times keeps them all.
    m_tasks.back().Checks.push_back({ SecondsAt(now), byRows, rows });
}

void TrainingJournal::SpokenHint()
{
    if (m_open)
        ++m_tasks.back().SpokenHints;
}

void TrainingJournal::FinishTask(const CWyniki& result)
{
    if (!m_open)
        return;
    Task& task = m_tasks.back();
    task.Level = result.Poziom + 1;
    task.Corrections = result.Poprawki;
    task.Pauses = result.LiczbaPauz;
    task.ReactionTime = SekundyCzasu(result.CzasZadania);
    task.TimedOut = result.KoniecCzasu != 0;
    // CloseUncounted overwrites this verdict for tasks the record does not count.
    task.Verdict = result.Poprawna ? "correct" : "incorrect";
    // From here on Check, SpokenHint and a second FinishTask do nothing until the next BeginTask.
    m_open = false;
}

void TrainingJournal::SkipTask(const CAktualneCw& task, const CProperties& settings)
{
    if (m_open)
        CloseUncounted(task, settings, "skipped");
}

void TrainingJournal::CloseUncounted(
    const CAktualneCw& task, const CProperties& settings, const char* verdict)
{
    // The task's result as it would have been recorded now, had it counted.
    std::vector<CWyniki> one;
    // The result goes into a local list, so the training's own results do not gain an entry for
    // this task.
    ZapiszWynik(one, task, settings);
    FinishTask(one.back());
    // Has to follow FinishTask, which sets its own verdict. The task is still the last element
    // although it is no longer open.
    m_tasks.back().Verdict = verdict;
}

void TrainingJournal::Close(const CAktualneCw& task, const CProperties& settings)
{
    // Done before the list is read, so the last task enters the text with its counts and verdict.
    // A task that BeginTask replaced is also unfinished, but its counts stay at zero.
    if (m_open)
        CloseUncounted(task, settings, "unfinished");
    Json tasks = Json::array();
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
        const Task& t = m_tasks[i];
        Json sentences = Json::array();
        // Inner pairs that begin with a string make the JSON library build an object; the same
        // braces without names would give an array.
        for (std::size_t r = 0; r < t.Answers.size(); ++r)
            sentences.push_back({ { "before", Utf8(t.Before[r]) }, { "after", Utf8(t.After[r]) },
                { "answer", Utf8(t.Answers[r]) } });
        Json given = Json::array();
        for (std::size_t g = 0; g < t.Given.size(); ++g)
            given.push_back({ { "row", t.Given[g][0] }, { "position", t.Given[g][1] },
                { "letter", Utf8(t.GivenLetters[g]) } });
        Json checks = Json::array();
        for (const TaskCheck& check : t.Checks) {
            Json rows = Json::array();
            for (const CheckedRow& row : check.Rows)
                rows.push_back({ { "cells", Texts(row.Cells) }, { "correct", row.Correct },
                    { "wrongCells", row.WrongCells } });
            checks.push_back(
                { { "at", check.At }, { "by", check.ByRows ? "detection" : "analysis" }, { "rows", rows } });
        }
        // Numbers start at 1 and include skipped and unfinished tasks, so they can run ahead of
        // the record's total.
        tasks.push_back({ { "number", i + 1 }, { "shown", t.Shown }, { "level", t.Level },
            { "set", Utf8(t.Set) }, { "sentences", sentences },
            { "aids",
                { { "picture", t.Picture }, { "caption", t.Caption }, { "firstLetter", t.FirstLetter },
                    { "firstSyllable", t.FirstSyllable }, { "givenLetters", given },
                    { "missingVowels", t.MissingVowels }, { "keyboard", t.Keyboard },
                    { "scramble", t.Scramble } } },
            { "checks", checks }, { "corrections", t.Corrections }, { "pauses", t.Pauses },
            { "reactionTime", t.ReactionTime }, { "timedOut", t.TimedOut }, { "spokenHints", t.SpokenHints },
            { "verdict", t.Verdict } });
    }
    // The ordered JSON type keeps the keys in the order written here.
    Json journal = { { "journal", Version }, { "tasks", tasks } };
    // An indent of -1 puts everything on one line. With the replace handler, invalid UTF-8 becomes
    // a replacement character instead of an exception that would lose the whole journal.
    m_text = journal.dump(-1, ' ', false, Json::error_handler_t::replace);
}
