// The results store's tasks: the journal of a training written into the tables of tasks
// (each with its sentences) and attempts (one row of one check, with its spelling errors), in
// the training's own transaction, and read back as the journal's tasks.
#include "host/ResultsStore.h"

#include "host/JsonWriter.h"
#include "host/ReceivedTraining.h"
#include "host/RowsInsert.h"
#include "host/SqlConnection.h"
#include "host/SqlStatement.h"
#include "host/StatementInUse.h"
#include "host/StoreError.h"
#include "host/TaskJournal.h"

#include <nlohmann/json.hpp>

#include <map>

namespace {

using Json = nlohmann::json;

/// The values of a row of tasks, and of attempts, in the order the inserts name them.
constexpr int kTaskColumns = 21;
constexpr int kAttemptColumns = 12;

/// The bits of a task's key that hold its number, and of an attempt's key its place in the
/// task: a training of up to 65 535 tasks, a task of up to 4 095 rows checked (TaskJournal
/// refuses a journal beyond them), and the training's own key in the bits left.
constexpr int kTaskBits = 16;
constexpr int kAttemptBits = 12;
constexpr int kTrainingBits = 63 - kTaskBits - kAttemptBits;

static_assert(kMostJournalTasks < 1 << kTaskBits && kMostRowsCheckedInATask < 1 << kAttemptBits);

/// The key of the training's task of this number (from 1; 0 for the training's first key).
std::int64_t TaskKey(std::int64_t training, std::int64_t number)
{
    return training << kTaskBits | number;
}

/// The key of the task's attempt at this place (from 0, in the order of checks and rows).
std::int64_t AttemptKey(std::int64_t task, std::int64_t place)
{
    return task << kAttemptBits | place;
}

/// A JSON list of values, each written by write(json, value). The texts are the journal's,
/// read as UTF-8 when it was received, so quoting them is all they need.
template <typename T, typename Write>
std::string JsonList(const std::vector<T>& values, Write write)
{
    std::string json = "[";
    for (const T& value : values) {
        if (json.size() > 1)
            json += ',';
        write(json, value);
    }
    return json + "]";
}

/// Appends "name":text (the name is our own, plain).
void AddMember(std::string& json, const char* name, std::string_view text)
{
    ((json += '"') += name) += "\":";
    JsonWriter::AppendQuoted(json, text);
}

void AddMember(std::string& json, const char* name, int value)
{
    (((json += '"') += name) += "\":") += std::to_string(value);
}

/// The sentences as [[before, after, answer], ...]: a list of lists keeps a training's rows
/// on fewer pages than objects naming every value.
std::string SentencesJson(const std::vector<JournalSentence>& sentences)
{
    return JsonList(sentences, [](std::string& json, const JournalSentence& sentence) {
        json += '[';
        JsonWriter::AppendQuoted(json, sentence.Before);
        json += ',';
        JsonWriter::AppendQuoted(json, sentence.After);
        json += ',';
        JsonWriter::AppendQuoted(json, sentence.Answer);
        json += ']';
    });
}

std::string GivenLettersJson(const std::vector<GivenLetter>& letters)
{
    return JsonList(letters, [](std::string& json, const GivenLetter& given) {
        json += '{';
        AddMember(json, "row", given.Row);
        json += ',';
        AddMember(json, "position", given.Position);
        json += ',';
        AddMember(json, "letter", given.Letter);
        json += '}';
    });
}

/// The errors as [[kind, position, target, typed], ...], as SentencesJson.
std::string ErrorsJson(const std::vector<SpellingError>& errors)
{
    return JsonList(errors, [](std::string& json, const SpellingError& error) {
        ((json += "[\"") += ErrorKindName(error.Kind)) += "\",";
        (json += std::to_string(error.Position)) += ',';
        JsonWriter::AppendQuoted(json, error.Target);
        json += ',';
        JsonWriter::AppendQuoted(json, error.Typed);
        json += ']';
    });
}

std::string CellsJson(const std::vector<std::string>& cells)
{
    return JsonList(cells, [](std::string& json, const std::string& cell) { JsonWriter::AppendQuoted(json, cell); });
}

std::string WrongCellsJson(const std::vector<int>& cells)
{
    return JsonList(cells, [](std::string& json, int cell) { json += std::to_string(cell); });
}

/// The values of a JSON list whose elements are of the kind `is` tells, each made by
/// read(values, element); none for text that is no list.
template <typename T, typename Read>
std::vector<T> ElementsOf(const std::string& text, bool (Json::*is)() const noexcept, Read read)
{
    std::vector<T> values;
    Json list = Json::parse(text, nullptr, false);
    if (!list.is_array())
        return values;
    for (const Json& value : list) {
        if ((value.*is)())
            read(values, value);
    }
    return values;
}

/// The text at index of a list, empty when it holds none.
std::string TextAt(const Json& list, std::size_t index)
{
    return index < list.size() && list[index].is_string() ? list[index].get<std::string>() : std::string();
}

/// The whole number at index of a list, 0 when it holds none.
int NumberAt(const Json& list, std::size_t index)
{
    return index < list.size() && list[index].is_number_integer() ? list[index].get<int>() : 0;
}

std::vector<GivenLetter> GivenLettersOf(const std::string& text)
{
    return ElementsOf<GivenLetter>(text, &Json::is_object, [](std::vector<GivenLetter>& letters, const Json& given) {
        letters.push_back(
            { given.value("row", 0), given.value("position", 0), given.value("letter", std::string()) });
    });
}

std::vector<JournalSentence> SentencesOf(const std::string& text)
{
    return ElementsOf<JournalSentence>(text, &Json::is_array, [](std::vector<JournalSentence>& sentences, const Json& sentence) {
        sentences.push_back({ TextAt(sentence, 0), TextAt(sentence, 1), TextAt(sentence, 2) });
    });
}

std::vector<SpellingError> ErrorsOf(const std::string& text)
{
    return ElementsOf<SpellingError>(text, &Json::is_array, [](std::vector<SpellingError>& errors, const Json& error) {
        // A kind this build does not know is left out, as the profile could not count it.
        std::optional<ErrorKind> kind = ErrorKindFromName(TextAt(error, 0));
        if (kind)
            errors.push_back({ *kind, NumberAt(error, 1), TextAt(error, 2), TextAt(error, 3) });
    });
}

template <typename T>
std::vector<T> ListOf(const std::string& text)
{
    Json list = Json::parse(text, nullptr, false);
    std::vector<T> values;
    if (!list.is_array())
        return values;
    for (const Json& value : list) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (value.is_string())
                values.push_back(value.get<std::string>());
        } else if (value.is_number_integer()) {
            values.push_back(value.get<T>());
        }
    }
    return values;
}

