// The results store on real files in a scratch folder: what goes in comes back field by
// field, several writers at once lose nothing, a killed writer leaves the earlier trainings
// readable, and a file that is not a database of ours is reported and left as it was.

#include "host/ResultsStore.h"

#include "host/OutboxRecord.h"
#include "host/PgConnection.h"
#include "host/ReceivedTraining.h"
#include "host/RecordFields.h"
#include "host/StoreError.h"
#include "host/TaskJournal.h"
#include "testsupport/PostgresServer.h"
#include "testsupport/SourceFile.h"
#include "testsupport/TempFolder.h"
#include "toolkit/DateTime.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Checks ResultsStore from outside: trainings, settings, tasks and own words go in through its
// methods and are compared with what a later read gives. Cases on the plain fixture use a SQLite
// file in a scratch folder, and those on StoreEngineTest run once for SQLite and once for
// PostgreSQL. Many cases close the store before they look, either by opening it again or by
// reading the database directly, so that they test what was really written. Sample supplies
// trainings that differ by day and settings text, which shows whose values came back.
class ResultsStoreTest : public ::testing::Test {
protected:
    /// A training whose every field holds a value of its own.
    static ReceivedTraining Sample(int n)
    {
        ReceivedTraining training;
        TRN_RESULTS& r = training.Record;
        // Whole days and the fraction of a day are added up, so n moves the start by n days and
        // leaves the time alone: Sample(3) starts on 2026-04-04 at 08:30:15.
        r.StartTime = EncodeDate(2026, 4, 1) + n + EncodeTime(8, 30, 15, 0);
        r.CzasPracy = EncodeTime(0, 12, 3, 250);
        r.CzasPrzerw = EncodeTime(0, 0, 45, 0);
        r.HostParam1 = -7;
        // The largest value of a 32-bit signed integer, so a narrower column or a detour through
        // float would show.
        r.HostParam2 = 2147483647;
        r.LevelStart = 2;
        r.LevelStop = 5;
        r.Correct = 11;
        r.Incorrect = 3;
        r.Total = 14;
        r.TimeExp = 1;
        r.Pauses = 2;
        r.Extra = 0;
        r.Corrections = 4;
        // 37.125 and 6.75 are exact in binary, so the float can go through a double column and
        // still compare equal.
        r.Score = 37.125f;
        r.MinTime = 2;
        r.MaxTime = 19;
        r.AvgTime = 6.75f;
        r.Percent = 99;
        r.UsrBreak = 1;
        // The number in the settings text tells the samples apart when a test asks whose settings
        // were kept.
        training.Props = "GapfillCBKategoria=Owoce i warzywa; GapfillEPoziom=" + std::to_string(n) + "; ";
        // Polish letters, a comma and double quotes, which come back unchanged only if the text is
        // neither re-encoded nor cut at a quote. The Id stays unset here, and the tests that need
        // one set it.
        training.Script = "ŻÓŁW, \"zażółć\"";
        return training;
    }

    // The order of these three matters: members are initialised as declared, and each path is made
    // from the one before it.
    TempFolder m_folder { "results_store" };
    const std::filesystem::path m_root { m_folder.Root() };
    const std::filesystem::path m_file { m_root / "kolaris.db" };
};

/// The same cases on both engines: the SQLite file and a fresh database of a server of the
/// suite's own.
class StoreEngineTest : public ResultsStoreTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The server is static, so without this it would run on until the process ends.
    static void TearDownTestSuite() { s_server.reset(); }
    void SetUp() override
    {
        // One server for the suite's cases, made by the first that needs it.
        if (GetParam() == "postgresql" && !s_server)
            s_server = std::make_unique<PostgresServer>();
        // A case on the server gets a database of its own, so that it sees no rows of an earlier
        // case. For "sqlite" m_store keeps its default, the file in this test's folder.
        if (GetParam() == "postgresql") {
            m_database = s_server->CreateDatabase();
            m_store = StoreAddress::Parse(s_server->Conninfo(m_database));
        }
    }
    bool Server() const { return m_store.Server(); }
    /// The whole number a query gives, read past the store: sql, on a server serverSql when given.
    int Number(const std::string& sql, const std::string& serverSql = "") const
    {
        // The query goes to the same database the store uses, but not through the store, so a
        // mistake the store makes both in writing and in reading cannot hide.
        if (Server())
            return std::stoi(s_server->Query(serverSql.empty() ? sql : serverSql, m_database));
        sqlite3* db = nullptr;
        sqlite3_open_v2(m_file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        // A query that gives no row, or that could not be prepared, ends as -1, which no expected
        // count equals.
        int number = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return number;
    }
    /// The count of the table's rows, read past the store.
    int Count(const std::string& table) const { return Number("SELECT count(*) FROM " + table); }
    /// The spelling errors the attempts keep, read past the store.
    int ErrorsKept() const
    {
        // The errors are a JSON list in a text column. SQLite's json_array_length takes the text
        // as it is, while PostgreSQL's wants a json value, hence the cast and the second query.
        return Number("SELECT sum(json_array_length(errors)) FROM attempts",
            "SELECT sum(json_array_length(errors::json)) FROM attempts");
    }

    // Shared by the suite's cases, since starting a server for each would be slow. SetUp makes it
    // when first needed, so a run of the SQLite cases alone starts none.
    static inline std::unique_ptr<PostgresServer> s_server;
    std::string m_database;
    StoreAddress m_store { m_file };
};

