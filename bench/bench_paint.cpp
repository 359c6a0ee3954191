// Painting a full-screen exercise-like form through the toolkit, against the same drawing
// done directly with Cairo and Pango in the same process. Prints toolkit / direct. Then the
// picture of that form written as PNG by the toolkit, against Cairo's own PNG writer: prints
// the time of one 1920 x 1080 picture (target: at most 20 ms) and toolkit / Cairo.

#include "toolkit/FormPicture.h"
#include "toolkit/Simulation.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TBitmap.h"
#include "toolkit/TForm.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TShape.h"
#include "toolkit/gallery/SampleBitmap.h"

#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The headless screen and the direct Cairo surface both take this size, so each way fills the same
// number of pixels.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kShapes = 60;
constexpr int kLabels = 60;
// Side of the square the 450 x 450 sample is scaled to. Both ways place it at left 1920 - 600 - 20
// = 1300, top 20.
constexpr int kPicture = 600;

// Positions are in form pixels. The direct code draws penWidth inwards from the rectangle's edges.
struct ShapeItem {
    int left, top, width, height, penWidth;
    TColor brush, pen;
};

// The text is kept in CP1250, as the toolkit's captions take it; the direct code turns it back
// into UTF-8 for Pango.
struct LabelItem {
    int left, top, pixels;
    TColor color;
    AnsiString text;
};

// One fixed scene, so both ways draw exactly the same.
struct Scene {
    std::vector<ShapeItem> shapes;
    std::vector<LabelItem> labels;
    // Encoded bitmap bytes, not pixels: each way decodes them with LoadFromMemory before its timed
    // loop.
    std::vector<std::uint8_t> picture = MakeSampleBitmap(450, 450);

    Scene()
    {
        // The loop below picks a word with i % 10, so this list must keep ten entries.
        char const* words[] = { "Zażółć gęślą jaźń", "Ala ma kota, a kot ma Alę.", "Źdźbło łąki", "Pióro",
            "Gęś", "Proszę wpisać brakujące litery", "DOBRZE", "ŹLE", "MINĄŁ CZAS", "Łódź" };
        for (int i = 0; i < kShapes; ++i) {
            // Ten columns 190 apart and six rows 110 apart. Shape 23 is in column 3, row 2: left
            // 575, top 520, width 170, pen width 10.
            shapes.push_back({ (i % 10) * 190 + 5, (i / 10) * 110 + 300, 150 + (i % 3) * 10, 80,
                1 + (i % 4) * 3, RGB(255, 251, 236), TColor(RGB(255, 232, 48) + i) });
        }
        for (int i = 0; i < kLabels; ++i) {
            // Six columns 320 apart, rows 26 apart. Label 8 is in column 2, row 1: left 650, top
            // 36, 28 pixels high. The last row starts at 244, above the first shapes at 300.
            labels.push_back({ (i % 6) * 320 + 10, (i / 6) * 26 + 10, 16 + (i % 3) * 6,
                TColor(0x800000 + i * 3), Utf8ToCp1250(words[i % 10]) });
        }
    }
};

// Built on the first call and kept until the program ends, so references into it stay valid in
// every benchmark.
Scene const& scene()
{
    static Scene s;
    return s;
}

