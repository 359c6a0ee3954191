#include "host/CsvWriter.h"

#include <string_view>

namespace {

/// "-2", "-3.5", "+1" (with the decimal given): a number a spreadsheet reads as one, never
/// as a formula.
bool PlainNumber(std::string_view value, char decimal)
{
    std::size_t at = value.empty() || (value[0] != '-' && value[0] != '+') ? 0 : 1;
    std::size_t digits = 0;
    bool point = false;
    for (; at < value.size(); ++at) {
        if (value[at] >= '0' && value[at] <= '9')
            ++digits;
        else if (value[at] == decimal && !point)
            point = true;
        else
            return false;
    }
    return digits > 0;
}

/// Whether a spreadsheet opening the file would run the field as a formula (a patient
/// named "=HYPERLINK(…)" or "+48 600 100 200").
bool ReadAsFormula(std::string_view value, char decimal)
{
    return !value.empty() && std::string_view("=+-@\t\r").find(value[0]) != std::string_view::npos
        && !PlainNumber(value, decimal);
}

} // namespace

CsvWriter& CsvWriter::Field(const std::string& value)
{
    if (m_rowStarted)
        m_text += m_separator;
    m_rowStarted = true;
    const bool formula = ReadAsFormula(value, m_decimal);
    const char breaking[] = { m_separator, '"', '\r', '\n', '\0' };
    if (!formula && value.find_first_of(breaking) == std::string::npos) {
        m_text += value;
        return *this;
    }
    m_text += '"';
    // The apostrophe is the spreadsheets' own mark of a cell typed as text.
    if (formula)
        m_text += '\'';
    for (char c : value) {
        if (c == '"')
            m_text += '"';
        m_text += c;
    }
    m_text += '"';
    return *this;
}

CsvWriter& CsvWriter::EndRow()
{
    m_text += "\r\n";
    m_rowStarted = false;
    return *this;
}

std::string CsvWriter::DecimalComma(std::string number)
{
    for (char& c : number) {
        if (c == '.')
            c = ',';
    }
    return number;
}