// The parameter itself becomes the end of the test's name. Such a name may hold letters, digits
// and underscores, so a new engine's name must keep to them.
INSTANTIATE_TEST_SUITE_P(Engines, StoreEngineTest, ::testing::Values("sqlite", "postgresql"),
    [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Reads the file byte for byte, which lets tests compare it before and after. A file that cannot
// be opened gives an empty string and no failure.
std::string Slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_P(StoreEngineTest, ATrainingComesBackFieldByField)
{
    ReceivedTraining sample = Sample(3);
    {
        ResultsStore store(m_store);
        // Łucja is selected, and Jan's training is stored after hers. LastPatient must still say
        // Łucja below, so storing a training does not count as selecting its patient.
        store.SelectPatient("Łucja Wąs");
        store.AddTraining("Łucja Wąs", "Gapfill", sample);
        store.AddTraining("Jan", "Gapfill", Sample(1));
    }
    ResultsStore store(m_store); // a second opening reads what the first wrote
    std::vector<StoredTraining> history = store.History("Łucja Wąs", "Gapfill");
    ASSERT_EQ(history.size(), 1u);
    const StoredTraining& back = history[0];
    for (const RecordField& field : RecordFields()) {
        // Get is compared for the number fields. The texts, Props and Script, are compared by
        // themselves below.
        if (field.Kind != FieldKind::Text) {
            EXPECT_EQ(field.Get(back.Record), field.Get(sample.Record)) << field.Name;
        }
    }
    EXPECT_EQ(back.Props, sample.Props);
    EXPECT_EQ(back.Script, sample.Script);
    EXPECT_EQ(back.Patient, "Łucja Wąs");
    EXPECT_EQ(back.Module, "Gapfill");
    // The day is 1 April plus the 3 of Sample(3), and the start is kept to the second.
    EXPECT_EQ(back.Started, "2026-04-04T08:30:15");

    EXPECT_EQ(store.SettingsText("Łucja Wąs", "Gapfill"), sample.Props);
    EXPECT_EQ(store.SettingsText("Jan", "Gapfill"), Sample(1).Props);
    EXPECT_EQ(store.SettingsText("Jan", "Other"), "");
    EXPECT_EQ(store.LastPatient(), "Łucja Wąs");
    // The order is that of the bytes: "J" is 0x4A, and the UTF-8 of "Ł" begins with 0xC5.
    EXPECT_EQ(store.Patients(), (std::vector<std::string> { "Jan", "Łucja Wąs" }));
    EXPECT_TRUE(store.History("Nikt", "Gapfill").empty());

    // The server keeps its version in a table and has no file or journal mode to look at, so its
    // case ends here.
    if (Server()) {
        EXPECT_EQ(s_server->Query("SELECT max(version) FROM schema_version", m_database),
            std::to_string(ResultsStore::SchemaVersion));
        return;
    }
    // The file is in WAL mode at our schema version.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(m_file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    auto pragma = [db](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        sqlite3_step(statement);
        // SQLite owns this text and frees it when the statement is finalized, so it is copied into
        // the string first.
        std::string value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return value;
    };
    EXPECT_EQ(pragma("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(pragma("PRAGMA user_version"), std::to_string(ResultsStore::SchemaVersion));
    sqlite3_close(db);
}

TEST_P(StoreEngineTest, TheHistoryIsNewestFirst)
{
    ResultsStore store(m_store);
    // Stored out of date order on purpose: the starts are 6, 3 and 10 April, so neither the order
    // of storing nor its reverse gives the expected list.
    for (int n : { 5, 2, 9 })
        store.AddTraining("Jan", "Gapfill", Sample(n));
    std::vector<StoredTraining> history = store.History("Jan", "Gapfill");
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].Started.substr(0, 10), "2026-04-10");
    // The oldest is Sample(2), 1 April plus two days.
    EXPECT_EQ(history[2].Started.substr(0, 10), "2026-04-03");
    // The settings text is the last training's, not the newest by date.
    EXPECT_EQ(store.SettingsText("Jan", "Gapfill"), Sample(9).Props);
}

TEST_P(StoreEngineTest, EveryPatientsCarryOverComesInOneRead)
{
    ResultsStore store(m_store);
    // The last stored is 2 and the newest by date is 9, so the two rules give different trainings.
    // The levels are 15, 19 and 12, and the expected pair is the settings of Sample(2) with level
    // 19.
    for (int n : { 5, 9, 2 }) {
        ReceivedTraining training = Sample(n);
        training.Record.LevelStop = n + 10;
        store.AddTraining("Jan", "Gapfill", training);
    }
    // Ewa has a training of another module only, and Łucja has none at all. Both must still be
    // listed, without settings and with level 0.
    store.AddTraining("Ewa", "Other", Sample(4));
    store.SelectPatient("Łucja Wąs");
    // The settings are the last stored training's; the level is the newest training's.
    EXPECT_EQ(store.CarryOvers("Gapfill"),
        (std::vector<CarryOver> {
            { "Ewa", "", 0 }, { "Jan", Sample(2).Props, 19 }, { "Łucja Wąs", "", 0 } }));
}

TEST_F(ResultsStoreTest, TakingThePatientTakenLastWritesNothing)
{
    ResultsStore store(m_file);
    auto openWatcher = [&] {
        // Every write to the file, by this connection or another, changes its data version
        // as another connection sees it.
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(m_file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM patients", -1, &statement, nullptr);
        sqlite3_step(statement);
        sqlite3_finalize(statement);
        return db;
    };
    // The number means something only against an earlier one from the same connection, so both
    // readings go through the one watcher.
    auto dataVersion = [](sqlite3* db) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &statement, nullptr);
        sqlite3_step(statement);
        std::int64_t version = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return version;
    };
    store.SelectPatient("Jan");
    sqlite3* watcher = openWatcher();
    std::int64_t const before = dataVersion(watcher);
    store.SelectPatient("Jan");
    EXPECT_EQ(dataVersion(watcher), before) << "the same patient again";
    store.SelectPatient("Ewa");
    EXPECT_NE(dataVersion(watcher), before) << "another patient";
    EXPECT_EQ(store.LastPatient(), "Ewa");
    // Jan is already known but is no longer the last one taken, so this selection has to be
    // written. Skipping the write for a known patient would leave Ewa as the last.
    store.SelectPatient("Jan");
    EXPECT_EQ(store.LastPatient(), "Jan");
    sqlite3_close(watcher);
}

TEST_P(StoreEngineTest, WritersInSeveralProcessesAtOnceLoseNothing)
{
    // Makes the schema before the writers start. The temporary store is closed at the end of this
    // statement, so no child inherits an open database connection, which neither SQLite nor the
    // PostgreSQL client allows to be used across a fork.
    ResultsStore(m_store).SelectPatient("Jan");
    constexpr int Writers = 4;
    constexpr int Each = 25;
    std::vector<pid_t> children;
    for (int w = 0; w < Writers; ++w) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int status = 0;
            try {
                // Opened after the fork, so each child has a connection of its own.
                ResultsStore store(m_store);
                for (int n = 0; n < Each; ++n)
                    store.AddTraining("Pacjent " + std::to_string(w), "Gapfill", Sample(n));
            } catch (const StoreError&) {
                // A failure recorded by the test library in a child would never reach the parent,
                // so the exit status carries it: 0 for all stored, 1 for a store error.
                status = 1;
            }
            // _exit ends the child at once. An ordinary return would go on with the remaining
            // tests in a second process and run the fixture's clean-up under the parent's feet.
            _exit(status);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        // Both halves are needed: a child that crashed has no exit status to read, and one that
        // met a store error exited with 1.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Four writers of 25 trainings each make 100, counted per patient, so a loss can be traced to
    // its writer.
    ResultsStore store(m_store);
    for (int w = 0; w < Writers; ++w)
        EXPECT_EQ(store.History("Pacjent " + std::to_string(w), "Gapfill").size(), std::size_t { Each });
}

