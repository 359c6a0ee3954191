#include "host/PgConnection.h"

#include "host/PgStatement.h"

#include <algorithm>
#include <chrono>
#include <poll.h>
#include <regex>
#include <sstream>
#include <vector>

namespace {

/// Our advisory lock's number: the host's migrations, on any database of the server.
constexpr long long kSchemaLock = 0x6b6f6c61726973; // "kolaris"

/// The least a commit waits for a synchronous standby, whatever the write wait.
constexpr int kLeastStandbyWaitMs = 1000;

/// The result's rows, cleared when done.
class Result {
public:
    explicit Result(PGresult* result)
        : m_result(result)
    {
    }
    ~Result() { PQclear(m_result); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    PGresult* Get() const { return m_result; }

private:
    PGresult* m_result { nullptr };
};

bool Succeeded(PGresult* result)
{
    ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

/// text's lines, trimmed, as one line joined by "; ", a line said before left out: libpq
/// words a failure over several lines, once per host of the address.
std::string OneLine(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        if (std::find(lines.begin(), lines.end(), line) == lines.end())
            lines.push_back(line);
    }
    std::string joined;
    for (const std::string& line : lines)
        joined += (joined.empty() ? "" : "; ") + line;
    return joined;
}

/// The server's own words for a failed statement: its message and detail, without the
/// level, the statement and the caret under it that the full text has.
std::string ServerWords(PGresult* result)
{
    const char* primary = result != nullptr ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    if (primary == nullptr)
        return {};
    const char* detail = PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL);
    return OneLine(std::string(primary) + (detail != nullptr ? "\n" + std::string(detail) : ""));
}

} // namespace

PgConnection::PgConnection(const std::string& conninfo)
    : m_conninfo(conninfo)
{
    Connect();
}

PgConnection::~PgConnection()
{
    PQfinish(m_conn);
}

void PgConnection::Connect()
{
    PQfinish(m_conn);
    // A server across a network that does not answer must not hold the window for long; a
    // connect_timeout of the connection string's own wins over this one.
    const char* keywords[] = { "connect_timeout", "dbname", nullptr };
    const char* values[] = { "5", m_conninfo.c_str(), nullptr };
    m_conn = PQconnectdbParams(keywords, values, 1);
    ++m_generation;
    if (PQstatus(m_conn) != CONNECTION_OK) {
        // libpq's message names the host and port, never the password.
        std::string message = OneLine(PQerrorMessage(m_conn));
        PQfinish(m_conn);
        m_conn = nullptr;
        throw SqlError("cannot connect to the server: " + message, 0, true);
    }
    // Notices (such as "relation already exists") are the host's own business.
    PQsetNoticeProcessor(
        m_conn, [](void*, const char*) {}, nullptr);
    if (m_waitMs >= 0)
        SetWaitMs(m_waitMs);
}

PGconn* PgConnection::Live()
{
    if (m_lostInTransaction)
        throw SqlError("the connection to the server was lost in the middle of a transaction", 0, true);
    if (Current() == nullptr)
        Connect();
    return m_conn;
}

PGconn* PgConnection::Current() const
{
    return m_conn != nullptr && PQstatus(m_conn) == CONNECTION_OK ? m_conn : nullptr;
}

void PgConnection::Drop()
{
    PQfinish(m_conn);
    m_conn = nullptr;
    m_lostInTransaction = m_inTransaction;
}

SqlError PgConnection::Failure(PGresult* result)
{
    std::string message = ServerWords(result);
    if (message.empty())
        message = OneLine(result != nullptr ? PQresultErrorMessage(result) : "");
    if (message.empty())
        message = OneLine(PQerrorMessage(m_conn));
    const std::string state = result != nullptr && PQresultErrorField(result, PG_DIAG_SQLSTATE) != nullptr
        ? PQresultErrorField(result, PG_DIAG_SQLSTATE)
        : "";
    PQclear(result);
    // The server's errors carry a code; one without is libpq's own, about the connection.
    // libpq may still call a connection whose server has gone OK ("server closed the
    // connection unexpectedly" after the server's farewell warning). Class 08 is a connection
    // failure, 57P01-57P03 a server stopping, crashed or starting.
    bool lost = PQstatus(m_conn) != CONNECTION_OK || state.empty() || state.rfind("08", 0) == 0
        || state == "57P01" || state == "57P02" || state == "57P03";
    if (lost)
        Drop();
    SqlError error(message, 0, lost);
    // lock_not_available: lock_timeout ran out.
    error.Busy = state == "55P03";
    // Class 22 is a value the column cannot take (a wrong type or range, a byte the encoding
    // has not), class 23 a constraint the row breaks: the row itself is refused.
    error.Refused = !lost && (state.rfind("22", 0) == 0 || state.rfind("23", 0) == 0);
    return error;
}

std::unique_ptr<SqlStatement> PgConnection::Prepare(const std::string& sql)
{
    return std::make_unique<PgStatement>(*this, sql);
}

void PgConnection::Execute(const std::string& sql)
{
    PGconn* conn = Live();
    PGresult* result = PQexec(conn, sql.c_str());
    if (!Succeeded(result))
        throw Failure(result);
    PQclear(result);
}

