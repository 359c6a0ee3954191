#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Writes one flat JSON object, member by member, in the order they are added.
/// Texts are UTF-8 and are escaped as JSON requires; numbers that JSON cannot hold
/// (infinities, NaN) are written as null.
class JsonWriter {
public:
    /// Adds the member name with value (a number, a UTF-8 text or true/false).
    void Add(std::string_view name, std::int64_t value);
    void Add(std::string_view name, double value);
    void Add(std::string_view name, std::string_view utf8);
    void Add(std::string_view name, const char* utf8) { Add(name, std::string_view(utf8)); }
    void Add(std::string_view name, bool value);

    /// The object so far, one member per line, ending with a line end.
    std::string Text() const;

    /// text as a JSON string literal, quotes included.
    static std::string Quote(std::string_view text);
    /// Appends Quote(text) to json.
    static void AppendQuoted(std::string& json, std::string_view text);

private:
    void Member(std::string_view name, std::string_view json);

    std::string m_members;
};
