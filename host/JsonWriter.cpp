/*
 * Builds one flat JSON object as text. The Add overloads turn a value into JSON and pass it to
 * Member, which appends it to m_members in call order; Text puts the braces round what has been
 * added so far. A name added twice appears twice.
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
    // JSON has no NaN or infinity; null keeps the member in place.
    if (!std::isfinite(value)) {
        Member(name, "null");
        return;
    }
    // The shortest text that reads back as the same double, so no digit of a time is lost.
    char buffer[64];
    // to_chars adds no terminating zero, so the length comes from result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Member(name, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

void JsonWriter::Add(std::string_view name, std::string_view utf8)
{
    Member(name, Quote(utf8));
}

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
    std::string quoted;
    AppendQuoted(quoted, text);
    return quoted;
}

void JsonWriter::AppendQuoted(std::string& json, std::string_view text)
{
    json += '"';
    // Runs of plain characters go in whole; most texts are one run.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The cast keeps UTF-8 bytes from 0x80 up plain; as a signed char they would be negative
        // and taken for control characters.
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
            continue;
        // Copies the run before the special character. For a"b the quote brings in a and moves
        // plain to b, which the append after the loop copies.
        json.append(text, plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default: {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            json += escape;
        }
        }
    }
    json.append(text, plain);
    json += '"';
}

void JsonWriter::Member(std::string_view name, std::string_view json)
{
    // The comma goes before each member but the first, so none trails.
    if (!m_members.empty())
        m_members += ",\n";
    m_members += "  ";
    m_members += Quote(name);
    m_members += ": ";
    m_members += json;
}