std::int64_t Flag(bool value)
{
    return value ? 1 : 0;
}

/// The task's columns from number to verdict (as ReadTasks gives them from its first column
/// on) into task.
void ReadTaskColumns(const SqlStatement& select, int first, JournalTask& task)
{
    auto column = [first](int n) { return first + n; };
    task.Number = static_cast<int>(select.Int(column(0)));
    task.Shown = select.Real(column(1));
    task.Level = static_cast<int>(select.Int(column(2)));
    task.Set = select.Text(column(3));
    JournalAids& aids = task.Aids;
    aids.Picture = select.Int(column(4)) != 0;
    aids.Caption = select.Int(column(5)) != 0;
    aids.FirstLetter = select.Int(column(6)) != 0;
    aids.FirstSyllable = select.Int(column(7)) != 0;
    aids.GivenLetters = GivenLettersOf(select.Text(column(8)));
    aids.MissingVowels = select.Int(column(9)) != 0;
    aids.Keyboard = select.Text(column(10));
    aids.Scramble = select.Int(column(11)) != 0;
    task.Corrections = static_cast<int>(select.Int(column(12)));
    task.Pauses = static_cast<int>(select.Int(column(13)));
    task.ReactionTime = static_cast<int>(select.Int(column(14)));
    task.TimedOut = select.Int(column(15)) != 0;
    task.SpokenHints = static_cast<int>(select.Int(column(16)));
    task.Verdict = select.Text(column(17));
}

