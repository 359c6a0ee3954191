#include "host/SqliteStatement.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace {

/// How a NaN stands in a column of a number, as PostgreSQL writes it too.
constexpr const char* kNotANumber = "NaN";

void Check(sqlite3* db, int status)
{
    if (status != SQLITE_OK)
        throw SqlError::Last(db);
}

} // namespace

SqlError SqlError::Last(sqlite3* db)
{
    SqlError error(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
    // What the row holds: a constraint it breaks, a value of the wrong type or too big.
    int primary = error.Code & 0xff;
    error.Refused = primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH || primary == SQLITE_TOOBIG;
    return error;
}

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql)
    : m_db(db)
{
    Check(m_db, sqlite3_prepare_v2(m_db, sql, -1, &m_statement, nullptr));
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

SqlStatement& SqliteStatement::Bind(int index, std::int64_t value)
{
    Check(m_db, sqlite3_bind_int64(m_statement, index, value));
    return *this;
}

SqlStatement& SqliteStatement::Bind(int index, double value)
{
    // SQLite keeps no NaN: it would become NULL, which a column of a number refuses, and the
    // whole training with it. The word keeps it (a REAL column keeps a text that is no
    // number as it is), and Real reads it back; infinities are numbers SQLite keeps.
    if (std::isnan(value))
        return Bind(index, std::string(kNotANumber));
    Check(m_db, sqlite3_bind_double(m_statement, index, value));
    return *this;
}

SqlStatement& SqliteStatement::Bind(int index, const std::string& value)
{
    Check(m_db,
        sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

SqlStatement& SqliteStatement::BindKept(int index, const std::string& value)
{
    Check(m_db, sqlite3_bind_text64(m_statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    return *this;
}

SqlStatement& SqliteStatement::BindBlob(int index, const std::string& bytes)
{
    Check(m_db, sqlite3_bind_blob64(m_statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

SqlStatement& SqliteStatement::BindNull(int index)
{
    Check(m_db, sqlite3_bind_null(m_statement, index));
    return *this;
}

bool SqliteStatement::Step()
{
    int status = sqlite3_step(m_statement);
    if (status == SQLITE_ROW)
        return true;
    if (status == SQLITE_DONE)
        return false;
    throw SqlError::Last(m_db);
}

std::int64_t SqliteStatement::Int(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double SqliteStatement::Real(int column) const
{
    if (sqlite3_column_type(m_statement, column) == SQLITE_TEXT && Text(column) == kNotANumber)
        return std::numeric_limits<double>::quiet_NaN();
    return sqlite3_column_double(m_statement, column);
}

std::string SqliteStatement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (text == nullptr)
        return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)));
}

SqlStatement& SqliteStatement::Reset()
{
    // A failed earlier run reports its error from reset too; that run was already reported.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    return *this;
}
