// What the store cannot take for what a training holds never holds back the others: numbers
// that are not finite are kept as they were, a training the store refuses is set aside
// beside the outbox and kept there while the trainings waiting with it are stored once, and
// an outage still leaves every training waiting. On the SQLite file and on a server.

#include "host/PatientSession.h"

#include "host/Outbox.h"
#include "host/OutboxRecord.h"
#include "host/ResultsStore.h"
#include "testsupport/PostgresServer.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TempFolder.h"
#include "toolkit/DateTime.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

namespace {

namespace fs = std::filesystem;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Runs each test once per engine named by the parameter. A test has a folder of its own and in it
// either the SQLite file or, beside a database made for it on the server, just the outbox; the
// tests reach both engines through m_store.
class LateTrainingsTest : public ::testing::TestWithParam<std::string> {
protected:
    // The server is static, so it outlives single tests and is let go here, after the last of
    // them.
    static void TearDownTestSuite() { s_server.reset(); }
    void SetUp() override
    {
        if (GetParam() == "postgresql") {
            // Started by the first test that needs it, so a run of the sqlite tests alone starts
            // no server.
            if (!s_server)
                s_server = std::make_unique<PostgresServer>();
            // A database per test keeps the trainings of one out of the History another counts.
            m_database = s_server->CreateDatabase();
            m_store = StoreAddress::Parse(s_server->Conninfo(m_database));
        }
        ResultsStore { m_store }; // the schema in place
    }
    bool Server() const { return m_store.Server(); }

