/*
 * Drives a list box on a form through simulated keys, clicks, drags and wheel notches, then checks
 * the mark, the first line shown, the events and some painted pixels. The fixture fills the box
 * with twenty lines and has each handler write its name and the current ItemIndex into one log, so
 * comparing the log checks order and mark together. Tests clear the log between phases, and an
 * empty log shows that a step was silent.
 */
#include "testsupport/ControlsTest.h"
#include "testsupport/TestJpeg.h"
#include "toolkit/TJPEGImage.h"
#include "toolkit/TListBox.h"

#include <string>
#include <vector>

namespace {

class ListBox : public ControlsTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before Make can add a control.
        ControlsTest::SetUp();
        list = Make<TListBox>(20, 20, 200, 100);
        for (int i = 0; i < 20; ++i)
            list->Items().Add("Wiersz " + std::to_string(i));
        // The index is read while the handler runs, so a log entry also shows that the mark had
        // moved by then.
        list->OnClick = [this](TObject*) { events.push_back("click " + std::to_string(list->ItemIndex())); };
        list->OnChange
            = [this](TObject*) { events.push_back("change " + std::to_string(list->ItemIndex())); };
        list->OnActivate
            = [this](TObject*) { events.push_back("activate " + std::to_string(list->ItemIndex())); };
        list->SetFocus();
    }

    /// The screen point in the middle of the text of line index (which must be in view).
    TPoint LinePoint(int index)
    {
        // ItemRect follows the scroll position, so a point taken before scrolling belongs to
        // another line afterwards.
        TRect const r = list->ItemRect(index);
        return list->ClientToScreen(TPoint(r.Left + 40, (r.Top + r.Bottom) / 2));
    }

    static std::shared_ptr<TGraphic> Solid(
        int width, int height, unsigned char r, unsigned char g, unsigned char b)
    {
        // The picture passes through the JPEG decoder, so its colours may come back slightly
        // changed; the pixel checks use wide limits.
        auto picture = std::make_shared<TJPEGImage>();
        std::string const jpeg = SolidJpeg(width, height, r, g, b);
        picture->LoadFromMemory(jpeg.data(), jpeg.size());
        return picture;
    }

    TListBox* list { nullptr };
    std::vector<std::string> events;
};

} // namespace

TEST_F(ListBox, KeysMoveTheMarkAndScrollItIntoView)
{
    // The same step as KeyDown's page: one less than the visible lines.
    int const page = list->VisibleLines() - 1;
    ASSERT_GE(page, 2) << "the box shows a few lines";
    ASSERT_TRUE(list->ScrollBarShown());
    struct Case {
        WORD key;
        int index;
        bool moves;
    };
    // The rows form one sequence, each starting from the mark the row before it left, so their
    // order matters. With a page of 5, for instance, Page Down goes from 1 to 6 and Page Up from
    // 19 to 14.
    Case const cases[] = {
        { VK_DOWN, 0, true }, // nothing marked: the first line
        { VK_UP, 0, false },  // at the top already
        { VK_DOWN, 1, true },
        { VK_NEXT, 1 + page, true },
        { VK_END, 19, true },
        { VK_DOWN, 19, false },
        { VK_NEXT, 19, false },
        { VK_PRIOR, 19 - page, true },
        { VK_HOME, 0, true },
        { VK_PRIOR, 0, false },
    };
    for (auto const& c : cases) {
        events.clear();
        headless->Press(c.key);
        EXPECT_EQ(list->ItemIndex(), c.index) << "key " << c.key;
        EXPECT_GE(c.index, list->TopIndex()) << "key " << c.key << ": the mark is in view";
        EXPECT_LT(c.index, list->TopIndex() + list->VisibleLines()) << "key " << c.key;
        // A key that cannot move the mark must log nothing, not even a click.
        auto const expected = c.moves ? std::vector<std::string> { "click " + std::to_string(c.index),
            "change " + std::to_string(c.index) }
                                      : std::vector<std::string> {};
        EXPECT_EQ(events, expected) << "key " << c.key;
    }

    events.clear();
    headless->Press(VK_RETURN);
    EXPECT_EQ(events, std::vector<std::string> { "activate 0" });
    EXPECT_TRUE(list->Focused()) << "arrows and Return stay in the box";

    list->Items().SetStrings(7, "Ania");
    list->Items().SetStrings(12, "apteka");
    events.clear();
    headless->Char('a');
    headless->Char('A');
    headless->Char('a');
    EXPECT_EQ(events,
        (std::vector<std::string> { "click 7", "change 7", "click 12", "change 12", "click 7", "change 7" }))
        << "a letter marks the next line starting with it, case-blind, round";
}

