// The results store shared by real host processes: many hosts starting at once on a new
// folder each store their training exactly once, and a training that meets a foreign lock
// held past the store's wait goes to the outbox and into the store once the lock is gone. On a
// server, ten hosts store their series at once, and a host carries on when its primary fails
// and the standby takes over.
// The wait is shortened for the test ($KOLARIS_STORE_BUSY_MS) so nothing here sleeps.

#include "testsupport/PostgresServer.h"
#include "testsupport/PostgresSession.h"
#include "testsupport/SilentSocket.h"
#include "testsupport/TrainingRun.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>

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

/// How often text holds part.
std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

/// A test-side trigger on the primary (cluster_name "primary"; the standby has it too, and
/// passes it by): once four trainings are stored, the next training's insert says so on the
/// channel "held" (from a connection of its own, so the word gets out at once) and waits for
/// the advisory lock 7, which the test holds. The primary then stops with the host in the
/// middle of that training.
std::string HoldATrainingOnceFourAreStored(const std::string& primary)
{
    return R"sql(
CREATE EXTENSION dblink;
CREATE FUNCTION held() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF current_setting('cluster_name') = 'primary' AND (SELECT count(*) FROM trainings) >= 4 THEN
        PERFORM dblink_exec(')sql"
        + primary + R"sql(', 'NOTIFY held');
        PERFORM pg_advisory_xact_lock_shared(7);
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER held BEFORE INSERT ON trainings FOR EACH ROW EXECUTE FUNCTION held();
)sql";
}

TEST(StoreHosts, AHostOnAPrimaryAndItsStandbyCarriesOnWhenThePrimaryStopsAndTheStandbyIsPromoted)
{
    // The primary's commits wait for the standby, so a training it confirmed is on the standby
    // when it stops; the standby streams from it (pg_basebackup -R) and becomes the primary.
    PostgresServer primary(
        PostgresSettings { "fsync=off", "synchronous_standby_names='*'", "cluster_name=primary" });
    PostgresServer standby(primary.SocketFolder(), { "fsync=off" });
    // Listed after both, an address that answers nothing: a host that comes there has passed
    // over the stopped primary and the standby that only reads, and waits there until let go.
    SilentSocket last;
    const std::string database = primary.CreateDatabase();
    const std::string store = "host=" + primary.SocketFolder() + "," + standby.SocketFolder() + ","
        + last.SocketFolder() + " dbname=" + database + " user=postgres target_session_attrs=read-write"
        + " connect_timeout=120";
    TrainingFolder folder("store_hosts_failover");
    folder.UseRealArchive();
    // The first start makes the schema (and stores a training of the day before).
    TrainingRun first
        = folder.RunTogether(1, kGiveUp, { "--store", store, "--start-time", "2026-01-04 09:00:00" })[0];
    ASSERT_EQ(first.ExitCode, 0) << first.Err;

    PostgresSession watch(primary.Conninfo(database));
    watch.Run(HoldATrainingOnceFourAreStored(primary.Conninfo(database)));
    watch.Run("LISTEN held");
    watch.Run("SELECT pg_advisory_lock(7)");
    TrainingRun series;
    {
        // The lock wait outlasts the test's hold: the held training fails by the stop alone.
        std::jthread host([&] {
            series = folder.RunTogether(
                1, kGiveUp, { "--store", store, "--repeat", "8" }, { "KOLARIS_STORE_BUSY_MS=600000" })[0];
        });
        EXPECT_TRUE(watch.WaitForNotifications(1, 120)) << "the fourth training of the series held";
        // Three of the series are on both servers; the fourth loses its connection.
        primary.Stop();
        // The fifth tries the hosts again: the primary is gone, the standby only reads.
        EXPECT_TRUE(last.WaitForCaller(120)) << "the host never passed over the standby that only reads";
        standby.Promote();
        // Let go, the fifth goes to the outbox too; the sixth finds the promoted standby and
        // takes the two along.
        last.Close();
    }
    EXPECT_EQ(series.ExitCode, 0) << series.Err;
    EXPECT_EQ(Occurrences(series.Err, "the training is kept in"), 2u) << series.Err;
    EXPECT_FALSE(fs::exists(folder.AppData() + "/Orvane/Kolaris/kolaris-outbox.jsonl"));
    EXPECT_EQ(standby.Query("SELECT count(*) FROM trainings", database), "9");
    EXPECT_EQ(standby.Query("SELECT count(DISTINCT training_id) FROM trainings", database), "9");
    EXPECT_EQ(standby.Query("SELECT count(DISTINCT StartTime) FROM trainings", database), "9")
        << "none twice";
    EXPECT_EQ(standby.Query("SELECT pg_is_in_recovery()", database), "f");
}

TEST(StoreHosts, TwoWorkstationsTrainingOnePatientCarryOverTheSettingsOfTheTrainingThatEndedLast)
{
    PostgresServer server(PostgresSettings { "fsync=off" });
    // Room 2's training goes to its outbox while the server is away; room 5's is stored at once
    // after it; room 2's next start sends its own along, and its training carries over the
    // settings of the one of the two that ended last.
    struct Case {
        const char* Name;
        const char* Room2Start;
        int Room2Seconds;
        const char* Room5Start;
        int Room5Seconds;
        bool Room2EndedLast;
    };
    const Case cases[] = {
        { "Monday's training in room 2 arrives after Thursday's in room 5", "2026-01-05 09:00:00", 1,
            "2026-01-08 09:00:00", 1, false },
        { "both rooms took the patient at once, room 2's training ended last", "2026-01-05 09:00:00", 60,
            "2026-01-05 09:00:30", 5, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string database = server.CreateDatabase();
        const std::vector<std::string> store { "--store", server.Conninfo(database), "--patient",
            "Anna Nowak" };
        auto run = [&](const TrainingFolder& room, const std::string& start, int seconds,
                       const std::vector<std::string>& settings) {
            std::vector<std::string> options = store;
            options.insert(options.end(), { "--start-time", start });
            options.insert(options.end(), settings.begin(), settings.end());
            TrainingRun done = room.RunWith(options, std::to_string(seconds) + " key ESCAPE\n");
            EXPECT_EQ(done.ExitCode, 0) << done.Err;
            return done;
        };
        TrainingFolder room2("store_room_2");
        TrainingFolder room5("store_room_5");
        room2.UseRealArchive();
        room5.UseRealArchive();
        server.Stop();
        TrainingRun outboxed = run(room2, c.Room2Start, c.Room2Seconds, { "--set", "GapfillEPoziom=3" });
        EXPECT_NE(outboxed.Err.find("the training is kept in"), std::string::npos) << outboxed.Err;
        server.Start();
        TrainingRun stored = run(room5, c.Room5Start, c.Room5Seconds, { "--set", "GapfillEPoziom=7" });
        TrainingRun next = run(room2, "2026-01-09 09:00:00", 1, {});

        const TrainingRun& last = c.Room2EndedLast ? outboxed : stored;
        EXPECT_NE(last.Json.at("Props").find(c.Room2EndedLast ? "GapfillEPoziom=3;" : "GapfillEPoziom=7;"),
            std::string::npos);
        EXPECT_EQ(next.Json.at("Props"), last.Json.at("Props"));
        EXPECT_FALSE(fs::exists(room2.AppData() + "/Orvane/Kolaris/kolaris-outbox.jsonl"));
        EXPECT_EQ(server.Query("SELECT count(*) FROM trainings", database), "3");
        EXPECT_EQ(server.Query("SELECT count(DISTINCT training_id) FROM trainings", database), "3");
    }
}

} // namespace