    // Each n gives a training with its own id, day and level: n = 2 starts on 3 April 2026 at
    // 8:30, ends at level 2 and is training-2. Record(99) is therefore the one RefuseLevel99 turns
    // away.
    static OutboxRecord Record(int n)
    {
        OutboxRecord record { "Jan", "Gapfill", {}, {} };
        record.Training.Record.StartTime = EncodeDate(2026, 4, 1) + n + EncodeTime(8, 30, 0, 0);
        record.Training.Record.LevelStop = n;
        record.Training.Props = "GapfillEPoziom=" + std::to_string(n) + "; ";
        record.Training.Id = "training-" + std::to_string(n);
        return record;
    }
    /// The store refuses every training that ended at level 99, as a constraint of the
    /// clinic's own would.
    void RefuseLevel99() const
    {
        // Each engine's rule carries a text the test looks for in the reason later: the
        // constraint's name on the server, the RAISE message on SQLite. Change them together.
        if (Server()) {
            s_server->Execute("ALTER TABLE trainings ADD CONSTRAINT level_99 CHECK (LevelStop <> 99)", m_database);
            return;
        }
        sqlite3* db = nullptr;
        sqlite3_open(m_file.c_str(), &db);
        EXPECT_EQ(sqlite3_exec(db,
                      "CREATE TRIGGER level_99 BEFORE INSERT ON trainings WHEN NEW.LevelStop = 99"
                      " BEGIN SELECT RAISE(ABORT, 'level 99 is refused here'); END",
                      nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    }
    std::vector<StoredTraining> History() const
    {
        // Opened anew for each call, so the trainings come from the database and not from what a
        // session remembers.
        return ResultsStore(m_store, ResultsStore::Use::Query).History("Jan", "Gapfill");
    }

    static inline std::unique_ptr<PostgresServer> s_server;
    // Members are initialised in the order they stand: the folder has to come before the two paths
    // in it, and m_file before m_store. SetUp replaces m_store for the server.
    TempFolder m_folder { "late_trainings" };
    fs::path m_file { m_folder.Root() / "kolaris.db" };
    fs::path m_outbox { m_folder.Root() / Outbox::FileName };
    StoreAddress m_store { m_file };
    std::string m_database;
};

// The engine's name ends the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Engines, LateTrainingsTest, ::testing::Values("sqlite", "postgresql"),
    [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// NaN equals nothing, not even itself, so == alone would fail a NaN that came back intact.
// Infinities do compare with ==, and one that lost its sign is found.
bool Same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Five cases, each by two ways (kept by the session and waiting in the outbox), make ten
// trainings, training-1 to training-10, and each must come back with the values it was given.
TEST_P(LateTrainingsTest, NumbersThatAreNotFiniteAreStoredAsTheyAreAtOnceAndFromTheOutbox)
{
    struct Case {
        const char* What;
        void (*Spoil)(TRN_RESULTS&);
    };
    const Case cases[] = {
        { "a score of no task", [](TRN_RESULTS& r) { r.Score = static_cast<float>(kNaN); } },
        { "mean times", [](TRN_RESULTS& r) { r.AvgTime = static_cast<float>(kNaN), r.Percent = kNaN; } },
        { "infinities", [](TRN_RESULTS& r) { r.MaxTime = static_cast<float>(kInfinity), r.MinTime = -kInfinity; } },
        { "durations", [](TRN_RESULTS& r) { r.CzasPracy = kInfinity, r.CzasPrzerw = kNaN; } },
        { "the start", [](TRN_RESULTS& r) { r.StartTime = kNaN; } },
    };
    PatientSession session(m_store, "Gapfill", { m_outbox });
    session.Select("Jan");
    std::vector<OutboxRecord> kept;
    int n = 0;
    for (const Case& c : cases) {
        for (bool outboxed : { false, true }) {
            OutboxRecord record = Record(++n);
            c.Spoil(record.Training.Record);
            std::string reason;
            // Written to the session's outbox file after the session was opened, so its delivery
            // at the start could not have seen this training.
            if (outboxed)
                ASSERT_TRUE(Outbox(m_outbox).Append(record, reason)) << reason;
            else
                EXPECT_EQ(session.Keep(record.Training), PatientSession::Kept::Stored) << c.What << session.Problem();
            kept.push_back(record);
        }
    }
    EXPECT_TRUE(session.Deliver()) << session.Problem();
    // A delivery that empties the outbox is expected to remove the file as well.
    EXPECT_FALSE(fs::exists(m_outbox));
    EXPECT_EQ(session.TakeSetAside().Trainings, 0u);
    std::vector<StoredTraining> history = History();
    ASSERT_EQ(history.size(), kept.size());
    for (const OutboxRecord& record : kept) {
        // Matched by id, since the case that spoils the start leaves a NaN there, which no search
        // by time would find.
        auto stored = std::find_if(history.begin(), history.end(),
            [&](const StoredTraining& training) { return training.Id == record.Training.Id; });
        ASSERT_NE(stored, history.end()) << record.Training.Id;
        const TRN_RESULTS& a = record.Training.Record;
        const TRN_RESULTS& b = stored->Record;
        // The float fields are widened to double to fit one list of pairs; widening changes no
        // value, so the comparison stays exact.
        for (auto [x, y] : { std::pair { a.StartTime, b.StartTime }, { a.CzasPracy, b.CzasPracy },
                 { a.CzasPrzerw, b.CzasPrzerw }, { double { a.Score }, double { b.Score } },
                 { double { a.MinTime }, double { b.MinTime } }, { double { a.MaxTime }, double { b.MaxTime } },
                 { double { a.AvgTime }, double { b.AvgTime } }, { a.Percent, b.Percent } })
            EXPECT_TRUE(Same(x, y)) << record.Training.Id << ": " << x << " came back as " << y;
    }
}

TEST_P(LateTrainingsTest, ATrainingTheStoreRefusesIsSetAsideAndTheOthersWaitingAreStoredOnce)
{
    RefuseLevel99();
    OutboxRecord refused = Record(99);
    // The training set aside holds a NaN too, so the refused file must keep such numbers as the
    // outbox does.
    refused.Training.Record.Score = static_cast<float>(kNaN);
    std::string reason;
    // The refused training stands second, so there are trainings both before and after it that
    // must still be stored.
    for (const OutboxRecord& record : { Record(1), refused, Record(2), Record(3) })
        ASSERT_TRUE(Outbox(m_outbox).Append(record, reason)) << reason;
    const fs::path aside = Outbox(m_outbox).RefusedFile();
    EXPECT_EQ(aside.filename(), "kolaris-outbox-refused.jsonl");
    {
        ::testing::internal::CaptureStderr();
        PatientSession session(m_store, "Gapfill", { m_outbox }); // delivers at its start
        // The capture spans the constructor alone, so what was said comes from the delivery at the
        // start.
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("refused 1 training"), std::string::npos) << said;
        EXPECT_NE(said.find(aside.string()), std::string::npos) << said;
        EXPECT_FALSE(session.Pending()) << "nothing left to retry";
        EXPECT_EQ(session.Waiting(), 0u);
        PatientSession::SetAside told = session.TakeSetAside();
        EXPECT_EQ(told.Trainings, 1u);
        EXPECT_EQ(told.File, aside);
        EXPECT_NE(told.Reason.find(Server() ? "level_99" : "level 99 is refused here"), std::string::npos)
            << told.Reason;
        EXPECT_EQ(session.TakeSetAside().Trainings, 0u) << "told once";
        // The next training and every later delivery leave it where it is.
        session.Select("Jan");
        EXPECT_EQ(session.Keep(Record(4).Training), PatientSession::Kept::Stored) << session.Problem();
        EXPECT_TRUE(session.Deliver());
        EXPECT_EQ(session.TakeSetAside().Trainings, 0u);
    }
    // Trainings 1, 2 and 3 from the outbox and 4 from Keep; one stored twice would make it five.
    EXPECT_EQ(History().size(), 4u);
    const std::string kept = ReadAll(aside);
    // One line for one training: a later delivery that set it aside again would add a second.
    EXPECT_EQ(std::count(kept.begin(), kept.end(), '\n'), 1);
    // The whole file can be parsed as one line because it holds just one. The line also carries
    // the reason under "refused", which the parser has to put up with.
    std::optional<OutboxRecord> back = ParseOutboxLine(kept);
    ASSERT_TRUE(back) << kept;
    EXPECT_EQ(back->Training.Id, refused.Training.Id);
    EXPECT_TRUE(std::isnan(back->Training.Record.Score)) << kept;
    EXPECT_NE(kept.find("\"refused\""), std::string::npos) << kept;
}

TEST_P(LateTrainingsTest, AnOutageLeavesEveryTrainingWaitingAndSetsNoneAside)
{
    std::string reason;
    for (const OutboxRecord& record : { Record(1), Record(2) })
        ASSERT_TRUE(Outbox(m_outbox).Append(record, reason)) << reason;
    ScopedEnvironment wait;
    // A short wait for the lock, so that the deliveries meant to fail do so quickly.
    wait.Set("KOLARIS_STORE_BUSY_MS", "20");
    sqlite3* lock = nullptr;
    if (Server()) {
        s_server->Stop();
    } else {
        sqlite3_open(m_file.c_str(), &lock);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write, so
        // the session finds the file there but cannot store into it.
        ASSERT_EQ(sqlite3_exec(lock, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    {
        PatientSession session(m_store, "Gapfill", { m_outbox });
        EXPECT_FALSE(session.Deliver()) << "the store was not there";
        EXPECT_EQ(session.Waiting(), 2u);
        EXPECT_EQ(session.TakeSetAside().Trainings, 0u);
    }
    // An outage says nothing about a training, so not even an empty refused file may appear.
    EXPECT_FALSE(fs::exists(Outbox(m_outbox).RefusedFile()));
    // The suite shares the server: it must run again for the delivery below and for the tests that
    // follow.
    if (Server())
        s_server->Start();
    // On the server lock is still null, which sqlite3_close takes as nothing to do.
    sqlite3_close(lock); // its transaction rolled back
    // No Deliver is called here: the delivery at the session's start has to empty the outbox by
    // itself.
    PatientSession back(m_store, "Gapfill", { m_outbox });
    EXPECT_FALSE(back.Pending());
    EXPECT_EQ(History().size(), 2u);
}

} // namespace
