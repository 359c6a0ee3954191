#pragma once
// Test support: one connection to a test server that stays open, for what a test does between
// the host's calls (a lock held, a channel listened to).

#include <string>

struct pg_conn;

/// A connection to a test server's database, closed when the object goes.
class PostgresSession {
public:
    /// Connects with conninfo. Throws std::runtime_error with libpq's message.
    explicit PostgresSession(const std::string& conninfo);
    ~PostgresSession();
    PostgresSession(const PostgresSession&) = delete;
    PostgresSession& operator=(const PostgresSession&) = delete;

    /// Runs one SQL text; gives the first column of the first row ("" when none). Throws
    /// std::runtime_error with the server's message.
    std::string Run(const std::string& sql);
    /// Waits until count notifications have come on the channels this session listens to
    /// (LISTEN), counting those come already; false when they have not within seconds.
    bool WaitForNotifications(int count, int seconds);

private:
    pg_conn* m_conn { nullptr };
    int m_notified { 0 };
};