/// The task's columns as ReadTasks and the step 3 tables name them, from number on.
constexpr const char* kTaskColumnNames = "number, shown, level, set_name, picture, caption, first_letter,"
                                         " first_syllable, given_letters, missing_vowels, keyboard, scramble,"
                                         " corrections, pauses, reaction_time, timed_out, spoken_hints, verdict";

/// An attempt's columns from check_number to kind (from the first column on) as a row of
/// the task's check, which is added when it is the next one (or the first).
JournalRow& ReadAttemptColumns(const SqlStatement& select, int first, JournalTask& task)
{
    const std::int64_t check = select.Int(first);
    if (task.Checks.empty() || static_cast<std::int64_t>(task.Checks.size()) < check)
        task.Checks.push_back({ select.Real(first + 1), select.Text(first + 2), {} });
    JournalRow& row = task.Checks.back().Rows.emplace_back();
    row.Cells = ListOf<std::string>(select.Text(first + 3));
    row.Correct = select.Int(first + 4) != 0;
    row.WrongCells = ListOf<int>(select.Text(first + 5));
    row.Kind = select.Text(first + 6);
    return row;
}

/// Where an attempt read from the tables of step 3 went: its task, check and row (indexes).
struct AttemptPlace {
    std::size_t Task { 0 };
    std::size_t Check { 0 };
    std::size_t Row { 0 };
};

/// The texts of a task's row, made before the insert and kept while it runs (BindKept).
struct TaskTexts {
    std::string Sentences;
    std::string GivenLetters;
};

/// One attempt: a row of a check of a task, its key and its texts (as TaskTexts).
struct AttemptOf {
    const JournalTask* Task { nullptr };
    std::size_t Check { 0 };
    std::size_t Row { 0 };
    std::int64_t Key { 0 };
    std::string Cells;
    std::string Typed;
    std::string WrongCells;
    std::string Errors;
};

} // namespace

void ResultsStore::InsertTasks(std::int64_t trainingKey, const ReceivedTraining& training)
{
    if (training.Tasks) {
        StoreTasks(trainingKey, training.Tasks->Tasks);
        return;
    }
    if (training.Journal.empty())
        return;
    std::string why;
    std::optional<TaskJournal> read = ParseTaskJournal(training.Journal, why);
    if (!read)
        return;
    StoreTasks(trainingKey, read->Tasks);
}

