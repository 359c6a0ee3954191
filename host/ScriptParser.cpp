/*
 * Turns the text of a training script into ScriptActions for a player to schedule. Parse cuts the
 * text at line feeds, counts the lines and passes those that hold an action to ParseLine, which
 * reads the time, then the verb, then hands the other words to the helper for that verb. The words
 * are views into the script, so it must stay in place during the parse, while the actions keep
 * strings of their own. A bad line throws ScriptError with its number and ends the parse, so the
 * caller gets the whole list or nothing.
 */
#include "host/ScriptParser.h"

#include "host/ScriptError.h"
#include "host/TerminalText.h"
#include "toolkit/Keys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

struct NamedKey {
    std::string_view Name;
    WORD Code;
};

// Names match in upper case only, and the letters A to Z are left to KeyCode. The size is part of
// the type: a new key needs the count raised as well, or the table does not compile.
constexpr std::array<NamedKey, 20> kNamedKeys { {
    { "RETURN", VK_RETURN },
    { "ESCAPE", VK_ESCAPE },
    { "PAUSE", VK_PAUSE },
    { "BACK", VK_BACK },
    { "DELETE", VK_DELETE },
    { "TAB", VK_TAB },
    { "LEFT", VK_LEFT },
    { "RIGHT", VK_RIGHT },
    { "UP", VK_UP },
    { "DOWN", VK_DOWN },
    { "INSERT", VK_INSERT },
    { "NUMPAD0", VK_NUMPAD0 },
    { "MULTIPLY", VK_MULTIPLY },
    { "ADD", VK_ADD },
    { "SUBTRACT", VK_SUBTRACT },
    { "F11", VK_F11 },
    { "F12", VK_F12 },
    { "COMMA", VK_OEM_COMMA },
    { "PERIOD", VK_OEM_PERIOD },
    { "SPACE", VK_SPACE },
} };

bool IsBlank(char c)
{
    // A carriage return counts as blank, so in a script with CRLF ends it does not stick to the
    // last word.
    return c == ' ' || c == '\t' || c == '\r';
}

/// Splits off the next blank-separated word; the rest starts after the blanks that follow it.
std::string_view NextWord(std::string_view& rest)
{
    std::size_t start = 0;
    while (start < rest.size() && IsBlank(rest[start]))
        ++start;
    std::size_t end = start;
    while (end < rest.size() && !IsBlank(rest[end]))
        ++end;
    std::string_view word = rest.substr(start, end - start);
    // The blank that ended the word stays at the front of rest: after the verb in '3 text  a' two
    // spaces are left, and ParseLine takes off one as the separator.
    rest.remove_prefix(end);
    return word;
}

/// The remaining words up to a comment; a word starting with '#' ends the line.
std::vector<std::string_view> Words(std::string_view rest)
{
    std::vector<std::string_view> words;
    for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
        if (word.front() == '#')
            break;
        words.push_back(word);
    }
    return words;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // Only ASCII letters change, whatever the locale; the bytes of a UTF-8 letter pass through as
    // they are.
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lower;
}

std::int64_t ParseSeconds(std::string_view word, int line)
{
    double seconds = 0;
    // The fixed format takes no exponent: '1e3' stops at the 'e', so end falls short of the word
    // and the check below throws.
    auto [end, error]
        = std::from_chars(word.data(), word.data() + word.size(), seconds, std::chars_format::fixed);
    // from_chars also reads 'inf' and 'nan', and a NaN would pass both range comparisons. The
    // upper bound keeps the product below at no more than 1e12, well inside 64 bits.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(seconds) || seconds < 0
        || seconds > 1e9)
        throw ScriptError(line, "'" + EchoText(word) + "' is not a number of seconds");
    // Rounds to the nearest millisecond: 2.5 gives 2500 and 0.0004 gives 0.
    return std::llround(seconds * 1000.0);
}

int ParseInt(std::string_view word, int line, const char* what)
{
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // A minus sign is taken but a plus is not; '10.5' fails because '.5' is left over, and a
    // number too big for int fails through error.
    if (error != std::errc() || end != word.data() + word.size())
        throw ScriptError(line, std::string(what) + " '" + EchoText(word) + "' is not a whole number");
    return value;
}

void ExpectCount(const std::vector<std::string_view>& words, std::size_t low, std::size_t high, int line,
    const char* usage)
{
    if (words.size() < low || words.size() > high)
        throw ScriptError(line, std::string("expected ") + usage);
}

// The key comes first and the modifiers follow in any order: 'A+shift+alt' gives the name 'A',
// then 'shift', then 'alt'. Modifiers ignore case, the key name does not. A trailing '+' leaves an
// empty modifier, which is refused.
void ParseKey(ScriptAction& action, std::string_view chord, int line)
{
    std::string_view rest = chord;
    std::size_t plus = rest.find('+');
    std::string_view name = rest.substr(0, plus);
    action.Key = ScriptParser::KeyCode(name);
    if (action.Key == 0)
        throw ScriptError(line, "unknown key '" + EchoText(name) + "'");
    while (plus != std::string_view::npos) {
        rest.remove_prefix(plus + 1);
        plus = rest.find('+');
        std::string modifier = Lower(rest.substr(0, plus));
        if (modifier == "shift")
            action.Shift = true;
        else if (modifier == "alt")
            action.Alt = true;
        else if (modifier == "ctrl")
            action.Ctrl = true;
        else
            throw ScriptError(line, "unknown modifier '" + EchoText(modifier) + "' (shift, alt, ctrl)");
    }
}

