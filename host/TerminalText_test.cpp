/*
 * Checks TerminalText against a table of exact input and output pairs.
 */
#include "host/TerminalText.h"

#include <gtest/gtest.h>

TEST(TerminalText, WritesOutEveryControlCharacterAndKeepsTheRest)
{
    // The NUL case gives its length, 9, because a plain literal would stop at the NUL.
    struct Case {
        std::string in, out;
    } cases[] = {
        { "Zażółć gęślą jaźń", "Zażółć gęślą jaźń" },
        { "dwa\nwiersze\tz tabulatorem", "dwa\\nwiersze\\tz tabulatorem" },
        { "\x1b[2Jczysto\r", "\\x1B[2Jczysto\\x0D" },
        { std::string("nul\0bel\a\x7f", 9), "nul\\x00bel\\x07\\x7F" },
        { "C:\\ścieżka", "C:\\\\ścieżka" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TerminalText(c.in), c.out) << c.in;
}
