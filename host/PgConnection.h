#pragma once

#include "host/SqlConnection.h"

#include <libpq-fe.h>

/// The clinic's PostgreSQL server through libpq. A connection that went away is made again
/// at the next call, and statements prepared before are prepared again on the new one.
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
    void Begin() override;
    void Rollback() noexcept override;
    /// Sets lock_timeout, how long a statement waits for another's row or table lock.
    void SetWaitMs(int ms) override;
    int SchemaVersion() override;
    std::set<std::string> Tables() override;
    /// A transaction-level advisory lock of our own number.
    void LockSchema() override;
    void SetSchemaVersion(int version) override;
    /// INTEGER becomes BIGINT, REAL DOUBLE PRECISION, BLOB BYTEA, INTEGER PRIMARY KEY an identity.
    std::string SchemaStep(const char* step) const override;
    bool Embedded() const override { return false; }

    /// The live connection, made again when it went away. Throws SqlError (Lost).
    PGconn* Live();
    /// Counts the connections made: a statement prepared on an earlier one prepares again.
    int Generation() const { return m_generation; }
    /// The error of a failed result (cleared), Lost when the connection has gone.
    SqlError Failure(PGresult* result) const;
    /// A name for the next statement prepared.
    std::string NextName() { return "k" + std::to_string(++m_named); }

private:
    void Connect();

    std::string m_conninfo;
    PGconn* m_conn { nullptr };
    int m_generation { 0 };
    int m_named { 0 };
    int m_waitMs { -1 };
};