void PgConnection::Begin()
{
    // libpq learns that a connection broke only when it next uses it: without a second try
    // the first training after a restart or a failover would go to the outbox needlessly.
    int generation = m_generation;
    try {
        Execute("BEGIN");
    } catch (const SqlError& error) {
        if (!error.Lost || m_generation != generation)
            throw;
        Execute("BEGIN");
    }
    m_inTransaction = true;
}

void PgConnection::Commit()
{
    // Never on a new connection: there the COMMIT would find nothing to commit, and succeed.
    PGconn* conn = m_lostInTransaction ? nullptr : Current();
    if (conn == nullptr)
        throw SqlError("the connection to the server was lost before the commit", 0, true);
    // Committed or not, the transaction is over: a connection lost now leaves nothing open.
    m_inTransaction = false;
    if (PQsendQuery(conn, "COMMIT") == 0)
        throw Failure(nullptr);
    // A primary with a synchronous standby holds each commit until the standby has it, and
    // while the standby is away, for good; no server setting ends that wait. The commit is
    // made on the primary by then, so after the write wait the host asks the server to stop
    // waiting: it answers that the commit stands (with a warning), and the standby follows
    // when it is back.
    const auto deadline = std::chrono::steady_clock::now()
        + std::chrono::milliseconds(std::max(m_waitMs, kLeastStandbyWaitMs));
    while (PQconsumeInput(conn) != 0 && PQisBusy(conn) != 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            CancelWait(conn);
            break;
        }
        pollfd socket { PQsocket(conn), POLLIN, 0 };
        ::poll(&socket, 1, static_cast<int>(left.count()));
    }
    PGresult* last = nullptr;
    while (PGresult* result = PQgetResult(conn)) {
        PQclear(last);
        last = result;
    }
    if (!Succeeded(last))
        throw Failure(last);
    PQclear(last);
}

void PgConnection::CancelWait(PGconn* conn)
{
    PGcancel* cancel = PQgetCancel(conn);
    if (cancel == nullptr)
        return;
    char reason[256];
    // A cancel that does not get through leaves the wait as it is; the answer still comes.
    PQcancel(cancel, reason, sizeof reason);
    PQfreeCancel(cancel);
}

void PgConnection::Rollback() noexcept
{
    m_inTransaction = false;
    m_lostInTransaction = false;
    if (Current() == nullptr)
        return;
    PQclear(PQexec(m_conn, "ROLLBACK"));
}

void PgConnection::SetWaitMs(int ms)
{
    m_waitMs = ms;
    // Connect sets it on the next connection; trying to connect here would hold up a caller
    // that is only putting its setting back (a server across a network may take seconds).
    if (Current() == nullptr)
        return;
    // 0 would mean no limit; a millisecond is as good as not waiting. Our own number, not
    // outside input.
    Execute("SET lock_timeout = " + std::to_string(ms > 0 ? ms : 1));
}

int PgConnection::SchemaVersion()
{
    if (Tables().count("schema_version") == 0)
        return 0;
    PgStatement read(*this, "SELECT COALESCE(MAX(version), 0) FROM schema_version");
    return read.Step() ? static_cast<int>(read.Int(0)) : 0;
}

std::set<std::string> PgConnection::Tables()
{
    std::set<std::string> tables;
    PgStatement list(*this, "SELECT tablename FROM pg_tables WHERE schemaname = current_schema()");
    while (list.Step())
        tables.insert(list.Text(0));
    return tables;
}

void PgConnection::LockSchema()
{
    Execute("SELECT pg_advisory_xact_lock(" + std::to_string(kSchemaLock) + ")");
}

void PgConnection::SetSchemaVersion(int version)
{
    // One row per migration made, so it shows how often the schema was changed, and when.
    Execute("CREATE TABLE IF NOT EXISTS schema_version ("
            "  version INTEGER NOT NULL,"
            "  migrated TIMESTAMPTZ NOT NULL DEFAULT now())");
    Execute("INSERT INTO schema_version(version) VALUES (" + std::to_string(version) + ")");
}

std::string PgConnection::SchemaStep(const char* step) const
{
    std::string sql = std::regex_replace(
        step, std::regex("\\bINTEGER PRIMARY KEY\\b"), "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    sql = std::regex_replace(sql, std::regex("\\bINTEGER\\b"), "BIGINT");
    sql = std::regex_replace(sql, std::regex("\\bBLOB\\b"), "BYTEA");
    // Texts compare byte by byte, as in the file, whatever language the server's database
    // was made for: the patients and the trainings' starts come in the same order from both
    // stores, and years of starts sort without a language's rules. Only a column takes the
    // collation, a cast's type none.
    sql = std::regex_replace(sql, std::regex("\\bTEXT\\b"), "TEXT COLLATE \"C\"");
    sql = std::regex_replace(sql, std::regex("\\bAS TEXT COLLATE \"C\""), "AS TEXT");
    return std::regex_replace(sql, std::regex("\\bREAL\\b"), "DOUBLE PRECISION");
}
