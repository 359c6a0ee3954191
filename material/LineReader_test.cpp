/*
 * Runs LineReader over small texts and checks each line it yields against a hand-written
 * expectation. One parameterized test does the work: a case supplies the text and its expected
 * lines, and the test reads them in order with a single reader and a single Line. It then reads
 * once more past the end. The helpers build the long inputs for the cases around the limits of 998
 * bytes and 16 tokens.
 */
#include "material/LineReader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct ReadLine {
    std::vector<std::string> tokens; ///< the kept ones
    // Taken from tokens, which is declared first and so already set; a case gives the count itself
    // when it names later fields or when more tokens are counted than kept.
    std::size_t count = tokens.size();
    bool tooLong = false;
    std::uint32_t spaced = 0;
    std::uint32_t gaps = 0;
    std::uint32_t slashes = 0;
};

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The text is a std::string so that it can hold NUL bytes.
struct ReaderCase {
    const char* name;
    std::string text;
    std::vector<ReadLine> lines;
};

class LineReaderLines : public testing::TestWithParam<ReaderCase> { };

TEST_P(LineReaderLines, SplitsEachLineIntoItsTokens)
{
    const ReaderCase& c = GetParam();
    // The text alone in its buffer, so reading past it would be seen by the sanitizers.
    std::vector<char> bytes(c.text.begin(), c.text.end());
    LineReader reader({ bytes.data(), bytes.size() });
    // One Line serves all reads, so a token left over from a longer line before shows up in a slot
    // that should be empty.
    LineReader::Line line;
    for (std::size_t n = 0; n < c.lines.size(); ++n) {
        ASSERT_FALSE(reader.AtEnd()) << n;
        reader.Read(line);
        const ReadLine& want = c.lines[n];
        EXPECT_TRUE(line.present);
        EXPECT_EQ(line.number, static_cast<int>(n + 1));
        std::vector<std::string> tokens;
        // Runs over the slots, not up to tokenCount, which may be 17 and would index past the
        // array.
        for (std::size_t k = 0; k < LineReader::MaxTokens; ++k) {
            if (k < line.tokenCount)
                tokens.emplace_back(line.tokens[k]);
            else
                EXPECT_TRUE(line.tokens[k].empty()) << "line " << n + 1 << " slot " << k;
        }
        EXPECT_EQ(tokens, want.tokens) << "line " << n + 1;
        EXPECT_EQ(line.tokenCount, want.count) << "line " << n + 1;
        EXPECT_EQ(line.tooLong, want.tooLong) << "line " << n + 1;
        EXPECT_EQ(line.spaced, want.spaced) << "line " << n + 1;
        EXPECT_EQ(line.gaps, want.gaps) << "line " << n + 1;
        EXPECT_EQ(line.slashes, want.slashes) << "line " << n + 1;
    }
    EXPECT_TRUE(reader.AtEnd());
    // The line number counts on here: after a text of two lines this read gives 3.
    reader.Read(line);
    EXPECT_FALSE(line.present);
    EXPECT_EQ(line.tokenCount, 0u);
    EXPECT_EQ(line.number, static_cast<int>(c.lines.size() + 1));
}

std::string Repeat(const std::string& piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Tokens "t0".."t<n-1>", one space apart.
std::vector<std::string> Numbered(std::size_t n)
{
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < n; ++i)
        tokens.push_back("t" + std::to_string(i));
    return tokens;
}

std::string Joined(const std::vector<std::string>& tokens)
{
    std::string text;
    for (const std::string& token : tokens)
        text += (text.empty() ? "" : " ") + token;
    return text;
}

const std::string kLong(100, 'w');  // a token over more than one 64-byte window
const std::string kPast(1000, 'p'); // a token that reaches past the 998 bytes read

// Bit 0 of spaced stays clear, as the first token has none before it, so 16 kept tokens one space
// apart give 0xFFFE. Texts with a NUL inside pass their length, or the string would end there. In
// the last case 998 = 332 * 3 + 2: 332 whole "ab " pieces and one more "ab" fit, hence 333 tokens.
// After "x " 996 bytes remain for kPast. The 63 spaces put "a" at byte 63 and "b" at byte 64, on
// either side of a window border.
INSTANTIATE_TEST_SUITE_P(Text, LineReaderLines,
    testing::Values(ReaderCase { "WhiteSpaceOfEveryKindSeparates", "a b\tc\vd\fe\rf  g\r\n",
                        { { { "a", "b", "c", "d", "e", "f", "g" }, 7, false, 0b10 } } },
        ReaderCase { "MarksOfTheGapAndTheSlash", "1. Na ... stoi / x .... ..\n",
            { { { "1.", "Na", "...", "stoi", "/", "x", "....", ".." }, 8, false, 0b11111110, 0b100,
                0b10000 } } },
        ReaderCase { "EmptyAndBlankLines", "\n \t \n\nx", { {}, {}, {}, { { "x" } } } },
        ReaderCase { "LastLineWithoutLineEnd", "a\nb c", { { { "a" } }, { { "b", "c" }, 2, false, 0b10 } } },
        ReaderCase { "NulEndsWhatTheLineSays", std::string("a b\0c d\ne\0", 10) + "\nf",
            { { { "a", "b" }, 2, false, 0b10 }, { { "e" } }, { { "f" } } } },
        ReaderCase {
            "ControlCharactersAreLetters", "\x01 a\x02z\n", { { { "\x01", "a\x02z" }, 2, false, 0b10 } } },
        ReaderCase { "TokensOverWindowBorders", kLong + " " + kLong + "  x\n" + std::string(63, ' ') + "ab\n",
            { { { kLong, kLong, "x" }, 3, false, 0b10 }, { { "ab" } } } },
        ReaderCase { "TokenFillingWholeWindows", std::string(128, 'q') + "\n" + std::string(64, 'r'),
            { { { std::string(128, 'q') } }, { { std::string(64, 'r') } } } },
        ReaderCase { "SeventeenTokensCountedSixteenKept", Joined(Numbered(17)) + "\n",
            { { Numbered(16), 17, false, 0xFFFE } } },
        ReaderCase {
            "LineOf998BytesIsWhole", std::string(997, 'a') + "b\n", { { { std::string(997, 'a') + "b" } } } },
        ReaderCase { "ALongerLineIsCutAt998", "x " + kPast + "\n",
            { { { "x", kPast.substr(0, 996) }, 2, true, 0b10 } } },
        ReaderCase { "ACrBeforeTheLineEndIsNoExcess", std::string(998, 'a') + "\r\nb",
            { { { std::string(998, 'a') } }, { { "b" } } } },
        ReaderCase { "ANulAfterThe998BytesIsNoExcess", std::string(998, 'a') + std::string("\0zz\nb", 5),
            { { { std::string(998, 'a') } }, { { "b" } } } },
        ReaderCase { "TokensPastTheLimitAreNotCounted", Repeat("ab ", 340) + "\nc",
            { { std::vector<std::string>(16, "ab"), 333, true, 0xFFFE }, { { "c" } } } }),
    [](const testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

} // namespace
