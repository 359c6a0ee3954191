#pragma once

#include "host/SqlStatement.h"

/// A prepared statement in use: reset when the use ends, so a statement left on a row
/// never keeps the connection reading an old state of the file.
class StatementInUse {
public:
    explicit StatementInUse(SqlStatement& statement)
        : m_statement(statement)
    {
    }
    ~StatementInUse() { m_statement.Reset(); }
    StatementInUse(const StatementInUse&) = delete;
    StatementInUse& operator=(const StatementInUse&) = delete;

    SqlStatement* operator->() const { return &m_statement; }
    SqlStatement& operator*() const { return m_statement; }

private:
    SqlStatement& m_statement;
};
