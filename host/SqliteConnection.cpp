/*
 * Holds one SQLite handle from the constructor to the destructor and runs the store's SQL on it.
 * Execute and the prepared statements report a failure as SqlError, read from the handle's last
 * error. Rollback drops its result, because it must not throw.
 */
#include "host/SqliteConnection.h"

#include "host/SqliteStatement.h"

#include <sqlite3.h>

SqliteConnection::SqliteConnection(const std::filesystem::path& file, bool create, int waitMs)
{
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int status = sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr);
    if (status != SQLITE_OK) {
        // SQLite can leave a handle even when opening fails, and the message lives in it, so it is
        // read before the close.
        SqlError error = m_db != nullptr ? SqlError::Last(m_db) : SqlError(sqlite3_errstr(status), status);
        // A throwing constructor runs no destructor, so the handle is closed here.
        sqlite3_close_v2(m_db);
        throw error;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, waitMs);
}

SqliteConnection::~SqliteConnection()
{
    // With a statement still unfinalised, close_v2 puts off the real close until the last one is
    // finalised.
    sqlite3_close_v2(m_db);
}

std::unique_ptr<SqlStatement> SqliteConnection::Prepare(const std::string& sql)
{
    return std::make_unique<SqliteStatement>(m_db, sql.c_str());
}

void SqliteConnection::Execute(const std::string& sql)
{
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw SqlError::Last(m_db);
}

void SqliteConnection::Begin()
{
    Execute("BEGIN IMMEDIATE");
}

void SqliteConnection::Rollback() noexcept
{
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteConnection::SetWaitMs(int ms)
{
    sqlite3_busy_timeout(m_db, ms);
}

int SqliteConnection::SchemaVersion()
{
    SqliteStatement read(m_db, "PRAGMA user_version");
    return read.Step() ? static_cast<int>(read.Int(0)) : 0;
}

std::set<std::string> SqliteConnection::Tables()
{
    std::set<std::string> tables;
    SqliteStatement list(m_db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (list.Step())
        tables.insert(list.Text(0));
    return tables;
}

void SqliteConnection::SetSchemaVersion(int version)
{
    // The version is our own number, not outside input.
    Execute("PRAGMA user_version = " + std::to_string(version));
}