TEST_F(ResultsStoreTest, AWriterKilledHalfwayLeavesTheEarlierTrainings)
{
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Still open when the process dies, so the file is left as a killed host leaves it and not
        // as a closed store would.
        ResultsStore store(m_file);
        store.AddTraining("Jan", "Gapfill", Sample(1));
        store.AddTraining("Jan", "Gapfill", Sample(2));
        // A third write left open, as when the host dies inside the results callback.
        sqlite3* db = nullptr;
        sqlite3_open(m_file.c_str(), &db);
        // BEGIN IMMEDIATE takes the write lock, and the changes after it are never committed. If
        // any of them were seen later, the history would be empty and the settings would read
        // "half".
        sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM trainings; UPDATE settings SET props = 'half';",
            nullptr, nullptr, nullptr);
        // SIGKILL cannot be caught, so no destructor, rollback or closing of the database runs in
        // the child.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Makes sure the child died by a signal. Had it come to an ordinary end, the checks below
    // would prove nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    ResultsStore store(m_file);
    // The new opening must find the two committed trainings and the settings of the second, with
    // the open transaction gone and its lock released.
    EXPECT_EQ(store.History("Jan", "Gapfill").size(), 2u);
    EXPECT_EQ(store.SettingsText("Jan", "Gapfill"), Sample(2).Props);
    store.AddTraining("Jan", "Gapfill", Sample(3)); // and it takes new ones
    EXPECT_EQ(store.History("Jan", "Gapfill").size(), 3u);
}

TEST_F(ResultsStoreTest, AFileThatIsNotOursIsReportedAndLeftAsItWas)
{
    struct Case {
        const char* What;
        std::string Bytes;
        const char* Reason;
    };
    std::string pages;
    {
        ResultsStore store(m_file);
        store.AddTraining("Jan", "Gapfill", Sample(1));
    }
    // Read after the store's scope has closed. The last connection to close moves the write-ahead
    // log into the main file, so these bytes are the whole database.
    pages = Slurp(m_file);
    std::filesystem::remove(m_file);
    std::string torn = pages;
    // The first 100 bytes, SQLite's file header, stay whole, so the file still looks like a
    // database and the damage shows only when the page is read.
    torn.replace(100, 12, std::string(12, '\xFF')); // the first page's b-tree header
    const Case cases[] = {
        { "text", "Notatki terapeuty: Jan, środa.\n", "not a database" },
        { "a torn page", torn, "" },
    };
    for (const Case& c : cases) {
        {
            // The stream is a temporary, so the bytes are flushed and the file is closed before
            // the store opens it.
            std::ofstream(m_file, std::ios::binary) << c.Bytes;
        }
        try {
            ResultsStore store(m_file);
            // A tear may spare what opening reads; the first read must then fail instead.
            store.History("Jan", "Gapfill");
            // Reached only when neither the opening nor the read threw.
            ADD_FAILURE() << "read " << c.What;
        } catch (const StoreError& error) {
            std::string message = error.what();
            // The message must name the file, so that whoever reads it knows which one is meant.
            EXPECT_NE(message.find(m_file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.Reason), std::string::npos) << message;
        }
        // Neither the refusal nor the failed read may change a byte, and below there must be no
        // write-ahead log left beside the file.
        EXPECT_EQ(Slurp(m_file), c.Bytes) << c.What;
        EXPECT_FALSE(std::filesystem::exists(m_file.string() + "-wal")) << c.What;
    }
}

TEST_F(ResultsStoreTest, ANewerSchemaOrAnotherProgramsDatabaseIsLeftAlone)
{
    struct Case {
        const char* Sql;
        const char* Reason;
    };
    // The first file also holds a table that is not ours, yet the version 99 is what must be
    // reported. In the other two the foreign table decides, with or without a version that could
    // be ours.
    const Case cases[] = {
        { "CREATE TABLE t(x); PRAGMA user_version = 99;", "newer kolaris (schema 99" },
        { "CREATE TABLE recipes(name TEXT);", "another program" },
        // A version alone does not make a file ours: it is refused before it is switched
        // to WAL (which would change its header).
        { "CREATE TABLE recipes(name TEXT); PRAGMA user_version = 1;", "another program (schema version 1" },
    };
    for (const Case& c : cases) {
        std::filesystem::remove(m_file);
        sqlite3* db = nullptr;
        sqlite3_open(m_file.c_str(), &db);
        sqlite3_exec(db, c.Sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // Taken once the raw connection has closed, so the comparison covers what the store did
        // and nothing else.
        std::string before = Slurp(m_file);
        try {
            ResultsStore store(m_file);
            ADD_FAILURE() << c.Sql;
        } catch (const StoreError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Reason), std::string::npos) << error.what();
        }
        EXPECT_EQ(Slurp(m_file), before) << c.Sql;
    }
}

TEST_F(ResultsStoreTest, AFileOfTheFirstReleaseIsMigratedWithItsTrainings)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.c_str(), &db), SQLITE_OK);
    // The first schema step and version 1 build the file as that release left it. The training is
    // inserted without column names, so its values must match the columns of this first step and
    // not those of the current schema.
    std::string release1 = std::string(ResultsStore::SchemaStep(0)) + "PRAGMA user_version = 1;"
        + "PRAGMA journal_mode = WAL;"
          "INSERT INTO patients(name) VALUES ('Jan');"
          "INSERT INTO trainings VALUES (1, 1, 'Gapfill', '2026-01-05T09:00:00', 46027.375, 0, 0, 0, 0, 1, 2,"
          " 3, 0, 3, 0, 0, 0, 0, 30, 2, 9, 4, 'ŻÓŁW', 'GapfillEPoziom=2; ', 100, 0);"
          "INSERT INTO settings VALUES (1, 'Gapfill', 'GapfillEPoziom=2; ');";
    ASSERT_EQ(sqlite3_exec(db, release1.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    // This opening migrates the file, and the reads below show that the old row came through.
    ResultsStore store(m_file);
    std::vector<StoredTraining> history = store.History("Jan", "Gapfill");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].Record.LevelStop, 2);
    EXPECT_EQ(history[0].Script, "ŻÓŁW");
    EXPECT_EQ(store.SettingsText("Jan", "Gapfill"), "GapfillEPoziom=2; ");
    // An id is something the first schema did not have, so storing this training shows that the
    // migrated table takes one.
    ReceivedTraining next = Sample(1);
    next.Id = "one";
    EXPECT_TRUE(store.AddTraining("Jan", "Gapfill", next));
    EXPECT_EQ(store.History("Jan", "Gapfill").size(), 2u);
}

