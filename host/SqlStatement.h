#pragma once

#include "host/SqlError.h"

#include <cstdint>
#include <string>

/// One prepared statement of either engine. Values from outside always go in through Bind,
/// never into the SQL text. Reset makes it ready to run again, so a store prepares each of
/// its statements once. Parameters are written `?` (numbered in order) or `?N`.
class SqlStatement {
public:
    virtual ~SqlStatement() = default;

    /// Binds the 1-based parameter index. Texts are UTF-8 and copied.
    virtual SqlStatement& Bind(int index, std::int64_t value) = 0;
    virtual SqlStatement& Bind(int index, double value) = 0;
    virtual SqlStatement& Bind(int index, const std::string& value) = 0;
    /// Binds a UTF-8 text that the caller keeps as it is until the statement is reset or
    /// the parameter bound again: the embedded engine reads it in place instead of a copy.
    virtual SqlStatement& BindKept(int index, const std::string& value) = 0;
    virtual SqlStatement& BindNull(int index) = 0;
    /// Binds bytes as a BLOB (copied).
    virtual SqlStatement& BindBlob(int index, const std::string& bytes) = 0;

    /// Runs one step: true when a row is there to read, false when the statement is done.
    /// Throws SqlError.
    virtual bool Step() = 0;
    /// Steps to the end, for statements that return no rows.
    void Run()
    {
        while (Step()) { }
    }
    /// Makes the statement ready for its next run with new values (bindings cleared).
    virtual SqlStatement& Reset() = 0;

    /// Columns of the current row, 0-based. A NULL reads as 0 or an empty text; a BLOB's
    /// Text is its bytes.
    virtual std::int64_t Int(int column) const = 0;
    virtual double Real(int column) const = 0;
    virtual std::string Text(int column) const = 0;
};
