/*
 * Holds one libpq connection for the object's whole life, to run SQL on it and to count the
 * notifications it receives. The constructor leaves an open connection or throws, so the other
 * methods need not check for one.
 */
#include "testsupport/PostgresSession.h"

#include <libpq-fe.h>

#include <chrono>
#include <poll.h>
#include <stdexcept>

PostgresSession::PostgresSession(const std::string& conninfo)
    : m_conn(PQconnectdb(conninfo.c_str()))
{
    if (PQstatus(m_conn) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish. The destructor
        // does not run after a throwing constructor, hence the closing here.
        std::string message = PQerrorMessage(m_conn);
        PQfinish(m_conn);
        throw std::runtime_error("cannot connect to the test server: " + message);
    }
}

PostgresSession::~PostgresSession()
{
    PQfinish(m_conn);
}

std::string PostgresSession::Run(const std::string& sql)
{
    PGresult* result = PQexec(m_conn, sql.c_str());
    ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        std::string message = PQresultErrorMessage(result);
        PQclear(result);
        throw std::runtime_error("the test server refused " + sql + ": " + message);
    }
    // The value lives inside result and must be copied before PQclear; an SQL NULL also comes back
    // as "".
    std::string first = PQntuples(result) > 0 && PQnfields(result) > 0 ? PQgetvalue(result, 0, 0) : "";
    PQclear(result);
    return first;
}

bool PostgresSession::WaitForNotifications(int count, int seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        if (PQconsumeInput(m_conn) == 0)
            return false;
        while (PGnotify* notify = PQnotifies(m_conn)) {
            ++m_notified;
            PQfreemem(notify);
        }
        // m_notified is never reset, so count is a total for the session: after a wait for 2, one
        // more notification is awaited with 3.
        if (m_notified >= count)
            return true;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        // Woken by the server's next message, not by a clock.
        pollfd socket { PQsocket(m_conn), POLLIN, 0 };
        ::poll(&socket, 1, static_cast<int>(left.count()));
    }
}