TEST_F(ResultsStoreTest, EveryPageIsCheckedOnTheFirstTrainingOpeningOfADay)
{
    {
        ResultsStore store(m_file);
        // 200 settings texts padded with 400 characters come to over 80 000 bytes, about twenty
        // pages of 4096. That puts the last page well away from the schema at the front.
        for (int n = 0; n < 200; ++n) {
            ReceivedTraining training = Sample(n);
            training.Props += std::string(400, 'x');
            store.AddTraining("Jan", "Gapfill", training);
        }
    }
    std::string pages = Slurp(m_file);
    // Must outlive the cases below, which keep bare pointers into it.
    const std::string today = DateToStr(SystemNow()).c_str();
    struct Case {
        const char* Checked; ///< the day the pages were last checked
        ResultsStore::Use Use;
        bool Refused;
    };
    // The damage is the same in all four. What differs is the day of the last check and the use
    // the store is opened for, and those two decide whether the damage is found.
    const Case cases[] = {
        { "2000-01-01", ResultsStore::Use::Training, true },
        { today.c_str(), ResultsStore::Use::Training, false }, // checked today already
        { "2000-01-01", ResultsStore::Use::Query, false },     // a query leaves it to the next training
        { today.c_str(), ResultsStore::Use::Check, true },     // --check-store reads them whatever the day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Checked) + " use " + std::to_string(static_cast<int>(c.Use)));
        {
            std::ofstream(m_file, std::ios::binary) << pages;
        }
        sqlite3* db = nullptr;
        sqlite3_open(m_file.c_str(), &db);
        std::string sql
            = std::string("INSERT OR REPLACE INTO host_state VALUES ('pages_checked', '") + c.Checked + "')";
        // Written while the file is still whole. The connection is then closed, so the damage is
        // the last change before the store opens.
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        // The last page holds trainings, far from the schema every opening reads.
        std::string before = Slurp(m_file);
        // Pages are 4096 bytes by SQLite's default, so this offset is where the last one begins,
        // and the 16 bytes overwrite its header. 0x7F is no valid page type, which a check of
        // every page must notice.
        before.replace(before.size() - 4096, 16, std::string(16, '\x7F'));
        {
            std::ofstream(m_file, std::ios::binary) << before;
        }
        bool refused = false;
        try {
            // Opening alone is tested, with no read after it, so a refusal here comes from the
            // check and not from a query that met the bad page.
            ResultsStore store(m_file, c.Use);
        } catch (const StoreError& error) {
            refused = true;
            EXPECT_NE(std::string(error.what()).find("the file is damaged"), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(refused, c.Refused);
        // A refused file must stay as it was, byte for byte. An opening that succeeds is not held
        // to that.
        if (c.Refused) {
            EXPECT_EQ(Slurp(m_file), before);
        }
    }
}

TEST_P(StoreEngineTest, ATrainingIdIsStoredOnce)
{
    ResultsStore store(m_store);
    ReceivedTraining first = Sample(1);
    first.Id = "a1";
    // The copy has the same id but another day and other settings, so a row or settings text it
    // had replaced would show below.
    ReceivedTraining again = Sample(2);
    again.Id = "a1";
    EXPECT_TRUE(store.AddTraining("Jan", "Gapfill", first));
    // False tells the caller that the id was already there. It is no error, so nothing is thrown.
    EXPECT_FALSE(store.AddTraining("Jan", "Gapfill", again));
    EXPECT_EQ(store.History("Jan", "Gapfill").size(), 1u);
    EXPECT_EQ(store.SettingsText("Jan", "Gapfill"), first.Props) << "the copy changed nothing";
    // Trainings without an id (stored before ids) never collide.
    EXPECT_TRUE(store.AddTraining("Jan", "Gapfill", Sample(3)));
    EXPECT_TRUE(store.AddTraining("Jan", "Gapfill", Sample(4)));
    EXPECT_EQ(store.History("Jan", "Gapfill").size(), 3u);
}

/// Every row the query gives, column by column as text.
std::vector<std::string> Select(sqlite3* db, const std::string& sql)
{
    std::vector<std::string> rows;
    sqlite3_stmt* select = nullptr;
    // A query that does not compile fails the test with SQLite's message. Without that, two broken
    // queries would both give no rows and compare as equal.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &select, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
        return rows;
    }
    while (sqlite3_step(select) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(select); ++c) {
            const unsigned char* text = sqlite3_column_text(select, c);
            // Each value ends with a bar, so 3 and NULL become "3|NULL|". The bar keeps
            // neighbouring values apart, and callers rely on it when they cut a row up again.
            row += (text ? reinterpret_cast<const char*>(text) : "NULL") + std::string("|");
        }
        rows.push_back(row);
    }
    sqlite3_finalize(select);
    return rows;
}

/// Every row of a table, column by column as text, in the order stored; columns: the
/// columns to read (every column when empty). The day of the last page check is left out:
/// opening for a training notes it.
std::vector<std::string> Rows(sqlite3* db, const std::string& table, const std::string& columns = "*")
{
    // The condition is added for host_state alone, as the other tables need not have a column
    // named key. Ordering by rowid makes two readings of the same rows comparable.
    return Select(db,
        "SELECT " + columns + " FROM " + table + (table == "host_state" ? " WHERE key <> 'pages_checked'" : "")
            + " ORDER BY rowid");
}

/// The names of a table's columns, comma-separated.
std::string ColumnsOf(sqlite3* db, const std::string& table)
{
    std::string columns;
    for (const std::string& row : Rows(db, "pragma_table_info('" + table + "')", "name"))
        columns += (columns.empty() ? "" : ", ") + row.substr(0, row.size() - 1);
    return columns;
}

int UserVersion(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The row reads like "5|", and stoi stops at the bar. Were there no row, at(0) would throw
    // instead of giving a made-up version.
    int version = std::stoi(Rows(db, "pragma_user_version", "user_version").at(0));
    sqlite3_close(db);
    return version;
}

/// The five tasks of the journal fixture: right, corrected, wrong, timed out, skipped.
std::string FiveTaskJournal()
{
    return ReadSourceFile("host/testdata/journal-five-tasks.json");
}

