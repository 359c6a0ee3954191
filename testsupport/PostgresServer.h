#pragma once
// Test support: a PostgreSQL server of a test's own, made with initdb in a scratch folder and
// listening only on a Unix socket there, stopped and removed when the object goes.

#include "testsupport/TempFolder.h"

#include <filesystem>
#include <string>
#include <vector>

/// What a test server is started with beyond its usual settings: "name=value" each, as the
/// server's -c takes them (fsync=off for a case that does not test durability).
using PostgresSettings = std::vector<std::string>;

/// A fresh cluster. Started as root (as the tests run in CI), the server runs as the
/// unprivileged user nobody, since postgres refuses root; otherwise as the user running.
/// Its superuser is "postgres", trusted on the socket.
class PostgresServer {
public:
    /// initdb and start. Throws std::runtime_error with the tool's log when either fails.
    explicit PostgresServer(PostgresSettings settings = {});
    /// A standby of the primary whose socket is in primarySocket, made with
    /// pg_basebackup -R (streaming over that socket), started; it takes none of the
    /// primary's settings.
    explicit PostgresServer(const std::string& primarySocket, PostgresSettings settings = {});
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    /// The folder of the socket (the conninfo's host).
    std::string SocketFolder() const { return m_folder.Root().string(); }
    /// A libpq connection string for database as the superuser.
    std::string Conninfo(const std::string& database = "postgres") const;
    /// Makes a new, empty database; gives its name (kolaris_1, kolaris_2 ...).
    std::string CreateDatabase();
    /// Runs one SQL text as the superuser on database. Throws std::runtime_error.
    void Execute(const std::string& sql, const std::string& database = "postgres") const;
    /// The first column of the first row of sql's result ("" when none).
    std::string Query(const std::string& sql, const std::string& database = "postgres") const;

    /// Stops the server at once (pg_ctl stop -m immediate): connections break as on a crash.
    /// Its socket goes first, so a client that connects meanwhile finds no server rather than
    /// one going down.
    void Stop();
    /// Starts it again (nothing when it runs).
    void Start();
    /// Makes a standby the primary (pg_ctl promote, waiting).
    void Promote();

    /// The folder of the server programs (initdb, pg_ctl ...).
    static std::filesystem::path Programs();
    /// The name of a server's socket in its folder (.s.PGSQL.<port>), as libpq looks for it.
    static std::string SocketName();

private:
    /// Runs the program of Programs() with args as the server's user; throws with its output.
    void Run(const std::string& program, const std::vector<std::string>& args) const;
    std::string DataFolder() const { return (m_folder.Root() / "data").string(); }

    TempFolder m_folder { "pg_test" };
    PostgresSettings m_settings;
    int m_databases { 0 };
    bool m_running { false };
};
