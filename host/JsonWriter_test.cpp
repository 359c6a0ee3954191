/*
 * Checks the exact text the writer produces for numbers, flags, an empty object and escaped
 * strings.
 */
#include "host/JsonWriter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(JsonWriter, WritesMembersInOrderWithJsonNumbers)
{
    JsonWriter json;
    // A plain 0 would be ambiguous among the Add overloads, so the type is spelled out.
    json.Add("Total", std::int64_t { 0 });
    json.Add("MinTime", 60.0);
    // The literal has more digits than a double keeps; the expected text is the shortest that
    // reads back the same.
    json.Add("StartTime", 46378.123456789012);
    json.Add("Score", -12.5);
    json.Add("Broken", std::numeric_limits<double>::quiet_NaN());
    json.Add("UsrBreak", true);
    EXPECT_EQ(json.Text(),
        "{\n"
        "  \"Total\": 0,\n"
        "  \"MinTime\": 60,\n"
        "  \"StartTime\": 46378.12345678901,\n"
        "  \"Score\": -12.5,\n"
        "  \"Broken\": null,\n"
        "  \"UsrBreak\": true\n"
        "}\n");
    EXPECT_EQ(JsonWriter().Text(), "{}\n");
}

TEST(JsonWriter, EscapesTextsAndKeepsUtf8)
{
    struct Case {
        std::string_view Text;
        const char* Json;
    };
    // The explicit length 3 keeps the NUL byte, where a plain literal would end before it.
    const Case cases[] = {
        { "zażółć", "\"zażółć\"" },
        { "a\"b\\c", "\"a\\\"b\\\\c\"" },
        { "line\nnext\ttab\r", "\"line\\nnext\\ttab\\r\"" },
        { std::string_view("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\"" },
        { "", "\"\"" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonWriter::Quote(c.Text), c.Json);
}

} // namespace
