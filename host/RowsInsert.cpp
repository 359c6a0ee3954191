#include "host/RowsInsert.h"

#include "host/SqlConnection.h"
#include "host/StatementInUse.h"

RowsInsert::RowsInsert(SqlConnection& db, std::string head, int columns)
    : m_db(db)
    , m_head(std::move(head))
    , m_columns(columns)
{
}

RowsInsert::~RowsInsert() = default;

SqlStatement& RowsInsert::Chunk(int power)
{
    std::unique_ptr<SqlStatement>& statement = m_chunks[static_cast<std::size_t>(power)];
    if (statement)
        return statement->Reset();
    std::string row = "(?";
    for (int column = 1; column < m_columns; ++column)
        row += ", ?";
    row += ")";
    std::string sql = m_head + " VALUES " + row;
    for (int n = 1; n < (1 << power); ++n)
        sql += ", " + row;
    statement = m_db.Prepare(sql);
    return *statement;
}

void RowsInsert::Run(std::size_t rows, const BindRow& bind)
{
    std::size_t done = 0;
    for (int power = kLargestPower; power >= 0; --power) {
        const std::size_t chunk = std::size_t { 1 } << power;
        while (rows - done >= chunk) {
            StatementInUse insert(Chunk(power));
            for (std::size_t n = 0; n < chunk; ++n)
                bind(*insert, static_cast<int>(n) * m_columns + 1, done + n);
            insert->Run();
            done += chunk;
        }
    }
}