// Creates the controls in the order BM_DirectPaint draws them: shapes, labels, then the picture,
// which overlaps some shapes. The caller deletes the form.
TForm* buildToolkitForm()
{
    Simulation& headless = Application->UseHeadless();
    headless.SetScreenSize(kWidth, kHeight);
    auto* form = new TForm(Application);
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, kWidth, kHeight);
    form->SetColor(RGB(140, 169, 217));
    for (auto const& item : scene().shapes) {
        auto* shape = new TShape(form);
        shape->SetParent(form);
        shape->SetBounds(item.left, item.top, item.width, item.height);
        shape->Brush().SetColor(item.brush);
        shape->Pen().SetColor(item.pen);
        shape->Pen().SetWidth(item.penWidth);
    }
    for (auto const& item : scene().labels) {
        auto* label = new TLabel(form);
        label->SetParent(form);
        label->SetLeft(item.left);
        label->SetTop(item.top);
        // The direct code draws only the glyphs, so the labels must not fill a background either.
        label->SetTransparent(true);
        label->Font().SetName("Arial");
        label->Font().SetHeight(-item.pixels);
        label->Font().SetColor(item.color);
        label->SetCaption(item.text);
    }
    auto* image = new TImage(form);
    image->SetParent(form);
    image->SetBounds(kWidth - kPicture - 20, 20, kPicture, kPicture);
    image->SetStretch(true);
    // Sample and target are both square, so keeping proportions gives the same 600 / 450 factor
    // both ways, as the direct scaling does.
    image->SetProportional(true);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromMemory(scene().picture.data(), scene().picture.size());
    // Ownership moves to the image here, so bitmap must be loaded before this line and not used
    // after it.
    image->Picture().Assign(std::move(bitmap));
    form->Show();
    return form;
}

void BM_ToolkitPaint(benchmark::State& state)
{
    TForm* form = buildToolkitForm();
    form->PaintPicture(); // first paint measures text and scales the picture once
    // Building the form and the first paint stay outside the loop, so neither is timed.
    for (auto _ : state) {
        form->PaintPicture();
        benchmark::DoNotOptimize(form->Picture().Surface());
    }
    delete form;
}

void setColor(cairo_t* cr, TColor c)
{
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// The right and bottom edges are exclusive: the width is r - l. Whole coordinates at scale 1 fall
// on pixel borders, so no edge is blended.
void fill(cairo_t* cr, TColor c, int l, int t, int r, int b)
{
    setColor(cr, c);
    cairo_rectangle(cr, l, t, r - l, b - t);
    cairo_fill(cr);
}

void BM_DirectPaint(benchmark::State& state)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);

    // What careful direct code keeps between frames: one layout per label, the picture scaled.
    std::vector<PangoLayout*> layouts;
    for (auto const& item : scene().labels) {
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* font = pango_font_description_from_string("Arial");
        // An absolute size is in Pango units per pixel and ignores the font resolution: 22 pixels
        // become 22 * 1024 = 22528.
        pango_font_description_set_absolute_size(font, item.pixels * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        // The layout has taken its own copy of the description, and it copies the text below too,
        // so both locals may go.
        pango_font_description_free(font);
        std::string const utf8 = Cp1250ToUtf8(item.text);
        pango_layout_set_text(layout, utf8.c_str(), int(utf8.size()));
        layouts.push_back(layout);
    }
    TBitmap bitmap;
    bitmap.LoadFromMemory(scene().picture.data(), scene().picture.size());
    cairo_surface_t* scaled = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPicture, kPicture);
    {
        // Cairo borrows these pixels without copying them, so bitmap must outlive source. They are
        // only read here, which is why the const_cast does no harm.
        cairo_surface_t* source = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.Pixels().data())),
            CAIRO_FORMAT_RGB24, bitmap.Width(), bitmap.Height(), bitmap.Width() * 4);
        cairo_t* scale = cairo_create(scaled);
        cairo_scale(scale, double(kPicture) / bitmap.Width(), double(kPicture) / bitmap.Height());
        cairo_set_source_surface(scale, source, 0, 0);
        cairo_paint(scale);
        cairo_destroy(scale);
        cairo_surface_destroy(source);
    }

    for (auto _ : state) {
        fill(cr, RGB(140, 169, 217), 0, 0, kWidth, kHeight);
        for (auto const& s : scene().shapes) {
            // The brush fills the whole rectangle, then four bars cover its edges. Shape 23 spans
            // 575..745 by 520..600 with a pen of 10: its top bar is 520..530, its right bar
            // 735..745.
            fill(cr, s.brush, s.left, s.top, s.left + s.width, s.top + s.height);
            int const w = s.penWidth;
            int const l = s.left, t = s.top, r = s.left + s.width, b = s.top + s.height;
            fill(cr, s.pen, l, t, r, t + w);
            fill(cr, s.pen, l, b - w, r, b);
            fill(cr, s.pen, l, t, l + w, b);
            fill(cr, s.pen, r - w, t, r, b);
        }
        for (size_t i = 0; i < layouts.size(); ++i) {
            // layouts was filled in the order of the labels, so one index serves both.
            auto const& item = scene().labels[i];
            setColor(cr, item.color);
            cairo_move_to(cr, item.left, item.top);
            pango_cairo_show_layout(cr, layouts[i]);
        }
        cairo_set_source_surface(cr, scaled, kWidth - kPicture - 20, 20);
        cairo_paint(cr);
        // Pending drawing must reach the memory before the data pointer is read.
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }

    for (PangoLayout* layout : layouts)
        g_object_unref(layout);
    cairo_surface_destroy(scaled);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// The process id keeps two runs at once from writing the same file.
