// The results store on real files in a scratch folder: what goes in comes back field by
// field, several writers at once lose nothing, a killed writer leaves the earlier trainings
// readable, and a file that is not a database of ours is reported and left as it was.

#include "host/ResultsStore.h"

#include "host/ReceivedTraining.h"
#include "host/RecordFields.h"
#include "host/StoreError.h"
#include "testsupport/TempFolder.h"
#include "toolkit/DateTime.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ResultsStoreTest : public ::testing::Test {
protected:
    /// A training whose every field holds a value of its own.
    static ReceivedTraining Sample(int n)
    {
        ReceivedTraining training;
        TRN_RESULTS& r = training.Record;
        r.StartTime = EncodeDate(2026, 4, 1) + n + EncodeTime(8, 30, 15, 0);
        r.CzasPracy = EncodeTime(0, 12, 3, 250);
        r.CzasPrzerw = EncodeTime(0, 0, 45, 0);
        r.HostParam1 = -7;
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
        r.Score = 37.125f;
        r.MinTime = 2;
        r.MaxTime = 19;
        r.AvgTime = 6.75f;
        r.Percent = 99;
        r.UsrBreak = 1;
        training.Props = "GapfillCBKategoria=Owoce i warzywa; GapfillEPoziom=" + std::to_string(n) + "; ";
        training.Script = "ŻÓŁW, \"zażółć\"";
        return training;
    }

    TempFolder m_folder { "results_store" };
    const std::filesystem::path m_root { m_folder.Root() };
    const std::filesystem::path m_file { m_root / "kolaris.db" };
};

std::string Slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(ResultsStoreTest, ATrainingComesBackFieldByField)
{
    ReceivedTraining sample = Sample(3);
    {
        ResultsStore store(m_file);
        store.SelectPatient("Łucja Wąs");
        store.AddTraining("Łucja Wąs", "Gapfill", sample);
        store.AddTraining("Jan", "Gapfill", Sample(1));
    }
    ResultsStore store(m_file); // a second opening reads what the first wrote
    std::vector<StoredTraining> history = store.History("Łucja Wąs", "Gapfill");
    ASSERT_EQ(history.size(), 1u);
    const StoredTraining& back = history[0];
    for (const RecordField& field : RecordFields()) {
        if (field.Kind != FieldKind::Text) {
            EXPECT_EQ(field.Get(back.Record), field.Get(sample.Record)) << field.Name;
        }
    }
    EXPECT_EQ(back.Props, sample.Props);
    EXPECT_EQ(back.Script, sample.Script);
    EXPECT_EQ(back.Patient, "Łucja Wąs");
    EXPECT_EQ(back.Module, "Gapfill");
    EXPECT_EQ(back.Started, "2026-04-04T08:30:15");

    EXPECT_EQ(store.SettingsText("Łucja Wąs", "Gapfill"), sample.Props);
    EXPECT_EQ(store.SettingsText("Jan", "Gapfill"), Sample(1).Props);
    EXPECT_EQ(store.SettingsText("Jan", "Other"), "");
    EXPECT_EQ(store.LastPatient(), "Łucja Wąs");
    EXPECT_EQ(store.Patients(), (std::vector<std::string> { "Jan", "Łucja Wąs" }));
    EXPECT_TRUE(store.History("Nikt", "Gapfill").empty());

    // The file is in WAL mode at our schema version.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(m_file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    auto pragma = [db](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        sqlite3_step(statement);
        std::string value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return value;
    };
    EXPECT_EQ(pragma("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(pragma("PRAGMA user_version"), std::to_string(ResultsStore::SchemaVersion));
    sqlite3_close(db);
}

TEST_F(ResultsStoreTest, TheHistoryIsNewestFirst)
{
    ResultsStore store(m_file);
    for (int n : { 5, 2, 9 })
        store.AddTraining("Jan", "Gapfill", Sample(n));
    std::vector<StoredTraining> history = store.History("Jan", "Gapfill");
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].Started.substr(0, 10), "2026-04-10");
    EXPECT_EQ(history[2].Started.substr(0, 10), "2026-04-03");
    // The settings text is the last training's, not the newest by date.
    EXPECT_EQ(store.SettingsText("Jan", "Gapfill"), Sample(9).Props);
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
    store.SelectPatient("Jan");
    EXPECT_EQ(store.LastPatient(), "Jan");
    sqlite3_close(watcher);
}

TEST_F(ResultsStoreTest, WritersInSeveralProcessesAtOnceLoseNothing)
{
    ResultsStore(m_file).SelectPatient("Jan");
    constexpr int Writers = 4;
    constexpr int Each = 25;
    std::vector<pid_t> children;
    for (int w = 0; w < Writers; ++w) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int status = 0;
            try {
                ResultsStore store(m_file);
                for (int n = 0; n < Each; ++n)
                    store.AddTraining("Pacjent " + std::to_string(w), "Gapfill", Sample(n));
            } catch (const StoreError&) {
                status = 1;
            }
            _exit(status);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ResultsStore store(m_file);
    for (int w = 0; w < Writers; ++w)
        EXPECT_EQ(store.History("Pacjent " + std::to_string(w), "Gapfill").size(), std::size_t { Each });
}

