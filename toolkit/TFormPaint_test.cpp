#include "testsupport/HeadlessTest.h"
#include "testsupport/PngPicture.h"
#include "toolkit/FormPicture.h"
#include "toolkit/TCustomControl.h"
#include "toolkit/TForm.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TScreen.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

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

/// A white form of that border and those bounds.
void PlaceWhiteForm(TForm& form, TFormBorderStyle style, TRect bounds)
{
    form.SetBorderStyle(style);
    form.SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    form.SetColor(clWhite);
}

TEST_F(FormTest, HostFormsPaintAtTheScaleFactorAndFullScreenOnesByTheirPixels)
{
    Application->SetPixelScale(2);
    TForm form(nullptr);
    PlaceWhiteForm(form, bsNone, Bounds(0, 0, 100, 60));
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
// to be painted elsewhere is painted with it.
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
    EXPECT_EQ(left->paints, 3) << "a change waiting elsewhere is painted too";
    EXPECT_FALSE(form.NeedsPaint());
}

namespace {

/// The picture's pixels as they stand.
std::vector<std::uint32_t> PicturePixels(TForm& form)
{
    cairo_surface_t* surface = form.Picture().Surface();
    cairo_surface_flush(surface);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < form.Picture().PixelHeight(); ++y) {
        for (int x = 0; x < form.Picture().PixelWidth(); ++x)
            pixels.push_back(PicturePixel(form, x, y));
    }
    return pixels;
}

} // namespace

// A change paints again only what the changed control covers (before and after it moved),
// and the picture is then exactly what a whole paint makes: nothing stale is left behind. A
// form with a frame, at twice the pixels, so that both offsets count.
TEST_F(FormTest, AChangePaintsOnlyWhatItCoversAndLeavesNothingStale)
{
    Application->SetPixelScale(2);
    TForm form(nullptr);
    PlaceWhiteForm(form, bsSingle, Bounds(40, 30, 300, 200));
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 80, 20);
    label->SetCaption("raz");
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(150, 100, 40, 30);
    panel->SetColor(clRed);
    form.Show();
    form.PaintPending();
    const TPoint client = form.ClientOffset(); // where the client area lies in the picture
    auto inForm = [&](int left, int top, int width, int height) {
        return Bounds(left + client.x, top + client.y, width, height);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<TRect> painted;
    };
    const Case cases[] = {
        { "a new caption", [&] { label->SetCaption("dwa"); }, { inForm(10, 10, 80, 20) } },
        { "a panel moved by a little: one area over both places", [&] { panel->SetBounds(160, 100, 40, 30); },
            { inForm(150, 100, 50, 30) } },
        { "a panel hidden", [&] { panel->Hide(); }, { inForm(160, 100, 40, 30) } },
        { "two changes far apart",
            [&] {
                label->SetCaption("trzy");
                panel->Show();
            },
            { inForm(10, 10, 80, 20), inForm(160, 100, 40, 30) } },
        { "nothing changed", [] {}, {} },
        { "the form's colour: all of it", [&] { form.SetColor(clYellow); }, { TRect(0, 0, 300, 200) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(form.PaintPending(), c.painted);
        const std::vector<std::uint32_t> partial = PicturePixels(form);
        form.PaintPicture();
        EXPECT_TRUE(partial == PicturePixels(form)) << "a pixel the change left stale";
    }
    Application->SetPixelScale(0);
}
