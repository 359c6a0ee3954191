/*
 * Drives radio buttons, a check box and a radio group through simulated clicks and keys, and
 * through direct calls. Beside the checked state the tests count OnClick runs, since a change must
 * be reported exactly once whichever way it came about. The counters run on through a test, so the
 * expected numbers are totals.
 */
#include "testsupport/ControlsTest.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TGroupBox.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TRadioGroup.h"

#include <array>

namespace {

class CheckControls : public ControlsTest { };

} // namespace

TEST_F(CheckControls, RadioButtonsAreExclusiveAmongSiblingsOnly)
{
    auto* group = Make<TGroupBox>(10, 10, 200, 120);
    std::array<TRadioButton*, 3> radios {};
    std::array<int, 3> clicks {};
    for (int i = 0; i < 3; ++i) {
        radios[size_t(i)] = Make<TRadioButton>(10, 20 + 25 * i, 150, 20, group);
        radios[size_t(i)]->OnClick = [&clicks, i](TObject*) { ++clicks[size_t(i)]; };
    }
    // Made without the group as parent and checked up front; every step below confirms that it
    // stays checked.
    auto* elsewhere = Make<TRadioButton>(250, 10, 100, 20);
    elsewhere->SetChecked(true);

    struct Step {
        // Index of the button to click; the other two fields are the state and the click totals
        // expected afterwards.
        int clicked;
        std::array<bool, 3> checked;
        std::array<int, 3> clicks;
    };
    // Clicking an already checked button changes nothing and runs no handler.
    Step const steps[] = {
        { 0, { true, false, false }, { 1, 0, 0 } },
        { 2, { false, false, true }, { 1, 0, 1 } },
        { 2, { false, false, true }, { 1, 0, 1 } },
        { 1, { false, true, false }, { 1, 1, 1 } },
    };
    for (auto const& step : steps) {
        headless->ClickControl(*radios[size_t(step.clicked)]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(radios[size_t(i)]->Checked(), step.checked[size_t(i)])
                << "after clicking " << step.clicked << ", radio " << i;
            EXPECT_EQ(clicks[size_t(i)], step.clicks[size_t(i)])
                << "after clicking " << step.clicked << ", radio " << i;
        }
        EXPECT_TRUE(elsewhere->Checked()) << "a radio button on another parent is not a sibling";
    }

    // Code that checks a button runs its rules too; unchecking runs nothing.
    radios[0]->SetChecked(true);
    EXPECT_FALSE(radios[1]->Checked());
    // One run from the first step and one from the SetChecked call just made.
    EXPECT_EQ(clicks[0], 2);
    radios[0]->SetChecked(false);
    EXPECT_EQ(clicks[0], 2);
}

TEST_F(CheckControls, ArrowKeysMoveTheChoiceAndSpaceToggles)
{
    auto* first = Make<TRadioButton>(10, 10, 150, 20);
    auto* second = Make<TRadioButton>(10, 40, 150, 20);
    auto* box = Make<TCheckBox>(10, 70, 150, 20);
    // Gives the arrow keys a checked and focused starting point.
    first->SetChecked(true);
    first->SetFocus();
    headless->Press(VK_DOWN);
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(first->Checked());
    EXPECT_TRUE(second->Focused());
    // From index 1 of 2 the next is (1 + 1) % 2 = 0. The check box lies between them in no sense:
    // only radio buttons are counted.
    headless->Press(VK_DOWN); // wraps round
    EXPECT_TRUE(first->Checked());

    int clicks = 0;
    box->OnClick = [&](TObject*) { ++clicks; };
    box->SetFocus();
    headless->Press(VK_SPACE, {}, ' ');
    EXPECT_TRUE(box->Checked());
    headless->ClickControl(*box);
    EXPECT_FALSE(box->Checked());
    box->SetChecked(true);
    box->SetChecked(true);
    // The three are the space key, the click and the first SetChecked(true); the second finds the
    // box already checked.
    EXPECT_EQ(clicks, 3) << "every change runs OnClick once, a non-change none";
}

TEST_F(CheckControls, RadioGroupFollowsClicksAndItemChanges)
{
    auto* group = Make<TRadioGroup>(10, 10, 180, 110);
    int clicks = 0;
    group->OnClick = [&](TObject*) { ++clicks; };
    for (char const* item : { "wolne", "normalne", "szybkie" })
        group->Items().Add(item);
    // Adding the items alone has created the buttons, with none of them chosen.
    ASSERT_NE(group->Buttons(2), nullptr);
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_LT(group->Buttons(0)->Top(), group->Buttons(1)->Top());

    headless->ClickControl(*group->Buttons(2));
    EXPECT_EQ(group->ItemIndex(), 2);
    group->SetItemIndex(0);
    EXPECT_TRUE(group->Buttons(0)->Checked());
    EXPECT_FALSE(group->Buttons(2)->Checked());
    // One for the click and one for SetItemIndex, although the latter changes two buttons.
    EXPECT_EQ(clicks, 2);

    // Past the last index, 2, so the choice is cleared.
    group->SetItemIndex(7);
    EXPECT_EQ(group->ItemIndex(), -1);
    group->SetItemIndex(1);
    // Leaves two items, so index 1 is still valid while the third button is gone.
    group->Items().Delete(2);
    EXPECT_EQ(group->ItemIndex(), 1) << "a choice still in range survives an item change";
    EXPECT_EQ(group->Buttons(2), nullptr);
}
