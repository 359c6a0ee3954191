#pragma once
// Outside text on its way to the terminal.

#include <cstddef>
#include <string>
#include <string_view>

/// The most characters an echo of outside input takes in a message (EchoText).
inline constexpr std::size_t kEchoCharacters = 200;

/// text (UTF-8) with every control character written out, so that what a script, a
/// material or a settings value holds can never move the cursor, clear the screen or
/// change the terminal's colours: a line break becomes "\n", a tab "\t", a backslash "\\",
/// any other C0 control character or DEL "\xNN", a C1 control character (U+0080 to U+009F,
/// which some terminals obey as well) "\u0080" to "\u009F", and every byte that is not part
/// of a well-formed UTF-8 character "\xNN". What it gives is well-formed UTF-8.
std::string TerminalText(std::string_view text);

/// An echo of outside input (an argument, a path, a name) for a message: TerminalText of
/// text, cut to kEchoCharacters characters, the last of them "…", when it is longer.
std::string EchoText(std::string_view text);
