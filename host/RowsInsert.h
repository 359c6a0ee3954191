#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class SqlConnection;
class SqlStatement;

/// Inserts many rows of one table with few statements: the rows go in chunks of 64, 32, …,
/// 1 rows, one statement with a VALUES list per chunk, so a training's tasks cost a few
/// statements instead of one each. Each chunk's statement is prepared once, on first use,
/// and kept for the connection's life.
class RowsInsert {
public:
    /// Binds one row's values to the statement, from the 1-based parameter `first` on:
    /// (statement, first, row).
    using BindRow = std::function<void(SqlStatement&, int, std::size_t)>;

    /// head: the statement up to VALUES ("INSERT INTO t(a, b, c)"), our own SQL; columns:
    /// how many values a row has.
    RowsInsert(SqlConnection& db, std::string head, int columns);
    ~RowsInsert();
    RowsInsert(const RowsInsert&) = delete;
    RowsInsert& operator=(const RowsInsert&) = delete;

    /// Inserts rows 0 to rows - 1 in their order, each bound by bind. Throws SqlError.
    void Run(std::size_t rows, const BindRow& bind);

private:
    /// The statement of a chunk of 2^power rows.
    SqlStatement& Chunk(int power);

    /// The largest chunk: 64 rows of a task's 21 values (1 344 parameters) stay far below
    /// either engine's limit of parameters (SQLite's 32 766 at the least, the server's 65 535).
    static constexpr int kLargestPower = 6;

    SqlConnection& m_db;
    std::string m_head;
    int m_columns { 0 };
    std::array<std::unique_ptr<SqlStatement>, kLargestPower + 1> m_chunks;
};
