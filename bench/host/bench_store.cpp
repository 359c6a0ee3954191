// Storing one training as the host does it (the patient's session: one transaction with the
// patient, the record and the settings text, then the look at the outbox), against a bare
// SQLite insert of the same row into the same table with the same durability (WAL, the
// default synchronous level, one transaction per row), in files beside each other; and the
// same training with a journal of 40 tasks (each with two checks and their spelling errors)
// against the training alone. On a PostgreSQL server of the run's own (over its Unix socket),
// the same training kept through the session against a bare libpq insert of the row, each
// committed on its own with the server's default durability.

#include "bench/BenchRatio.h"
#include "host/PatientSession.h"
#include "host/ReceivedTraining.h"
#include "host/RecordFields.h"
#include "host/ResultsStore.h"
#include "host/TaskJournal.h"
#include "host/TrainingId.h"
#include "testsupport/PostgresServer.h"

#include <libpq-fe.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

/// A scratch folder on the disk the build lives on (not a memory file system), so both
/// sides pay for the same flushes.
fs::path Folder()
{
    static const fs::path folder = [] {
        fs::path made = fs::current_path() / "bench_store_files";
        fs::remove_all(made);
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

ReceivedTraining Sample()
{
    ReceivedTraining training;
    training.Record.StartTime = 46027.375;
    training.Record.LevelStart = 3;
    training.Record.LevelStop = 4;
    training.Record.Correct = 9;
    training.Record.Total = 10;
    training.Props = std::string(900, 'p');
    training.Script = "GAPFILL";
    return training;
}

void BareInsert(benchmark::State& state)
{
    fs::path file = Folder() / "bare.db";
    fs::remove(file);
    {
        // The schema as the store makes it, in WAL mode.
        ResultsStore made(file);
        made.SelectPatient("Jan");
    }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string columns;
    std::string values;
    for (const RecordField& field : RecordFields()) {
        columns += std::string(", ") + field.Name;
        values += ", ?";
    }
    std::string sql = "INSERT INTO trainings(training_id, patient_id, module, started" + columns
        + ") VALUES (?, 1, 'Gapfill', '2026-01-05T09:00:00'" + values + ")";
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK)
        state.SkipWithError(sqlite3_errmsg(db));
    ReceivedTraining training = Sample();
    for (auto _ : state) {
        std::string id = NewTrainingId();
        sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        int index = 2;
        for (const RecordField& field : RecordFields()) {
            if (field.Kind == FieldKind::Text)
                sqlite3_bind_text(insert, index++, training.Props.c_str(), -1, SQLITE_STATIC);
            else
                sqlite3_bind_double(insert, index++, field.Get(training.Record));
        }
        if (sqlite3_step(insert) != SQLITE_DONE)
            state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
ZAP_BENCHMARK(BareInsert);

/// Keeps training (each time with a new id) through a patient's session on a new file.
void KeepEachTime(benchmark::State& state, const char* name, ReceivedTraining training)
{
    fs::path file = Folder() / name;
    fs::remove(file);
    PatientSession session(file, "Gapfill");
    session.Select("Jan");
    for (auto _ : state) {
        training.Id = NewTrainingId();
        if (session.Keep(training) != PatientSession::Kept::Stored)
            state.SkipWithError(session.Problem().c_str());
    }
}

void StoreOneTraining(benchmark::State& state)
{
    KeepEachTime(state, "kolaris.db", Sample());
}
ZAP_BENCHMARK(StoreOneTraining);

/// A journal of 40 tasks: each word first typed with a missing diacritic, then right.
std::string FortyTaskJournal()
{
    TaskJournal journal { kTaskJournalVersion, {} };
    for (int n = 1; n <= 40; ++n) {
        JournalTask& task = journal.Tasks.emplace_back();
        task.Number = n;
        task.Shown = 6.0 + 9 * (n - 1);
        task.Level = 3;
        task.Sentences = { { "Po jeziorze płynie biała", "z żaglem.", "żaglówka" } };
        task.Aids.Keyboard = "full";
        task.Aids.GivenLetters = { { 0, 0, "ż" } };
        task.Checks = { { task.Shown + 1, "detection",
                            { { { "z", "a", "g", "l", "o", "w", "k", "a" }, false, { 0, 4 } } } },
            { task.Shown + 6, "detection", { { { "ż", "a", "g", "l", "ó", "w", "k", "a" }, true, {} } } } };
        task.Corrections = 1;
        task.ReactionTime = 3;
        task.Verdict = "correct";
    }
    return TaskJournalJson(journal);
}

void StoreTrainingWithFortyTasks(benchmark::State& state)
{
    // As the host hands it over: the journal read (and summed to the record) on receipt.
    ReceivedTraining training = Sample();
    training.Journal = FortyTaskJournal();
    std::string why;
    training.Tasks = std::make_shared<const TaskJournal>(*ParseTaskJournal(training.Journal, why));
    KeepEachTime(state, "kolaris-tasks.db", training);
}
ZAP_BENCHMARK(StoreTrainingWithFortyTasks);

/// The run's server, started on first use, with a database for each side.
PostgresServer& Server()
{
    static PostgresServer server;
    return server;
}

void BareServerInsert(benchmark::State& state)
{
    static const std::string database = Server().CreateDatabase();
    {
        // The schema as the store makes it.
        ResultsStore made(StoreAddress::Parse(Server().Conninfo(database)));
        made.SelectPatient("Jan");
    }
    PGconn* conn = PQconnectdb(Server().Conninfo(database).c_str());
    std::string columns;
    std::string values;
    int n = 2;
    for (const RecordField& field : RecordFields()) {
        columns += std::string(", ") + field.Name;
        values += ", $" + std::to_string(n++);
    }
    std::string sql = "INSERT INTO trainings(training_id, patient_id, module, started" + columns
        + ") VALUES ($1, 1, 'Gapfill', '2026-01-05T09:00:00'" + values + ")";
    PQclear(PQprepare(conn, "insert", sql.c_str(), 0, nullptr));
    ReceivedTraining training = Sample();
    std::vector<std::string> texts;
    for (auto _ : state) {
        texts = { NewTrainingId() };
        for (const RecordField& field : RecordFields()) {
            if (field.Kind == FieldKind::Text)
                texts.push_back(training.Props);
            else if (field.Kind == FieldKind::Integer)
                texts.push_back(std::to_string(static_cast<std::int64_t>(field.Get(training.Record))));
            else
                texts.push_back(std::to_string(field.Get(training.Record)));
        }
        std::vector<const char*> params;
        for (const std::string& text : texts)
            params.push_back(text.c_str());
        PGresult* result = PQexecPrepared(
            conn, "insert", static_cast<int>(params.size()), params.data(), nullptr, nullptr, 0);
        if (PQresultStatus(result) != PGRES_COMMAND_OK)
            state.SkipWithError(PQresultErrorMessage(result));
        PQclear(result);
    }
    PQfinish(conn);
}
ZAP_BENCHMARK(BareServerInsert);

void StoreOneTrainingOnServer(benchmark::State& state)
{
    static const std::string database = Server().CreateDatabase();
    PatientSession session(
        StoreAddress::Parse(Server().Conninfo(database)), "Gapfill", { Folder() / "server-outbox.jsonl" });
    session.Select("Jan");
    ReceivedTraining training = Sample();
    for (auto _ : state) {
        training.Id = NewTrainingId();
        if (session.Keep(training) != PatientSession::Kept::Stored)
            state.SkipWithError(session.Problem().c_str());
    }
}
ZAP_BENCHMARK(StoreOneTrainingOnServer);

} // namespace

int main(int argc, char** argv)
{
    BenchRatio reporter;
    RunBenchmarks(argc, argv, reporter);
    bool met = reporter.Print("StoreOneTraining", "BareInsert", 2.0);
    met = reporter.Print("StoreTrainingWithFortyTasks", "StoreOneTraining", 3.0) && met;
    met = reporter.Print("StoreOneTrainingOnServer", "BareServerInsert", 2.0) && met;
    fs::remove_all(Folder());
    return met ? 0 : 1;
}
