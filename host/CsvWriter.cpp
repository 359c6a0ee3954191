/*
 * Appends straight to one string; m_rowStarted tells whether a field needs a comma before it.
 */
#include "host/CsvWriter.h"

CsvWriter& CsvWriter::Field(const std::string& value)
{
    if (m_rowStarted)
        m_text += ',';
    // Set for an empty field too, so its comma still follows.
    m_rowStarted = true;
    if (value.find_first_of(",\"\r\n") == std::string::npos) {
        m_text += value;
        return *this;
    }
    m_text += '"';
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
