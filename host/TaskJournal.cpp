/*
 * Turns a training's journal from JSON text into structs and back, and holds its counts against
 * the training's record. Reading goes down from the root object through tasks, checks and rows;
 * the getters throw at the first member that does not fit, and ParseTaskJournal turns that into a
 * reason, so a caller gets a whole journal or none. Each task is classified once its sentences and
 * checks are read, as the JSON carries no spelling errors. JournalContradiction works on the
 * structs alone and looks only at tasks the record counts.
 */
#include "host/TaskJournal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

/// A member the journal lacks or holds with another type: the whole journal is refused,
/// since a half-read one could contradict the record.
class Malformed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Asking for number_float accepts a number of any kind, since the parser holds 5 as an integer and
// 5.0 as a float. The reference points into the parsed document and is good only while that lives.
const Json& Member(const Json& object, const char* name, Json::value_t type)
{
    // On a value that is no object find gives end(), so a sentence, check or row of another type
    // is refused here as lacking its first member, without a test of its own.
    auto found = object.find(name);
    bool number = type == Json::value_t::number_float;
    if (found == object.end() || !(found->type() == type || (number && found->is_number())))
        throw Malformed(std::string("the member ") + name + " is missing or of another type");
    return *found;
}

std::string Text(const Json& object, const char* name)
{
    return Member(object, name, Json::value_t::string).get<std::string>();
}

bool Flag(const Json& object, const char* name)
{
    return Member(object, name, Json::value_t::boolean).get<bool>();
}

double Number(const Json& object, const char* name)
{
    return Member(object, name, Json::value_t::number_float).get<double>();
}

// Reads through a double, so a fraction is cut off: 3.7 gives 3. The range is checked before the
// cast because converting a double that does not fit an int is undefined; 2147483648 is refused.
int Count(const Json& object, const char* name)
{
    double value = Number(object, name);
    if (value < INT_MIN || value > INT_MAX)
        throw Malformed(std::string("the member ") + name + " is out of range");
    return static_cast<int>(value);
}

const Json& List(const Json& object, const char* name)
{
    return Member(object, name, Json::value_t::array);
}

const Json& Object(const Json& object, const char* name)
{
    return Member(object, name, Json::value_t::object);
}

JournalRow ReadRow(const Json& json)
{
    JournalRow row;
    for (const Json& cell : List(json, "cells")) {
        if (!cell.is_string())
            throw Malformed("a cell is no text");
        row.Cells.push_back(cell.get<std::string>());
    }
    row.Correct = Flag(json, "correct");
    for (const Json& cell : List(json, "wrongCells")) {
        // Stricter than Count: 2 is taken, 2.0 is not.
        if (!cell.is_number_integer())
            throw Malformed("a wrong cell is no number");
        row.WrongCells.push_back(cell.get<int>());
    }
    return row;
}

JournalAids ReadAids(const Json& json)
{
    JournalAids aids;
    aids.Picture = Flag(json, "picture");
    aids.Caption = Flag(json, "caption");
    aids.FirstLetter = Flag(json, "firstLetter");
    aids.FirstSyllable = Flag(json, "firstSyllable");
    aids.MissingVowels = Flag(json, "missingVowels");
    aids.Scramble = Flag(json, "scramble");
    aids.Keyboard = Text(json, "keyboard");
    for (const Json& given : List(json, "givenLetters"))
        aids.GivenLetters.push_back({ Count(given, "row"), Count(given, "position"), Text(given, "letter") });
    return aids;
}

