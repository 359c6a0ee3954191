/*
 * Runs one SQLite statement through a cycle of binding, stepping, reading columns and resetting.
 * Columns hold a row only after a Step that returned true. The binding calls and Reset return the
 * statement itself, so they can be chained.
 */
#pragma once

#include "host/SqlStatement.h"

struct sqlite3;
struct sqlite3_stmt;

/// One prepared SQLite statement, finalised when destroyed.
class SqliteStatement : public SqlStatement {
public:
    /// Prepares sql on db. Throws SqlError.
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement() override;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqlStatement& Bind(int index, std::int64_t value) override;
    // A NaN goes in as the text "NaN", which Real turns back into a NaN.
    SqlStatement& Bind(int index, double value) override;
    SqlStatement& Bind(int index, const std::string& value) override;
    SqlStatement& BindKept(int index, const std::string& value) override;
    SqlStatement& BindNull(int index) override;
    SqlStatement& BindBlob(int index, const std::string& bytes) override;
    bool Step() override;
    SqlStatement& Reset() override;
    std::int64_t Int(int column) const override;
    double Real(int column) const override;
    std::string Text(int column) const override;

private:
    // Borrowed from the caller; the destructor finalises only m_statement.
    sqlite3* m_db { nullptr };
    sqlite3_stmt* m_statement { nullptr };
};
