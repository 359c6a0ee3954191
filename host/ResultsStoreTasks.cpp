// The results store's tasks: the journal of a training written into the tables of tasks,
// their sentences, attempts (one row of one check) and the attempts' spelling errors, in
// the training's own transaction, and read back as the journal's tasks.
#include "host/ResultsStore.h"

#include "host/ReceivedTraining.h"
#include "host/SqlStatement.h"
#include "host/StatementInUse.h"
#include "host/StoreError.h"
#include "host/TaskJournal.h"

#include <nlohmann/json.hpp>

#include <map>

namespace {

using Json = nlohmann::json;

std::string GivenLettersJson(const std::vector<GivenLetter>& letters)
{
    Json list = Json::array();
    for (const GivenLetter& given : letters)
        list.push_back({ { "row", given.Row }, { "position", given.Position }, { "letter", given.Letter } });
    return list.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<GivenLetter> GivenLettersOf(const std::string& text)
{
    std::vector<GivenLetter> letters;
    Json list = Json::parse(text, nullptr, false);
    if (!list.is_array())
        return letters;
    for (const Json& given : list) {
        if (given.is_object())
            letters.push_back(
                { given.value("row", 0), given.value("position", 0), given.value("letter", std::string()) });
    }
    return letters;
}

template <typename T>
std::string ListJson(const std::vector<T>& values)
{
    return Json(values).dump(-1, ' ', false, Json::error_handler_t::replace);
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

} // namespace

void ResultsStore::InsertTasks(std::int64_t trainingKey, const ReceivedTraining& training)
{
    if (training.Tasks) {
        for (const JournalTask& task : training.Tasks->Tasks)
            StoreTask(trainingKey, task);
        return;
    }
    if (training.Journal.empty())
        return;
    std::string why;
    std::optional<TaskJournal> read = ParseTaskJournal(training.Journal, why);
    if (!read)
        return;
    for (const JournalTask& task : read->Tasks)
        StoreTask(trainingKey, task);
}

void ResultsStore::StoreTask(std::int64_t training, const JournalTask& task)
{
    const JournalAids& aids = task.Aids;
    StatementInUse taskUse(Statement(InsertTask));
    taskUse->Bind(1, training)
        .Bind(2, std::int64_t { task.Number })
        .Bind(3, task.Shown)
        .Bind(4, std::int64_t { task.Level })
        .Bind(5, task.Set)
        .Bind(6, Flag(aids.Picture))
        .Bind(7, Flag(aids.Caption))
        .Bind(8, Flag(aids.FirstLetter))
        .Bind(9, Flag(aids.FirstSyllable))
        .Bind(10, GivenLettersJson(aids.GivenLetters))
        .Bind(11, Flag(aids.MissingVowels))
        .Bind(12, aids.Keyboard)
        .Bind(13, Flag(aids.Scramble))
        .Bind(14, std::int64_t { task.Corrections })
        .Bind(15, std::int64_t { task.Pauses })
        .Bind(16, std::int64_t { task.ReactionTime })
        .Bind(17, Flag(task.TimedOut))
        .Bind(18, std::int64_t { task.SpokenHints })
        .Bind(19, task.Verdict);
    if (!taskUse->Step())
        throw SqlError("the task was not stored");
    const std::int64_t taskKey = taskUse->Int(0);
    for (std::size_t row = 0; row < task.Sentences.size(); ++row) {
        const JournalSentence& sentence = task.Sentences[row];
        StatementInUse(Statement(InsertSentence))
            ->Bind(1, taskKey)
            .Bind(2, static_cast<std::int64_t>(row))
            .Bind(3, sentence.Before)
            .Bind(4, sentence.After)
            .Bind(5, sentence.Answer)
            .Run();
    }
    for (std::size_t check = 0; check < task.Checks.size(); ++check) {
        const JournalCheck& made = task.Checks[check];
        for (std::size_t r = 0; r < made.Rows.size(); ++r) {
            const JournalRow& row = made.Rows[r];
            StatementInUse attemptUse(Statement(InsertAttempt));
            attemptUse->Bind(1, taskKey)
                .Bind(2, static_cast<std::int64_t>(check + 1))
                .Bind(3, static_cast<std::int64_t>(r))
                .Bind(4, made.At)
                .Bind(5, made.By)
                .Bind(6, ListJson(row.Cells))
                .Bind(7, row.Typed())
                .Bind(8, Flag(row.Correct))
                .Bind(9, ListJson(row.WrongCells))
                .Bind(10, row.Kind);
            if (!attemptUse->Step())
                throw SqlError("the attempt was not stored");
            const std::int64_t attempt = attemptUse->Int(0);
            for (std::size_t e = 0; e < row.Errors.size(); ++e) {
                const SpellingError& error = row.Errors[e];
                StatementInUse(Statement(InsertError))
                    ->Bind(1, attempt)
                    .Bind(2, static_cast<std::int64_t>(e))
                    .Bind(3, std::string(ErrorKindName(error.Kind)))
                    .Bind(4, std::int64_t { error.Position })
                    .Bind(5, error.Target)
                    .Bind(6, error.Typed)
                    .Run();
            }
        }
    }
}

std::vector<JournalTask> ResultsStore::Tasks(std::int64_t training) const
{
    try {
        std::vector<JournalTask> tasks;
        std::map<std::int64_t, std::size_t> taskIndex;
        {
            StatementInUse use(Statement(ReadTasks));
            SqlStatement& select = use->Bind(1, training);
            while (select.Step()) {
                taskIndex[select.Int(0)] = tasks.size();
                JournalTask& task = tasks.emplace_back();
                task.Number = static_cast<int>(select.Int(1));
                task.Shown = select.Real(2);
                task.Level = static_cast<int>(select.Int(3));
                task.Set = select.Text(4);
                JournalAids& aids = task.Aids;
                aids.Picture = select.Int(5) != 0;
                aids.Caption = select.Int(6) != 0;
                aids.FirstLetter = select.Int(7) != 0;
                aids.FirstSyllable = select.Int(8) != 0;
                aids.GivenLetters = GivenLettersOf(select.Text(9));
                aids.MissingVowels = select.Int(10) != 0;
                aids.Keyboard = select.Text(11);
                aids.Scramble = select.Int(12) != 0;
                task.Corrections = static_cast<int>(select.Int(13));
                task.Pauses = static_cast<int>(select.Int(14));
                task.ReactionTime = static_cast<int>(select.Int(15));
                task.TimedOut = select.Int(16) != 0;
                task.SpokenHints = static_cast<int>(select.Int(17));
                task.Verdict = select.Text(18);
            }
        }
        {
            StatementInUse use(Statement(ReadSentences));
            SqlStatement& select = use->Bind(1, training);
            while (select.Step())
                tasks[taskIndex[select.Int(0)]].Sentences.push_back(
                    { select.Text(1), select.Text(2), select.Text(3) });
        }
        std::map<std::int64_t, JournalRow*> attempts;
        {
            StatementInUse use(Statement(ReadAttempts));
            SqlStatement& select = use->Bind(1, training);
            while (select.Step()) {
                JournalTask& task = tasks[taskIndex[select.Int(1)]];
                const std::size_t check = static_cast<std::size_t>(select.Int(2));
                if (task.Checks.size() < check)
                    task.Checks.push_back({ select.Real(3), select.Text(4), {} });
                JournalRow& row = task.Checks.back().Rows.emplace_back();
                row.Cells = ListOf<std::string>(select.Text(5));
                row.Correct = select.Int(6) != 0;
                row.WrongCells = ListOf<int>(select.Text(7));
                row.Kind = select.Text(8);
                attempts[select.Int(0)] = &row;
            }
        }
        StatementInUse use(Statement(ReadErrors));
        SqlStatement& select = use->Bind(1, training);
        while (select.Step()) {
            std::optional<ErrorKind> kind = ErrorKindFromName(select.Text(1));
            if (!kind)
                continue;
            attempts[select.Int(0)]->Errors.push_back(
                { *kind, static_cast<int>(select.Int(2)), select.Text(3), select.Text(4) });
        }
        return tasks;
    } catch (const SqlError& error) {
        Fail("could not be read", error);
    }
}
