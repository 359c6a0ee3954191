#include "testsupport/HeadlessTest.h"
#include "testsupport/PngPicture.h"
#include "toolkit/FormPicture.h"
#include "toolkit/TCustomControl.h"
#include "toolkit/TForm.h"
#include "toolkit/TPanel.h"
#include "toolkit/TScreen.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <string>

// Forms' pictures: the scale they paint at, the screen's picture and partial repaints.

namespace {

using FormTest = HeadlessTest;

/// The colour of the picture's pixel (x, y), in picture pixels.
std::uint32_t PicturePixel(TForm& form, int x, int y)
{
    cairo_surface_t* surface = form.Picture().Surface();
    cairo_surface_flush(surface);
    const unsigned char* row
        = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

TEST_F(FormTest, HostFormsPaintAtTheScaleFactorAndFullScreenOnesByTheirPixels)
{
    Application->SetPixelScale(2);
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 100, 60);
    form.SetColor(clWhite);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clRed);
    panel->SetBounds(10, 10, 20, 20);
    form.Show();
    form.PaintPicture();
    EXPECT_TRUE(headless->SaveFormPng(form, OutputPath("toolkit_form_scale2.png")));

    // Twice the pixels each way; the panel covers units 10..29, so pixels 20..59.
    EXPECT_EQ(form.Picture().PixelWidth(), 200);
    EXPECT_EQ(form.Picture().PixelHeight(), 120);
    EXPECT_EQ(PicturePixel(form, 19, 30), 0xFFFFFFu);
    EXPECT_EQ(PicturePixel(form, 20, 20), 0xFF0000u);
    EXPECT_EQ(PicturePixel(form, 59, 59), 0xFF0000u);
    EXPECT_EQ(PicturePixel(form, 60, 40), 0xFFFFFFu);
    // The screen counts in the form's units: 800 x 600 pixels hold 400 x 300 of them.
    EXPECT_EQ(form.ScreenExtent(), TSize(400, 300));

    // A full-screen form keeps laying itself out by the screen's pixels.
    form.SetWindowState(wsMaximized);
    form.PaintPicture();
    EXPECT_EQ(form.PixelScale(), 1.0);
    EXPECT_EQ(form.Width(), 800);
    EXPECT_EQ(form.Picture().PixelWidth(), 800);
    Application->SetPixelScale(0);
    EXPECT_EQ(Application->PixelScale(), 1.0);
}

} // namespace

// The screen's picture: forms over the desktop colour, the topmost last, whether the top one
// fills the screen (and is written as it is) or not.
TEST_F(FormTest, TheScreenPictureShowsTheFormsAsTheScreenWould)
{
    TForm back(nullptr);
    back.SetBorderStyle(bsNone);
    back.SetColor(clWhite);
    TForm front(nullptr);
    front.SetBorderStyle(bsNone);
    front.SetColor(clYellow);
    struct Case {
        const char* name;
        TRect back;
        TRect front; ///< an empty one stays hidden
        TColor atCorner;
        TColor inMiddle;
    };
    const Case cases[] = {
        { "one form filling the screen", TRect(0, 0, 800, 600), TRect(), clWhite, clWhite },
        { "a dialog over it", TRect(0, 0, 800, 600), TRect(300, 200, 500, 400), clWhite, clYellow },
        { "a screen-sized form over a smaller one", TRect(0, 0, 200, 100), TRect(0, 0, 800, 600), clYellow,
            clYellow },
        { "a form on the desktop", TRect(300, 200, 500, 400), TRect(), clBackground, clWhite },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        back.SetBounds(c.back.Left, c.back.Top, c.back.Right - c.back.Left, c.back.Bottom - c.back.Top);
        back.Show();
        front.SetBounds(
            c.front.Left, c.front.Top, c.front.Right - c.front.Left, c.front.Bottom - c.front.Top);
        front.SetVisible(c.front.Right > c.front.Left);
        std::string const path = OutputPath("toolkit_screen.png");
        ASSERT_TRUE(headless->SaveScreenPng(path));
        PngPicture picture(path);
        ASSERT_EQ(picture.Width(), 800);
        ASSERT_EQ(picture.Height(), 600);
        EXPECT_EQ(picture.At(0, 0), c.atCorner);
        EXPECT_EQ(picture.At(400, 300), c.inMiddle);
        front.Hide();
        back.Hide();
    }
}

namespace {

/// Counts its paints.
class CountingControl : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    int paints = 0;

protected:
    void Paint() override
    {
        ++paints;
        TCustomControl::Paint();
    }
};

} // namespace

// A control's repaint redraws its own part of the picture: the form's paint handler runs and
// what overlaps the control is drawn again, the rest is left as it is. A change still waiting
// to be painted elsewhere makes it a whole paint.
TEST_F(FormTest, ARepaintRedrawsTheControlsPartUnlessMoreWaits)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(100, 50, 200, 100);
    form.SetColor(clWhite);
    int formPaints = 0;
    form.OnPaint = [&](TObject*) { ++formPaints; };
    auto* left = new CountingControl(&form);
    left->SetParent(&form);
    left->SetBounds(0, 0, 50, 50);
    auto* holder = new TPanel(&form);
    holder->SetParent(&form);
    holder->SetBevelOuter(bvNone);
    holder->SetBounds(100, 20, 100, 80);
    auto* inner = new CountingControl(holder);
    inner->SetParent(holder);
    inner->SetBounds(10, 10, 30, 30);
    auto* over = new CountingControl(&form); // over the inner control, later in the z-order
    over->SetParent(&form);
    over->SetBounds(120, 40, 10, 10);
    form.Show();
    form.PaintPicture();
    ASSERT_EQ(left->paints, 1);

    inner->SetColor(clRed); // waits for the next paint
    form.PaintPicture();
    EXPECT_EQ(PicturePixel(form, 115, 35), 0xFF0000u) << "red, as Cairo keeps it";
    const int before = formPaints;
    inner->Repaint();
    EXPECT_EQ(formPaints, before + 1);
    EXPECT_EQ(inner->paints, 3);
    EXPECT_EQ(over->paints, 3) << "what lies over the control is drawn again";
    EXPECT_EQ(left->paints, 2) << "the rest of the picture is left as it is";

    left->Invalidate();
    inner->Repaint();
    EXPECT_EQ(left->paints, 3) << "a change waiting elsewhere: the whole form is painted";
    EXPECT_FALSE(form.NeedsPaint());
}
