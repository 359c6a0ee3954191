#pragma once

#include <filesystem>
#include <string>

/// Where the results store is: an SQLite file (the default, one workstation) or a
/// PostgreSQL server shared by a clinic's workstations, given as a libpq connection string
/// or URI. A password never goes in it: libpq takes it from its password file, a
/// `passfile=` or a service file.
class StoreAddress {
public:
    StoreAddress() = default;
    /// The SQLite file.
    StoreAddress(const std::filesystem::path& file) // NOLINT: a file is the usual store
        : m_file(file)
    {
    }
    /// The SQLite file of that path (a server is named only through Parse).
    StoreAddress(const std::string& file) // NOLINT: as a path
        : m_file(file)
    {
    }

    /// `sqlite:PATH`, or a connection string (`host=… dbname=…`) or URI (`postgresql://…`).
    /// Throws std::invalid_argument with a message a person reads: text that is neither,
    /// a connection string libpq cannot read, or one that carries a password.
    static StoreAddress Parse(const std::string& text);

    /// The store is the clinic's server.
    bool Server() const { return !m_conninfo.empty(); }
    /// The SQLite file (empty for a server).
    const std::filesystem::path& File() const { return m_file; }
    /// The libpq connection string (empty for a file).
    const std::string& Conninfo() const { return m_conninfo; }
    /// What the store is, for a person and for the outbox's records: the file's path, or
    /// "PostgreSQL" with the server's host, port, database and user (never a password).
    std::string Name() const;
    /// There is no place for a store (no application-data folder).
    bool Empty() const { return m_file.empty() && m_conninfo.empty(); }

private:
    std::filesystem::path m_file;
    std::string m_conninfo;
};
