/*
 * Drives the gallery form on a simulated screen and clock, with no real window. One test saves the
 * form as a PNG and checks single pixels of it; the other moves the clock and clicks controls,
 * then reads the captions the handlers leave. Both start from the fixture's freshly shown form.
 */
#include "toolkit/gallery/GalleryForm.h"

#include "testsupport/HeadlessTest.h"
#include "testsupport/PngPicture.h"
#include "toolkit/FormPicture.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TButton.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TFileChooser.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/TScreen.h"
#include "toolkit/TShape.h"

namespace {

class Gallery : public HeadlessTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the next line already uses headless; the screen size
        // is fixed before the form, which centres itself on the screen, is shown.
        HeadlessTest::SetUp();
        headless->SetScreenSize(1024, 768);
        form = Application->CreateForm<GalleryForm>();
        form->Show();
    }
    void TearDown() override { delete form; }

    // Reads back the written picture, as a person opening the file would see it.
    TColor PngPixel(const PngPicture& png, TPoint formPoint) { return png.At(formPoint.x, formPoint.y); }
    // The picture holds the whole window, frame and caption bar included.
    TPoint Inside(const TControl& control, int x, int y)
    {
        // With the form at (190, 100), a control point at screen (300, 250) is picture pixel (110,
        // 150).
        TPoint const screen = control.ClientToScreen(TPoint(x, y));
        return TPoint(screen.x - form->Left(), screen.y - form->Top());
    }

    GalleryForm* form { nullptr };
};

} // namespace

TEST_F(Gallery, SnapshotShowsTheControls)
{
    std::string const path = OutputPath("toolkit_gallery.png");
    ASSERT_TRUE(headless->SaveFormPng(*form, path));
    PngPicture png(path);
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.Width(), form->Width());

    // The pen is 6 wide, so (1, 1) lies in the outline, while (45, 30) is the middle of the 90x60
    // shape.
    EXPECT_EQ(PngPixel(png, Inside(*form->RectangleShape, 1, 1)), RGB(0, 128, 0)) << "shape pen";
    EXPECT_EQ(PngPixel(png, Inside(*form->RectangleShape, 45, 30)), RGB(121, 227, 169)) << "shape brush";
    EXPECT_EQ(PngPixel(png, Inside(*form->Combo, 30, 2)), clInfoBk) << "combo field";
    EXPECT_EQ(PngPixel(png, Inside(*form->Edit, 10, 2)), clInfoBk) << "edit field";
    EXPECT_EQ(PngPixel(png, Inside(*form->Edit, 0, 0)), clWindowFrame) << "flat edit border";

    // The bold navy title has ink: count its dark pixels.
    int ink = 0;
    // Only exact clNavy counts, so blended glyph edges add nothing.
    for (int x = 0; x < form->TitleLabel->Width(); ++x) {
        for (int y = 0; y < form->TitleLabel->Height(); ++y) {
            if (PngPixel(png, Inside(*form->TitleLabel, x, y)) == clNavy)
                ++ink;
        }
    }
    EXPECT_GT(ink, 200);

    // The list draws each line's picture left of its text.
    TRect const line = form->List->ItemRect(0);
    // 24 is half the list's picture size of 48, which puts the sample mid-picture after a 2 pixel
    // margin.
    TColor const picture
        = PngPixel(png, Inside(*form->List, line.Left + 2 + 24, (line.Top + line.Bottom) / 2));
    EXPECT_NE(picture, clWindow) << "a thumbnail";
}

TEST_F(Gallery, TimerLabelAndMessageBoxWork)
{
    AnsiString const before = form->ClockLabel->Caption();
    // Ticks fall at 1000, 2000 and 3000 ms; one due exactly at the end still fires.
    headless->Advance(3000);
    EXPECT_EQ(form->Ticks(), 3);
    EXPECT_NE(form->ClockLabel->Caption(), before);

    // The answer is queued before the click, because the box opens and closes inside it.
    headless->QueueMessageBoxAnswer(IDYES);
    headless->ClickControl(*form->MessageButton);
    ASSERT_EQ(headless->MessageBoxes().size(), 1u);
    EXPECT_EQ(headless->MessageBoxes()[0].flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(form->StatusLabel->Caption(), Utf8ToCp1250("Odpowiedź: tak"));

    headless->ClickControl(*form->CheckBox);
    EXPECT_FALSE(form->CheckBox->Checked());
    EXPECT_EQ(form->StatusLabel->Caption(), "Pole odznaczone");

    // Scheduled before the click, which does not return while the chooser is open; the action runs
    // inside that modal loop and Escape ends it.
    headless->Schedule(100, [this] {
        EXPECT_NE(dynamic_cast<TFileChooser*>(Screen->ActiveForm()), nullptr);
        headless->Press(VK_ESCAPE);
    });
    headless->ClickControl(*form->ChooseButton);
    EXPECT_EQ(form->StatusLabel->Caption(), "Nie wybrano obrazu");
}