JournalTask ReadTask(const Json& json)
{
    JournalTask task;
    task.Number = Count(json, "number");
    task.Shown = Number(json, "shown");
    task.Level = Count(json, "level");
    task.Set = Text(json, "set");
    for (const Json& sentence : List(json, "sentences"))
        task.Sentences.push_back(
            { Text(sentence, "before"), Text(sentence, "after"), Text(sentence, "answer") });
    task.Aids = ReadAids(Object(json, "aids"));
    // Counts over all checks of the task, not per check: with 3000 rows in the first check, the
    // 1096th row of the second is number 4096 and is refused.
    int rowsChecked = 0;
    for (const Json& check : List(json, "checks")) {
        // The reference stays good while the rows are read, as nothing is added to Checks until
        // the next round.
        JournalCheck& read = task.Checks.emplace_back();
        read.At = Number(check, "at");
        read.By = Text(check, "by");
        for (const Json& row : List(check, "rows")) {
            // Tested before the row is read, so a journal over the limit costs no further reading.
            if (++rowsChecked > kMostRowsCheckedInATask)
                throw Malformed("a task has more than " + std::to_string(kMostRowsCheckedInATask) + " rows checked");
            read.Rows.push_back(ReadRow(row));
        }
    }
    task.Corrections = Count(json, "corrections");
    task.Pauses = Count(json, "pauses");
    task.ReactionTime = Count(json, "reactionTime");
    task.TimedOut = Flag(json, "timedOut");
    task.SpokenHints = Count(json, "spokenHints");
    task.Verdict = Text(json, "verdict");
    // Counted and JournalContradiction compare the verdict by its text, so an unknown word let
    // through would silently drop the task from the sums.
    static const char* const verdicts[] = { "correct", "incorrect", "skipped", "unfinished" };
    if (std::find(std::begin(verdicts), std::end(verdicts), task.Verdict) == std::end(verdicts))
        throw Malformed(
            "the verdict " + task.Verdict + " is none of correct, incorrect, skipped, unfinished");
    // Has to come after both the sentences and the checks, since it compares the rows of the one
    // with the answers of the other.
    ClassifyRows(task);
    return task;
}

// For the messages only: to_string on the double itself would write 12 as 12.000000.
std::string Whole(double value)
{
    return std::to_string(std::llround(value));
}

Json RowJson(const JournalRow& row)
{
    return { { "cells", row.Cells }, { "correct", row.Correct }, { "wrongCells", row.WrongCells } };
}

Json TaskJson(const JournalTask& task)
{
    // Made an array explicitly: a default Json is null, and a task without sentences would then be
    // written as null, which List refuses on reading. The same holds for the other arrays here.
    Json sentences = Json::array();
    for (const JournalSentence& s : task.Sentences)
        sentences.push_back({ { "before", s.Before }, { "after", s.After }, { "answer", s.Answer } });
    Json given = Json::array();
    for (const GivenLetter& letter : task.Aids.GivenLetters)
        given.push_back(
            { { "row", letter.Row }, { "position", letter.Position }, { "letter", letter.Letter } });
    const JournalAids& a = task.Aids;
    Json aids = { { "picture", a.Picture }, { "caption", a.Caption }, { "firstLetter", a.FirstLetter },
        { "firstSyllable", a.FirstSyllable }, { "givenLetters", given }, { "missingVowels", a.MissingVowels },
        { "keyboard", a.Keyboard }, { "scramble", a.Scramble } };
    Json checks = Json::array();
    for (const JournalCheck& check : task.Checks) {
        Json rows = Json::array();
        for (const JournalRow& row : check.Rows)
            rows.push_back(RowJson(row));
        checks.push_back({ { "at", check.At }, { "by", check.By }, { "rows", rows } });
    }
    // The names must match those ReadTask asks for. ordered_json writes them in the order given
    // here; reading does not depend on it.
    return { { "number", task.Number }, { "shown", task.Shown }, { "level", task.Level }, { "set", task.Set },
        { "sentences", sentences }, { "aids", aids }, { "checks", checks },
        { "corrections", task.Corrections }, { "pauses", task.Pauses }, { "reactionTime", task.ReactionTime },
        { "timedOut", task.TimedOut }, { "spokenHints", task.SpokenHints }, { "verdict", task.Verdict } };
}

} // namespace

// The blank keeps the place of an empty cell: "k", "", "t" gives "k t", where plain joining would
// give "kt" and hide the gap.
std::string JournalRow::Typed() const
{
    std::string typed;
    for (const std::string& cell : Cells)
        typed += cell.empty() ? std::string(" ") : cell;
    return typed;
}

void ClassifyRows(JournalTask& task)
{
    for (JournalCheck& check : task.Checks) {
        for (std::size_t r = 0; r < check.Rows.size(); ++r) {
            JournalRow& row = check.Rows[r];
            // Row r of any check belongs to sentence r. A row beyond the sentences is held against
            // an empty answer, so the index never runs past them.
            const std::string answer = r < task.Sentences.size() ? task.Sentences[r].Answer : std::string();
            row.Errors = ClassifyAttempt(answer, row.Typed());
            row.Kind = AttemptKind(row.Errors);
        }
    }
}