void ResultsStore::StoreTasks(std::int64_t training, const std::vector<JournalTask>& tasks)
{
    if (!m_taskRows) {
        m_taskRows = std::make_unique<RowsInsert>(*m_db,
            "INSERT INTO tasks(id, training_id, number, shown, level, set_name, sentences, picture, caption,"
            " first_letter, first_syllable, given_letters, missing_vowels, keyboard, scramble, corrections,"
            " pauses, reaction_time, timed_out, spoken_hints, verdict)",
            kTaskColumns);
        m_attemptRows = std::make_unique<RowsInsert>(*m_db,
            "INSERT INTO attempts(id, task_id, check_number, row, at, by, cells, typed, correct,"
            " wrong_cells, kind, errors)",
            kAttemptColumns);
    }
    std::vector<TaskTexts> taskTexts;
    std::vector<AttemptOf> attempts;
    for (const JournalTask& task : tasks) {
        taskTexts.push_back({ SentencesJson(task.Sentences), GivenLettersJson(task.Aids.GivenLetters) });
        // A journal is read within the keys' bounds; rows of a store of schema 3 might not.
        if (task.Number < 1 || task.Number > kMostJournalTasks || training >= std::int64_t { 1 } << kTrainingBits)
            throw SqlError::Refusal("task " + std::to_string(task.Number) + " of training "
                + std::to_string(training) + " has no key in the store");
        std::int64_t place = 0;
        for (std::size_t check = 0; check < task.Checks.size(); ++check) {
            for (std::size_t r = 0; r < task.Checks[check].Rows.size(); ++r) {
                const JournalRow& row = task.Checks[check].Rows[r];
                attempts.push_back({ &task, check, r, AttemptKey(TaskKey(training, task.Number), place++),
                    CellsJson(row.Cells), row.Typed(), WrongCellsJson(row.WrongCells), ErrorsJson(row.Errors) });
            }
        }
        if (place > kMostRowsCheckedInATask)
            throw SqlError::Refusal("task " + std::to_string(task.Number) + " of training "
                + std::to_string(training) + " has more rows checked than the store keeps");
    }
    m_taskRows->Run(tasks.size(), [&](SqlStatement& insert, int at, std::size_t n) {
        const JournalTask& task = tasks[n];
        const JournalAids& aids = task.Aids;
        insert.Bind(at, TaskKey(training, task.Number))
            .Bind(at + 1, training)
            .Bind(at + 2, std::int64_t { task.Number })
            .Bind(at + 3, task.Shown)
            .Bind(at + 4, std::int64_t { task.Level })
            .BindKept(at + 5, task.Set)
            .BindKept(at + 6, taskTexts[n].Sentences)
            .Bind(at + 7, Flag(aids.Picture))
            .Bind(at + 8, Flag(aids.Caption))
            .Bind(at + 9, Flag(aids.FirstLetter))
            .Bind(at + 10, Flag(aids.FirstSyllable))
            .BindKept(at + 11, taskTexts[n].GivenLetters)
            .Bind(at + 12, Flag(aids.MissingVowels))
            .BindKept(at + 13, aids.Keyboard)
            .Bind(at + 14, Flag(aids.Scramble))
            .Bind(at + 15, std::int64_t { task.Corrections })
            .Bind(at + 16, std::int64_t { task.Pauses })
            .Bind(at + 17, std::int64_t { task.ReactionTime })
            .Bind(at + 18, Flag(task.TimedOut))
            .Bind(at + 19, std::int64_t { task.SpokenHints })
            .BindKept(at + 20, task.Verdict);
    });
    m_attemptRows->Run(attempts.size(), [&](SqlStatement& insert, int at, std::size_t n) {
        const AttemptOf& attempt = attempts[n];
        const JournalCheck& made = attempt.Task->Checks[attempt.Check];
        const JournalRow& row = made.Rows[attempt.Row];
        insert.Bind(at, attempt.Key)
            .Bind(at + 1, TaskKey(training, attempt.Task->Number))
            .Bind(at + 2, static_cast<std::int64_t>(attempt.Check + 1))
            .Bind(at + 3, static_cast<std::int64_t>(attempt.Row))
            .Bind(at + 4, made.At)
            .BindKept(at + 5, made.By)
            .BindKept(at + 6, attempt.Cells)
            .BindKept(at + 7, attempt.Typed)
            .Bind(at + 8, Flag(row.Correct))
            .BindKept(at + 9, attempt.WrongCells)
            .BindKept(at + 10, row.Kind)
            .BindKept(at + 11, attempt.Errors);
    });
}

std::vector<JournalTask> ResultsStore::Tasks(std::int64_t training) const
{
    try {
        std::vector<JournalTask> tasks;
        std::map<std::int64_t, std::size_t> taskIndex;
        const std::int64_t first = TaskKey(training, 0);
        const std::int64_t last = TaskKey(training + 1, 0) - 1;
        {
            StatementInUse use(Statement(ReadTasks));
            SqlStatement& select = use->Bind(1, first).Bind(2, last);
            while (select.Step()) {
                taskIndex[select.Int(0)] = tasks.size();
                JournalTask& task = tasks.emplace_back();
                ReadTaskColumns(select, 1, task);
                task.Sentences = SentencesOf(select.Text(19));
            }
        }
        StatementInUse use(Statement(ReadAttempts));
        SqlStatement& select = use->Bind(1, AttemptKey(first, 0)).Bind(2, AttemptKey(last + 1, 0) - 1);
        while (select.Step()) {
            auto found = taskIndex.find(select.Int(0));
            if (found == taskIndex.end())
                continue;
            ReadAttemptColumns(select, 1, tasks[found->second]).Errors = ErrorsOf(select.Text(8));
        }
        return tasks;
    } catch (const SqlError& error) {
        Fail("could not be read", error);
    }
}

