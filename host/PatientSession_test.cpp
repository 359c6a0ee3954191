// The session's way with a store that cannot take a training: whatever the cause, the
// training goes to the outbox with a message naming it, and once the cause is gone the next
// start stores it exactly once; a training handed in twice is stored once; choosing a
// patient never waits for another writer.

#include "host/PatientSession.h"

#include "host/Outbox.h"
#include "host/ReceivedTraining.h"
#include "host/ResultsStore.h"
#include "host/ServerCache.h"
#include "testsupport/PostgresServer.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TempFolder.h"
#include "toolkit/DateTime.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/mount.h>

namespace {

namespace fs = std::filesystem;

/// Sets the store's busy wait for the test's lifetime, so a lock held past it shows at once.
class ShortBusyWait : public ScopedEnvironment {
public:
    // Each test that uses this constructs it before the stores and sessions it opens, so the 20 ms
    // is already set when they meet the lock.
    ShortBusyWait() { Set("KOLARIS_STORE_BUSY_MS", "20"); }
};

/// A second program's connection holding the write lock while it lives.
class ForeignLock {
public:
    // BEGIN IMMEDIATE takes SQLite's write lock straight away, without waiting for a first write,
    // so the file is locked to other writers as soon as the constructor returns.
    explicit ForeignLock(const fs::path& file)
    {
        sqlite3_open(file.c_str(), &m_db);
        EXPECT_EQ(sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~ForeignLock() { Release(); }
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;
    // May be called more than once: a test can end the lock early and the destructor still runs
    // afterwards. The rollback gives up the lock and leaves the data as it was.
    void Release()
    {
        if (m_db == nullptr)
            return;
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
        m_db = nullptr;
    }

private:
    // Null once the lock is released, which makes a second Release() do nothing.
    sqlite3* m_db { nullptr };
};

// Gives each test a fresh folder with the database directly in it and the outbox in a subfolder,
// so a test can spoil the one without touching the other.
class PatientSessionTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directory(m_root / "spare"); }

    // Everything that tells trainings apart follows from n: Sample(2) starts on 3 April 2026 at
    // 08:30, stops at level 2 and has the id "training-2". A higher n is a later training, and two
    // calls with the same n give the same training.
    static ReceivedTraining Sample(int n)
    {
        ReceivedTraining training;
        training.Record.StartTime = EncodeDate(2026, 4, 1) + n + EncodeTime(8, 30, 0, 0);
        training.Record.LevelStop = n;
        training.Props = "GapfillEPoziom=" + std::to_string(n) + "; ";
        training.Id = "training-" + std::to_string(n);
        return training;
    }

    /// The patient's stored trainings, read by a store of their own.
    std::size_t Stored(const std::string& patient = "Jan")
    {
        // Opens the database anew instead of asking a session, because a session's History() also
        // counts trainings that are still waiting in the outbox.
        return ResultsStore(m_file, ResultsStore::Use::Query).History(patient, "Gapfill").size();
    }

