/*
 * Drives two text boxes with simulated keys, typed text and clicks, and checks the text, caret,
 * selection and notifications that result. The fixture gives the first box the focus and records
 * its text at each OnChange, so a test can compare the whole sequence of changes. The second box
 * takes the focus away and lets it come back.
 */
#include "testsupport/ControlsTest.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TEdit.h"

#include <vector>

namespace {

class EditBox : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        edit = Make<TEdit>(20, 20, 160, 24);
        next = Make<TEdit>(20, 60, 160, 24);
        edit->OnChange = [this](TObject*) { texts.push_back(edit->Text()); };
        edit->SetFocus();
    }

    TEdit* edit { nullptr };
    TEdit* next { nullptr };
    std::vector<AnsiString> texts;
};

} // namespace

TEST_F(EditBox, TypingAndCaretKeysEditAtTheCaret)
{
    struct Case {
        char const* name;
        std::vector<WORD> keys;
        TShiftState shift;
        char const* typed;
        char const* text;
        int caret;
    };
    // Each case starts from "abcd" with the caret at the end and nothing selected.
    Case const cases[] = {
        { "insert in the middle", { VK_LEFT, VK_LEFT }, {}, "X", "abXcd", 3 },
        { "backspace", { VK_BACK }, {}, "", "abc", 3 },
        { "delete at home", { VK_HOME, VK_DELETE }, {}, "", "bcd", 0 },
        { "delete at the end does nothing", { VK_DELETE }, {}, "", "abcd", 4 },
        { "backspace at home does nothing", { VK_HOME, VK_BACK }, {}, "", "abcd", 0 },
        { "shift-select replaces", { VK_LEFT, VK_LEFT }, ssShift, "Z", "abZ", 3 },
        { "selection deleted at once", { VK_HOME, VK_RIGHT }, ssShift, "", "abcd", 1 },
        { "Polish letters go in as CP1250", { VK_HOME }, {}, "łó", "łóabcd", 2 },
    };
    for (auto const& c : cases) {
        // These two calls undo what the previous case left. The text goes first, because caret
        // position 4 exists only once "abcd" is in.
        edit->SetText("abcd");
        edit->SetSelStart(4);
        // Shift is held for these keys but not for the typing: two Lefts from 4 select "cd", then
        // Z replaces them and leaves the caret at 3.
        for (WORD key : c.keys)
            headless->Press(key, c.shift);
        headless->TypeText(c.typed);
        // The literals are UTF-8 but the box holds CP1250, where ł and ó take one byte each, so
        // the caret after both is 2.
        EXPECT_EQ(edit->Text(), Utf8ToCp1250(c.text)) << c.name;
        EXPECT_EQ(edit->CaretPos(), c.caret) << c.name;
    }
}

TEST_F(EditBox, EveryChangeRunsOnChangeAndReadOnlyRefuses)
{
    edit->SetText("5");
    headless->Press(VK_END); // text set by code leaves the caret at the start
    headless->TypeText("0");
    headless->Press(VK_BACK);
    headless->Press(VK_LEFT); // moving is no change
    EXPECT_EQ(texts, (std::vector<AnsiString> { "5", "50", "5" }));

    edit->SetReadOnly(true);
    headless->TypeText("7");
    headless->Press(VK_BACK);
    EXPECT_EQ(edit->Text(), "5");
    EXPECT_EQ(texts.size(), 3u);

    edit->SetReadOnly(false);
    edit->SetMaxLength(2);
    edit->SetSelStart(1);
    // With one character already in and a limit of two, "1" fits and "2" and "3" are refused.
    headless->TypeText("123");
    EXPECT_EQ(edit->Text(), "51");
}

TEST_F(EditBox, FocusSelectsAllAndLeavingRunsOnExit)
{
    edit->SetText("30");
    int exits = 0;
    edit->OnExit = [&](TObject*) { ++exits; };
    next->SetFocus();
    headless->Press(VK_TAB, ssShift);
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(edit->SelText(), "30") << "the keyboard brings the focus with everything selected";
    // The "4" replaces the selected "30", and the "5" then follows it.
    headless->TypeText("45");
    EXPECT_EQ(edit->Text(), "45");
    headless->Press(VK_TAB);
    EXPECT_TRUE(next->Focused());
    // The first exit came from next->SetFocus(), the second from the Tab just pressed.
    EXPECT_EQ(exits, 2);

    // A click puts the caret at the nearest character boundary.
    edit->SetText("WWWW");
    TPoint const left = edit->ClientToScreen(TPoint(2, 12));
    headless->Click(left.x, left.y);
    EXPECT_EQ(edit->CaretPos(), 0);
    EXPECT_EQ(edit->SelLength(), 0);
    // This point lies past the last letter, so the nearest boundary is the end of the text.
    TPoint const right = edit->ClientToScreen(TPoint(150, 12));
    headless->Click(right.x, right.y);
    EXPECT_EQ(edit->CaretPos(), 4);
    headless->MouseDown(right.x, right.y, mbLeft, ssDouble);
    headless->MouseUp(right.x, right.y);
    EXPECT_EQ(edit->SelText(), "WWWW");
}
