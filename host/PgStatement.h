#pragma once

#include "host/SqlStatement.h"

#include <libpq-fe.h>

#include <optional>
#include <string>
#include <vector>

class PgConnection;

/// One statement prepared on the server, with its values bound as texts the server reads
/// in the columns' types. Step runs it on the first call and walks its rows after. Rows whose
/// columns are all numbers, texts or bytes come in the server's binary form.
class PgStatement : public SqlStatement {
public:
    /// sql with `?` or `?N` parameters, which become `$N`. Throws SqlError.
    PgStatement(PgConnection& connection, const std::string& sql);
    ~PgStatement() override;
    PgStatement(const PgStatement&) = delete;
    PgStatement& operator=(const PgStatement&) = delete;

    SqlStatement& Bind(int index, std::int64_t value) override;
    SqlStatement& Bind(int index, double value) override;
    SqlStatement& Bind(int index, const std::string& value) override;
    /// The same as Bind: the values go to the server as texts anyway.
    SqlStatement& BindKept(int index, const std::string& value) override { return Bind(index, value); }
    SqlStatement& BindNull(int index) override;
    SqlStatement& BindBlob(int index, const std::string& bytes) override;
    bool Step() override;
    SqlStatement& Reset() override;
    std::int64_t Int(int column) const override;
    double Real(int column) const override;
    std::string Text(int column) const override;

    /// `?` and `?N` as `$N`; question marks inside quotes stay.
    static std::string Numbered(const std::string& sql);

private:
    void PrepareOnServer(PGconn* conn);
    const char* Cell(int column) const;

    PgConnection& m_connection;
    std::string m_sql;
    std::string m_name;
    int m_generation { -1 };
    int m_parameters { 0 };
    std::vector<std::optional<std::string>> m_values;
    /// Per parameter: 1 for bytes sent as they are (a BLOB), 0 for a text.
    std::vector<int> m_binary;
    /// The types of the rows' columns, as the server described the statement.
    std::vector<Oid> m_types;
    /// 1 when the rows come in binary form, 0 when as texts.
    int m_resultFormat { 0 };
    PGresult* m_result { nullptr };
    int m_rows { 0 };
    int m_row { -1 };
};
