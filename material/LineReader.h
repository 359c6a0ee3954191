#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

/// The material text read line by line (lines end at LF), each split into tokens: maximal
/// runs of bytes that are neither white space (space, tab, CR, LF, vertical tab, form feed)
/// nor NUL. Only a line's first MaxLine bytes are split, and a NUL ends what the line says,
/// as the text is read as C text. Nothing outside the text is ever read.
class LineReader {
public:
    static constexpr std::size_t MaxLine = 998;  ///< bytes of a line that are read
    static constexpr std::size_t MaxTokens = 16; ///< tokens of a line that are kept
    static constexpr std::size_t MaxToken = 19;  ///< bytes of one token the format allows

    /// One line as read: its first MaxTokens tokens, views of the text.
    struct Line {
        int number = 0;       ///< from 1, counted on past the end of the text
        bool present = false; ///< false past the end of the text
        bool tooLong = false; ///< the line says more than MaxLine bytes (a CR before the LF, or a NUL, aside)
        std::size_t tokenCount = 0; ///< all tokens of the read part, also those past MaxTokens
        bool tokenTooLong = false;  ///< some kept token is longer than MaxToken
        std::uint32_t spaced = 0;   ///< bit k: token k stands one space, and nothing else, after token k - 1
        std::uint32_t gaps = 0;     ///< bit k: token k is the gap marker "..."
        std::uint32_t slashes = 0;  ///< bit k: token k is "/", which parts a picture's name from its caption
        /// The kept tokens; the slots past them are empty views.
        std::array<std::string_view, MaxTokens> tokens {};
    };

    /// Reads text, which outlives the reader, from its first line.
    explicit LineReader(std::string_view text)
        : m_text(text)
    {
    }

    /// Whether every line of the text has been read.
    bool AtEnd() const { return m_position >= m_text.size(); }

    /// Reads the next line into line, which may hold the line read before (only the slots
    /// it filled are emptied). Past the end of the text the line is not present.
    void Read(Line& line);

private:
    enum class StopKind { LineEnd, Nul, Limit };
    struct Stop {
        std::size_t at = 0;
        StopKind kind = StopKind::Limit;
    };

    /// Splits the line at text (available bytes of text left) up to limit bytes into line;
    /// where the reading stopped and why.
    static Stop Split(const char* text, std::size_t available, std::size_t limit, Line& line);

    std::string_view m_text;
    std::size_t m_position = 0;
    int m_lineNumber = 0;
};