TEST_F(ListBox, ReturnGoesToTheFormWithoutAMarkOrListener)
{
    EXPECT_FALSE(list->WantsKey(VK_RETURN)) << "nothing marked";
    list->SetItemIndex(3);
    EXPECT_TRUE(list->WantsKey(VK_RETURN));
    list->OnActivate = nullptr;
    EXPECT_FALSE(list->WantsKey(VK_RETURN)) << "the form's default button may have it";
    EXPECT_TRUE(events.empty()) << "marking in code is silent";
}

TEST_F(ListBox, MouseMarksActivatesAndScrolls)
{
    TPoint const second = LinePoint(2);
    headless->Click(second.x, second.y);
    headless->Click(second.x, second.y);
    EXPECT_EQ(events, (std::vector<std::string> { "click 2", "change 2" }))
        << "a click on the marked line moves nothing";

    events.clear();
    TPoint const third = LinePoint(3);
    headless->MouseDown(third.x, third.y);
    headless->MouseUp(third.x, third.y);
    // ssDouble marks this press as the second of a pair; the two plain clicks above carry no such
    // sign and activate nothing.
    headless->MouseDown(third.x, third.y, mbLeft, TShiftState(ssLeft) << ssDouble);
    headless->MouseUp(third.x, third.y);
    EXPECT_EQ(events, (std::vector<std::string> { "click 3", "change 3", "activate 3" }));

    events.clear();
    TPoint const inside = list->ClientToScreen(TPoint(50, 50));
    headless->MouseWheel(inside.x, inside.y, -1);
    EXPECT_EQ(list->TopIndex(), 3) << "a notch down scrolls three lines";
    headless->SaveFormPng(*form, OutputPath("listbox_scrolled.png"));
    // A hundred notches ask for 300 lines, far more than there are, so this checks the clamp at
    // the bottom and the next call the one at the top.
    headless->MouseWheel(inside.x, inside.y, -100);
    EXPECT_EQ(list->TopIndex(), 20 - list->VisibleLines()) << "as far as the last line";
    headless->MouseWheel(inside.x, inside.y, 100);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(list->ItemIndex(), 3) << "scrolling leaves the mark";
    EXPECT_TRUE(events.empty());

    headless->Click(5, 5); // the form beside the box
    EXPECT_EQ(list->ItemIndex(), 3);
}

