#include "host/PgStatement.h"

#include "host/PgConnection.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

PgStatement::PgStatement(PgConnection& connection, const std::string& sql)
    : m_connection(connection)
    , m_sql(Numbered(sql))
    , m_name(connection.NextName())
{
    PrepareOnServer(m_connection.Live());
}

PgStatement::~PgStatement()
{
    PQclear(m_result);
    // A statement of an earlier connection went with it.
    if (m_generation != m_connection.Generation())
        return;
    PGconn* conn = nullptr;
    try {
        conn = m_connection.Live();
    } catch (const SqlError&) {
        return;
    }
    if (m_connection.Generation() == m_generation)
        PQclear(PQexec(conn, ("DEALLOCATE " + m_name).c_str()));
}

std::string PgStatement::Numbered(const std::string& sql)
{
    std::string out;
    int next = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        char c = sql[i];
        if (c == '\'')
            quoted = !quoted;
        if (c != '?' || quoted) {
            out += c;
            continue;
        }
        std::size_t digits = i + 1;
        while (digits < sql.size() && std::isdigit(static_cast<unsigned char>(sql[digits])))
            ++digits;
        std::string number = digits > i + 1 ? sql.substr(i + 1, digits - i - 1) : std::to_string(++next);
        out += "$" + number;
        i = digits - 1;
    }
    return out;
}

void PgStatement::PrepareOnServer(PGconn* conn)
{
    PGresult* prepared = PQprepare(conn, m_name.c_str(), m_sql.c_str(), 0, nullptr);
    if (PQresultStatus(prepared) != PGRES_COMMAND_OK)
        throw m_connection.Failure(prepared);
    PQclear(prepared);
    PGresult* described = PQdescribePrepared(conn, m_name.c_str());
    if (PQresultStatus(described) != PGRES_COMMAND_OK)
        throw m_connection.Failure(described);
    m_parameters = PQnparams(described);
    PQclear(described);
    // Prepared again on a new connection, the statement keeps the values bound to it.
    m_values.resize(static_cast<std::size_t>(m_parameters));
    m_binary.resize(static_cast<std::size_t>(m_parameters));
    m_generation = m_connection.Generation();
}

SqlStatement& PgStatement::Bind(int index, std::int64_t value)
{
    return Bind(index, std::to_string(value));
}

SqlStatement& PgStatement::Bind(int index, double value)
{
    // Seventeen digits bring every double back as it was.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return Bind(index, std::string(text));
}

SqlStatement& PgStatement::Bind(int index, const std::string& value)
{
    if (index < 1 || index > m_parameters)
        throw SqlError("parameter " + std::to_string(index) + " is out of range");
    m_values[static_cast<std::size_t>(index - 1)] = value;
    m_binary[static_cast<std::size_t>(index - 1)] = 0;
    return *this;
}

SqlStatement& PgStatement::BindBlob(int index, const std::string& bytes)
{
    Bind(index, bytes);
    m_binary[static_cast<std::size_t>(index - 1)] = 1;
    return *this;
}

SqlStatement& PgStatement::BindNull(int index)
{
    if (index < 1 || index > m_parameters)
        throw SqlError("parameter " + std::to_string(index) + " is out of range");
    m_values[static_cast<std::size_t>(index - 1)].reset();
    return *this;
}

bool PgStatement::Step()
{
    if (m_result != nullptr)
        return ++m_row < PQntuples(m_result);
    PGconn* conn = m_connection.Live();
    if (m_generation != m_connection.Generation())
        PrepareOnServer(conn);
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const std::optional<std::string>& value : m_values) {
        values.push_back(value ? value->data() : nullptr);
        lengths.push_back(value ? static_cast<int>(value->size()) : 0);
    }
    PGresult* result = PQexecPrepared(
        conn, m_name.c_str(), m_parameters, values.data(), lengths.data(), m_binary.data(), 0);
    ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw m_connection.Failure(result);
    m_result = result;
    m_row = 0;
    return m_row < PQntuples(m_result);
}

SqlStatement& PgStatement::Reset()
{
    PQclear(m_result);
    m_result = nullptr;
    m_row = -1;
    m_values.assign(static_cast<std::size_t>(m_parameters), std::nullopt);
    m_binary.assign(static_cast<std::size_t>(m_parameters), 0);
    return *this;
}

const char* PgStatement::Cell(int column) const
{
    if (m_result == nullptr || m_row < 0 || m_row >= PQntuples(m_result) || column >= PQnfields(m_result)
        || PQgetisnull(m_result, m_row, column))
        return nullptr;
    return PQgetvalue(m_result, m_row, column);
}

std::int64_t PgStatement::Int(int column) const
{
    const char* cell = Cell(column);
    return cell != nullptr ? std::strtoll(cell, nullptr, 10) : 0;
}

double PgStatement::Real(int column) const
{
    const char* cell = Cell(column);
    return cell != nullptr ? std::strtod(cell, nullptr) : 0;
}

std::string PgStatement::Text(int column) const
{
    const char* cell = Cell(column);
    // A BLOB (bytea) comes as text in hex; its bytes are what was stored.
    constexpr Oid kBytea = 17;
    if (cell != nullptr && PQftype(m_result, column) == kBytea) {
        std::size_t length = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(cell), &length);
        if (bytes == nullptr)
            throw SqlError("a stored picture cannot be read");
        std::string value(reinterpret_cast<const char*>(bytes), length);
        PQfreemem(bytes);
        return value;
    }
    return cell != nullptr ? std::string(cell, static_cast<std::size_t>(PQgetlength(m_result, m_row, column)))
                           : std::string();
}
