#include "host/MessageBoxEcho.h"

#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"

namespace {

/// UTF-8 of text with its line breaks (CR LF, CR or LF) and tabs written as escapes.
std::string OneLine(const AnsiString& text)
{
    std::string utf8 = Cp1250ToUtf8(text);
    std::string line;
    line.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        char c = utf8[i];
        if (c == '\r') {
            line += "\\n";
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\t') {
            line += "\\t";
        } else {
            line += c;
        }
    }
    return line;
}

} // namespace

std::string MessageBoxEchoLine(const AnsiString& caption, const AnsiString& text, int answer)
{
    std::string button = MessageBoxButtonCaptionUtf8(answer);
    if (button.empty())
        button = std::to_string(answer);
    return "message box: " + OneLine(caption) + " | " + OneLine(text) + " | " + button;
}
