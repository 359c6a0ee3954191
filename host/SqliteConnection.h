#pragma once

#include "host/SqlConnection.h"

#include <filesystem>

struct sqlite3;

/// The embedded database: one SQLite file, with extended result codes and a busy wait.
class SqliteConnection : public SqlConnection {
public:
    /// Opens file; create: whether a missing file is made. Throws SqlError.
    SqliteConnection(const std::filesystem::path& file, bool create, int waitMs);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    std::unique_ptr<SqlStatement> Prepare(const std::string& sql) override;
    void Execute(const std::string& sql) override;
    /// BEGIN IMMEDIATE: a second writer waits for the busy timeout at the start instead of
    /// failing halfway.
    void Begin() override;
    void Rollback() noexcept override;
    void SetWaitMs(int ms) override;
    int SchemaVersion() override;
    std::set<std::string> Tables() override;
    /// BEGIN IMMEDIATE holds every other writer off already.
    void LockSchema() override { }
    void SetSchemaVersion(int version) override;
    std::string SchemaStep(const char* step) const override { return step; }
    bool Embedded() const override { return true; }

private:
    sqlite3* m_db { nullptr };
};
