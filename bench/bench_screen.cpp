// The exercise screen: painting a whole group-mode task with the full on-screen keyboard and
// the control bar at 1920 x 1080 (3840 x 2160 in bench_screen_4k) through the toolkit, against the same
// fills, frames, texts and pictures drawn directly with Cairo and Pango in the same process; and the
// next-task step against one paint. Prints both ratios.

#include "bench/BenchRatio.h"
#include "controlbar/ControlButton.h"
#include "module/records/GapfillExports.h"
#include "settings/Panelcont.h"
#include "testsupport/MainformAccess.h"
#include "testsupport/SourceFile.h"
#include "testsupport/TempAppData.h"
#include "testsupport/TestArchive.h"
#include "toolkit/FormPicture.h"
#include "toolkit/Simulation.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TGraphic.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TScreen.h"
#include "toolkit/TShape.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <variant>
#include <vector>

namespace {

// The screen's pixels; a screen larger than 1920 x 1080 paints the exercise at a scale
// (bench_screen_4k builds this file for 3840 x 2160), and the direct drawing does the same.
#ifndef ZAP_SCREEN_WIDTH
#define ZAP_SCREEN_WIDTH  1920
// Only the width is tested above, so a build that defines ZAP_SCREEN_WIDTH must define the height
// and the paint target as well.
#define ZAP_SCREEN_HEIGHT 1080
#define ZAP_PAINT_TARGET  1.3
#endif
constexpr int kWidth = ZAP_SCREEN_WIDTH;
constexpr int kHeight = ZAP_SCREEN_HEIGHT;
constexpr double kPaintTarget = ZAP_PAINT_TARGET;

/// A level of two groups of four sentences with their pictures, in a throw-away host folder.
class ScreenOnTask {
public:
    // The order matters: the archive is written to the host folder and the screen size set before
    // the forms are created, and the options are chosen before the main form is shown. m_folders
    // is a member, so its folders exist before this body runs.
    ScreenOnTask()
    {
        TestArchive archive;
        archive.Add("kol_Gapfill.txt",
            Utf8ToCp1250("POZIOM 1\n"
                         "CWICZENIE 4 kot / rudy kot\n"
                         "1. Na parapecie śpi rudy ... kot\n"
                         "2. Sąsiadka szuka swojego ... kota\n"
                         "3. Daj ... trochę mleka. kotu\n"
                         "4. W ogrodzie bawią się dwa ... koty\n"
                         "CWICZENIE 4 dom / nowy dom\n"
                         "1. Mieszkamy w starym ... domu\n"
                         "2. Obok lasu stoi nowy ... dom\n"
                         "3. Wracam do ... po pracy. domu\n"
                         "4. Przy tej ulicy są niskie ... domy\n"));
        // The picture names repeat the words in the headings of the two exercises above.
        for (const char* name : { "kot", "dom" })
            archive.Add(std::string("fot\\") + name + ".jpg",
                ReadSourceFile(std::string("assets/pictures/") + name + ".jpg"));
        archive.Write((m_folders.Host() / "kol_Gapfill.dat").string());

        Simulation& headless = Application->UseHeadless();
        headless.SetScreenSize(kWidth, kHeight);
        InitializeScriptForms(Application, Screen);
        TGapfillPanelForm& panel = *GapfillPanelForm;
        panel.RBGrupy->SetChecked(true);
        panel.CkLiteryNaEkranie->SetChecked(true);
        panel.CkLitera->SetChecked(true);
        panel.CkPodpisObrazka->SetChecked(true);
        panel.CkCzasReakcji->SetChecked(true);
        // Shown without its modal loop; the virtual clock runs the start to the first task.
        GapfillFormMain->Show();
        // Virtual milliseconds, so the start sequence passes without a real wait of that length.
        headless.Advance(6500);
    }

    // The form is closed while it still exists, then the script forms are torn down. The temporary
    // folders go last, because members are destroyed after this body.
    ~ScreenOnTask()
    {
        GapfillFormMain->Close();
        FinalizeScriptForms();
    }

