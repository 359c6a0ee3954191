/*
 * Checks label sizing, font resolution and font size arithmetic. PangoExtent measures text
 * directly through Pango, giving a reference that does not pass through the toolkit's text engine.
 * The label tests use a real form as parent and read the bounds after each property change,
 * because AutoSize acts at once.
 */
#include "testsupport/HeadlessTest.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TForm.h"
#include "toolkit/TLabel.h"

#include "toolkit/Fonts.h"

#include <pango/pangocairo.h>

#include <string>

namespace {

using LabelTest = HeadlessTest;

// The logical extent Pango gives for the text in the font, measured here directly.
TSize PangoExtent(const char* family, int pixels, const std::string& utf8)
{
    // Must come before the font map is created, so that the map sees the pinned fonts.
    PinFonts();
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    // Hinting and metrics options influence the measured extent, so the exact comparison with the
    // label depends on them.
    PangoContext* context = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, family);
    // An absolute size is in device units, so no resolution enters into it; Pango counts in
    // 1/PANGO_SCALE of a pixel.
    pango_font_description_set_absolute_size(desc, pixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    pango_font_description_free(desc);
    g_object_unref(layout);
    g_object_unref(context);
    g_object_unref(map);
    return TSize(logical.width, logical.height);
}

TEST_F(LabelTest, PinnedFamiliesResolveToTheMetricCompatibleFonts)
{
    EXPECT_STREQ(ResolvedFontFamily("Arial"), "Liberation Sans");
    EXPECT_STREQ(ResolvedFontFamily("MS Sans Serif"), "Liberation Sans");
    EXPECT_STREQ(ResolvedFontFamily("Verdana"), "DejaVu Sans");
}

TEST_F(LabelTest, AutoSizeIsTheRealTextExtentOfArial)
{
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->Font().SetName("Arial");
    // A negative height gives the em size in pixels, matching the 37 passed to PangoExtent below.
    label->Font().SetHeight(-37);
    const std::string text = "Zażółć gęślą jaźń";
    label->SetCaption(Utf8ToCp1250(text));
    TSize expected = PangoExtent("Liberation Sans", 37, text);
    EXPECT_GT(expected.cx, 200);
    EXPECT_EQ(label->Width(), expected.cx);
    EXPECT_EQ(label->Height(), expected.cy);
}

TEST_F(LabelTest, SizeInPointsIsHeightAtNinetySixDpi)
{
    TFont font;
    font.SetSize(12);
    // 12 points are 12 * 96 / 72 = 16 pixels.
    EXPECT_EQ(font.Height(), -16);
    font.SetHeight(-37);
    // 37 * 72 / 96 = 27.75, rounded to 28.
    EXPECT_EQ(font.Size(), 28);
    font.SetHeight(20); // a cell height: the em is smaller
    EXPECT_LT(font.EmPixels(), 20);
    EXPECT_GT(font.EmPixels(), 15);
}

TEST_F(LabelTest, RightAlignedAutoSizeKeepsTheRightEdgeAndEmptyCaptionKeepsALine)
{
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetAlignment(taRightJustify);
    label->SetCaption("abc");
    // Puts the right edge at 200, which the longer caption must then preserve by moving the left
    // edge.
    label->SetLeft(200 - label->Width());
    label->SetCaption("abcdefgh");
    EXPECT_EQ(label->Left() + label->Width(), 200);
    label->SetCaption("");
    EXPECT_GT(label->Height(), 0);
    EXPECT_GT(label->Width(), 0);
    // A single mark disappears and a doubled one leaves one '&'.
    label->SetCaption("&Plik && Edycja");
    EXPECT_EQ(label->DisplayText(), "Plik & Edycja");
}

TEST_F(LabelTest, WordWrapKeepsTheWidthAndGrowsInLines)
{
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption("jedno");
    int lineHeight = label->Height();
    // AutoSize is off while the width is set, since without wrapping it would put the caption's
    // own width back. Once wrapping is on, AutoSize keeps the 80 and only adapts the height.
    label->SetAutoSize(false);
    label->SetWidth(80);
    label->SetWordWrap(true);
    label->SetAutoSize(true);
    label->SetCaption("jedno dwa trzy cztery piec szesc siedem osiem");
    EXPECT_EQ(label->Width(), 80);
    EXPECT_GE(label->Height(), 3 * lineHeight);
}

} // namespace
