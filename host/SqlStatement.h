#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

/// A database call that failed; the message is SQLite's, the code its extended result code
/// (0 when the failure is the host's own finding, such as a foreign file).
class SqlError : public std::runtime_error {
public:
    explicit SqlError(const std::string& message, int code = 0)
        : std::runtime_error(message)
        , Code(code)
    {
    }
    /// The failure as an SQLite code of db's last call.
    static SqlError Last(sqlite3* db);

    int Code { 0 };
};

/// One prepared SQLite statement. Values from outside always go in through Bind, never into
/// the SQL text. Finalised when destroyed; Reset makes it ready to run again, so a store
/// prepares each of its statements once.
class SqlStatement {
public:
    /// Prepares sql on db. Throws SqlError.
    SqlStatement(sqlite3* db, const char* sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    /// Binds the 1-based parameter index. Texts are UTF-8 and copied.
    SqlStatement& Bind(int index, std::int64_t value);
    SqlStatement& Bind(int index, double value);
    SqlStatement& Bind(int index, const std::string& value);
    SqlStatement& BindNull(int index);
    /// Binds bytes as a BLOB (copied).
    SqlStatement& BindBlob(int index, const std::string& bytes);

    /// Runs one step: true when a row is there to read, false when the statement is done.
    /// Throws SqlError.
    bool Step();
    /// Steps to the end, for statements that return no rows.
    void Run();
    /// Makes the statement ready for its next run with new values (bindings cleared).
    SqlStatement& Reset();

    /// Columns of the current row, 0-based. A NULL reads as 0 or an empty text; a BLOB's
    /// Text is its bytes.
    std::int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    sqlite3* m_db { nullptr };
    sqlite3_stmt* m_statement { nullptr };
};
