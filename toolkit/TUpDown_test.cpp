/*
 * Drives a TUpDown paired with a TEdit through simulated mouse, keyboard and clock input. SetUp
 * rebuilds the pair for each test with a range of 10 to 100 and an increment of 5, and the handler
 * it installs logs button presses. The tests then read the position and the edit text, which have
 * to agree as long as the two are associated.
 */
#include "testsupport/ControlsTest.h"
#include "toolkit/TEdit.h"
#include "toolkit/TUpDown.h"

#include <vector>

namespace {

class UpDown : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        edit = Make<TEdit>(20, 20, 25, 24);
        upDown = Make<TUpDown>(45, 20, 17, 24);
        upDown->SetMin(10);
        upDown->SetMax(100);
        upDown->SetIncrement(5);
        // Associating last, after the limits, still shows "0": setting a range of 10 to 100 does
        // not move the initial position.
        upDown->SetAssociate(edit);
        upDown->OnClick = [this](TObject*, TUDBtnType button) { presses.push_back(button); };
    }

    void PressHalf(bool upper)
    {
        // The control is 24 high, so y 3 lands in the upper half and y 20 in the lower. The
        // headless mouse takes screen coordinates, hence the conversion.
        TPoint const p = upDown->ClientToScreen(TPoint(8, upper ? 3 : 20));
        headless->MouseDown(p.x, p.y);
        headless->MouseUp(p.x, p.y);
    }

    TEdit* edit { nullptr };
    TUpDown* upDown { nullptr };
    std::vector<TUDBtnType> presses;
};

} // namespace

TEST_F(UpDown, PositionIsClampedAndShownInTheAssociate)
{
    EXPECT_EQ(edit->Text(), "0") << "the associate shows the position at once";
    struct Case {
        int set;
        int position;
    };
    Case const cases[] = { { 50, 50 }, { 101, 100 }, { 9, 10 }, { -5, 10 }, { 100, 100 } };
    for (auto const& c : cases) {
        upDown->SetPosition(c.set);
        EXPECT_EQ(upDown->Position(), c.position) << c.set;
        EXPECT_EQ(edit->Text(), std::to_string(c.position)) << c.set;
    }
}

TEST_F(UpDown, StepsStopAtTheLimitsOrWrap)
{
    // From 90 the three presses give 95, 100 and 100 again, and the lower half then gives 95.
    upDown->SetPosition(90);
    PressHalf(true);
    PressHalf(true);
    PressHalf(true);
    EXPECT_EQ(edit->Text(), "100");
    PressHalf(false);
    EXPECT_EQ(edit->Text(), "95");
    EXPECT_EQ(presses, (std::vector<TUDBtnType> { btNext, btNext, btNext, btPrev }))
        << "a press at the limit still reports";

    upDown->SetWrap(true);
    upDown->SetPosition(100);
    // Step is called directly here, without the mouse. With wrap on, a step past 100 lands exactly
    // on 10, with no remainder carried over.
    upDown->Step(btNext);
    EXPECT_EQ(upDown->Position(), 10);
    upDown->Step(btPrev);
    EXPECT_EQ(upDown->Position(), 100);
}

TEST_F(UpDown, TypedNumberCountsAndArrowKeysStep)
{
    struct Case {
        char const* typed;
        int position;
    };
    // What the edit box holds counts when it is a whole number in range; otherwise the last valid one.
    upDown->SetPosition(50);
    // The cases run in order and build on each other: " 35 " is accepted despite its spaces, and
    // each later entry is rejected, so 35 stays.
    Case const cases[]
        = { { "70", 70 }, { " 35 ", 35 }, { "150", 35 }, { "abc", 35 }, { "", 35 }, { "99999999999", 35 } };
    for (auto const& c : cases) {
        edit->SetText(c.typed);
        EXPECT_EQ(upDown->Position(), c.position) << '"' << c.typed << '"';
    }

    edit->SetText("70");
    edit->SetFocus();
    headless->Press(VK_UP);
    EXPECT_EQ(edit->Text(), "75") << "Up in the edit box steps from what it shows";
    headless->Press(VK_DOWN);
    headless->Press(VK_DOWN);
    EXPECT_EQ(edit->Text(), "65");
    upDown->SetArrowKeys(false);
    headless->Press(VK_UP);
    EXPECT_EQ(edit->Text(), "65");
}

TEST_F(UpDown, HoldingAButtonRepeatsOnTheClock)
{
    upDown->SetPosition(10);
    TPoint const p = upDown->ClientToScreen(TPoint(8, 3));
    headless->MouseDown(p.x, p.y);
    EXPECT_EQ(upDown->Position(), 15);
    headless->Advance(399);
    EXPECT_EQ(upDown->Position(), 15);
    // The first repeat comes at 400 and the next three at 500, 600 and 700, so four steps of 5
    // take 15 to 35.
    headless->Advance(1 + 100 * 3);
    EXPECT_EQ(upDown->Position(), 35);
    headless->MouseUp(p.x, p.y);
    headless->Advance(1000);
    EXPECT_EQ(upDown->Position(), 35);
}

TEST_F(UpDown, EitherMayGoFirst)
{
    delete edit;
    EXPECT_EQ(upDown->Associate(), nullptr);
    upDown->SetPosition(20); // must not touch the freed box

    auto* second = Make<TEdit>(100, 20, 25, 24);
    upDown->SetAssociate(second);
    delete upDown;
    second->SetFocus();
    headless->Press(VK_UP); // must not reach the freed up-down
    EXPECT_EQ(second->Text(), "20");
}