    TGapfillFormMain& Form() const { return *GapfillFormMain; }

private:
    // No log: its lines would be measured too.
    TempAppData m_folders { "bench_screen", TempAppData::Suite::Missing };
};

// One screen serves all the benchmarks. It is built by the first call, which each benchmark makes
// before its timed loop, and lives until the program ends.
ScreenOnTask& TaskScreen()
{
    static ScreenOnTask screen;
    return screen;
}

// ---- the same drawing, directly ------------------------------------------------------------------

struct Fill {
    // In the form's units, measured from the form's own corner, as are the positions in Text and
    // Picture.
    TRect rect;
    TColor color;
};

struct Text {
    int x, y;
    TColor color;
    // Owned by the DirectScene that holds this entry, which releases it in its destructor.
    PangoLayout* layout;
};

struct Picture {
    int x, y;
    // Also owned by the scene. It carries a device scale, so it is placed in form units though it
    // holds screen pixels.
    cairo_surface_t* scaled;
};

using Primitive = std::variant<Fill, Text, Picture>;

void SetColor(cairo_t* cr, TColor c)
{
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

/// What careful direct code would keep between frames: the screen's fills and frames as
/// rectangles, one ready layout per text, each picture scaled once.
class DirectScene {
public:
    /// The form's controls as primitives in its units; Draw paints them at the form's scale.
    DirectScene(cairo_t* cr, TForm& form)
        : m_cr(cr)
        , m_scale(form.PixelScale())
    {
        // Starts at (0, 0) wherever the form stands on the screen. Collect uses m_cr and m_scale,
        // so both must be set by now.
        Collect(form, TPoint(0, 0));
    }

    ~DirectScene()
    {
        for (const Primitive& p : m_primitives) {
            if (const auto* t = std::get_if<Text>(&p))
                g_object_unref(t->layout);
            if (const auto* i = std::get_if<Picture>(&p))
                cairo_surface_destroy(i->scaled);
        }
    }

    void Draw() const
    {
        // Without the save and restore the scale would build up from frame to frame: at scale 2
        // the second frame would be drawn at 4.
        cairo_save(m_cr);
        cairo_scale(m_cr, m_scale, m_scale);
        DrawPrimitives();
        cairo_restore(m_cr);
    }

    std::size_t Count() const { return m_primitives.size(); }

private:
    // The order of the list is the order of painting: a parent's fill comes before its children,
    // and later siblings cover earlier ones.
    void DrawPrimitives() const
    {
        for (const Primitive& p : m_primitives) {
            if (const auto* f = std::get_if<Fill>(&p)) {
                SetColor(m_cr, f->color);
                cairo_rectangle(m_cr, f->rect.Left, f->rect.Top, f->rect.Width(), f->rect.Height());
                cairo_fill(m_cr);
            } else if (const auto* t = std::get_if<Text>(&p)) {
                SetColor(m_cr, t->color);
                cairo_move_to(m_cr, t->x, t->y);
                pango_cairo_show_layout(m_cr, t->layout);
            } else if (const auto* i = std::get_if<Picture>(&p)) {
                cairo_set_source_surface(m_cr, i->scaled, i->x, i->y);
                cairo_paint(m_cr);
            }
        }
    }

    // Walks the control tree depth first; origin is the control's corner in form coordinates. The
    // first matching type wins, so the general TWinControl test stays last. Other windowed
    // controls count as a plain fill plus their children, and a control that matches no branch
    // adds nothing.
    void Collect(TControl& control, TPoint origin)
    {
        // A hidden control drops out together with everything inside it.
        if (!control.Visible())
            return;
        const TRect r(origin.x, origin.y, origin.x + control.Width(), origin.y + control.Height());
        if (auto* shape = dynamic_cast<TShape*>(&control)) {
            Framed(r, shape->Brush().Color(), shape->Pen().Color(), shape->Pen().Width());
        } else if (auto* button = dynamic_cast<ControlButton*>(&control)) {
            Framed(r, button->Color(), button->FrameColor(), button->FrameWidth());
            AddText(r, button->Caption(), button->Canvas().Font(), taCenter, tlCenter);
        } else if (auto* label = dynamic_cast<TLabel*>(&control)) {
            if (!label->Transparent())
                m_primitives.push_back(Fill { r, label->Color() });
            AddText(r, label->DisplayText(), label->Font(), label->Alignment(), label->Layout());
        } else if (auto* image = dynamic_cast<TImage*>(&control)) {
            AddPicture(*image, origin);
        } else if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
            m_primitives.push_back(Fill { r, windowed->Color() });
            // Children are placed from the client area, not from the outer corner. With origin
            // (10, 10), client offset (2, 2) and a child at (5, 8), the child's origin is (17,
            // 20).
            const TPoint inner(origin.x + windowed->ClientOffset().x, origin.y + windowed->ClientOffset().y);
            for (int i = 0; i < windowed->ControlCount(); ++i) {
                TControl* child = windowed->Controls(i);
                Collect(*child, TPoint(inner.x + child->Left(), inner.y + child->Top()));
            }
        }
    }

    // One fill and four bars that lie inside r. For a 100 x 40 rectangle at (0, 0) with w = 3 the
    // bottom bar is 37..40 and the right bar 97..100. With w = 0 the bars are empty and draw
    // nothing.
    void Framed(const TRect& r, TColor brush, TColor pen, int w)
    {
        m_primitives.push_back(Fill { r, brush });
        m_primitives.push_back(Fill { TRect(r.Left, r.Top, r.Right, r.Top + w), pen });
        m_primitives.push_back(Fill { TRect(r.Left, r.Bottom - w, r.Right, r.Bottom), pen });
        m_primitives.push_back(Fill { TRect(r.Left, r.Top, r.Left + w, r.Bottom), pen });
        m_primitives.push_back(Fill { TRect(r.Right - w, r.Top, r.Right, r.Bottom), pen });
    }

    // Creates the layout, measures it and works out its position once, so Draw only has to show
    // it.
    void AddText(
        const TRect& r, const AnsiString& text, const TFont& font, TAlignment alignment, TTextLayout layout)
    {
        if (text.empty())
            return;
        PangoLayout* pango = pango_cairo_create_layout(m_cr);
        PangoFontDescription* description = pango_font_description_from_string(font.Name().c_str());
        // A font height may be negative, and Pango needs a positive size. It stays in form units,
        // because Draw applies the scale.
        pango_font_description_set_absolute_size(description, std::abs(font.Height()) * PANGO_SCALE);
        if (font.Style().Contains(fsBold))
            pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
        pango_layout_set_font_description(pango, description);
        pango_font_description_free(description);
        const std::string utf8 = Cp1250ToUtf8(text);
        // The layout copies the text, so utf8 may end with this method.
        pango_layout_set_text(pango, utf8.c_str(), static_cast<int>(utf8.size()));
        int w = 0;
        int h = 0;
        pango_layout_get_pixel_size(pango, &w, &h);
        // Centring halves the free space: left 100, width 200 and a text of 50 give x = 175. A
        // text of 260 gives 70, so it sticks out equally on both sides.
        const int x = alignment == taCenter ? r.Left + (r.Width() - w) / 2
            : alignment == taRightJustify   ? r.Right - w
                                            : r.Left;
        const int y = layout == tlCenter ? r.Top + (r.Height() - h) / 2
            : layout == tlBottom         ? r.Bottom - h
                                         : r.Top;
        m_primitives.push_back(Text { x, y, font.Color(), pango });
    }

    void AddPicture(TImage& image, TPoint origin)
    {
        const TGraphic* graphic = image.Picture().Graphic();
        const TRect dest = image.DestRect();
        // Stops before the divisions by the graphic's size below, and before a surface of no width
        // would be made.
        if (graphic == nullptr || graphic->Width() <= 0 || dest.Width() <= 0)
            return;
        // Borrows the graphic's pixels without copying. That holds because source is destroyed
        // before this method returns and scaled has its own memory.
        cairo_surface_t* source = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(graphic->Pixels().data())),
            CAIRO_FORMAT_RGB24, graphic->Width(), graphic->Height(), graphic->Width() * 4);
        // Scaled once to the screen's pixels, and placed in the form's units.
        const int width = static_cast<int>(std::ceil(dest.Width() * m_scale));
        // Rounded up so that a part of a pixel is not cut off: 101 units at scale 1.25 are 126.25
        // pixels, so 127.
        const int height = static_cast<int>(std::ceil(dest.Height() * m_scale));
        cairo_surface_t* scaled = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        // Lets drawing on this surface, and painting from it, count in form units. Under the same
        // scale in Draw its pixels then match the screen's one to one, with no second enlargement.
        cairo_surface_set_device_scale(scaled, m_scale, m_scale);
        cairo_t* scale = cairo_create(scaled);
        // Leads only from the graphic to form units; the device scale adds the rest. A graphic 450
        // wide shown at 300 units gets 0.667 here, and at scale 2 it covers 600 pixels.
        cairo_scale(
            scale, double(dest.Width()) / graphic->Width(), double(dest.Height()) / graphic->Height());
        cairo_set_source_surface(scale, source, 0, 0);
        cairo_paint(scale);
        cairo_destroy(scale);
        cairo_surface_destroy(source);
        // DestRect is relative to the image, so the image's own origin is added.
        m_primitives.push_back(Picture { origin.x + dest.Left, origin.y + dest.Top, scaled });
    }

    // Borrowed: the caller creates and destroys it, and it must outlive the scene.
    cairo_t* m_cr;
    double m_scale;
    std::vector<Primitive> m_primitives;
};

