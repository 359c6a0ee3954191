#pragma once

struct sqlite3;

/// A write transaction (BEGIN IMMEDIATE, so a second writer waits for the busy timeout at
/// the start instead of failing halfway). Rolled back when destroyed without Commit.
class SqlTransaction {
public:
    /// Throws SqlError when the transaction cannot begin.
    explicit SqlTransaction(sqlite3* db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    /// Throws SqlError; the transaction is rolled back then.
    void Commit();

private:
    sqlite3* m_db;
    bool m_open = true;
};
