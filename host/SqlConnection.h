#pragma once

#include "host/SqlStatement.h"

#include <memory>
#include <set>
#include <string>

/// A connection to the results database, of either engine: the embedded file or the
/// clinic's server. The store speaks to it in SQL both engines accept; what differs (the
/// schema's version, its column types, the lock that lets one host migrate) is asked here.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    /// Prepares sql once; parameters are `?` or `?N`. Throws SqlError.
    virtual std::unique_ptr<SqlStatement> Prepare(const std::string& sql) = 0;
    /// Runs sql, one or more statements without parameters. Throws SqlError.
    virtual void Execute(const std::string& sql) = 0;
    /// Begins a write transaction; a second writer waits for the first. Throws SqlError.
    virtual void Begin() = 0;
    /// Ends the transaction begun. Throws SqlError.
    virtual void Commit() { Execute("COMMIT"); }
    /// Undoes the transaction begun; never throws (a connection gone has undone it already).
    virtual void Rollback() noexcept = 0;
    /// How long a write waits for another writer, in milliseconds.
    virtual void SetWaitMs(int ms) = 0;

    /// The schema's version (0 for a database without one); reads the whole schema.
    virtual int SchemaVersion() = 0;
    /// The names of the database's tables.
    virtual std::set<std::string> Tables() = 0;
    /// Inside the transaction begun: holds off every other host's migration until the end.
    virtual void LockSchema() = 0;
    /// Inside the transaction begun: notes that the schema is now version.
    virtual void SetSchemaVersion(int version) = 0;
    /// A schema step, written in SQLite's column types, in this engine's.
    virtual std::string SchemaStep(const char* step) const = 0;
    /// The database is the embedded file.
    virtual bool Embedded() const = 0;
};
