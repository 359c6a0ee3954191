/*
 * Checks the rewriting and the shortening of text with tables of inputs and exact outputs. The
 * first test covers control characters, malformed bytes and text that must pass unchanged, the
 * second the length limit.
 */
#include "host/TerminalText.h"

#include <gtest/gtest.h>

TEST(TerminalText, WritesOutEveryControlCharacterAndKeepsTheRest)
{
    // The text with a null byte needs its length of 9, or it would end at that byte. The "csi"
    // literal is split because the "2" would otherwise be read as a further hex digit.
    struct Case {
        std::string in, out;
    } cases[] = {
        { "Zażółć gęślą jaźń", "Zażółć gęślą jaźń" },
        { "dwa\nwiersze\tz tabulatorem", "dwa\\nwiersze\\tz tabulatorem" },
        { "\x1b[2Jczysto\r", "\\x1B[2Jczysto\\x0D" },
        { std::string("nul\0bel\a\x7f", 9), "nul\\x00bel\\x07\\x7F" },
        { "C:\\ścieżka", "C:\\\\ścieżka" },
        { "csi\xC2\x9B"
          "2J",
            "csi\\u009B2J" },
        { "\xFF\x9Bz\xC5", "\\xFF\\x9Bz\\xC5" },
        { "\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80", "\\xC0\\xAF\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80" },
        { "€ 𝄞", "€ 𝄞" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TerminalText(c.in), c.out) << c.in;
}

TEST(TerminalText, AnEchoIsWrittenOutAndCutToItsLengthWithAnEllipsis)
{
    auto repeat = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    // The limit counts characters after rewriting: 200 two-byte letters stay whole. In the last
    // case the escape sequence grows to 7 characters, so 192 letters and the ellipsis fill up the
    // 200.
    struct Case {
        std::string in, out;
    } cases[] = {
        { "Anna Nowak", "Anna Nowak" },
        { repeat("ż", 200), repeat("ż", 200) },
        { repeat("ż", 201), repeat("ż", 199) + "…" },
        { repeat("a", 10000), repeat("a", 199) + "…" },
        { "\x1b[2J" + repeat("b", 300), "\\x1B[2J" + repeat("b", 192) + "…" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(EchoText(c.in), c.out) << c.in.size() << " bytes";
}