// Writes why only when it refuses; on success the caller's text stays as it was.
std::optional<TaskJournal> ParseTaskJournal(std::string_view json, std::string& why)
{
    // The false makes the parser return a discarded value for bad JSON where it would otherwise
    // throw.
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        why = "the journal is no JSON object";
        return std::nullopt;
    }
    try {
        TaskJournal journal;
        journal.Version = Count(parsed, "journal");
        // Checked before the tasks, so a journal of another version is refused for its version and
        // not for some member that differs.
        if (journal.Version != kTaskJournalVersion) {
            why = "the journal is of version " + std::to_string(journal.Version)
                + ", this host reads version " + std::to_string(kTaskJournalVersion);
            return std::nullopt;
        }
        for (const Json& task : List(parsed, "tasks")) {
            if (!task.is_object())
                throw Malformed("a task is no object");
            // With the list full, the next task is refused before it is read.
            if (journal.Tasks.size() == kMostJournalTasks)
                throw Malformed("there are more than " + std::to_string(kMostJournalTasks) + " tasks");
            journal.Tasks.push_back(ReadTask(task));
            // The tasks are numbered in their order, so each is one task of the training.
            if (journal.Tasks.back().Number != static_cast<int>(journal.Tasks.size()))
                throw Malformed("task " + std::to_string(journal.Tasks.size()) + " has the number "
                    + std::to_string(journal.Tasks.back().Number));
        }
        return journal;
    } catch (const std::exception& error) {
        // Takes the JSON library's exceptions as well as Malformed; the tasks read so far go with
        // the try block.
        why = std::string("the journal is malformed: ") + error.what();
        return std::nullopt;
    }
}

std::string TaskJournalJson(const TaskJournal& journal)
{
    Json tasks = Json::array();
    for (const JournalTask& task : journal.Tasks)
        tasks.push_back(TaskJson(task));
    Json json = { { "journal", journal.Version }, { "tasks", tasks } };
    // Writes one line without indents. With replace, bytes that are not valid UTF-8 become the
    // replacement character; by default dump would throw on them.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// LevelStart is compared too, as the lowest level of the counted tasks and not the first: levels
// 3, 2, 4 give LevelStart 2 and LevelStop 4.
std::string JournalContradiction(const TaskJournal& journal, const TRN_RESULTS& record)
{
    int total = 0, correct = 0, timedOut = 0, corrections = 0, pauses = 0, levelStop = 0;
    // With no counted task LevelStart stays 100 and LevelStop 0, and the record has to say the
    // same. The shortest and longest times start crossed, so they are in order only once a task
    // has given a time.
    int levelStart = 100, shortest = INT_MAX, longest = INT_MIN;
    for (const JournalTask& task : journal.Tasks) {
        if (!task.Counted())
            continue;
        ++total;
        correct += task.Verdict == "correct" ? 1 : 0;
        timedOut += task.TimedOut ? 1 : 0;
        corrections += task.Corrections;
        pauses += task.Pauses;
        levelStop = task.Level;
        levelStart = std::min(levelStart, task.Level);
        // A task that timed out still counts in the totals, but its time is no answer's time and
        // is kept out of the extremes.
        if (!task.TimedOut) {
            shortest = std::min(shortest, task.ReactionTime);
            longest = std::max(longest, task.ReactionTime);
        }
    }
    struct Sum {
        const char* Field;
        double Journal;
        double Record;
    };
    // The order decides which contradiction is told, as the first one found is returned. A double
    // holds any int exactly, so the counts can be compared with !=.
    std::vector<Sum> sums = {
        { "Total", double(total), double(record.Total) },
        { "Correct", double(correct), double(record.Correct) },
        { "Incorrect", double(total - correct), double(record.Incorrect) },
        { "TimeExp", double(timedOut), double(record.TimeExp) },
        { "Corrections", double(corrections), double(record.Corrections) },
        { "Pauses", double(pauses), double(record.Pauses) },
        { "LevelStart", double(levelStart), double(record.LevelStart) },
        { "LevelStop", double(levelStop), double(record.LevelStop) },
    };
    // Without a timed answer the record's times stand for none and are not the journal's.
    if (shortest <= longest) {
        sums.push_back({ "MinTime", double(shortest), double(record.MinTime) });
        sums.push_back({ "MaxTime", double(longest), double(record.MaxTime) });
    }
    for (const Sum& sum : sums) {
        // Nine correct tasks against a record of ten read "the journal gives Correct 9, the record
        // 10".
        if (sum.Journal != sum.Record)
            return std::string("the journal gives ") + sum.Field + " " + Whole(sum.Journal) + ", the record "
                + Whole(sum.Record);
    }
    return "";
}