void ResultsStore::FoldStep3Tasks()
{
    std::vector<std::int64_t> trainings;
    {
        std::unique_ptr<SqlStatement> select
            = m_db->Prepare("SELECT DISTINCT training_id FROM tasks_step3 ORDER BY training_id");
        while (select->Step())
            trainings.push_back(select->Int(0));
    }
    // A training at a time, so a clinic's years of tasks are never held at once.
    std::unique_ptr<SqlStatement> readTasks = m_db->Prepare(std::string("SELECT id, ") + kTaskColumnNames
        + " FROM tasks_step3 WHERE training_id = ? ORDER BY number");
    std::unique_ptr<SqlStatement> readSentences
        = m_db->Prepare("SELECT s.task_id, s.before, s.after, s.answer FROM task_sentences s"
                        " JOIN tasks_step3 t ON t.id = s.task_id WHERE t.training_id = ? ORDER BY t.number, s.row");
    std::unique_ptr<SqlStatement> readAttempts
        = m_db->Prepare("SELECT a.id, a.task_id, a.check_number, a.at, a.by, a.cells, a.correct, a.wrong_cells,"
                        " a.kind FROM attempts_step3 a JOIN tasks_step3 t ON t.id = a.task_id"
                        " WHERE t.training_id = ? ORDER BY t.number, a.check_number, a.row");
    std::unique_ptr<SqlStatement> readErrors = m_db->Prepare(
        "SELECT e.attempt_id, e.kind, e.position, e.target, e.typed FROM attempt_errors e"
        " JOIN attempts_step3 a ON a.id = e.attempt_id JOIN tasks_step3 t ON t.id = a.task_id"
        " WHERE t.training_id = ? ORDER BY t.number, a.check_number, a.row, e.number");
    for (std::int64_t training : trainings) {
        std::vector<JournalTask> tasks;
        std::map<std::int64_t, std::size_t> taskIndex;
        for (StatementInUse select(readTasks->Reset().Bind(1, training)); select->Step();) {
            taskIndex[select->Int(0)] = tasks.size();
            ReadTaskColumns(*select, 1, tasks.emplace_back());
        }
        for (StatementInUse select(readSentences->Reset().Bind(1, training)); select->Step();)
            tasks[taskIndex.at(select->Int(0))].Sentences.push_back(
                { select->Text(1), select->Text(2), select->Text(3) });
        std::map<std::int64_t, AttemptPlace> attempts;
        for (StatementInUse select(readAttempts->Reset().Bind(1, training)); select->Step();) {
            const std::size_t task = taskIndex.at(select->Int(1));
            ReadAttemptColumns(*select, 2, tasks[task]);
            const std::vector<JournalCheck>& checks = tasks[task].Checks;
            attempts[select->Int(0)] = { task, checks.size() - 1, checks.back().Rows.size() - 1 };
        }
        for (StatementInUse select(readErrors->Reset().Bind(1, training)); select->Step();) {
            std::optional<ErrorKind> kind = ErrorKindFromName(select->Text(1));
            if (!kind)
                continue;
            const AttemptPlace& place = attempts.at(select->Int(0));
            tasks[place.Task].Checks[place.Check].Rows[place.Row].Errors.push_back(
                { *kind, static_cast<int>(select->Int(2)), select->Text(3), select->Text(4) });
        }
        StoreTasks(training, tasks);
    }
    readTasks.reset();
    readSentences.reset();
    readAttempts.reset();
    readErrors.reset();
    m_db->Execute("DROP TABLE attempt_errors; DROP TABLE attempts_step3; DROP TABLE task_sentences;"
                  " DROP TABLE tasks_step3;");
}
