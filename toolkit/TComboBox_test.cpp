/*
 * Drives a nine-item combo box with simulated keys and clicks and checks its index, text and
 * events. The fixture appends ItemIndex to a list at each OnChange, so a test can tell user
 * choices, which are recorded, from silent changes by code, which are not. Clicks on items go
 * through ItemPoint, which works from the list's current geometry and therefore needs the list to
 * have been opened first.
 */
#include "testsupport/ControlsTest.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TComboDropList.h"
#include "toolkit/TEdit.h"

#include <vector>

namespace {

class ComboBox : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        combo = Make<TComboBox>(20, 20, 140, 24);
        combo->SetStyle(csDropDownList);
        for (char const* item : { "Ludzie", "Owoce i warzywa", "Jedzenie", "Dom", "Klimat", "Ubrania",
                 "Transport", "Przedmioty rozne", "Okreslenia" })
            combo->Items().Add(item);
        // Chosen before OnChange is attached, so each test starts at item 0 with no recorded
        // changes.
        combo->SetItemIndex(0);
        combo->OnChange = [this](TObject*) { changes.push_back(combo->ItemIndex()); };
        other = Make<TEdit>(20, 200, 100, 24);
    }

    /// A screen point of item index in the open list.
    TPoint ItemPoint(int index)
    {
        auto* list = static_cast<TComboDropList*>(nullptr);
        // Opening makes the list a direct child of the form, next to the combo box, so it is found
        // among the form's controls.
        for (int i = 0; i < form->ControlCount(); ++i) {
            if (auto* candidate = dynamic_cast<TComboDropList*>(form->Controls(i)))
                list = candidate;
        }
        EXPECT_NE(list, nullptr);
        TRect const r = list->ListRect();
        // The 2 is the one-pixel border above and below the rows. The 8 holds because nine items
        // exceed the default DropDownCount of 8; another count or a shorter list would need
        // another divisor.
        int const rowHeight = (r.Height() - 2) / 8;
        // Rows count from the first one shown: with TopIndex 1, item 8 is in row 7. Half a row
        // height more aims at the middle of the row.
        TPoint const p(r.Left + 10, r.Top + 1 + (index - list->TopIndex()) * rowHeight + rowHeight / 2);
        return form->ClientToScreen(p);
    }

    TComboBox* combo { nullptr };
    TEdit* other { nullptr };
    std::vector<int> changes;
};

} // namespace

TEST_F(ComboBox, KeysChooseWithinTheItems)
{
    combo->SetFocus();
    struct Case {
        WORD key;
        int index;
    };
    // The cases build on each other, each starting where the last one ended. Up at item 0 and Down
    // at item 8 stay put, which is why eight presses record six changes.
    Case const cases[] = {
        { VK_DOWN, 1 },
        { VK_RIGHT, 2 },
        { VK_UP, 1 },
        { VK_LEFT, 0 },
        { VK_UP, 0 },
        { VK_END, 8 },
        { VK_DOWN, 8 },
        { VK_HOME, 0 },
    };
    for (auto const& c : cases) {
        headless->Press(c.key);
        EXPECT_EQ(combo->ItemIndex(), c.index) << "key " << c.key;
        EXPECT_EQ(combo->Text(), combo->Items()[c.index]);
    }
    EXPECT_EQ(changes, (std::vector<int> { 1, 2, 1, 0, 8, 0 })) << "OnChange only when the choice moves";

    headless->Char('k');
    EXPECT_EQ(combo->Text(), "Klimat") << "a letter chooses the next item starting with it";
}