TEST_F(ResultsStoreTest, AFileOfAnEarlierReleaseMigratesInPlaceWithEveryRowKept)
{
    // Files written by the releases themselves: kolaris-schema1.db by the first (before
    // trainings had ids), kolaris-schema2.db by the one before the tasks, kolaris-schema4.db
    // by the one before the own words (with a report's note), kolaris-schema5.db by the one
    // before the tasks' sentences and the attempts' errors moved into their rows (with tasks
    // of headless trainings, a note and own words), each holding three trainings of two
    // patients with their settings.
    struct Fixture {
        const char* File;
        std::vector<const char*> AlsoKept; ///< tables beyond the first release's, kept as they were
        std::size_t OwnWords;
    };
    const Fixture fixtures[] = {
        { "host/testdata/kolaris-schema1.db", {}, 0 },
        { "host/testdata/kolaris-schema2.db", {}, 0 },
        { "host/testdata/kolaris-schema4.db", { "report_notes" }, 0 },
        { "host/testdata/kolaris-schema5.db", { "report_notes", "own_words", "own_word_sentences" }, 2 },
    };
    for (const Fixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.File);
        // The whole folder goes, so that no write-ahead log of the previous fixture can be taken
        // for part of the next file.
        std::filesystem::remove_all(m_root / "copy");
        std::filesystem::create_directories(m_root / "copy");
        const std::filesystem::path file = m_root / "copy" / "kolaris.db";
        // The migration changes the file in place, so it works on a copy and the fixture stays as
        // it is for the next run.
        std::filesystem::copy_file(std::filesystem::path(ZAP_SOURCE_DIR) / fixture.File, file);
        std::map<std::string, std::pair<std::string, std::vector<std::string>>> before;
        std::map<std::int64_t, std::size_t> tasksBefore; // by training
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
            std::vector<const char*> kept { "patients", "trainings", "settings", "host_state" };
            kept.insert(kept.end(), fixture.AlsoKept.begin(), fixture.AlsoKept.end());
            for (const char* table : kept) {
                // The column names are taken before the migration and used again after it. A
                // column added on the way is then left out of the comparison, while one that was
                // lost makes the second query fail.
                std::string columns = ColumnsOf(db, table);
                before[table] = { columns, Rows(db, table, columns) };
            }
            // The tasks table came with schema 3. For an older file the map stays empty, and
            // looking a training up in it gives 0, which is just what is expected.
            if (UserVersion(file) >= 3) {
                // A row such as "7|4|" is training 7 with 4 tasks: stoll stops at the first bar,
                // and the count is read from behind it.
                for (const std::string& row : Select(db, "SELECT training_id, count(*) FROM tasks GROUP BY 1"))
                    tasksBefore[std::stoll(row)] = std::stoul(row.substr(row.find('|') + 1));
            }
            sqlite3_close(db);
        }
        ASSERT_EQ(before["trainings"].second.size(), 3u);
        // A fixture already at the current version would pass the rest without any migration
        // having run.
        ASSERT_LT(UserVersion(file), ResultsStore::SchemaVersion);

        {
            // This opening does the migration, and the scope closes the store before the file is
            // looked at directly.
            ResultsStore store(file);
            std::vector<StoredTraining> history = store.History("Anna Nowak", "Gapfill");
            ASSERT_EQ(history.size(), 2u);
            EXPECT_EQ(store.Tasks(history[0].Key).size(), tasksBefore[history[0].Key]);
        }
        EXPECT_EQ(UserVersion(file), ResultsStore::SchemaVersion);
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
            for (const auto& [table, kept] : before)
                EXPECT_EQ(Rows(db, table, kept.first), kept.second) << table;
            sqlite3_close(db);
        }
        // Opens the file a second time, now at the current version, and checks that it goes on
        // taking trainings.
        ResultsStore store(file);
        ReceivedTraining next = Sample(9);
        next.Id = "after-migration";
        next.Journal = FiveTaskJournal();
        EXPECT_TRUE(store.AddTraining("Anna Nowak", "Gapfill", next));
        // The new training has the journal's five tasks, and the older ones keep the number they
        // had.
        for (const StoredTraining& stored : store.History("Anna Nowak", "Gapfill"))
            EXPECT_EQ(store.Tasks(stored.Key).size(), stored.Id == next.Id ? 5u : tasksBefore[stored.Key]);
        EXPECT_EQ(store.OwnWords("Anna Nowak").size(), fixture.OwnWords);
        // SetOwnWords adds to the words already there and replaces one only when its answer is the
        // same, so two words become three and none become one.
        store.SetOwnWords("Anna Nowak", { OwnWord { "kot", "kot", 3, { "Mam ... w domu." } } });
        EXPECT_EQ(store.OwnWords("Anna Nowak").size(), fixture.OwnWords + 1);
    }
}

/// The release before the tasks' sentences and the attempts' errors moved into their rows.
constexpr const char* kSchema5File = "host/testdata/kolaris-schema5.db";