    // The members below are initialised from one another, so their order matters: the folder
    // first, then its root, then the paths under it.
    TempFolder m_folder { "patient_session" };
    fs::path m_root { m_folder.Root() };
    fs::path m_file { m_root / "kolaris.db" };
    fs::path m_outbox { m_root / "spare" / Outbox::FileName };
};

std::string ReadAll(const fs::path& file)
{
    // Binary, so that what is read can be written back byte for byte. A file that cannot be opened
    // gives an empty string.
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

TEST_F(PatientSessionTest, EveryKindOfFailingStoreOutboxesTheTrainingAndTheNextStartStoresItOnce)
{
    // Fail breaks the store at the given path and hands back the matching cure, so one loop can
    // run the same checks over unrelated causes.
    struct Case {
        const char* What;
        const char* Message; ///< in Problem()
        /// Makes the store fail; gives what ends the failure.
        std::function<std::function<void()>(const fs::path& file)> Fail;
    };
    const Case cases[] = {
        { "locked past the wait", "database is locked",
            [](const fs::path& file) -> std::function<void()> {
                // The database must exist with its tables before it is locked, so that the lock is
                // the cause that shows. The training it leaves behind is the extra one counted
                // further down.
                ResultsStore(file).AddTraining("Jan", "Gapfill", Sample(0));
                // Shared, because std::function needs a copyable callable and ForeignLock cannot
                // be copied. The returned closure keeps the lock alive after this lambda has
                // ended.
                auto lock = std::make_shared<ForeignLock>(file);
                return [lock] { lock->Release(); };
            } },
        { "not a database", "not a database",
            [](const fs::path& file) -> std::function<void()> {
                // The temporary stream is closed at the end of the statement, so the text is on
                // disk before a session opens the file.
                std::ofstream(file) << "Notatki terapeuty\n";
                return [file] { fs::remove(file); };
            } },
        { "another program's with a version", "another program",
            [](const fs::path& file) -> std::function<void()> {
                sqlite3* db = nullptr;
                sqlite3_open(file.c_str(), &db);
                // A strange table together with a non-zero user_version: the file has to be
                // refused as another program's, not taken for a kolaris database because it
                // carries a version.
                sqlite3_exec(db, "CREATE TABLE recipes(name TEXT); PRAGMA user_version = 1;", nullptr,
                    nullptr, nullptr);
                sqlite3_close(db);
                return [file] { fs::remove(file); };
            } },
        { "a newer schema", "newer kolaris",
            [](const fs::path& file) -> std::function<void()> {
                sqlite3* db = nullptr;
                sqlite3_open(file.c_str(), &db);
                // 99 stands for a schema above the one this host knows; the message expected is
                // the one about a newer kolaris.
                sqlite3_exec(db, "CREATE TABLE t(x); PRAGMA user_version = 99;", nullptr, nullptr, nullptr);
                sqlite3_close(db);
                return [file] { fs::remove(file); };
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ShortBusyWait wait;
        // Removes the root as well, with the database and outbox of the case before; both folder
        // levels are then made again, since SetUp runs once per test and not once per case.
        fs::remove_all(m_root);
        fs::create_directories(m_root / "spare");
        std::function<void()> cure = c.Fail(m_file);
        {
            PatientSession session(m_file, "Gapfill", { m_outbox });
            EXPECT_EQ(session.Select("Jan"), session.HasStore()) << "choosing the patient gave up at once";
            EXPECT_EQ(session.Keep(Sample(1)), PatientSession::Kept::Outboxed);
            EXPECT_EQ(session.Keep(Sample(2)), PatientSession::Kept::Outboxed);
            EXPECT_EQ(session.OutboxFile(), m_outbox);
            EXPECT_NE(session.Problem().find(c.Message), std::string::npos) << session.Problem();
            // Without a store the two kept trainings are shown, 2. With one, Sample(0), stored
            // before the lock was taken, comes on top, 3.
            EXPECT_EQ(session.History().size(), 2u + (session.HasStore() ? 1 : 0)) << "shown until stored";
        }
        cure();
        {
            // The constructor alone must empty the outbox: Pending() is checked before a patient
            // is chosen or a training kept.
            PatientSession next(m_file, "Gapfill", { m_outbox });
            EXPECT_FALSE(next.Pending());
            next.Select("Jan");
            EXPECT_EQ(next.SettingsText(), Sample(2).Props);
        }
        EXPECT_FALSE(fs::exists(m_outbox));
        // The locked database already held Sample(0), so 1 + 2 = 3 are expected there; the other
        // cures delete the file, and the new database holds just the 2 from the outbox.
        std::size_t before = std::string(c.What) == "locked past the wait" ? 1 : 0;
        EXPECT_EQ(Stored(), before + 2);
    }
}

TEST_F(PatientSessionTest, WithoutAFolderForTheStoreTheOutboxStillTakesIt)
{
    {
        // An empty store path with two outbox places, listed in order of preference.
        PatientSession session({}, "Gapfill", { m_root / "plain" / Outbox::FileName, m_outbox });
        // A regular file now stands where the first outbox's folder would be, so nothing can be
        // created beneath it and the session has to go on to the second place.
        std::ofstream(m_root / "plain") << "not a folder";
        session.Select("Jan");
        EXPECT_EQ(session.Keep(Sample(1)), PatientSession::Kept::Outboxed);
        EXPECT_EQ(session.OutboxFile(), m_outbox);
    }
    {
        PatientSession nowhere({}, "Gapfill", { m_root / "plain" / Outbox::FileName });
        nowhere.Select("Jan");
        EXPECT_EQ(nowhere.Keep(Sample(2)), PatientSession::Kept::Lost);
        EXPECT_NE(nowhere.Problem().find("cannot be written"), std::string::npos) << nowhere.Problem();
        // The lost training is still shown, though it now exists in this session's memory alone.
        EXPECT_EQ(nowhere.History().size(), 1u);
    }
    // A temporary session, made for what its constructor does: it moves Sample(1) from the outbox
    // into the store. Sample(2) was written nowhere, so the count is 1.
    PatientSession({ m_file }, "Gapfill", { m_outbox });
    EXPECT_EQ(Stored(), 1u);
}

TEST_F(PatientSessionTest, ATrainingHandedInTwiceIsStoredOnce)
{
    // As when a host dies after the store took the outbox's records but before they left it.
    std::string reason;
    ASSERT_TRUE(Outbox(m_outbox).Append({ "Jan", "Gapfill", Sample(1), {} }, reason)) << reason;
    // Taken before the first session starts, because that session empties the outbox and removes
    // its file.
    std::string copy = ReadAll(m_outbox);
    PatientSession(m_file, "Gapfill", { m_outbox });
    std::ofstream(m_outbox, std::ios::binary) << copy;
    PatientSession session(m_file, "Gapfill", { m_outbox });
    session.Select("Jan");
    // The third arrival of the same id, after two through the outbox. The answer is still Stored,
    // as the training is in the store, while the count below stays at 1.
    EXPECT_EQ(session.Keep(Sample(1)), PatientSession::Kept::Stored);
    EXPECT_EQ(Stored(), 1u);
    EXPECT_FALSE(fs::exists(m_outbox));
}

TEST_F(PatientSessionTest, AnOutboxRecordMeantForAnotherStoreIsLeftForIt)
{
    // A test's or a second setup's host must never carry off a training kept for the
    // user's own database.
    std::string reason;
    ASSERT_TRUE(Outbox(m_outbox).Append({ "Jan", "Gapfill", Sample(1), "/elsewhere/kolaris.db" }, reason));
    // The fourth field names the store a record is meant for; this one names the session's own
    // file, so it is taken while the record before it stays.
    ASSERT_TRUE(Outbox(m_outbox).Append({ "Jan", "Gapfill", Sample(2), m_file.string() }, reason));
    PatientSession session(m_file, "Gapfill", { m_outbox });
    EXPECT_EQ(Stored(), 1u);
    // The whole file is parsed as one record, which fits because just one of the two should be
    // left.
    std::optional<OutboxRecord> left = ParseOutboxLine(ReadAll(m_outbox));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Training.Id, Sample(1).Id);
}

TEST_F(PatientSessionTest, ALateTrainingDoesNotTakeTheSettingsOfANewerOne)
{
    std::string reason;
    ASSERT_TRUE(Outbox(m_outbox).Append({ "Jan", "Gapfill", Sample(1), {} }, reason)) << reason;
    // Stored before the session drains the outbox, so Sample(1) arrives last although it began
    // four days earlier. The settings must follow the trainings' times, not their arrival.
    ResultsStore(m_file).AddTraining("Jan", "Gapfill", Sample(5));
    PatientSession session(m_file, "Gapfill", { m_outbox });
    session.Select("Jan");
    EXPECT_EQ(Stored(), 2u);
    EXPECT_EQ(session.SettingsText(), Sample(5).Props);
}

TEST_F(PatientSessionTest, AChoiceMadeWhileAnotherWriterHoldsTheStoreIsWrittenWithTheTraining)
{
    ShortBusyWait wait;
    ResultsStore(m_file).SelectPatient("Ewa");
    PatientSession session(m_file, "Gapfill", { m_outbox });
    {
        ForeignLock lock(m_file);
        // The choice succeeds without a message although it cannot be written yet; the session
        // keeps it for later.
        EXPECT_TRUE(session.Select("Jan"));
        EXPECT_EQ(session.Problem(), "");
    }
    // The lock is gone by now, yet the store still names Ewa: the pending choice is written by the
    // next Keep, not by the release of the lock.
    EXPECT_EQ(ResultsStore(m_file).LastPatient(), "Ewa");
    EXPECT_EQ(session.Keep(Sample(1)), PatientSession::Kept::Stored);
    EXPECT_EQ(ResultsStore(m_file).LastPatient(), "Jan");
}

TEST_F(PatientSessionTest, AFullDiskIsNamedWithItsFreeSpace)
{
    fs::path disk = m_root / "disk";
    fs::create_directory(disk);
    // A file system of 1 MiB can really be filled without touching the machine's own disk.
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "a small disk needs mount (root)";
    // Only the database moves to the small disk, and Stored() follows it there. The outbox stays
    // outside, so it can still take what the full disk refuses.
    m_file = disk / "kolaris.db";
    {
        PatientSession session(m_file, "Gapfill", { m_outbox });
        session.Select("Jan");
        // Written after the session has opened its database, and twice the size of the disk, so
        // the write stops when no space is left.
        std::ofstream(disk / "filler", std::ios::binary) << std::string(2 * 1024 * 1024, 'x');
        ReceivedTraining big = Sample(1);
        // 100 KiB cannot fit into whatever free pages the database file may still have, so storing
        // it needs disk space.
        big.Script = std::string(100 * 1024, 's');
        EXPECT_EQ(session.Keep(big), PatientSession::Kept::Outboxed);
        EXPECT_NE(session.Problem().find(" free on the disk of " + disk.string()), std::string::npos)
            << session.Problem();
    }
    fs::remove(disk / "filler");
    PatientSession after(m_file, "Gapfill", { m_outbox });
    EXPECT_EQ(after.Problem(), "");
    EXPECT_EQ(Stored(), 1u);
    umount(disk.c_str());
}

TEST_F(PatientSessionTest, TheServerStoppedInTheMiddleOfASeriesGetsEveryTrainingOnceWhenItIsBack)
{
    PostgresServer server;
    const std::string database = server.CreateDatabase();
    const fs::path outbox = m_root / "spare" / Outbox::FileName;
    PatientSession session(StoreAddress::Parse(server.Conninfo(database)), "Gapfill", { outbox });
    session.Select("Jan");
    struct Step {
        int Trainings;
        bool ServerUp;
        PatientSession::Kept Kept;
        std::size_t Waiting; ///< in the outbox afterwards
    };
    // 4 + 3 + 1 = 8 trainings in all, the number the queries below expect.
    const Step series[] = {
        { 4, true, PatientSession::Kept::Stored, 0 }, { 3, false, PatientSession::Kept::Outboxed, 3 },
        { 1, true, PatientSession::Kept::Stored, 0 }, // the next training takes the three along
    };
    int n = 0;
    for (const Step& step : series) {
        // Also called for the first step, when the server is already running.
        if (step.ServerUp)
            server.Start();
        else
            server.Stop();
        // n runs on across the steps, so the ids go from training-1 to training-8 and no training
        // is handed in twice by the test itself.
        for (int t = 0; t < step.Trainings; ++t)
            EXPECT_EQ(session.Keep(Sample(++n)), step.Kept) << n << ": " << session.Problem();
        EXPECT_EQ(session.Waiting(), step.Waiting) << n;
    }
    EXPECT_EQ(server.Query("SELECT count(*) FROM trainings", database), "8");
    // Equal to the plain count above, so none was stored twice; together the two also show that
    // none is missing.
    EXPECT_EQ(server.Query("SELECT count(DISTINCT training_id) FROM trainings", database), "8");
    EXPECT_EQ(session.History().size(), 8u) << "none twice: the outbox's are the server's now";
    // The newest training's settings, though three older ones arrived after it.
    EXPECT_EQ(session.SettingsText(), Sample(8).Props);
}

TEST_F(PatientSessionTest, AServerAwayAtTheStartIsTriedAgainAtTheNextTraining)
{
    PostgresServer server;
    const std::string database = server.CreateDatabase();
    // Stopped before the session exists, so unlike in the series above there has never been a
    // connection to restore.
    server.Stop();
    const fs::path outbox = m_root / "spare" / Outbox::FileName;
    PatientSession session(StoreAddress::Parse(server.Conninfo(database)), "Gapfill", { outbox });
    EXPECT_FALSE(session.HasStore());
    EXPECT_NE(session.Problem().find("cannot connect to the server"), std::string::npos) << session.Problem();
    session.Select("Jan");
    EXPECT_EQ(session.Keep(Sample(1)), PatientSession::Kept::Outboxed);
    server.Start();
    // This Keep has to connect first, and then stores the waiting Sample(1) along with its own
    // training, which makes 2.
    EXPECT_EQ(session.Keep(Sample(2)), PatientSession::Kept::Stored) << session.Problem();
    EXPECT_EQ(server.Query("SELECT count(*) FROM trainings", database), "2");
    EXPECT_EQ(session.Waiting(), 0u);
}

TEST_F(PatientSessionTest, WhileTheServerIsAwayTheWorkstationsCopyGivesThePatientsTheirSettingsAndWords)
{
    PostgresServer server;
    const StoreAddress address = StoreAddress::Parse(server.Conninfo(server.CreateDatabase()));
    OwnWord word { "Burek", "pies", 0, { "To jest ... ." } };
    {
        // Another room trained Ewa, who was never chosen here.
        ResultsStore room(address);
        // Goes straight to the server through a store, not a session, so nothing about Ewa is
        // recorded at this workstation by it.
        room.AddTraining("Ewa", "Gapfill", Sample(1));
        room.SetOwnWords("Jan", { word });
    }
    {
        PatientSession session(address, "Gapfill", { m_outbox });
        session.Select("Jan");
        EXPECT_EQ(session.Keep(Sample(2)), PatientSession::Kept::Stored) << session.Problem();
        EXPECT_EQ(session.OwnWords().size(), 1u);
        EXPECT_FALSE(session.Away());
    }
    // The copy lies beside the outbox, so the outbox's path also decides which copy a later
    // session finds.
    EXPECT_TRUE(fs::exists(m_outbox.parent_path() / ServerCache::FileName));

    server.Stop();
    PatientSession away(address, "Gapfill", { m_outbox });
    EXPECT_TRUE(away.Away());
    ASSERT_TRUE(away.CopiedAt().has_value());
    // An empty name asks for the patient chosen last.
    away.Select("");
    EXPECT_EQ(away.Patient(), "Jan") << "this workstation's last choice";
    EXPECT_EQ(away.Patients(), (std::vector<std::string> { "Ewa", "Jan" }));
    EXPECT_EQ(away.SettingsText(), Sample(2).Props);
    EXPECT_EQ(away.OwnWords(), std::vector<OwnWord> { word });
    ASSERT_EQ(away.Figures().size(), 1u);
    EXPECT_EQ(away.Figures()[0].LevelStop, 2);

    away.Select("Ewa");
    EXPECT_EQ(away.SettingsText(), Sample(1).Props) << "every patient's carry-over is copied";
    EXPECT_EQ(away.Keep(Sample(3)), PatientSession::Kept::Outboxed);
    EXPECT_EQ(away.SettingsText(), Sample(3).Props) << "the outbox's training is the newest";
    away.Select("Nowa"); // a new patient while the server is away

    // A start while the server is still away finds the waiting training too.
    PatientSession restarted(address, "Gapfill", { m_outbox });
    restarted.Select("Ewa");
    EXPECT_EQ(restarted.SettingsText(), Sample(3).Props);
    EXPECT_EQ(restarted.History().size(), 1u) << "the waiting one; Ewa's earlier one was never copied";
    EXPECT_EQ(restarted.Patients(), (std::vector<std::string> { "Ewa", "Jan", "Nowa" }));

    server.Start();
    // Read before Deliver(), which may renew the copy. The later check allows equality, since both
    // times can fall on the same clock reading.
    const double before = *restarted.CopiedAt();
    EXPECT_TRUE(restarted.Deliver()) << restarted.Problem();
    EXPECT_FALSE(restarted.Away());
    // This session shares the outbox file, which is already empty: nothing left to send counts as
    // success.
    EXPECT_EQ(away.Deliver(), true) << "sent once, by the first";
    // The other room's Sample(1) and the delivered Sample(3); a third would mean that both
    // sessions had sent the waiting one.
    EXPECT_EQ(ResultsStore(address, ResultsStore::Use::Query).History("Ewa", "Gapfill").size(), 2u);
    EXPECT_GE(*restarted.CopiedAt(), before);
    EXPECT_TRUE(ResultsStore(address, ResultsStore::Use::Query).HasPatient("Nowa"))
        << "the patient chosen while away is written once the server answers";

    // The copy now holds what the server has: Ewa's settings come from it, not the outbox.
    server.Stop();
    PatientSession later(address, "Gapfill", { m_outbox });
    later.Select("Ewa");
    // With nothing waiting, the settings checked next can only have come from the renewed copy.
    EXPECT_EQ(later.Waiting(), 0u);
    EXPECT_EQ(later.SettingsText(), Sample(3).Props);
}

TEST_F(PatientSessionTest, EachWorkstationOfAServerKeepsTheLastPatientChosenThere)
{
    PostgresServer server;
    const StoreAddress address = StoreAddress::Parse(server.Conninfo(server.CreateDatabase()));
    // Separate outbox folders on one server stand for separate workstations.
    const fs::path rooms[] = { m_root / "room2", m_root / "room5" };
    const char* chosen[] = { "Jan", "Ewa" };
    for (int room = 0; room < 2; ++room) {
        fs::create_directory(rooms[room]);
        PatientSession(address, "Gapfill", { rooms[room] / Outbox::FileName }).Select(chosen[room]);
    }
    // A loop of its own, run after both have chosen: Ewa was chosen last on the server as a whole,
    // so a single shared choice would give her to the first room too.
    for (int room = 0; room < 2; ++room) {
        PatientSession again(address, "Gapfill", { rooms[room] / Outbox::FileName });
        again.Select("");
        EXPECT_EQ(again.Patient(), chosen[room]) << room;
    }
}

TEST_F(PatientSessionTest, AwayTheSettingsOfTheTrainingThatEndedLastAreCarriedOver)
{
    // No server listens in the folder: the session is away from its start.
    const StoreAddress address = StoreAddress::Parse("host=" + m_root.string() + " dbname=kolaris");
    ReceivedTraining longer = Sample(3); // begun first, ended last
    // In days: begun on 4 April at 08:30, it ends on 5 April at 20:30, twelve hours after
    // Sample(4) began. Going by the start would pick Sample(4) instead.
    longer.Record.CzasPracy = 1.5;
    struct Case {
        const char* Name;
        // Day 2 is 3 April, before the long training's end, so the waiting one wins; day 5 is 6
        // April at 08:30, after it, so the copy wins.
        int CopiedDay; ///< the day the copy's newest training ended
        std::string Settings;
    };
    const Case cases[] = {
        { "a waiting training ended last", 2, longer.Props },
        { "the copy knows of a later one", 5, "GapfillEPoziom=7; " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(m_root / "spare");
        fs::create_directory(m_root / "spare");
        {
            // In a scope of its own, so the copy is closed before the session opens it. It carries
            // the address's name, as do the outbox records below.
            ServerCache copy(m_root / "spare" / ServerCache::FileName, address.Name());
            // Level 7 belongs to none of the samples, so the settings text shows which source it
            // came from.
            copy.KeepCarryOvers("Gapfill", { { "Jan", "GapfillEPoziom=7; ", 7 } });
            copy.KeepFigures("Jan", "Gapfill", { Sample(c.CopiedDay).Record });
        }
        std::string reason;
        // The long training is appended first, so taking simply the last record of the outbox
        // would give the wrong settings.
        for (const ReceivedTraining& waiting : { longer, Sample(4) })
            ASSERT_TRUE(Outbox(m_outbox).Append({ "Jan", "Gapfill", waiting, address.Name() }, reason))
                << reason;
        PatientSession away(address, "Gapfill", { m_outbox });
        ASSERT_TRUE(away.Away()) << away.Problem();
        away.Select("Jan");
        EXPECT_EQ(away.SettingsText(), c.Settings);
    }
}

} // namespace