std::string PngPath()
{
    return "/tmp/bench_paint_" + std::to_string(getpid()) + ".png";
}

void BM_ToolkitWritePng(benchmark::State& state)
{
    TForm* form = buildToolkitForm();
    form->PaintPicture();
    std::string path = PngPath();
    for (auto _ : state) {
        if (!form->Picture().WritePng(path))
            state.SkipWithError("the picture was not written");
    }
    std::remove(path.c_str());
    delete form;
}

// Writes the surface the toolkit painted, so both writers encode the same pixels.
void BM_CairoWritePng(benchmark::State& state)
{
    TForm* form = buildToolkitForm();
    form->PaintPicture();
    std::string path = PngPath();
    for (auto _ : state) {
        if (cairo_surface_write_to_png(form->Picture().Surface(), path.c_str()) != CAIRO_STATUS_SUCCESS)
            state.SkipWithError("the picture was not written");
    }
    std::remove(path.c_str());
    delete form;
}

// The machine may be busy with other work: the median of several runs each is compared.
BENCHMARK(BM_DirectPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ToolkitPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CairoWritePng)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ToolkitWritePng)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Five repetitions yield several aggregates; only the median is kept. The bare
            // function name is the key, without the suffix for repetitions, so main can look it
            // up.
            if (run.aggregate_name == "median")
                seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Holds medians in each benchmark's own unit, which is milliseconds here.
    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A benchmark left out by a command-line filter has no entry; operator[] then yields 0, which
    // leads to "not measured".
    double const direct = reporter.seconds["BM_DirectPaint"];
    double const toolkit = reporter.seconds["BM_ToolkitPaint"];
    if (direct <= 0 || toolkit <= 0) {
        std::printf("paint ratio: not measured\n");
        return 1;
    }
    double const ratio = toolkit / direct;
    // A missed target is only printed; the exit code is 1 only when a time is lacking. With 12 ms
    // against 10 ms the ratio is 1.20, which meets the target.
    std::printf("paint ratio toolkit / direct Cairo+Pango = %.2f (target <= 1.3: %s)\n", ratio,
        ratio <= 1.3 ? "met" : "missed");
    double const cairoPng = reporter.seconds["BM_CairoWritePng"];
    double const toolkitPng = reporter.seconds["BM_ToolkitWritePng"];
    if (cairoPng <= 0 || toolkitPng <= 0) {
        std::printf("png ratio: not measured\n");
        return 1;
    }
    // The benchmarks report in milliseconds.
    std::printf("png 1920x1080 written in %.1f ms (target <= 20 ms: %s); ratio toolkit / Cairo = %.2f\n",
        toolkitPng, toolkitPng <= 20 ? "met" : "missed", toolkitPng / cairoPng);
    return 0;
}
