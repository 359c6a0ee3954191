// The connection to the clinic's server when the server goes away between calls or during
// one: made again where that is safe, never where it would split a transaction or only hold
// the caller up.

#include "host/PgConnection.h"

#include "testsupport/PostgresServer.h"
#include "testsupport/SilentSocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace {

/// A database of its own with a table of numbers on the suite's server (started again when
/// a case before left it stopped), and a connection with its insert prepared.
class PgConnectionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_server = std::make_unique<PostgresServer>(PostgresSettings { "fsync=off" });
    }
    static void TearDownTestSuite() { s_server.reset(); }

    PostgresServer& server { Running() };
    const std::string database { server.CreateDatabase() };
    PgConnection connection { server.Conninfo(database) };
    std::unique_ptr<SqlStatement> insert { Table() };

private:
    static PostgresServer& Running()
    {
        s_server->Start();
        return *s_server;
    }
    std::unique_ptr<SqlStatement> Table()
    {
        connection.Execute("CREATE TABLE kept(n INTEGER)");
        return connection.Prepare("INSERT INTO kept(n) VALUES (?)");
    }

    static inline std::unique_ptr<PostgresServer> s_server;
};

TEST_F(PgConnectionTest, AServerRestartedBetweenTransactionsIsReachedAgainWithTheStatementsPreparedBefore)
{
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        // The connection of the first is gone when the second begins; libpq does not know yet.
        server.Stop();
        server.Start();
        connection.Begin();
        insert->Reset().Bind(1, std::int64_t { n }).Run();
        connection.Commit();
        EXPECT_EQ(connection.Generation(), n + 1);
    }
    EXPECT_EQ(server.Query("SELECT string_agg(n::text, ',' ORDER BY n) FROM kept", database), "1,2");
}

TEST_F(PgConnectionTest, AConnectionLostInsideATransactionIsNotMadeAgainUnderIt)
{
    connection.Begin();
    insert->Bind(1, std::int64_t { 1 }).Run();
    server.Stop();
    server.Start();
    // Run on a new connection, the rest of the transaction would be stored without its start.
    for (int n : { 2, 3 }) {
        try {
            insert->Reset().Bind(1, std::int64_t { n }).Run();
            ADD_FAILURE() << "row " << n << " went in on a new connection";
        } catch (const SqlError& error) {
            EXPECT_TRUE(error.Lost) << error.what();
        }
    }
    connection.Rollback();
    EXPECT_EQ(server.Query("SELECT count(*) FROM kept", database), "0");
    // Rolled back, the next transaction has a connection of its own.
    connection.Begin();
    insert->Reset().Bind(1, std::int64_t { 4 }).Run();
    connection.Commit();
    EXPECT_EQ(server.Query("SELECT string_agg(n::text, ',') FROM kept", database), "4");
}

TEST_F(PgConnectionTest, AConnectionGoneIsNotMadeAgainOnlyToPutASettingBackOrToForgetItsStatements)
{
    // Behind the stopped server, an address that never answers: every attempt to connect
    // again would wait there for the connection's whole timeout.
    SilentSocket silent;
    auto behind = std::make_unique<PgConnection>("host=" + server.SocketFolder() + "," + silent.SocketFolder()
        + " dbname=" + database + " user=postgres connect_timeout=1");
    std::unique_ptr<SqlStatement> read = behind->Prepare("SELECT count(*) FROM kept WHERE n > ?");
    std::unique_ptr<SqlStatement> other = behind->Prepare("SELECT 1");
    server.Stop();
    EXPECT_THROW(read->Bind(1, std::int64_t { 0 }).Run(), SqlError);
    behind->SetWaitMs(10);
    read.reset();
    other.reset();
    behind.reset();
    EXPECT_EQ(silent.Callers(), 0);
}

TEST_F(PgConnectionTest, TheServersAndLibpqsWordsComeAsOneLineWithoutTheirLevelOrThePlaceInTheStatement)
{
    // A workstation whose role may not make the tables meets the server's word with the
    // statement and a caret under it; a host list that answers nowhere, libpq's word per host.
    server.Execute("DO $$ BEGIN CREATE ROLE visitor LOGIN; EXCEPTION WHEN duplicate_object THEN NULL; END $$");
    server.Execute("REVOKE CREATE ON SCHEMA public FROM PUBLIC", database);
    const std::string nowhere = "host=" + server.SocketFolder() + "/none," + server.SocketFolder()
        + "/neither dbname=" + database;
    struct Case {
        std::string conninfo;
        std::string sql;
        std::string expected;
    };
    for (const Case& c : std::vector<Case> {
             { server.Conninfo(database) + " user=visitor", "CREATE TABLE mine(n INTEGER)",
                 "permission denied for schema public" },
             { nowhere, "", "cannot connect to the server: " },
         }) {
        SCOPED_TRACE(c.conninfo);
        try {
            PgConnection other(c.conninfo);
            other.Execute(c.sql);
            ADD_FAILURE() << "no error";
        } catch (const SqlError& error) {
            std::string message = error.what();
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
            EXPECT_EQ(message.find("ERROR:"), std::string::npos) << message;
            EXPECT_EQ(message.find("LINE 1"), std::string::npos) << message;
            EXPECT_EQ(message.rfind(c.expected, 0), 0u) << message;
        }
    }
}

TEST(PgConnectionStandby, ACommitWaitsForASynchronousStandbyThatIsAwayNoLongerThanTheWriteWait)
{
    // The primary waits for a standby that never comes: a commit would wait for good.
    PostgresServer primary(PostgresSettings { "fsync=off", "synchronous_standby_names='*'" });
    PgConnection connection(primary.Conninfo());
    connection.Execute("SET synchronous_commit = local");
    connection.Execute("CREATE TABLE kept(n INTEGER)");
    connection.Execute("SET synchronous_commit = on");
    connection.SetWaitMs(200);
    connection.Begin();
    connection.Execute("INSERT INTO kept(n) VALUES (1)");
    std::future<void> commit = std::async(std::launch::async, [&] { connection.Commit(); });
    if (commit.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "the commit still waits for the standby";
        // Its connection broken, the commit gives up.
        primary.Stop();
    }
    EXPECT_NO_THROW(commit.get());
    primary.Start();
    EXPECT_EQ(primary.Query("SELECT count(*) FROM kept"), "1") << "committed on the primary";
}

} // namespace
