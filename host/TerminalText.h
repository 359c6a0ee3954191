#pragma once
// Outside text on its way to the terminal.

#include <string>
#include <string_view>

/// text (UTF-8) with every control character written out, so that what a script, a
/// material or a settings value holds can never move the cursor, clear the screen or
/// change the terminal's colours: a line break becomes "\n", a tab "\t", a backslash "\\"
/// and any other C0 control character or DEL "\xNN".
std::string TerminalText(std::string_view text);
