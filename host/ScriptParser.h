#pragma once

#include "host/ScriptAction.h"

#include <string_view>
#include <vector>

/// Reads the scripts of headless trainings. One action per line:
///
///     <s> key <VK>[+shift][+alt][+ctrl]     VK: A…Z, RETURN, ESCAPE, PAUSE, BACK, DELETE, TAB,
///                                           LEFT, RIGHT, UP, DOWN, INSERT, NUMPAD0, MULTIPLY,
///                                           ADD, SUBTRACT, F11, F12, COMMA, PERIOD
///     <s> text <UTF-8 text>                 the rest of the line after one space, verbatim
///     <s> click <x> <y> [right]
///     <s> snapshot <name>                   name: letters, digits, '.', '_', '-'; ".png" added
///     <s> dialog <ok|cancel|yes|no|tak|nie|anuluj>
///
/// <s> is a non-negative number of seconds (fractions allowed) on the virtual clock from the
/// call of ShowExerForm. A '#' at the start of a word begins a comment that runs to the end of
/// the line; the text of a `text` action is taken as it stands, so it may contain '#'.
/// Blank lines are skipped.
class ScriptParser {
public:
    /// The actions in the order of the script. Throws ScriptError naming the first bad line.
    static std::vector<ScriptAction> Parse(std::string_view script);

    /// The virtual-key code of a key name of the script, or 0 when the name is unknown.
    static WORD KeyCode(std::string_view name);

private:
    static ScriptAction ParseLine(std::string_view line, int number);
};
