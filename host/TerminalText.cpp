/*
 * Escapes text byte by byte.
 */
#include "host/TerminalText.h"

#include <cstdio>

std::string TerminalText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, because UTF-8 bytes from 0x80 up could otherwise be negative and pass as below
        // 0x20.
        auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\')
            out += "\\\\";
        else if (byte < 0x20 || byte == 0x7F) {
            // Backslash, x, two hex digits and the terminating NUL.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else
            out += c;
    }
    return out;
}
