/*
 * Feeds script text to ScriptParser::Parse and checks the actions or the error that come back, and
 * checks KeyCode by a table of names. One test reads a script with each kind of action; the others
 * go through short cases, some with ParseOne, which unwraps a single action. In the table of
 * rejected lines the bad one is placed second in its script, so the reported number shows that
 * lines are counted.
 */
#include "host/ScriptParser.h"

#include "host/ScriptError.h"

#include <gtest/gtest.h>

namespace {

ScriptAction ParseOne(std::string_view line)
{
    std::vector<ScriptAction> actions = ScriptParser::Parse(line);
    EXPECT_EQ(actions.size(), 1u);
    // EXPECT_EQ does not stop the function, so an empty result must not reach front().
    return actions.empty() ? ScriptAction {} : actions.front();
}

TEST(ScriptParser, ReadsEveryKindOfAction)
{
    std::vector<ScriptAction> actions
        = ScriptParser::Parse("# a training\n"
                              "\n"
                              "2 key ESCAPE\n"
                              "2.5 key A+shift+alt+ctrl   # AltGr-style chord\r\n"
                              "3 text  zażółć # gęślą\n"
                              "4 click 10 -20 right\n"
                              "5 snapshot end\n"
                              "6 dialog Tak\n");
    // An ASSERT, since the indexing below would run past the end of a shorter vector.
    ASSERT_EQ(actions.size(), 6u);

    EXPECT_EQ(actions[0].What, ScriptAction::Kind::Key);
    EXPECT_EQ(actions[0].AtMs, 2000);
    EXPECT_EQ(actions[0].Key, 27);
    // The comment and the empty line before it yield no action but are counted.
    EXPECT_EQ(actions[0].Line, 3);
    EXPECT_FALSE(actions[0].Shift || actions[0].Alt || actions[0].Ctrl);

    EXPECT_EQ(actions[1].AtMs, 2500);
    EXPECT_EQ(actions[1].Key, 'A');
    EXPECT_TRUE(actions[1].Shift && actions[1].Alt && actions[1].Ctrl);

    // The text runs verbatim to the end of the line: its own spaces and '#' are typed.
    EXPECT_EQ(actions[2].What, ScriptAction::Kind::Text);
    // Of the two spaces after the verb, the first is the separator and the second is typed.
    EXPECT_EQ(actions[2].Text, " zażółć # gęślą");

    EXPECT_EQ(actions[3].What, ScriptAction::Kind::Click);
    EXPECT_EQ(actions[3].X, 10);
    EXPECT_EQ(actions[3].Y, -20);
    EXPECT_TRUE(actions[3].RightButton);

    EXPECT_EQ(actions[4].What, ScriptAction::Kind::Snapshot);
    EXPECT_EQ(actions[4].Text, "end.png");

    EXPECT_EQ(actions[5].What, ScriptAction::Kind::Dialog);
    EXPECT_EQ(actions[5].Answer, ScriptAction::DialogAnswer::Yes);
}

TEST(ScriptParser, KnowsTheKeyNamesOfTheScriptFormat)
{
    struct Case {
        const char* Name;
        WORD Code;
    };
    // Apart from 'Z' the codes are plain numbers, so a wrong constant in the parser's table would
    // show. The last three names must give 0: a lower-case letter, a name the table lacks and an
    // empty one.
    const Case cases[] = {
        { "Z", 'Z' },
        { "RETURN", 13 },
        { "PAUSE", 19 },
        { "BACK", 8 },
        { "DELETE", 46 },
        { "TAB", 9 },
        { "LEFT", 37 },
        { "UP", 38 },
        { "RIGHT", 39 },
        { "DOWN", 40 },
        { "INSERT", 45 },
        { "NUMPAD0", 96 },
        { "MULTIPLY", 106 },
        { "ADD", 107 },
        { "SUBTRACT", 109 },
        { "F11", 122 },
        { "F12", 123 },
        { "COMMA", 188 },
        { "PERIOD", 190 },
        { "SPACE", 32 },
        { "a", 0 },
        { "ENTER", 0 },
        { "", 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptParser::KeyCode(c.Name), c.Code) << c.Name;
}

TEST(ScriptParser, SnapshotNamesStayInsideTheSnapshotFolder)
{
    EXPECT_EQ(ParseOne("1 snapshot start.PNG").Text, "start.PNG");
    EXPECT_EQ(ParseOne("1 snapshot level-2_a").Text, "level-2_a.png");
    // The first three hold a slash; the last has only permitted characters and fails for its
    // leading dot.
    for (const char* line :
        { "1 snapshot ../escape", "1 snapshot /tmp/x", "1 snapshot a/b", "1 snapshot .hidden" })
        EXPECT_THROW(ScriptParser::Parse(line), ScriptError) << line;
}

TEST(ScriptParser, RejectsBadLinesNamingTheLine)
{
    struct Case {
        const char* Line;
        const char* Message;
    };
    // Message is a part of the expected text, not the whole. In "y 'y'" the first y names the
    // coordinate and the quoted one is the word that was read.
    const Case cases[] = {
        { "x key A", "not a number of seconds" },
        { "-1 key A", "not a number of seconds" },
        { "1e3 key A", "not a number of seconds" },
        { "2 key ENTER", "unknown key 'ENTER'" },
        { "2 key A+meta", "unknown modifier 'meta'" },
        { "2 key A B", "expected <s> key" },
        { "2 key", "expected <s> key" },
        { "2 click 10", "expected <s> click" },
        { "2 click 10 y", "y 'y' is not a whole number" },
        { "2 click 1 2 left", "expected 'right'" },
        { "2 dialog maybe", "unknown dialog button" },
        { "2 text", "expected: <s> text" },
        { "2 press A", "unknown action 'press'" },
        { "2", "unknown action ''" },
        // The script's own words come back written out, never as terminal commands.
        { "2 key \x1b[2J", "unknown key '\\x1B[2J'" },
        { "2 \x1b]0;tytu\xc5\x82\x07", "unknown action '\\x1B]0;tytuł\\x07'" },
    };
    for (const Case& c : cases) {
        try {
            ScriptParser::Parse(std::string("# first line\n") + c.Line);
            // Reached only when Parse did not throw.
            ADD_FAILURE() << "accepted: " << c.Line;
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.Line(), 2) << c.Line;
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos)
                << c.Line << " -> " << error.what();
        }
    }
}

} // namespace
