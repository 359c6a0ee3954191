#pragma once

#include "host/SqlConnection.h"

#include <libpq-fe.h>

/// The clinic's PostgreSQL server through libpq. A connection that went away is made again
/// at the next call, and statements prepared before are prepared again on the new one. With
/// several hosts in the connection string (a primary and its standby) libpq takes the first
/// that answers as its target_session_attrs ask, so a reconnection finds the promoted standby.
class PgConnection : public SqlConnection {
public:
    /// Connects with conninfo (a libpq connection string or URI). Throws SqlError (Lost)
    /// when the server cannot be reached.
    explicit PgConnection(const std::string& conninfo);
    ~PgConnection() override;
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    std::unique_ptr<SqlStatement> Prepare(const std::string& sql) override;
    void Execute(const std::string& sql) override;
    /// A connection found gone only by the BEGIN itself (the server restarted, or a standby
    /// took over, since the last call) is made again and the BEGIN sent once more: nothing
    /// of the transaction had reached the server.
    void Begin() override;
    /// Waits for a synchronous standby no longer than a write waits for another writer (a
    /// second at least): the commit is made on the primary, and the standby follows later.
    void Commit() override;
    void Rollback() noexcept override;
    /// Sets lock_timeout, how long a statement waits for another's row or table lock; on a
    /// connection that went away, the next connection gets it.
    void SetWaitMs(int ms) override;
    int SchemaVersion() override;
    std::set<std::string> Tables() override;
    /// A transaction-level advisory lock of our own number.
    void LockSchema() override;
    void SetSchemaVersion(int version) override;
    /// INTEGER becomes BIGINT, REAL DOUBLE PRECISION, BLOB BYTEA, INTEGER PRIMARY KEY an identity,
    /// and TEXT compares bytewise (COLLATE "C"), as in the file.
    std::string SchemaStep(const char* step) const override;
    bool Embedded() const override { return false; }

    /// The live connection, made again when it went away. Throws SqlError (Lost), also
    /// while a transaction whose connection went away is not rolled back: the rest of it must
    /// not run on a new connection, each statement on its own.
    PGconn* Live();
    /// The connection as it is, never made again: null when it went away.
    PGconn* Current() const;
    /// Counts the connections made: a statement prepared on an earlier one prepares again.
    int Generation() const { return m_generation; }
    /// The error of a failed result (cleared), Lost when the connection has gone: then the
    /// connection is let go, and the next call makes a new one.
    SqlError Failure(PGresult* result);
    /// A name for the next statement prepared.
    std::string NextName() { return "k" + std::to_string(++m_named); }

private:
    void Connect();
    void Drop();
    /// Asks the server to stop waiting in the call running on conn.
    static void CancelWait(PGconn* conn);

    std::string m_conninfo;
    PGconn* m_conn { nullptr };
    int m_generation { 0 };
    int m_named { 0 };
    int m_waitMs { -1 };
    bool m_inTransaction { false };
    bool m_lostInTransaction { false };
};
