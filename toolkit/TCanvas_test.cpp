/*
 * Checks painting from end to end without a screen: each test shows a form, has it painted and
 * compares single pixels with expected colours. Pixels come from the form's canvas or, in the
 * first test, also from a saved PNG. The forms have no border, so client coordinates can be used
 * directly as picture coordinates. Colours and positions are chosen so that a wrong paint order or
 * an edge one pixel off changes a checked pixel.
 */
#include "testsupport/HeadlessTest.h"
#include "testsupport/PngPicture.h"
#include "toolkit/Exception.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TBitmap.h"
#include "toolkit/TForm.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"

#include <cstdint>

namespace {

using PaintTest = HeadlessTest;

// Reads a pixel back from a written PNG file, as a person looking at it would see it.
TColor PngPixel(const std::string& path, int x, int y)
{
    PngPicture picture(path);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed load is reported
    // and the test goes on.
    EXPECT_TRUE(picture.Ok()) << path;
    return picture.At(x, y);
}

TEST_F(PaintTest, AFormPaintsColourThenOnPaintThenItsControlsInZOrder)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 200, 120);
    form.SetColor(RGB(125, 210, 164));
    form.OnPaint = [&](TObject*) {
        form.Canvas().Brush().SetColor(clRed);
        form.Canvas().FillRect(Rect(0, 0, 20, 20));
    };
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(40, 10, 60, 40);
    panel->SetColor(clYellow);
    panel->SetBevelOuter(bvLowered);
    panel->SetBevelWidth(2);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetAutoSize(false);
    label->SetBounds(90, 60, 100, 50);
    label->SetColor(clBlue);
    label->Font().SetName("Arial");
    label->Font().SetHeight(-30);
    label->Font().SetColor(clWhite);
    label->SetCaption(Utf8ToCp1250("Żółw"));
    label->SetAlignment(taCenter);
    label->SetLayout(tlCenter);
    auto* covered = new TLabel(&form); // under the panel: windowed controls lie above
    covered->SetParent(&form);
    covered->SetAutoSize(false);
    covered->SetBounds(50, 20, 10, 10);
    covered->SetColor(clBlack);
    form.Show();

    std::string path = OutputPath("toolkit_form_paint.png");
    ASSERT_TRUE(headless->SaveFormPng(form, path));
    // Red here shows that OnPaint draws after the form's own colour; the next point lies outside
    // the controls and the red square, and shows that colour alone.
    EXPECT_EQ(PngPixel(path, 5, 5), clRed);
    EXPECT_EQ(PngPixel(path, 150, 5), RGB(125, 210, 164));
    EXPECT_EQ(PngPixel(path, 40, 10), clBtnShadow);    // lowered bevel: dark top-left
    // The panel starts at (40, 10) and is 60 by 40, so its last pixel is (99, 49).
    EXPECT_EQ(PngPixel(path, 99, 49), clBtnHighlight); // light bottom-right
    // This point also lies inside the black label, which was added after the panel, so yellow
    // proves that the panel is painted over it.
    EXPECT_EQ(PngPixel(path, 55, 25), clYellow);
    EXPECT_EQ(PngPixel(path, 91, 61), clBlue);
    // Some of the caption's white glyph pixels lie in the label's middle row.
    bool white = false;
    // One white pixel is enough, since the exact glyph shapes depend on the font. Row 85 is the
    // label's top, 60, plus half its height of 50.
    for (int x = 100; x < 180; ++x)
        white = white || PngPixel(path, x, 85) == clWhite;
    EXPECT_TRUE(white);
    EXPECT_EQ(form.Canvas().Pixels(55, 25), clYellow);
    EXPECT_EQ(form.Canvas().Pixels(500, 5), 0xFFFFFFFFu);
}

TEST_F(PaintTest, RectangleCentresThePenOnTheEdgePixels)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 40, 40);
    form.SetColor(clWhite);
    form.OnPaint = [&](TObject*) {
        TCanvas& c = form.Canvas();
        c.Pen().SetWidth(4);
        c.Pen().SetColor(clBlack);
        c.Brush().SetColor(clLime);
        c.Rectangle(10, 10, 30, 30);
    };
    form.Show();
    form.Repaint();
    TCanvas& c = form.Canvas();
    // Row 20 crosses only the left and right bands. The checks sit in pairs on both sides of each
    // colour change, so a shift of one pixel fails.
    EXPECT_EQ(c.Pixels(7, 20), clWhite);
    EXPECT_EQ(c.Pixels(8, 20), clBlack); // pen pixels 8..11 around edge pixel 10
    EXPECT_EQ(c.Pixels(11, 20), clBlack);
    EXPECT_EQ(c.Pixels(12, 20), clLime);
    EXPECT_EQ(c.Pixels(26, 20), clLime);
    EXPECT_EQ(c.Pixels(27, 20), clBlack); // pen pixels 27..30 around edge pixel 29
    EXPECT_EQ(c.Pixels(30, 20), clBlack);
    EXPECT_EQ(c.Pixels(31, 20), clWhite);
}

TEST_F(PaintTest, AFailingPaintHandlerIsReportedAndLeavesTheFormUsable)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 60, 60);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 30, 30);
    // The handler captures this by reference, so clearing it later makes the next paint succeed.
    bool fail = true;
    form.OnPaint = [&](TObject*) {
        if (fail)
            throw Exception("paint failed");
    };
    form.Show();
    // The answer is queued first because the error's message box opens inside ProcessMessages.
    headless->QueueMessageBoxAnswer(IDOK);
    Application->ProcessMessages(); // the loop paints the new form
    ASSERT_EQ(headless->MessageBoxes().size(), 1u);
    // The box shows the exception's text with a full stop added.
    EXPECT_EQ(headless->MessageBoxes()[0].text, "paint failed.");
    fail = false;
    form.Repaint();
    // The first point is on the panel and the second on the bare form; neither was given a colour,
    // so both show clBtnFace.
    EXPECT_EQ(form.Canvas().Pixels(10, 10), clBtnFace);
    EXPECT_EQ(form.Canvas().Pixels(45, 45), clBtnFace);
}

TEST_F(PaintTest, StretchDrawScalesAPictureOnceAndKeepsIt)
{
    // Declared before the form so that it outlives it, since OnPaint holds a reference to it.
    TBitmap bitmap;
    bitmap.SetSize(2, 2);
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 50, 50);
    form.OnPaint = [&](TObject*) { form.Canvas().StretchDraw(Rect(10, 10, 40, 40), bitmap); };
    form.Show();
    form.Repaint();
    // SetSize fills the bitmap with white and the form's own colour is clBtnFace, so white here
    // can only come from the stretched picture.
    EXPECT_EQ(form.Canvas().Pixels(25, 25), clWhite);
    EXPECT_EQ(form.Canvas().Pixels(5, 5), clBtnFace);
}

} // namespace
