#include "host/MessageBoxEcho.h"

#include "host/TerminalText.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"

namespace {

/// UTF-8 of text on one line, written out as every line to the terminal is (TerminalText),
/// with CR LF and a lone CR taken as line breaks too.
std::string OneLine(const AnsiString& text)
{
    std::string utf8 = Cp1250ToUtf8(text);
    std::string lines;
    lines.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '\r') {
            lines += utf8[i];
            continue;
        }
        lines += '\n';
        if (i + 1 < utf8.size() && utf8[i + 1] == '\n')
            ++i;
    }
    return TerminalText(lines);
}

} // namespace

std::string MessageBoxEchoLine(const AnsiString& caption, const AnsiString& text, int answer)
{
    std::string button = MessageBoxButtonCaptionUtf8(answer);
    if (button.empty())
        button = std::to_string(answer);
    return "message box: " + OneLine(caption) + " | " + OneLine(text) + " | " + button;
}