TEST_F(ListBox, ScrollBarArrowsTrackAndThumb)
{
    TRect const client = list->ClientRect();
    // Takes off the border of 2 and half of the 16 pixel bar, which gives the bar's middle.
    int const barX = client.Right - 2 - 8;
    int const lines = list->VisibleLines();
    int const maxTop = 20 - lines;
    auto press = [&](int y) {
        TPoint const p = list->ClientToScreen(TPoint(barX, y));
        headless->Click(p.x, p.y);
    };
    // The lower arrow lies between 18 and 2 pixels above the bottom edge, so 5 hits it.
    press(client.Bottom - 5);
    EXPECT_EQ(list->TopIndex(), 1) << "the lower arrow: a line";
    // 25 pixels up is 7 above the lower arrow, on the track, and still below the thumb while the
    // list is near its start.
    press(client.Bottom - 25);
    EXPECT_EQ(list->TopIndex(), 1 + lines) << "the track below the thumb: a page";
    press(5);
    EXPECT_EQ(list->TopIndex(), lines) << "the upper arrow: a line back";

    list->SetTopIndex(0);
    TPoint const grip = list->ClientToScreen(TPoint(barX, 2 + 16 + 2));
    headless->MouseDown(grip.x, grip.y);
    // The pointer goes far past the track, so the offset is clamped to the thumb's last position.
    headless->MouseMove(grip.x, grip.y + 500, TShiftState(ssLeft));
    EXPECT_EQ(list->TopIndex(), maxTop) << "the thumb dragged to the end";
    headless->MouseUp(grip.x, grip.y + 500);
    // Sent without ssLeft and after the release, so neither the grip nor the button may bring the
    // drag back.
    headless->MouseMove(grip.x, grip.y);
    EXPECT_EQ(list->TopIndex(), maxTop) << "let go, the thumb stays";
    EXPECT_TRUE(events.empty()) << "the bar marks nothing";

    // More visible lines lower MaxTop, and Resize has to pull the top line back to it.
    list->SetHeight(300);
    EXPECT_EQ(list->TopIndex(), 20 - list->VisibleLines()) << "a taller box leaves no room below the last line";

    list->Items().Clear();
    EXPECT_FALSE(list->ScrollBarShown());
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(list->ItemIndex(), -1);
    headless->Press(VK_DOWN);
    EXPECT_EQ(list->ItemIndex(), -1) << "an empty list marks nothing";
}

TEST_F(ListBox, PicturesStandLeftOfTheirLinesAndMoveWithThem)
{
    list->Items().Clear();
    list->SetBounds(20, 20, 260, 200);
    list->SetPictureSize(48);
    // The square of 48 and 4 pixels of margin; the text may only make the line higher.
    EXPECT_GE(list->ItemHeight(), 52);
    list->Items().Add("Mama");
    // Bytes above 0x7F are read as CP1250, since the test leaves ItemsCode at its default.
    list->Items().Add("Apteka \xB9 ze \xBF\xF3\xB3tym szyldem i bardzo d\xB3ug\xB9 nazw\xB9 ulicy");
    list->Items().Add("Pies");
    list->SetPicture(0, Solid(40, 20, 220, 20, 20));
    list->SetPicture(1, Solid(48, 48, 20, 160, 20));
    list->SetPicture(2, Solid(10, 10, 20, 20, 220));
    list->SetItemIndex(1);

    auto pictureCentre = [&](int index) {
        TRect const r = list->ItemRect(index);
        // Gives form coordinates: 20 is the box's place on the form, 2 the margin PaintLine
        // leaves, and 24 half the picture square.
        return TPoint(20 + r.Left + 2 + 24, 20 + r.Top + (r.Height()) / 2);
    };
    auto isRed = [](TColor c) { return GetRValue(c) > 180 && GetGValue(c) < 80; };
    auto isGreen = [](TColor c) { return GetGValue(c) > 120 && GetRValue(c) < 80; };
    TPoint const first = pictureCentre(0);
    EXPECT_TRUE(isRed(PixelAt(first.x, first.y)));
    // The 40 x 20 picture is not enlarged, so it reaches only 10 pixels above the centre; 15 above
    // must show the background.
    EXPECT_FALSE(isRed(PixelAt(first.x, first.y - 15))) << "a wide picture keeps its shape";
    TPoint const second = pictureCentre(1);
    EXPECT_TRUE(isGreen(PixelAt(second.x, second.y)));
    headless->SaveFormPng(*form, OutputPath("listbox_pictures.png"));

    // Index 1 now means the line that was last, while the green picture moves with its line from 1
    // to 0.
    list->Items().Delete(0);
    EXPECT_EQ(list->ItemIndex(), 1) << "still in range";
    TPoint const moved = pictureCentre(0);
    EXPECT_TRUE(isGreen(PixelAt(moved.x, moved.y))) << "the picture went up with its line";
    // Two lines remain, so index 2 is out of range and must give null.
    EXPECT_EQ(list->Picture(2), nullptr);
    list->SetPicture(0, nullptr);
    EXPECT_EQ(list->Picture(0), nullptr);
}