TEST_F(ComboBox, ClickOpensTheListAndAnItemClickChooses)
{
    headless->ClickControl(*combo);
    // A fatal check, since ItemPoint cannot work without an open list.
    ASSERT_TRUE(combo->DroppedDown());
    EXPECT_TRUE(combo->Focused());
    headless->SaveFormPng(*form, OutputPath("combo_open.png"));

    TPoint const p = ItemPoint(3);
    headless->Click(p.x, p.y);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->Text(), "Dom");
    EXPECT_EQ(changes, std::vector<int> { 3 });

    // Keys inside the open list move the highlight; Return takes it, Esc leaves the choice.
    headless->Press(VK_F4);
    ASSERT_TRUE(combo->DroppedDown());
    // The highlight starts on the chosen item 3, so two presses bring it to 5.
    headless->Press(VK_DOWN);
    headless->Press(VK_DOWN);
    EXPECT_EQ(combo->ItemIndex(), 3) << "moving in the open list does not choose yet";
    headless->Press(VK_RETURN);
    EXPECT_EQ(combo->ItemIndex(), 5);
    headless->Press(VK_F4);
    headless->Press(VK_UP);
    headless->Press(VK_ESCAPE);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->ItemIndex(), 5);

    // A click outside the list only closes it; the control under it gets nothing.
    int otherClicks = 0;
    other->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++otherClicks; };
    // The open list is stretched over the form's whole client area, so it takes the second click
    // before the edit box can.
    headless->ClickControl(*combo);
    headless->ClickControl(*other);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(changes, (std::vector<int> { 3, 5 }));
}

TEST_F(ComboBox, OpenListGoesWithItsComboBox)
{
    headless->ClickControl(*combo);
    ASSERT_TRUE(combo->DroppedDown());
    // Counted while the list is open. The combo box owns the list but the form is its parent, so
    // deleting the combo box takes two controls off the form.
    int const before = form->ControlCount();
    delete combo;
    EXPECT_EQ(form->ControlCount(), before - 2) << "the combo box and its list";
    headless->Click(30, 60); // where the list was: nothing left to reach
    EXPECT_TRUE(changes.empty());
}

TEST_F(ComboBox, ScrolledListReachesTheLastItem)
{
    // Opening at item 8 scrolls the eight visible rows to start at item 1, which puts item 8 in
    // the last row.
    combo->SetItemIndex(8);
    headless->ClickControl(*combo);
    TPoint const p = ItemPoint(8);
    headless->Click(p.x, p.y);
    EXPECT_EQ(combo->ItemIndex(), 8);
    EXPECT_TRUE(changes.empty()) << "choosing the current item is no change";
}

TEST_F(ComboBox, FreeTextStyleTakesTypedText)
{
    combo->SetStyle(csDropDown);
    // No item has an empty text, so this also sets the index to -1 before typing starts.
    combo->SetText("");
    combo->SetFocus();
    headless->TypeText("Domy");
    EXPECT_EQ(combo->Text(), "Domy");
    EXPECT_EQ(combo->ItemIndex(), -1);
    headless->Press(VK_BACK);
    EXPECT_EQ(combo->Text(), "Dom");
    EXPECT_EQ(combo->ItemIndex(), 3) << "a typed item's text selects it";
    // Four typed letters and one Backspace make five. On the way the index reaches 3 at "Dom",
    // falls to -1 at "Domy" and returns to 3.
    EXPECT_EQ(changes.size(), 5u) << "every keystroke is a change";
}

TEST_F(ComboBox, CodeSetsTheChoiceSilently)
{
    struct Case {
        TComboBoxStyle style;
        char const* text;
        int index;
        char const* shown;
    };
    Case const cases[] = {
        { csDropDownList, "Dom", 3, "Dom" },
        { csDropDownList, "Nieznany", 0, "Ludzie" },
        { csDropDownList, "dom", 0, "Ludzie" },
        { csDropDown, "Klimat", 4, "Klimat" },
        { csDropDown, "Nieznany", -1, "Nieznany" },
    };
    for (auto const& c : cases) {
        combo->SetStyle(c.style);
        // Back to item 0 for each case, so a rejected text must fall back to "Ludzie". The "dom"
        // case shows that letter case counts in the match.
        combo->SetItemIndex(0);
        combo->SetText(c.text);
        EXPECT_EQ(combo->ItemIndex(), c.index) << c.text;
        EXPECT_EQ(combo->Text(), c.shown) << c.text;
    }
    combo->SetItemIndex(42);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    EXPECT_TRUE(changes.empty());
}