TEST_F(ResultsStoreTest, AWriterKilledHalfwayLeavesTheEarlierTrainings)
{
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ResultsStore store(m_file);
        store.AddTraining("Jan", "Gapfill", Sample(1));
        store.AddTraining("Jan", "Gapfill", Sample(2));
        // A third write left open, as when the host dies inside the results callback.
        sqlite3* db = nullptr;
        sqlite3_open(m_file.c_str(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM trainings; UPDATE settings SET props = 'half';",
            nullptr, nullptr, nullptr);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ResultsStore store(m_file);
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
    pages = Slurp(m_file);
    std::filesystem::remove(m_file);
    std::string torn = pages;
    torn.replace(100, 12, std::string(12, '\xFF')); // the first page's b-tree header
    const Case cases[] = {
        { "text", "Notatki terapeuty: Jan, środa.\n", "not a database" },
        { "a torn page", torn, "" },
    };
    for (const Case& c : cases) {
        {
            std::ofstream(m_file, std::ios::binary) << c.Bytes;
        }
        try {
            ResultsStore store(m_file);
            // A tear may spare what opening reads; the first read must then fail instead.
            store.History("Jan", "Gapfill");
            ADD_FAILURE() << "read " << c.What;
        } catch (const StoreError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find(m_file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.Reason), std::string::npos) << message;
        }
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
    std::string release1 = std::string(ResultsStore::SchemaStep(0)) + "PRAGMA user_version = 1;"
        + "PRAGMA journal_mode = WAL;"
          "INSERT INTO patients(name) VALUES ('Jan');"
          "INSERT INTO trainings VALUES (1, 1, 'Gapfill', '2026-01-05T09:00:00', 46027.375, 0, 0, 0, 0, 1, 2,"
          " 3, 0, 3, 0, 0, 0, 0, 30, 2, 9, 4, 'ŻÓŁW', 'GapfillEPoziom=2; ', 100, 0);"
          "INSERT INTO settings VALUES (1, 'Gapfill', 'GapfillEPoziom=2; ');";
    ASSERT_EQ(sqlite3_exec(db, release1.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    ResultsStore store(m_file);
    std::vector<StoredTraining> history = store.History("Jan", "Gapfill");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].Record.LevelStop, 2);
    EXPECT_EQ(history[0].Script, "ŻÓŁW");
    EXPECT_EQ(store.SettingsText("Jan", "Gapfill"), "GapfillEPoziom=2; ");
    ReceivedTraining next = Sample(1);
    next.Id = "one";
    EXPECT_TRUE(store.AddTraining("Jan", "Gapfill", next));
    EXPECT_EQ(store.History("Jan", "Gapfill").size(), 2u);
}

TEST_F(ResultsStoreTest, EveryPageIsCheckedOnTheFirstTrainingOpeningOfADay)
{
    {
        ResultsStore store(m_file);
        for (int n = 0; n < 200; ++n) {
            ReceivedTraining training = Sample(n);
            training.Props += std::string(400, 'x');
            store.AddTraining("Jan", "Gapfill", training);
        }
    }
    std::string pages = Slurp(m_file);
    const std::string today = DateToStr(SystemNow()).c_str();
    struct Case {
        const char* Checked; ///< the day the pages were last checked
        ResultsStore::Use Use;
        bool Refused;
    };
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
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        // The last page holds trainings, far from the schema every opening reads.
        std::string before = Slurp(m_file);
        before.replace(before.size() - 4096, 16, std::string(16, '\x7F'));
        {
            std::ofstream(m_file, std::ios::binary) << before;
        }
        bool refused = false;
        try {
            ResultsStore store(m_file, c.Use);
        } catch (const StoreError& error) {
            refused = true;
            EXPECT_NE(std::string(error.what()).find("the file is damaged"), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(refused, c.Refused);
        if (c.Refused) {
            EXPECT_EQ(Slurp(m_file), before);
        }
    }
}

TEST_F(ResultsStoreTest, ATrainingIdIsStoredOnce)
{
    ResultsStore store(m_file);
    ReceivedTraining first = Sample(1);
    first.Id = "a1";
    ReceivedTraining again = Sample(2);
    again.Id = "a1";
    EXPECT_TRUE(store.AddTraining("Jan", "Gapfill", first));
    EXPECT_FALSE(store.AddTraining("Jan", "Gapfill", again));
    EXPECT_EQ(store.History("Jan", "Gapfill").size(), 1u);
    EXPECT_EQ(store.SettingsText("Jan", "Gapfill"), first.Props) << "the copy changed nothing";
    // Trainings without an id (stored before ids) never collide.
    EXPECT_TRUE(store.AddTraining("Jan", "Gapfill", Sample(3)));
    EXPECT_TRUE(store.AddTraining("Jan", "Gapfill", Sample(4)));
    EXPECT_EQ(store.History("Jan", "Gapfill").size(), 3u);
}

} // namespace
