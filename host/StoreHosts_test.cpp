// The results store shared by real host processes: many hosts starting at once on a new
// folder each store their training exactly once, and a training that meets a foreign lock
// held past the store's wait goes to the outbox and into the store once the lock is gone.
// The wait is shortened for the test ($KOLARIS_STORE_BUSY_MS) so nothing here sleeps.

#include "testsupport/PostgresServer.h"
#include "testsupport/TrainingRun.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kGiveUp = "1 key ESCAPE\n";

/// Every stored training's patient, and how many rows there are, read from the file.
struct StoredRows {
    std::size_t Rows { 0 };
    std::multiset<std::string> Patients;
    std::size_t Ids { 0 };
};

StoredRows ReadStore(const std::string& appData)
{
    StoredRows stored;
    sqlite3* db = nullptr;
    std::string file = appData + "/Orvane/Kolaris/kolaris.db";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "no store at " << file;
        sqlite3_close(db);
        return stored;
    }
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db,
        "SELECT p.name, t.training_id FROM trainings t JOIN patients p ON p.id = t.patient_id", -1, &select,
        nullptr);
    std::set<std::string> ids;
    while (sqlite3_step(select) == SQLITE_ROW) {
        ++stored.Rows;
        stored.Patients.insert(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        ids.insert(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)));
    }
    stored.Ids = ids.size();
    sqlite3_finalize(select);
    sqlite3_close(db);
    return stored;
}

TEST(StoreHosts, HostsStartingAtOnceOnANewFolderEachStoreTheirTrainingOnce)
{
    for (int hosts : { 10, 30 }) {
        SCOPED_TRACE(std::to_string(hosts) + " hosts");
        TrainingFolder folder("store_hosts_" + std::to_string(hosts));
        folder.UseRealArchive();
        std::vector<TrainingRun> runs = folder.RunTogether(hosts, kGiveUp);
        for (const TrainingRun& run : runs)
            EXPECT_EQ(run.ExitCode, 0) << run.Err;
        StoredRows stored = ReadStore(folder.AppData());
        EXPECT_EQ(stored.Rows, std::size_t(hosts));
        EXPECT_EQ(stored.Ids, std::size_t(hosts));
        for (int host = 1; host <= hosts; ++host)
            EXPECT_EQ(stored.Patients.count("Pacjent " + std::to_string(host)), 1u) << host;
        EXPECT_FALSE(fs::exists(folder.AppData() + "/Orvane/Kolaris/kolaris-outbox.jsonl"));
    }
}

TEST(StoreHosts, AForeignLockHeldPastTheWaitSendsTheTrainingToTheOutboxAndThenIntoTheStoreOnce)
{
    TrainingFolder folder("store_hosts_lock");
    folder.UseRealArchive();
    const std::vector<std::string> shortWait { "KOLARIS_STORE_BUSY_MS=50" };
    ASSERT_EQ(folder.RunTogether(1, kGiveUp, {}, shortWait)[0].ExitCode, 0);
    const std::string outbox = folder.AppData() + "/Orvane/Kolaris/kolaris-outbox.jsonl";

    sqlite3* lock = nullptr;
    ASSERT_EQ(sqlite3_open((folder.AppData() + "/Orvane/Kolaris/kolaris.db").c_str(), &lock), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(lock, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    TrainingRun locked = folder.RunTogether(1, kGiveUp, {}, shortWait)[0];
    EXPECT_EQ(locked.ExitCode, 0) << locked.Err;
    EXPECT_NE(locked.Err.find("database is locked"), std::string::npos) << locked.Err;
    EXPECT_NE(locked.Err.find("the training is kept in " + outbox), std::string::npos) << locked.Err;
    EXPECT_EQ(locked.Json.at("UsrBreak"), "1");
    EXPECT_TRUE(fs::exists(outbox));
    EXPECT_EQ(ReadStore(folder.AppData()).Rows, 1u);
    sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(lock);

    // The next start takes the outbox in before its own training.
    TrainingRun next = folder.RunTogether(1, kGiveUp, {}, shortWait)[0];
    EXPECT_EQ(next.ExitCode, 0) << next.Err;
    StoredRows stored = ReadStore(folder.AppData());
    EXPECT_EQ(stored.Rows, 3u);
    EXPECT_EQ(stored.Ids, 3u);
    EXPECT_FALSE(fs::exists(outbox));
}

TEST(StoreHosts, TenHostsOfTwentyTrainingsEachOnANewServerDatabaseStoreTwoHundredAndMigrateOnce)
{
    PostgresServer server;
    const std::string database = server.CreateDatabase();
    TrainingFolder folder("store_hosts_server");
    folder.UseRealArchive();
    std::vector<TrainingRun> runs
        = folder.RunTogether(10, kGiveUp, { "--store", server.Conninfo(database), "--repeat", "20" });
    for (const TrainingRun& run : runs)
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(server.Query("SELECT count(*) FROM trainings", database), "200");
    EXPECT_EQ(server.Query("SELECT count(DISTINCT training_id) FROM trainings", database), "200");
    EXPECT_EQ(server.Query("SELECT count(*) FROM patients", database), "10");
    EXPECT_EQ(server.Query("SELECT count(*) FROM schema_version", database), "1") << "migrated once";
    EXPECT_FALSE(fs::exists(folder.AppData() + "/Orvane/Kolaris/kolaris-outbox.jsonl"));
}

} // namespace