ScriptAction::DialogAnswer ParseAnswer(std::string_view word, int line)
{
    static const std::array<std::pair<std::string_view, ScriptAction::DialogAnswer>, 7> answers { {
        { "ok", ScriptAction::DialogAnswer::Ok },
        { "cancel", ScriptAction::DialogAnswer::Cancel },
        { "anuluj", ScriptAction::DialogAnswer::Cancel },
        { "yes", ScriptAction::DialogAnswer::Yes },
        { "tak", ScriptAction::DialogAnswer::Yes },
        { "no", ScriptAction::DialogAnswer::No },
        { "nie", ScriptAction::DialogAnswer::No },
    } };
    std::string lower = Lower(word);
    for (const auto& [name, answer] : answers) {
        if (lower == name)
            return answer;
    }
    throw ScriptError(line, "unknown dialog button '" + EchoText(word) + "' (ok, cancel, yes, no)");
}

/// A snapshot name becomes a file inside the snapshot folder, so it may not name a folder
/// or climb out of it.
std::string SnapshotFileName(std::string_view name, int line)
{
    bool plain = std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
            || c == '_' || c == '-';
    });
    // No slash, backslash or colon gets through, and refusing a leading dot rules out '.' and
    // '..'. front() needs a name that is not empty, which holds for the words that Words returns.
    if (!plain || name.front() == '.')
        throw ScriptError(line,
            "snapshot name '" + EchoText(name)
                + "' must be a plain file name (letters, digits, '.', '_', '-')");
    std::string file(name);
    // The length is tested first, since size() - 4 would wrap around for a shorter name.
    // 'start.PNG' keeps its ending, 'end' becomes 'end.png'.
    if (file.size() < 4 || Lower(file.substr(file.size() - 4)) != ".png")
        file += ".png";
    return file;
}

} // namespace

WORD ScriptParser::KeyCode(std::string_view name)
{
    // The virtual-key code of a letter is its upper-case ASCII code, so 'A' gives 65.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<WORD>(name[0]);
    for (const NamedKey& key : kNamedKeys) {
        if (key.Name == name)
            return key.Code;
    }
    return 0;
}

std::vector<ScriptAction> ScriptParser::Parse(std::string_view script)
{
    std::vector<ScriptAction> actions;
    int number = 0;
    while (!script.empty()) {
        ++number;
        std::size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        // Without a line feed end is npos, and end + 1 would wrap to 0, remove nothing and loop
        // for ever.
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        std::string_view probe = line;
        std::string_view first = NextWord(probe);
        if (first.empty() || first.front() == '#')
            continue;
        actions.push_back(ParseLine(line, number));
    }
    return actions;
}

ScriptAction ScriptParser::ParseLine(std::string_view line, int number)
{
    // Must come before the text branch, which takes the rest of the line as it stands and would
    // type the carriage return.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    ScriptAction action;
    action.Line = number;
    std::string_view rest = line;
    action.AtMs = ParseSeconds(NextWord(rest), number);
    std::string_view verb = NextWord(rest);

    if (verb == "text") {
        // Exactly one separator belongs to the syntax; everything after it is typed.
        if (rest.empty() || !IsBlank(rest.front()) || rest.size() < 2)
            throw ScriptError(number, "expected: <s> text <text>");
        action.What = ScriptAction::Kind::Text;
        action.Text = std::string(rest.substr(1));
        return action;
    }

    std::vector<std::string_view> words = Words(rest);
    if (verb == "key") {
        ExpectCount(words, 1, 1, number, "<s> key <VK>[+shift][+alt][+ctrl]");
        action.What = ScriptAction::Kind::Key;
        ParseKey(action, words[0], number);
    } else if (verb == "click") {
        ExpectCount(words, 2, 3, number, "<s> click <x> <y> [right]");
        action.What = ScriptAction::Kind::Click;
        action.X = ParseInt(words[0], number, "x");
        action.Y = ParseInt(words[1], number, "y");
        if (words.size() == 3) {
            if (Lower(words[2]) != "right")
                throw ScriptError(
                    number, "expected 'right' after the position, got '" + EchoText(words[2]) + "'");
            action.RightButton = true;
        }
    } else if (verb == "snapshot") {
        ExpectCount(words, 1, 1, number, "<s> snapshot <name>");
        action.What = ScriptAction::Kind::Snapshot;
        action.Text = SnapshotFileName(words[0], number);
    } else if (verb == "dialog") {
        ExpectCount(words, 1, 1, number, "<s> dialog <button>");
        action.What = ScriptAction::Kind::Dialog;
        action.Answer = ParseAnswer(words[0], number);
    } else {
        throw ScriptError(
            number, "unknown action '" + EchoText(verb) + "' (key, text, click, snapshot, dialog)");
    }
    return action;
}
