#include "host/PgStatement.h"

#include "host/PgConnection.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace {

// The server's numbers for the types its rows come in.
constexpr Oid kBytea = 17;
constexpr Oid kName = 19;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;
constexpr Oid kText = 25;
constexpr Oid kFloat4 = 700;
constexpr Oid kFloat8 = 701;
constexpr Oid kBpchar = 1042;
constexpr Oid kVarchar = 1043;

/// A column of this type comes as the bytes this file reads: the numbers in network order,
/// the texts and bytes as they are.
bool ReadAsBytes(Oid type)
{
    switch (type) {
    case kBytea:
    case kName:
    case kInt8:
    case kInt2:
    case kInt4:
    case kText:
    case kFloat4:
    case kFloat8:
    case kBpchar:
    case kVarchar:
        return true;
    default:
        return false;
    }
}

/// The first bytes of a cell as an unsigned number in network order.
std::uint64_t NetworkOrder(const char* cell, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | static_cast<unsigned char>(cell[i]);
    return value;
}

} // namespace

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
    // A statement of an earlier connection, or of one gone, went with it: connecting again
    // only to forget it would hold up the caller for nothing.
    PGconn* conn = m_connection.Current();
    if (conn == nullptr || m_generation != m_connection.Generation())
        return;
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
    // Rows come as bytes when every column is of a type read from them: years of a patient's
    // trainings are then read without a number written out as text by the server and parsed
    // back here.
    m_types.clear();
    for (int column = 0; column < PQnfields(described); ++column)
        m_types.push_back(PQftype(described, column));
    m_resultFormat = std::all_of(m_types.begin(), m_types.end(), ReadAsBytes) ? 1 : 0;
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
    // Seventeen digits bring every double back as it was. A negative zero goes as zero, as
    // the file keeps it, so both stores give back the same records.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value == 0 ? 0.0 : value);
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
        return ++m_row < m_rows;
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
        conn, m_name.c_str(), m_parameters, values.data(), lengths.data(), m_binary.data(), m_resultFormat);
    ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw m_connection.Failure(result);
    m_result = result;
    m_rows = PQntuples(result);
    m_row = 0;
    return m_row < m_rows;
}

SqlStatement& PgStatement::Reset()
{
    PQclear(m_result);
    m_result = nullptr;
    m_rows = 0;
    m_row = -1;
    m_values.assign(static_cast<std::size_t>(m_parameters), std::nullopt);
    m_binary.assign(static_cast<std::size_t>(m_parameters), 0);
    return *this;
}

const char* PgStatement::Cell(int column) const
{
    if (m_row < 0 || m_row >= m_rows || column < 0 || column >= static_cast<int>(m_types.size())
        || PQgetisnull(m_result, m_row, column))
        return nullptr;
    return PQgetvalue(m_result, m_row, column);
}

std::int64_t PgStatement::Int(int column) const
{
    const char* cell = Cell(column);
    if (cell == nullptr)
        return 0;
    if (m_resultFormat == 0)
        return std::strtoll(cell, nullptr, 10);
    switch (m_types[static_cast<std::size_t>(column)]) {
    case kInt2:
        return static_cast<std::int16_t>(NetworkOrder(cell, 2));
    case kInt4:
        return static_cast<std::int32_t>(NetworkOrder(cell, 4));
    case kInt8:
        return static_cast<std::int64_t>(NetworkOrder(cell, 8));
    case kFloat4:
    case kFloat8:
        return static_cast<std::int64_t>(Real(column));
    default:
        return std::strtoll(cell, nullptr, 10);
    }
}

double PgStatement::Real(int column) const
{
    const char* cell = Cell(column);
    if (cell == nullptr)
        return 0;
    if (m_resultFormat == 0)
        return std::strtod(cell, nullptr);
    switch (m_types[static_cast<std::size_t>(column)]) {
    case kFloat8:
        return std::bit_cast<double>(NetworkOrder(cell, 8));
    case kFloat4:
        return std::bit_cast<float>(static_cast<std::uint32_t>(NetworkOrder(cell, 4)));
    case kInt2:
    case kInt4:
    case kInt8:
        return static_cast<double>(Int(column));
    default:
        return std::strtod(cell, nullptr);
    }
}

std::string PgStatement::Text(int column) const
{
    const char* cell = Cell(column);
    if (cell == nullptr)
        return {};
    const Oid type = m_types[static_cast<std::size_t>(column)];
    if (m_resultFormat == 1) {
        // A number as the shortest text that reads back the same (as the server writes a
        // finite one).
        char text[40];
        switch (type) {
        case kInt2:
        case kInt4:
        case kInt8:
            return std::to_string(Int(column));
        case kFloat4:
            return { text, std::to_chars(text, text + sizeof text, static_cast<float>(Real(column))).ptr };
        case kFloat8:
            return { text, std::to_chars(text, text + sizeof text, Real(column)).ptr };
        default:
            // Texts and a BLOB's bytes as they are.
            return { cell, static_cast<std::size_t>(PQgetlength(m_result, m_row, column)) };
        }
    }
    // A BLOB (bytea) comes as text in hex; its bytes are what was stored.
    if (type == kBytea) {
        std::size_t length = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(cell), &length);
        if (bytes == nullptr)
            throw SqlError("a stored picture cannot be read");
        std::string value(reinterpret_cast<const char*>(bytes), length);
        PQfreemem(bytes);
        return value;
    }
    return { cell, static_cast<std::size_t>(PQgetlength(m_result, m_row, column)) };
}
