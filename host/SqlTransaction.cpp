/*
 * Ties a write transaction to the object's scope.
 */
#include "host/SqlTransaction.h"

#include "host/SqlConnection.h"

SqlTransaction::SqlTransaction(SqlConnection& connection)
    : m_connection(connection)
{
    m_connection.Begin();
}

SqlTransaction::~SqlTransaction()
{
    if (m_open)
        m_connection.Rollback();
}

void SqlTransaction::Commit()
{
    m_connection.Commit();
    // Reached only when the commit did not throw; otherwise the destructor still rolls back.
    m_open = false;
}