TEST_F(ResultsStoreTest, TheTasksOfSchema5KeepEverySentenceAttemptAndErrorInTheirNewRows)
{
    const std::filesystem::path file = m_root / "kolaris.db";
    std::filesystem::copy_file(std::filesystem::path(ZAP_SOURCE_DIR) / kSchema5File, file);
    // What each task, sentence, attempt and error held, read by SQL of its own before the
    // migration and after: the given letters, cells and wrong cells as values, whatever the
    // JSON's spacing or the order of its members.
    const std::string taskColumns = "SELECT training_id, number, shown, level, set_name, picture, caption,"
                                    " first_letter, first_syllable, missing_vowels, keyboard, scramble,"
                                    " corrections, pauses, reaction_time, timed_out, spoken_hints, verdict,"
                                    " (SELECT group_concat(json_extract(value, '$.row') || ':'"
                                    " || json_extract(value, '$.position') || ':' || json_extract(value,"
                                    " '$.letter'), ';') FROM json_each(given_letters))"
                                    " FROM tasks ORDER BY training_id, number";
    // json() writes a list without extra spaces, so a list written anew by the store equals the
    // old one whenever its values do.
    const std::string attemptColumns
        = "SELECT t.training_id, t.number, a.check_number, a.row, a.at, a.by, json(a.cells), a.typed, a.correct,"
          " json(a.wrong_cells), a.kind FROM attempts a JOIN tasks t ON t.id = a.task_id ORDER BY 1, 2, 3, 4";
    // One kind of data with the query that reads it in the old schema and the one for the new.
    // Both must give the same rows in the same order.
    struct Kept {
        const char* What;
        std::string Before;
        std::string After;
        std::size_t Rows;
    };
    // The two lists that moved are unfolded by json_each, whose key is the place in the list
    // counted from 0. It is compared with the old row or number column, so the order within a task
    // or attempt is tested as well. The row counts 12, 12, 20 and 39 make sure that real data is
    // compared.
    const Kept kept[] = {
        { "tasks", taskColumns, taskColumns, 12 },
        { "sentences",
            "SELECT t.training_id, t.number, s.row, s.before, s.after, s.answer FROM task_sentences s"
            " JOIN tasks t ON t.id = s.task_id ORDER BY 1, 2, 3",
            "SELECT t.training_id, t.number, j.key, json_extract(j.value, '$[0]'), json_extract(j.value, '$[1]'),"
            " json_extract(j.value, '$[2]') FROM tasks t, json_each(t.sentences) j ORDER BY 1, 2, 3",
            12 },
        { "attempts", attemptColumns, attemptColumns, 20 },
        { "errors",
            "SELECT t.training_id, t.number, a.check_number, a.row, e.number, e.kind, e.position, e.target,"
            " e.typed FROM attempt_errors e JOIN attempts a ON a.id = e.attempt_id"
            " JOIN tasks t ON t.id = a.task_id ORDER BY 1, 2, 3, 4, 5",
            "SELECT t.training_id, t.number, a.check_number, a.row, j.key, json_extract(j.value, '$[0]'),"
            " json_extract(j.value, '$[1]'), json_extract(j.value, '$[2]'), json_extract(j.value, '$[3]')"
            " FROM attempts a JOIN tasks t ON t.id = a.task_id, json_each(a.errors) j ORDER BY 1, 2, 3, 4, 5",
            39 },
    };
    std::map<std::string, std::vector<std::string>> before;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    for (const Kept& k : kept) {
        before[k.What] = Select(db, k.Before);
        EXPECT_EQ(before[k.What].size(), k.Rows) << k.What;
    }
    sqlite3_close(db);

    // Opening the store is enough to migrate, and the temporary is closed again before the raw
    // connection looks at the result.
    ResultsStore(file).Patients();

    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    for (const Kept& k : kept)
        EXPECT_EQ(Select(db, k.After), before[k.What]) << k.What;
    // The data was copied into new rows, so the old tables must be dropped. Left behind, they
    // would hold each task and error a second time.
    EXPECT_EQ(Select(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name IN ('tasks_step3',"
                         " 'attempts_step3', 'task_sentences', 'attempt_errors')"),
        std::vector<std::string> {})
        << "the tables of step 3 are gone";
    sqlite3_close(db);
}

TEST(ResultsStoreServer, ADatabaseOfSchema5OnTheServerMigratesAsTheFileDoes)
{
    TempFolder folder { "results_store_server" };
    const std::filesystem::path file = folder.Root() / "kolaris.db";
    std::filesystem::copy_file(std::filesystem::path(ZAP_SOURCE_DIR) / kSchema5File, file);
    PostgresServer server;
    const std::string database = server.CreateDatabase();
    {
        // The schema of release 5 on the server, holding the file's rows under their own ids.
        PgConnection pg(server.Conninfo(database));
        // Steps 0 to 4 make schema 5. Each is passed through the connection's own SchemaStep, as
        // the text is shared with SQLite.
        for (int step = 0; step < 5; ++step)
            pg.Execute(pg.SchemaStep(ResultsStore::SchemaStep(step)));
        // The recorded version is where the store begins migrating, so it must agree with the
        // steps just run.
        pg.SetSchemaVersion(5);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        // Rows that are referred to come first, patients before trainings and tasks before their
        // sentences and attempts, so that each reference finds its row.
        for (const char* table : { "patients", "trainings", "settings", "host_state", "tasks", "task_sentences",
                 "attempts", "attempt_errors", "report_notes", "own_words", "own_word_sentences" }) {
            const std::string columns = ColumnsOf(db, table);
            std::string values = "?";
            // One more placeholder for each comma: "id, name, level" has two and gives "?, ?, ?".
            for (char c : columns)
                values += c == ',' ? ", ?" : "";
            std::unique_ptr<SqlStatement> insert
                = pg.Prepare("INSERT INTO " + std::string(table) + "(" + columns + ") VALUES (" + values + ")");
            sqlite3_stmt* select = nullptr;
            sqlite3_prepare_v2(db, ("SELECT " + columns + " FROM " + table).c_str(), -1, &select, nullptr);
            while (sqlite3_step(select) == SQLITE_ROW) {
                insert->Reset();
                for (int c = 0; c < sqlite3_column_count(select); ++c) {
                    // The type before the bytes: reading them as text would make a picture text.
                    const int type = sqlite3_column_type(select, c);
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select, c));
                    // The length is passed along because a picture may contain zero bytes, at
                    // which a plain C string would end. A null pointer stands for no bytes and
                    // gives an empty string.
                    std::string value = bytes ? std::string(bytes, sqlite3_column_bytes(select, c)) : "";
                    // SQLite has a type per value, whereas the server's columns have fixed ones,
                    // so each value is bound as the kind it was stored as.
                    switch (type) {
                    case SQLITE_INTEGER:
                        // Result columns count from 0 and parameters from 1, hence the c + 1 here
                        // and in the other cases.
                        insert->Bind(c + 1, std::int64_t { sqlite3_column_int64(select, c) });
                        break;
                    case SQLITE_FLOAT:
                        insert->Bind(c + 1, sqlite3_column_double(select, c));
                        break;
                    case SQLITE_BLOB:
                        insert->BindBlob(c + 1, value);
                        break;
                    case SQLITE_NULL:
                        insert->BindNull(c + 1);
                        break;
                    default:
                        insert->Bind(c + 1, value);
                    }
                }
                insert->Run();
            }
            sqlite3_finalize(select);
        }
        sqlite3_close(db);
        // Rows inserted with ids of their own do not move the server's sequences on. Without
        // setval the next row would be given an id from the start of the sequence and collide with
        // a copied one.
        for (const char* table : { "patients", "trainings", "tasks", "attempts", "own_words" })
            pg.Execute(std::string("SELECT setval(pg_get_serial_sequence('") + table + "', 'id'), (SELECT max(id) FROM "
                + table + "))");
    }
    // Both openings migrate, the server's database here and the file's on the next line, so the
    // two results can be compared task by task.
    ResultsStore onServer(StoreAddress::Parse(server.Conninfo(database)));
    ResultsStore inFile(file);
    // Counts what was compared, since two empty lists would be equal too. The total must be the 12
    // tasks the file is known to hold.
    std::size_t tasks = 0;
    for (const char* patient : { "Anna Nowak", "Józef Żółć" }) {
        std::vector<StoredTraining> history = inFile.History(patient, "Gapfill");
        ASSERT_EQ(onServer.History(patient, "Gapfill").size(), history.size()) << patient;
        for (const StoredTraining& stored : history) {
            // The file's key serves for both, because the rows went to the server under their own
            // ids.
            EXPECT_EQ(onServer.Tasks(stored.Key), inFile.Tasks(stored.Key)) << patient << " " << stored.Started;
            tasks += inFile.Tasks(stored.Key).size();
        }
    }
    EXPECT_EQ(tasks, 12u);
    EXPECT_EQ(onServer.OwnWords("Anna Nowak"), inFile.OwnWords("Anna Nowak"));
    // And the server takes the next training with its tasks.
    ReceivedTraining next;
    // The history is newest first, so a start in 2027 makes this training the one found at place 0
    // below.
    next.Record.StartTime = EncodeDate(2027, 1, 6);
    next.Id = "after-migration";
    next.Journal = ReadSourceFile("host/testdata/journal-five-tasks.json");
    ASSERT_TRUE(onServer.AddTraining("Anna Nowak", "Gapfill", next));
    EXPECT_EQ(onServer.Tasks(onServer.History("Anna Nowak", "Gapfill").at(0).Key).size(), 5u);
}

