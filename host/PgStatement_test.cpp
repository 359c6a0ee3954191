// A statement on a server of the test's own: every column type the store's rows come in reads
// back as the server holds it, whether the rows come as bytes or as texts.

#include "host/PgStatement.h"

#include "host/PgConnection.h"
#include "testsupport/PostgresServer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(PgStatement, EveryColumnTypeReadsBackAsTheServerHoldsIt)
{
    struct Case {
        const char* Value; ///< an SQL expression
        std::int64_t Int;
        double Real;
        const char* Text;
    };
    const Case cases[] = {
        { "CAST(-32768 AS SMALLINT)", -32768, -32768, "-32768" },
        { "CAST(-2147483648 AS INTEGER)", -2147483648LL, -2147483648.0, "-2147483648" },
        { "CAST(-9223372036854775807 AS BIGINT)", -9223372036854775807LL, -9223372036854775807.0,
            "-9223372036854775807" },
        { "CAST(0.1 AS DOUBLE PRECISION)", 0, 0.1, "0.1" },
        { "CAST(-46027.375 AS DOUBLE PRECISION)", -46027, -46027.375, "-46027.375" },
        { "CAST(-0.375 AS REAL)", 0, -0.375, "-0.375" },
        { "CAST('żółw 12' AS TEXT)", 0, 0, "żółw 12" },
        { "CAST('7 dni' AS VARCHAR(10))", 7, 7, "7 dni" },
        { "CAST('Gapfill' AS NAME)", 0, 0, "Gapfill" },
        { "CAST(NULL AS BIGINT)", 0, 0, "" },
    };
    PostgresServer server;
    PgConnection connection(server.Conninfo());
    for (const Case& c : cases) {
        // Alone, and beside a type read only from the server's text (a NUMERIC).
        for (const std::string& sql :
            { "SELECT " + std::string(c.Value), "SELECT " + std::string(c.Value) + ", 1.5" }) {
            PgStatement statement(connection, sql);
            ASSERT_TRUE(statement.Step()) << sql;
            EXPECT_EQ(statement.Int(0), c.Int) << sql;
            EXPECT_EQ(statement.Real(0), c.Real) << sql;
            EXPECT_EQ(statement.Text(0), c.Text) << sql;
            EXPECT_FALSE(statement.Step()) << sql;
        }
    }
    // Bytes, a NUL among them, as they were stored.
    const std::string bytes { "\xff\xd8\0\x01", 4 };
    for (const std::string& sql : { "SELECT CAST(? AS BYTEA)", "SELECT CAST(? AS BYTEA), 1.5" }) {
        PgStatement statement(connection, sql);
        statement.BindBlob(1, bytes);
        ASSERT_TRUE(statement.Step()) << sql;
        EXPECT_EQ(statement.Text(0), bytes) << sql;
    }
}

} // namespace
