/*
 * Rewrites text so that control characters and malformed bytes appear as visible escapes.
 * TerminalText walks the input: CharacterBytes measures the next character, single bytes go
 * through AppendAscii, malformed bytes and C1 controls through AppendEscape, and the rest is
 * copied. EchoText runs that first and shortens the result, so its limit counts what is really
 * shown. Its counting relies on the rewritten text being well-formed UTF-8.
 */
#include "host/TerminalText.h"

#include <cstdio>

namespace {

// Several bytes but one character, so it can take the place of the 200th character in EchoText.
constexpr std::string_view kEllipsis = "…";

/// The number of bytes of the well-formed UTF-8 character that starts text at `at`, or 0
/// when the bytes there are none (a stray continuation byte, a cut or overlong sequence, a
/// surrogate, a code point past U+10FFFF).
std::size_t CharacterBytes(std::string_view text, std::size_t at)
{
    // The first byte is read before any length check, so `at` must lie inside the text; the loop
    // in TerminalText sees to that. The cast matters where char is signed.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    // C0 and C1 could only start overlong sequences, and F5 and above would lie past U+10FFFF, so
    // they get 0 like a stray continuation byte.
    std::size_t length = lead < 0x80   ? 1
        : lead >= 0xC2 && lead <= 0xDF ? 2
        : lead >= 0xE0 && lead <= 0xEF ? 3
        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                       : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    }
    // These four leads allow only part of the continuation range. After E0 or F0 a low second byte
    // is overlong, after ED a high one is a surrogate (ED A0 80 would be U+D800), and after F4 a
    // high one passes U+10FFFF.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F)
        || (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
        return 0;
    return length;
}

void AppendEscape(std::string& out, const char* format, unsigned value)
{
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, format, value);
    out += escaped;
}

void AppendAscii(std::string& out, char c)
{
    // The backslash is doubled so that a backslash and an "n" in the input stay distinct from a
    // line break written out.
    auto byte = static_cast<unsigned char>(c);
    if (c == '\n')
        out += "\\n";
    else if (c == '\t')
        out += "\\t";
    else if (c == '\\')
        out += "\\\\";
    else if (byte < 0x20 || byte == 0x7F)
        AppendEscape(out, "\\x%02X", byte);
    else
        out += c;
}

} // namespace

std::string TerminalText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = CharacterBytes(text, at);
        auto lead = static_cast<unsigned char>(text[at]);
        if (length == 0)
            AppendEscape(out, "\\x%02X", lead);
        else if (length == 1)
            AppendAscii(out, text[at]);
        else if (lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) <= 0x9F)
            AppendEscape(out, "\\u%04X", static_cast<unsigned char>(text[at + 1]));
        else
            out.append(text, at, length);
        // After a malformed byte only that byte is passed over, so the next one is tried as a new
        // start: C0 AF gives two escapes. Each turn moves on by at least one byte, so the loop
        // ends.
        at += length == 0 ? 1 : length;
    }
    return out;
}

std::string EchoText(std::string_view text)
{
    std::string out = TerminalText(text);
    // Counted in characters: every byte but a UTF-8 continuation byte starts one.
    std::size_t characters = 0;
    for (std::size_t at = 0; at < out.size(); ++at) {
        if ((static_cast<unsigned char>(out[at]) & 0xC0) == 0x80)
            continue;
        // The 200th character decides. If the text ends with it, nothing is cut; otherwise it is
        // dropped for the ellipsis, which makes 199 + 1 = 200 characters.
        if (++characters == kEchoCharacters) {
            std::size_t end = at + 1;
            while (end < out.size() && (static_cast<unsigned char>(out[end]) & 0xC0) == 0x80)
                ++end;
            if (end == out.size())
                return out;
            out.resize(at);
            out += kEllipsis;
            return out;
        }
    }
    return out;
}