TEST_P(StoreEngineTest, OwnWordsAreKeptPerPatientEachAnswerOnce)
{
    // The length is given because the third byte is zero: four bytes and the four letters make 8.
    const std::string jpeg("\xFF\xD8\x00\x01jpeg", 8);
    // This word has picture bytes and is active. The next one names a shipped picture and is not
    // active, so between them both kinds of picture and both values of the flag are stored and
    // read.
    const OwnWord cat { "Burek", "pies Burek", 0, { "Na spacer idę z ....", "Mój ... szczeka." }, jpeg, "",
        true };
    const OwnWord pharmacy { "apteka", "apteka", 3, { "Lekarstwa kupuję w ...." }, "", "apteka.jpg", false };
    {
        ResultsStore store(m_store);
        store.SetOwnWords("Jan", { cat, pharmacy });
        // The same answer for a second patient: a word is replaced within one patient, so this
        // must not touch Jan's.
        store.SetOwnWords("Ewa", { pharmacy });
    }
    ResultsStore store(m_store);
    EXPECT_EQ(store.OwnWords("Jan"), (std::vector<OwnWord> { cat, pharmacy }));
    EXPECT_EQ(store.OwnWords("Nobody"), std::vector<OwnWord> {});

    // The same answer again replaces the word, its sentences with it; the other patient's stays.
    OwnWord changed = pharmacy;
    // One sentence in place of the old one. If the old sentences outlived their word, the
    // comparison below would find too many.
    changed.Sentences = { "Idę do ...." };
    changed.Level = 5;
    store.SetOwnWords("Jan", { changed });
    EXPECT_EQ(store.OwnWords("Jan"), (std::vector<OwnWord> { cat, changed }));
    EXPECT_EQ(store.OwnWords("Ewa"), std::vector<OwnWord> { pharmacy });

    store.DeleteOwnWord("Jan", "Burek");
    // Deleting for a patient who is not there does nothing and throws nothing, and Jan's words
    // stay as they are.
    store.DeleteOwnWord("Nobody", "Burek");
    EXPECT_EQ(store.OwnWords("Jan"), std::vector<OwnWord> { changed });
}

TEST_P(StoreEngineTest, ATrainingsTasksComeBackWithEveryAttemptClassified)
{
    ReceivedTraining training = Sample(1);
    training.Id = "with-tasks";
    training.Journal = FiveTaskJournal();
    std::string why;
    // Parsed here from the same text that the store is given, so the tasks read back can be
    // compared whole, every field at once.
    std::optional<TaskJournal> sent = ParseTaskJournal(training.Journal, why);
    ASSERT_TRUE(sent) << why;
    std::vector<JournalTask> tasks;
    {
        ResultsStore store(m_store);
        ASSERT_TRUE(store.AddTraining("Jan", "Gapfill", training));
    }
    {
        // Read by a second opening, for queries, after the first has closed, as a reader other
        // than the host would do it.
        ResultsStore store(m_store, ResultsStore::Use::Query);
        tasks = store.Tasks(store.History("Jan", "Gapfill").at(0).Key);
    }
    EXPECT_EQ(tasks, sent->Tasks);
    // What the therapist reads: each check's row as the table of kinds says.
    struct Attempt {
        int Task;
        int Check;
        const char* Kind;
    };
    // Tasks and checks are counted from 1 as in the journal, so the loop takes one off each to
    // index the vectors. Task 4 is missing because it had no check.
    const Attempt attempts[] = {
        { 1, 1, "correct" }, { 2, 1, "diacritic" }, // zaba
        { 2, 2, "correct" },                        // Żaba: case does not count
        { 3, 1, "o_u" },                            // gura
        { 3, 2, "mixed" },         // gor and an empty cell: ó without its accent, a missing a
        { 3, 3, "transposition" }, // gróa
        { 5, 1, "ch_h" },          // hleb and an empty cell
    };
    for (const Attempt& a : attempts) {
        // Stops the test before the index below could run past the end of a shorter list.
        ASSERT_LE(a.Task, static_cast<int>(tasks.size()));
        const JournalTask& task = tasks[a.Task - 1];
        ASSERT_LE(a.Check, static_cast<int>(task.Checks.size())) << a.Task;
        EXPECT_EQ(task.Checks[a.Check - 1].Rows.at(0).Kind, a.Kind)
            << "task " << a.Task << " check " << a.Check;
    }
    EXPECT_TRUE(tasks[3].Checks.empty()) << "the timed-out task had no check";
    EXPECT_EQ(tasks[4].Verdict, "skipped");
    // An attempt is one row of one check, and the seven checks listed above have a single row
    // each.
    EXPECT_EQ(Count("attempts"), 7);
    // One error each for zaba, gura, gróa and hleb and two for gor, whose kind is mixed. The two
    // correct rows have none.
    EXPECT_EQ(ErrorsKept(), 6);
}

TEST_P(StoreEngineTest, ATrainingFromTheOutboxKeepsItsTasks)
{
    OutboxRecord record { "Jan", "Gapfill", Sample(2) };
    record.Training.Id = "late";
    record.Training.Journal = FiveTaskJournal();
    // The training goes through the outbox's line of text and back before it is stored, so the
    // journal has to survive that form as well.
    std::optional<OutboxRecord> back = ParseOutboxLine(OutboxLine(record));
    ASSERT_TRUE(back);
    ResultsStore store(m_store);
    // The result is the number of trainings newly stored, here the one.
    EXPECT_EQ(store.AddLateTrainings({ *back }), 1);
    EXPECT_EQ(store.Tasks(store.History("Jan", "Gapfill").at(0).Key).size(), 5u);
}

