#include "testsupport/ControlsTest.h"
#include "toolkit/TSpeedButton.h"

namespace {

// Paints as a control-bar button does: a face in its colour, the caption in the canvas font.
class FaceButton : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    int paintedSize { 0 };

protected:
    void Paint() override
    {
        Canvas().Brush().SetColor(Color());
        Canvas().FillRect(ClientRect());
        paintedSize = Canvas().Font().Size();
    }
};

} // namespace

TEST_F(ControlsTest, SpeedButtonPaintKeepsItsOwnCanvasFont)
{
    auto* button = Make<FaceButton>(10, 10, 80, 40);
    button->Font().SetSize(8);
    button->Canvas().Font().SetSize(30);
    button->SetColor(RGB(0, 255, 0));
    EXPECT_EQ(PixelAt(50, 30), RGB(0, 255, 0));
    EXPECT_EQ(button->paintedSize, 30) << "the control font must not overwrite the drawing font";
    EXPECT_EQ(button->Canvas().Font().Size(), 30);
}

TEST_F(ControlsTest, SpeedButtonPressAndGroups)
{
    auto* first = Make<TSpeedButton>(10, 10, 60, 30);
    auto* second = Make<TSpeedButton>(80, 10, 60, 30);
    int clicks = 0;
    first->OnClick = [&](TObject*) { ++clicks; };
    TPoint const p = first->ClientToScreen(TPoint(30, 15));
    headless->MouseDown(p.x, p.y);
    EXPECT_EQ(first->State(), bsDown);
    headless->MouseUp(p.x, p.y);
    EXPECT_EQ(first->State(), bsUp);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(first->Down()) << "without a group a button does not stay down";

    first->SetGroupIndex(1);
    second->SetGroupIndex(1);
    headless->ClickControl(*first);
    EXPECT_TRUE(first->Down());
    headless->ClickControl(*second);
    EXPECT_TRUE(second->Down());
    EXPECT_FALSE(first->Down());
    headless->ClickControl(*second);
    EXPECT_TRUE(second->Down()) << "the last one stays down without AllowAllUp";
}

TEST_F(ControlsTest, SpeedButtonComesUpBeforeItsClick)
{
    // A control-bar button turns yellow while pressed and white when released; its click
    // hides it. The release must reach it first, or it stays pressed and yellow.
    auto* button = Make<TSpeedButton>(10, 10, 60, 30);
    std::vector<std::string> events;
    button->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("down"); };
    button->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("up"); };
    button->OnClick = [&](TObject*) {
        events.push_back("click");
        button->Hide();
    };
    headless->ClickControl(*button);
    EXPECT_EQ(events, (std::vector<std::string> { "down", "up", "click" }));
    button->Show();
    EXPECT_EQ(button->State(), bsUp);

    // A release that hides the button leaves no click.
    events.clear();
    button->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) {
        events.push_back("up");
        button->Hide();
    };
    headless->ClickControl(*button);
    EXPECT_EQ(events, (std::vector<std::string> { "down", "up" }));
}