// ---- the benchmarks --------------------------------------------------------------------------

void BM_DirectPaint(benchmark::State& state)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    {
        // The inner block ends the scene before cr is destroyed. Collecting the controls and
        // preparing layouts and pictures happens here, outside the timed loop.
        const DirectScene scene(cr, TaskScreen().Form());
        for (auto _ : state) {
            scene.Draw();
            cairo_surface_flush(surface);
            benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
        }
        // Shown beside the time, so a scene that collected too few controls is noticed.
        state.counters["primitives"] = static_cast<double>(scene.Count());
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void BM_ToolkitPaint(benchmark::State& state)
{
    // The same form that BM_DirectPaint collected its primitives from, so both draw one state of
    // the screen.
    TGapfillFormMain& form = TaskScreen().Form();
    form.PaintPicture(); // the first paint measures the texts and scales the picture once
    for (auto _ : state) {
        form.PaintPicture();
        benchmark::DoNotOptimize(form.Picture().Surface());
    }
}

void BM_NextTask(benchmark::State& state)
{
    TGapfillFormMain& form = TaskScreen().Form();
    for (auto _ : state) {
        // The same block every time: nothing is used up, no level decision runs.
        MainformAccess::Losowane(form).fill(0);
        benchmark::DoNotOptimize(MainformAccess::NextTask(form));
    }
}

} // namespace

ZAP_BENCHMARK(BM_DirectPaint)->Unit(benchmark::kMillisecond);
ZAP_BENCHMARK(BM_ToolkitPaint)->Unit(benchmark::kMillisecond);
// Registered last because it moves the shared form on to another task; in the default order both
// paint benchmarks run before that.
ZAP_BENCHMARK(BM_NextTask)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    BenchRatio reporter;
    RunBenchmarks(argc, argv, reporter);
    // The measured name comes first, its baseline second. Only this ratio decides the exit code;
    // the next-task ratio below has no target and its result is not used.
    const bool met = reporter.Print("BM_ToolkitPaint", "BM_DirectPaint", kPaintTarget);
    reporter.Print("BM_NextTask", "BM_ToolkitPaint");
    return met ? 0 : 1;
}
