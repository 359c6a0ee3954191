#pragma once

#include <string>

/// Builds RFC 4180 CSV: comma separators, CRLF line ends, a field in double quotes (its
/// quotes doubled) when it holds a comma, a quote or a line break. Texts pass as they are
/// (UTF-8), except that a field a spreadsheet would take for a formula (one starting with
/// '=', '+', '-', '@', a tab or a carriage return, and not a plain number such as "-2" or
/// "-3.5") is written in quotes after an apostrophe, so it shows as the text it is.
class CsvWriter {
public:
    /// Adds one field to the current row.
    CsvWriter& Field(const std::string& value);
    /// Ends the current row.
    CsvWriter& EndRow();

    /// The rows written so far.
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
    bool m_rowStarted = false;
};
