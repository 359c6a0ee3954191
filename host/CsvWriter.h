#pragma once

#include <string>

/// Builds RFC 4180 CSV: comma separators, CRLF line ends, a field in double quotes (its
/// quotes doubled) when it holds the separator, a quote or a line break. Texts pass as they
/// are (UTF-8), except that a field a spreadsheet would take for a formula (one starting with
/// '=', '+', '-', '@', a tab or a carriage return, and not a plain number such as "-2" or
/// "-3.5") is written in quotes after an apostrophe, so it shows as the text it is.
class CsvWriter {
public:
    /// Commas between fields and a decimal point in numbers (RFC 4180), or another pair:
    /// a Polish spreadsheet reads ';' and ',' ("-3,5" is then the plain number).
    explicit CsvWriter(char separator = ',', char decimal = '.')
        : m_separator(separator)
        , m_decimal(decimal)
    {
    }

    /// What a Polish spreadsheet opens as columns: ';' between fields, decimal commas.
    static CsvWriter Polish() { return CsvWriter(';', ','); }

    /// Adds one field to the current row.
    CsvWriter& Field(const std::string& value);
    /// Ends the current row.
    CsvWriter& EndRow();

    /// The rows written so far.
    const std::string& Text() const { return m_text; }

    /// The mark that starts a UTF-8 file a spreadsheet should read as UTF-8 (it guesses the
    /// system's code page otherwise).
    static constexpr const char* kUtf8Bom = "\xEF\xBB\xBF";

    /// A number written with a dot (PlainNumber, the table's cells) with a decimal comma.
    static std::string DecimalComma(std::string number);

private:
    std::string m_text;
    char m_separator { ',' };
    char m_decimal { '.' };
    bool m_rowStarted = false;
};
