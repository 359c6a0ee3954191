#include "material/LineReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The text is looked at 64 bytes at a time, one bit per byte: the usual line fits in one
// such window, and its tokens are then found with a few bit operations each.
constexpr std::size_t kWindow = 64;

struct ByteMasks {
    std::uint64_t separators = 0; ///< white space and NUL: what ends a token
    std::uint64_t ends = 0;       ///< LF and NUL: what ends what a line says
};

// The masks of kWindow bytes at p, all of which lie in the text.
ByteMasks ClassifyWindow(const char* p)
{
    ByteMasks masks;
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i four = _mm_set1_epi8(4);
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i nul = _mm_setzero_si128();
    for (std::size_t k = 0; k < kWindow / 16; ++k) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        // Tab, LF, vertical tab, form feed and CR are the bytes 0..4 after a tab is taken off.
        __m128i fromTab = _mm_sub_epi8(bytes, tab);
        __m128i controls = _mm_cmpeq_epi8(_mm_min_epu8(fromTab, four), fromTab);
        __m128i nuls = _mm_cmpeq_epi8(bytes, nul);
        __m128i separators = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, space), controls), nuls);
        __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), nuls);
        masks.separators |= std::uint64_t { static_cast<std::uint16_t>(_mm_movemask_epi8(separators)) }
            << (16 * k);
        masks.ends |= std::uint64_t { static_cast<std::uint16_t>(_mm_movemask_epi8(ends)) } << (16 * k);
    }
#else
    for (std::size_t k = 0; k < kWindow; ++k) {
        auto c = static_cast<unsigned char>(p[k]);
        bool separator = c == ' ' || (c >= '\t' && c <= '\r') || c == '\0';
        masks.separators |= std::uint64_t { separator } << k;
        masks.ends |= std::uint64_t { c == '\n' || c == '\0' } << k;
    }
#endif
    return masks;
}

// The masks of the window at p when fewer than kWindow bytes of the text are left there:
// read from a copy, so nothing past the text is touched. The bytes past it read as spaces.
ByteMasks ClassifyTail(const char* p, std::size_t available)
{
    char window[kWindow];
    std::memset(window, ' ', kWindow);
    std::memcpy(window, p, available);
    return ClassifyWindow(window);
}

} // namespace

void LineReader::Read(Line& line)
{
    // Only the slots the previous line filled are emptied: the tokens past the count stay
    // empty views, which the header rules read as absent words.
    std::size_t previous = std::min(line.tokenCount, MaxTokens);
    line.number = ++m_lineNumber;
    line.present = !AtEnd();
    line.tooLong = false;
    const char* text = line.present ? m_text.data() + m_position : nullptr;
    std::size_t available = line.present ? m_text.size() - m_position : 0;
    // Past the end of the text the line is split as an empty one.
    Stop stop = Split(text, available, std::min(available, MaxLine), line);
    for (std::size_t k = std::min(line.tokenCount, MaxTokens); k < previous; ++k)
        line.tokens[k] = {};
    if (!line.present)
        return;

    std::size_t end = stop.at;
    if (stop.kind != StopKind::LineEnd) {
        // Stopped by a NUL or by the limit: the rest of the line is passed over.
        const char* lineEnd
            = static_cast<const char*>(std::memchr(text + stop.at, '\n', available - stop.at));
        end = lineEnd ? static_cast<std::size_t>(lineEnd - text) : available;
    }
    if (stop.kind == StopKind::Limit) {
        // What the line says goes on past the limit, unless only a CR before the LF or a
        // NUL follows.
        std::size_t length = end;
        if (length > 0 && text[length - 1] == '\r')
            --length;
        line.tooLong = length > MaxLine && text[MaxLine] != '\0';
    }
    m_position += end + 1;
}

LineReader::Stop LineReader::Split(const char* text, std::size_t available, std::size_t limit, Line& line)
{
    // What is learnt is kept in locals and given to the line once at the end.
    std::size_t count = 0;
    std::uint32_t spaced = 0;
    std::uint32_t gaps = 0;
    std::uint32_t slashes = 0;
    bool tokenTooLong = false;
    std::size_t lastEnd = 0;
    auto add = [&](std::size_t start, std::size_t end) {
        if (count < MaxTokens) {
            std::string_view token(text + start, end - start);
            std::uint32_t bit = 1u << count;
            if (count > 0 && start == lastEnd + 1 && text[lastEnd] == ' ')
                spaced |= bit;
            if (token.size() == 3 && token[0] == '.' && token[1] == '.' && token[2] == '.')
                gaps |= bit;
            if (token.size() == 1 && token[0] == '/')
                slashes |= bit;
            line.tokens[count] = token;
            tokenTooLong = tokenTooLong || token.size() > MaxToken;
        }
        ++count;
        lastEnd = end;
    };

    // Each window's tokens are found from two masks, where they start and where their last
    // byte is, and taken in order; a token that reaches past a window is carried into the
    // next one.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    constexpr std::uint64_t kTop = std::uint64_t { 1 } << (kWindow - 1);
    std::size_t open = kNone; // where the carried token began
    Stop stop { limit, StopKind::Limit };
    for (std::size_t pos = 0; pos < limit; pos += kWindow) {
        ByteMasks masks = available - pos >= kWindow ? ClassifyWindow(text + pos)
                                                     : ClassifyTail(text + pos, available - pos);
        std::size_t size = std::min(kWindow, limit - pos);
        std::uint64_t inLine = size == kWindow ? ~std::uint64_t { 0 } : (std::uint64_t { 1 } << size) - 1;
        std::uint64_t ends = masks.ends & inLine;
        // The bytes before the first end, or the whole window.
        std::uint64_t scope = ends != 0 ? (ends & (~ends + 1)) - 1 : inLine;
        std::uint64_t word = ~masks.separators & scope;
        std::uint64_t starts = word & ~(word << 1);
        std::uint64_t lasts = word & ~(word >> 1);
        // A token on the window's last byte may go on: its end is not in this window.
        bool openAtTop = (word & kTop) != 0;
        lasts &= ~(openAtTop ? kTop : 0);
        if (open != kNone) {
            if ((word & 1) == 0) {
                add(open, pos);
                open = kNone;
            } else if (lasts != 0) {
                // The carried token is the run at the window's first byte.
                starts &= starts - 1;
                add(open, pos + static_cast<std::size_t>(std::countr_zero(lasts)) + 1);
                lasts &= lasts - 1;
                open = kNone;
            } else {
                continue; // the carried token fills the window
            }
        }
        if (openAtTop) {
            std::size_t top = kWindow - 1 - static_cast<std::size_t>(std::countl_zero(starts));
            open = pos + top;
            starts &= ~(std::uint64_t { 1 } << top);
        }
        for (; starts != 0; starts &= starts - 1, lasts &= lasts - 1)
            add(pos + static_cast<std::size_t>(std::countr_zero(starts)),
                pos + static_cast<std::size_t>(std::countr_zero(lasts)) + 1);
        if (ends != 0) {
            std::size_t at = pos + static_cast<std::size_t>(std::countr_zero(ends));
            stop = { at, text[at] == '\n' ? StopKind::LineEnd : StopKind::Nul };
            break;
        }
    }
    // A token that reaches the limit ends there.
    if (open != kNone)
        add(open, limit);

    line.tokenCount = count;
    line.tokenTooLong = tokenTooLong;
    line.spaced = spaced;
    line.gaps = gaps;
    line.slashes = slashes;
    return stop;
}
