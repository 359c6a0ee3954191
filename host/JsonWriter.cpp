/*
 * Builds the text of a JSON object as members are added. Each Add overload turns its value into
 * finished JSON text and hands it to Member, which appends the pair to one shared string. Text
 * only wraps that string in braces, so it can be called at any time and adding can go on
 * afterwards.
 */
#include "host/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

void JsonWriter::Add(std::string_view name, std::int64_t value)
{
    Member(name, std::to_string(value));
}

void JsonWriter::Add(std::string_view name, double value)
{
    if (!std::isfinite(value)) {
        Member(name, "null");
        return;
    }
    // The shortest text that reads back as the same double, so no digit of a time is lost.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Member(name, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

void JsonWriter::Add(std::string_view name, std::string_view utf8)
{
    Member(name, Quote(utf8));
}

// A const char* converts to bool more readily than to std::string_view, so without the header's
// own overload for it a string literal would land here and be written as true.
void JsonWriter::Add(std::string_view name, bool value)
{
    Member(name, value ? "true" : "false");
}

std::string JsonWriter::Text() const
{
    if (m_members.empty())
        return "{}\n";
    return "{\n" + m_members + "\n}\n";
}

std::string JsonWriter::Quote(std::string_view text)
{
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            // Where char is signed, the bytes of "ż" (0xC5 0xBC) are negative; without the cast
            // they would count as control characters instead of being copied unchanged.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                quoted += escape;
            } else {
                quoted += c;
            }
        }
    }
    quoted += '"';
    return quoted;
}

void JsonWriter::Member(std::string_view name, std::string_view json)
{
    // Putting the separator before every member but the first leaves no trailing comma, which JSON
    // forbids.
    if (!m_members.empty())
        m_members += ",\n";
    m_members += "  ";
    m_members += Quote(name);
    m_members += ": ";
    m_members += json;
}
