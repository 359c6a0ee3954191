#include "host/SqlTransaction.h"

#include "host/SqlStatement.h"

#include <sqlite3.h>

namespace {

void Execute(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw SqlError::Last(db);
}

} // namespace

SqlTransaction::SqlTransaction(sqlite3* db)
    : m_db(db)
{
    Execute(m_db, "BEGIN IMMEDIATE");
}

SqlTransaction::~SqlTransaction()
{
    if (m_open)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqlTransaction::Commit()
{
    Execute(m_db, "COMMIT");
    m_open = false;
}
