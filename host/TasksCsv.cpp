/*
 * Writes tasks as lines of CSV to a stream. WriteTasksCsvRows decides which lines a task gets, and
 * Row fills each one with a writer of its own. The raw flag is handed down through the helpers and
 * picks the format, the number style and the words, so header and rows need the same value. The
 * header is a separate call that comes first, after which the rows of several trainings can
 * follow. Its seventeen captions and the fields in Row must keep the same order.
 */
#include "host/TasksCsv.h"

#include "host/CsvWriter.h"
#include "host/TaskTexts.h"
#include "host/TrainingFigures.h"
#include "toolkit/DateTime.h"

#include <ostream>

namespace {

CsvWriter Csv(bool raw)
{
    return raw ? CsvWriter() : CsvWriter::Polish();
}

std::string Number(double value, bool raw)
{
    // One decimal at most, with trailing zeros dropped: 12.5 stays "12.5" and 3.0 becomes "3". The
    // decimal sign is changed afterwards, for the people's form only.
    std::string text = PlainNumber(value, 1);
    return raw ? text : CsvWriter::DecimalComma(text);
}

std::string YesNo(bool value, bool raw)
{
    return raw ? (value ? "1" : "0") : (value ? "tak" : "nie");
}

std::string RawErrors(const JournalCheck& check)
{
    // The error names are parted by spaces within one field, in row order and with repeats kept.
    std::string kinds;
    for (const JournalRow& row : check.Rows) {
        for (const SpellingError& error : row.Errors)
            kinds += (kinds.empty() ? "" : " ") + std::string(ErrorKindName(error.Kind));
    }
    return kinds;
}

bool AllRight(const JournalCheck& check)
{
    for (const JournalRow& row : check.Rows) {
        if (!row.Correct)
            return false;
    }
    // A check without rows is not right, although the loop found nothing wrong in it.
    return !check.Rows.empty();
}

// A null check means the task was never checked, and number is then not used.
void Row(std::ostream& out, const StoredTraining& training, const JournalTask& task, int number,
    const JournalCheck* check, bool raw)
{
    CsvWriter csv = Csv(raw);
    // A level of zero or less leaves its field empty, but the field is still written so that the
    // later columns keep their places.
    csv.Field(training.Patient)
        .Field(StartText(training.Record.StartTime))
        .Field(std::to_string(task.Number))
        .Field(task.Level > 0 ? std::to_string(task.Level) : std::string())
        .Field(task.Set)
        .Field(Number(task.Shown, raw))
        .Field(TaskAnswer(task));
    if (check != nullptr) {
        csv.Field(std::to_string(number))
            .Field(Number(check->At, raw))
            .Field(CheckTyped(*check))
            .Field(raw                 ? YesNo(AllRight(*check), raw)
                    : AllRight(*check) ? "dobrze"
                                       : "źle")
            .Field(raw ? RawErrors(*check) : ErrorsCaption(*check));
    } else {
        // The five fields of the branch above (number, time, typed text, result, errors) are left
        // empty, so the verdict still lands in its own column.
        for (int empty = 0; empty < 5; ++empty)
            csv.Field({});
    }
    csv.Field(raw ? task.Verdict : VerdictCaption(task))
        .Field(std::to_string(task.ReactionTime))
        .Field(std::to_string(task.Corrections))
        .Field(YesNo(task.TimedOut, raw))
        .Field(AidsCaption(task.Aids))
        .EndRow();
    out << csv.Text();
}

} // namespace

void WriteTasksCsvHeader(std::ostream& out, bool raw)
{
    static const char* const people[] = { "Pacjent", "Początek treningu", "Zadanie", "Poziom", "Zestaw",
        "Pokazane [s]", "Słowo", "Sprawdzenie", "Czas sprawdzenia [s]", "Wpisano", "Wynik sprawdzenia",
        "Błędy", "Wynik zadania", "Czas reakcji [s]", "Poprawki", "Czas minął", "Pomoce" };
    static const char* const names[]
        = { "Patient", "Started", "Task", "Level", "Set", "Shown", "Answer", "Check", "CheckedAt", "Typed",
              "CheckCorrect", "Errors", "Verdict", "ReactionTime", "Corrections", "TimedOut", "Aids" };
    CsvWriter csv = Csv(raw);
    // Both arrays must have the same length: only then do the two sides of the choice share one
    // array type that the loop can run over.
    for (const char* caption : raw ? names : people)
        csv.Field(caption);
    // The byte-order mark has to be the first thing in the output, so this call must come before
    // any rows.
    out << (raw ? "" : CsvWriter::kUtf8Bom) << csv.EndRow().Text();
}

void WriteTasksCsvRows(
    std::ostream& out, const StoredTraining& training, const std::vector<JournalTask>& tasks, bool raw)
{
    for (const JournalTask& task : tasks) {
        // A task without checks would get no line from the loop below, so it gets one here.
        if (task.Checks.empty())
            Row(out, training, task, 0, nullptr, raw);
        // Checks are numbered from 1 within their task, while the index starts at 0.
        for (std::size_t c = 0; c < task.Checks.size(); ++c)
            Row(out, training, task, static_cast<int>(c + 1), &task.Checks[c], raw);
    }
}
