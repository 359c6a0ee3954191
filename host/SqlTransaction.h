#pragma once

class SqlConnection;

/// A write transaction, rolled back when destroyed without Commit.
class SqlTransaction {
public:
    /// Throws SqlError when the transaction cannot begin.
    explicit SqlTransaction(SqlConnection& connection);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    /// Throws SqlError; the transaction is rolled back then.
    void Commit();

private:
    SqlConnection& m_connection;
    bool m_open { true };
};
