// Many rows in few statements: every row lands once, in its order, whatever the count's
// chunks, and again with the statements prepared for the rows before.

#include "host/RowsInsert.h"

#include "host/SqlStatement.h"
#include "host/SqliteConnection.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(RowsInsert, EveryRowLandsOnceInItsOrder)
{
    TempFolder folder { "rows_insert" };
    SqliteConnection db(folder.Root() / "rows.db", true, 0);
    db.Execute("CREATE TABLE t(n INTEGER PRIMARY KEY, text TEXT NOT NULL)");
    RowsInsert insert(db, "INSERT INTO t(n, text)", 2);
    // Counts below, at and past the largest chunk, and one of every chunk's size at once.
    int first = 0;
    for (int rows : { 0, 1, 3, 64, 65, 130, 127 }) {
        SCOPED_TRACE(rows);
        db.Execute("DELETE FROM t");
        insert.Run(static_cast<std::size_t>(rows), [&](SqlStatement& statement, int at, std::size_t row) {
            statement.Bind(at, static_cast<std::int64_t>(first + row))
                .Bind(at + 1, "row " + std::to_string(first + row));
        });
        std::unique_ptr<SqlStatement> read = db.Prepare("SELECT n, text FROM t ORDER BY rowid");
        int expected = first;
        while (read->Step()) {
            EXPECT_EQ(read->Int(0), expected);
            EXPECT_EQ(read->Text(1), "row " + std::to_string(expected));
            ++expected;
        }
        EXPECT_EQ(expected - first, rows);
        first += rows;
    }
}

} // namespace
