// The main window's history of a patient with 10,000 stored trainings from a PostgreSQL
// server of the run's own (over its Unix socket) against the same history from a SQLite file:
//   window history  what the window does when it shows the patient's history: the session's
//                   records read from the store, then handed to the history's table (which
//                   measures its columns) and to the progress chart (which works out its
//                   points)
//   read            the session's read alone, the part where the two stores differ
// Target: the window's history from the server <= 2 x the one from the file. Both stores hold
// the same trainings, each with a settings text as long as the module's panel writes one, and
// live on the same disk. The server runs as the product meets it: initdb's configuration,
// whose durability is the full one (fsync, synchronous_commit and full_page_writes on); the
// file is the store's own (WAL, SQLite's default synchronous level). The stores are filled
// once, before any timing, through the store's own delivery of late trainings, one
// transaction for the lot, then the server's tables vacuumed and analysed.

#include "bench/BenchRatio.h"
#include "host/OutboxRecord.h"
#include "host/PatientSession.h"
#include "host/ProgressChart.h"
#include "host/ResultsStore.h"
#include "host/ResultsTable.h"
#include "host/TrainingId.h"
#include "testsupport/LongHistory.h"
#include "testsupport/PostgresServer.h"
#include "testsupport/TempFolder.h"
#include "toolkit/Simulation.h"
#include "toolkit/TApplication.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kPatient = "Anna Nowak";
constexpr const char* kModule = "Gapfill";
constexpr int kTrainings = 10000;

/// The patient's trainings as the outbox hands them to a store, each with an id of its own.
const std::vector<OutboxRecord>& Trainings()
{
    static const std::vector<OutboxRecord> records = [] {
        std::vector<OutboxRecord> made;
        std::vector<TRN_RESULTS> history = LongHistory(kTrainings);
        for (auto r = history.rbegin(); r != history.rend(); ++r) {
            OutboxRecord& record = made.emplace_back();
            record.Patient = kPatient;
            record.Module = kModule;
            record.Training.Record = *r;
            record.Training.Props = LongSettingsText();
            record.Training.Id = NewTrainingId();
        }
        return made;
    }();
    return records;
}

/// A store at address holding the patient's trainings.
StoreAddress Filled(const StoreAddress& address)
{
    ResultsStore store(address);
    store.SelectPatient(kPatient);
    store.AddLateTrainings(Trainings());
    return address;
}

/// The run's server, started on first use.
PostgresServer& Server()
{
    static PostgresServer server;
    return server;
}

/// The folder of the file (on the disk the server's data folder is on too).
const TempFolder& Folder()
{
    static const TempFolder folder { "bench_history_server" };
    return folder;
}

const StoreAddress& ServerStore()
{
    static const StoreAddress address = [] {
        // A Polish clinic's database: its texts sort by the language's rules unless the
        // store says otherwise.
        const std::string database = "kolaris_pl";
        Server().Execute("CREATE DATABASE " + database
            + " TEMPLATE template0 LOCALE_PROVIDER icu ICU_LOCALE 'pl-PL' LOCALE 'C'");
        StoreAddress filled = Filled(StoreAddress::Parse(Server().Conninfo(database)));
        // What the server's autovacuum does within its first minute, and a clinic's server
        // has long done: the rows are marked visible to all, and the planner knows them, so
        // that no run of the benchmark plans with one figure and another with the next.
        Server().Execute("VACUUM ANALYZE", database);
        // The filling's pages written out now, not while the first benchmark runs (the
        // file's were when its store closed).
        Server().Execute("CHECKPOINT");
        return filled;
    }();
    return address;
}

const StoreAddress& FileStore()
{
    static const StoreAddress address = Filled(StoreAddress(Folder().Root() / "kolaris.db"));
    return address;
}

/// The window's session on a store, with the patient chosen, as kolaris opens it.
std::unique_ptr<PatientSession> Session(const StoreAddress& address)
{
    auto session = std::make_unique<PatientSession>(
        address, kModule, std::vector<std::filesystem::path> { Folder().Root() / "outbox.jsonl" });
    session->Select(kPatient);
    return session;
}

/// Whether the session gives the whole history; says why not through state.
bool Whole(benchmark::State& state, PatientSession& session)
{
    std::size_t read = session.Figures().size();
    if (read == static_cast<std::size_t>(kTrainings) && session.Problem().empty())
        return true;
    state.SkipWithError(
        ("the history holds " + std::to_string(read) + " trainings: " + session.Problem()).c_str());
    return false;
}

void BM_WindowHistory(benchmark::State& state, const StoreAddress& (*store)())
{
    std::unique_ptr<PatientSession> session = Session(store());
    if (!Whole(state, *session))
        return;
    // The window's own controls, at the size they have in a window of 921 x 540.
    TResultsTable table(nullptr);
    table.SetBounds(0, 0, 900, 260);
    TProgressChart chart(nullptr);
    chart.SetBounds(0, 0, 900, 200);
    for (auto _ : state) {
        std::vector<TRN_RESULTS> history = session->Figures();
        table.SetHistory(history);
        chart.SetHistory(history);
    }
}

void BM_Read(benchmark::State& state, const StoreAddress& (*store)())
{
    std::unique_ptr<PatientSession> session = Session(store());
    if (!Whole(state, *session))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(session->Figures());
}

ZAP_BENCHMARK_CAPTURE(BM_WindowHistory, sqlite, FileStore)->Unit(benchmark::kMillisecond);
ZAP_BENCHMARK_CAPTURE(BM_WindowHistory, server, ServerStore)->Unit(benchmark::kMillisecond);
ZAP_BENCHMARK_CAPTURE(BM_Read, sqlite, FileStore)->Unit(benchmark::kMillisecond);
ZAP_BENCHMARK_CAPTURE(BM_Read, server, ServerStore)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    Application->UseHeadless().SetScreenSize(1024, 600);
    BenchRatio reporter;
    RunBenchmarks(argc, argv, reporter);
    bool met = reporter.Print("BM_WindowHistory/server", "BM_WindowHistory/sqlite", 2.0);
    reporter.Print("BM_Read/server", "BM_Read/sqlite");
    std::printf("the server's durability:");
    for (const char* setting : { "fsync", "synchronous_commit", "full_page_writes", "wal_sync_method" })
        std::printf(" %s=%s", setting, Server().Query(std::string("SHOW ") + setting).c_str());
    std::printf("\n");
    return met ? 0 : 1;
}