TEST_P(StoreEngineTest, AJournalThatCannotBeReadLeavesTheTrainingWithoutTasks)
{
    ResultsStore store(m_store);
    // Three ways to be unreadable: text that is no JSON, another journal number, and a task
    // without its fields.
    const char* journals[]
        = { "not json", R"({"journal": 2, "tasks": []})", R"({"journal": 1, "tasks": [{}]})" };
    int n = 0;
    for (const char* journal : journals) {
        ReceivedTraining training = Sample(++n);
        training.Id = "odd" + std::to_string(n);
        training.Journal = journal;
        // The training itself counts for more than its journal: it is stored and reported as new,
        // and the tasks alone are left out.
        EXPECT_TRUE(store.AddTraining("Jan", "Gapfill", training)) << journal;
    }
    std::vector<StoredTraining> history = store.History("Jan", "Gapfill");
    ASSERT_EQ(history.size(), 3u);
    for (const StoredTraining& stored : history)
        EXPECT_TRUE(store.Tasks(stored.Key).empty()) << stored.Id;
}

TEST(ResultsStoreServer, ANewerSchemaOrAnotherProgramsDatabaseOnTheServerIsLeftAlone)
{
    PostgresServer server;
    struct Case {
        const char* Sql;
        const char* Reason;
    };
    const Case cases[] = {
        { "CREATE TABLE schema_version(version INTEGER NOT NULL, migrated TIMESTAMPTZ DEFAULT now());"
          "INSERT INTO schema_version(version) VALUES (99);",
            "newer kolaris (schema 99" },
        { "CREATE TABLE recipes(name TEXT);", "another program" },
    };
    for (const Case& c : cases) {
        // A new database for each case, so the tables of the first cannot decide the second.
        const std::string database = server.CreateDatabase();
        server.Execute(c.Sql, database);
        // A server has no file to compare byte by byte, so the names of the tables are compared.
        // An opening that made its schema before it refused would add to them.
        const std::string tables = "SELECT string_agg(tablename, ',' ORDER BY tablename) FROM pg_tables"
                                   " WHERE schemaname = 'public'";
        const std::string before = server.Query(tables, database);
        try {
            ResultsStore store(StoreAddress::Parse(server.Conninfo(database)));
            ADD_FAILURE() << c.Sql;
        } catch (const StoreError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Reason), std::string::npos) << error.what();
        }
        EXPECT_EQ(server.Query(tables, database), before) << c.Sql;
    }
}

TEST_F(ResultsStoreTest, TheHistoryReadsTheSameFromTheFileAndFromAServer)
{
    // Values each engine keeps in a way of its own: the ends of the integers, doubles and
    // floats with no short decimal, a negative zero, trainings started in one second (kept
    // in the order stored), a text of quotes and control characters, one without an id, and
    // patients whose names a language sorts otherwise than their bytes do.
    std::vector<ReceivedTraining> trainings;
    // n % 3 gives the starts 0, 1, 2, 0, 1, 2, so each of the last three begins in the same second
    // as one of the first three.
    for (int n = 0; n < 6; ++n)
        trainings.push_back(Sample(n % 3));
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would not
    // give an int constant.
    trainings[1].Record.HostParam1 = -2147483647 - 1;
    trainings[1].Record.CzasPracy = 1.0 / 3;
    trainings[1].Record.Score = -0.0f;
    trainings[2].Record.Score = 0.1f;
    trainings[2].Record.AvgTime = 1e-7f;
    // A billionth of a day is about 86 microseconds: enough to change the double, far too little
    // to reach the next second.
    trainings[2].Record.StartTime += 1e-9; // within the second of Sample(2)'s start
    trainings[3].Record.Percent = 1e300;
    trainings[3].Script = "żółw \"'; --\t\n";
    trainings[4].Id = "";
    for (std::size_t n = 0; n < trainings.size(); ++n) {
        // Number 4 stays without an id, and the others get theirs from their place, "t0" to "t5".
        if (n != 4)
            trainings[n].Id = "t" + std::to_string(n);
    }

    // A Polish clinic's database, whose texts sort by the language's rules unless the store
    // says otherwise.
    PostgresServer server;
    // PostgreSQL copies a new database from a template, and only template0 may be copied under
    // other language rules than its own.
    server.Execute(
        "CREATE DATABASE polish TEMPLATE template0 LOCALE_PROVIDER icu ICU_LOCALE 'pl-PL' LOCALE 'C'");
    const StoreAddress addresses[] = { StoreAddress(m_file), StoreAddress::Parse(server.Conninfo("polish")) };
    std::vector<StoredTraining> histories[2];
    std::vector<TRN_RESULTS> figures[2];
    std::vector<std::string> patients[2];
    for (int engine = 0; engine < 2; ++engine) {
        ResultsStore store(addresses[engine]);
        for (const ReceivedTraining& training : trainings)
            store.AddTraining("Łucja", "Gapfill", training);
        for (const char* other : { "Zofia", "Lucjan" })
            store.AddTraining(other, "Gapfill", Sample(1));
        histories[engine] = store.History("Łucja", "Gapfill");
        figures[engine] = store.Figures("Łucja", "Gapfill");
        patients[engine] = store.Patients();
    }
    // By bytes "Ł" comes after "Z", while a Polish dictionary puts it between "L" and "Z". The
    // server must give the byte order although its database sorts as Polish.
    EXPECT_EQ(patients[0], (std::vector<std::string> { "Lucjan", "Zofia", "Łucja" }));
    EXPECT_EQ(patients[1], patients[0]);
    ASSERT_EQ(histories[0].size(), trainings.size());
    ASSERT_EQ(histories[1].size(), trainings.size());
    ASSERT_EQ(figures[1].size(), trainings.size());
    // Bit for bit: a negative zero is not a zero here.
    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (std::size_t row = 0; row < trainings.size(); ++row) {
        const StoredTraining& file = histories[0][row];
        const StoredTraining& server = histories[1][row];
        EXPECT_EQ(server.Id, file.Id) << row;
        EXPECT_EQ(server.Started, file.Started) << row;
        EXPECT_EQ(server.Script, file.Script) << row;
        EXPECT_EQ(server.Props, file.Props) << row;
        for (const RecordField& field : RecordFields()) {
            if (field.Kind == FieldKind::Text)
                continue;
            // The history and the figures are two separate reads of the same numbers, so both are
            // compared between the engines.
            EXPECT_PRED2(same, field.Get(server.Record), field.Get(file.Record)) << row << " " << field.Name;
            EXPECT_PRED2(same, field.Get(figures[1][row]), field.Get(figures[0][row]))
                << row << " " << field.Name;
        }
    }
    // Newest first, and within one second the later stored first.
    EXPECT_EQ(histories[0][0].Id, "t5");
    EXPECT_EQ(histories[0][1].Id, "t2");
}

} // namespace
