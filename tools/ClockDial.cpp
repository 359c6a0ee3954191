#include "tools/ClockDial.h"

#include "controlbar/BarColors.h"
#include "controlbar/ClockFrames.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

void SetColour(cairo_t* cr, unsigned rgb)
{
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// The tiles lie on the control bar, so around the dial they show the bar's colour (as 0xRRGGBB).
constexpr unsigned kBarFace
    = (GetRValue(kBarColor) << 16) | (GetGValue(kBarColor) << 8) | GetBValue(kBarColor);
constexpr unsigned kInk = 0x38424C;
constexpr double kFaceRadius = 121;
constexpr double kRingWidth = 8;

void PaintCase(cairo_t* cr)
{
    SetColour(cr, kBarFace);
    cairo_paint(cr);

    // The crown and its stem sit in the top band, which stays the same for every frame.
    SetColour(cr, kInk);
    cairo_rectangle(cr, ClockDial::CentreX - 9, 40, 18, 36);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, ClockDial::CentreX - 26, 22, 52, 20);
    cairo_fill(cr);

    SetColour(cr, 0xFFFFFF);
    cairo_arc(cr, ClockDial::CentreX, ClockDial::CentreY, kFaceRadius, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

// The filled disc, drawn once: every frame shows a wedge of this same picture, so a
// quadrant that is full looks the same in every frame, down to the shading of its rim.
cairo_surface_t* FilledDisc()
{
    static std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> disc(
        [] {
            cairo_surface_t* surface
                = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ClockDial::Side, ClockDial::Side);
            cairo_t* cr = cairo_create(surface);
            SetColour(cr, ClockDial::FillColour);
            cairo_arc(
                cr, ClockDial::CentreX, ClockDial::CentreY, ClockDial::FillRadius, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
            cairo_destroy(cr);
            return surface;
        }(),
        &cairo_surface_destroy);
    return disc.get();
}

void PaintSector(cairo_t* cr, int frame)
{
    if (frame <= 0)
        return;
    cairo_save(cr);
    if (frame < 60) {
        const double reach = 400; // well past the face, so the wedge's chords miss the disc
        cairo_move_to(cr, ClockDial::CentreX, ClockDial::CentreY);
        for (int step = 0; step <= frame; step += 5) {
            double angle = 2 * std::numbers::pi * step / 60.0;
            cairo_line_to(cr, ClockDial::CentreX - reach * std::sin(angle),
                ClockDial::CentreY - reach * std::cos(angle));
        }
        double angle = 2 * std::numbers::pi * frame / 60.0;
        cairo_line_to(
            cr, ClockDial::CentreX - reach * std::sin(angle), ClockDial::CentreY - reach * std::cos(angle));
        cairo_close_path(cr);
        cairo_clip(cr);
    }
    cairo_set_source_surface(cr, FilledDisc(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void PaintMarks(cairo_t* cr)
{
    SetColour(cr, kInk);
    cairo_set_line_width(cr, kRingWidth);
    cairo_arc(
        cr, ClockDial::CentreX, ClockDial::CentreY, kFaceRadius + kRingWidth / 2, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);

    // Hour marks over the sector, so the dial reads as a clock however much is filled.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int hour = 0; hour < 12; ++hour) {
        double angle = 2 * std::numbers::pi * hour / 12;
        double inner = hour % 3 == 0 ? 92 : 100;
        double dx = std::sin(angle), dy = -std::cos(angle);
        cairo_set_line_width(cr, hour % 3 == 0 ? 8 : 5);
        cairo_move_to(cr, ClockDial::CentreX + inner * dx, ClockDial::CentreY + inner * dy);
        cairo_line_to(cr, ClockDial::CentreX + 116 * dx, ClockDial::CentreY + 116 * dy);
        cairo_stroke(cr);
    }
    cairo_arc(cr, ClockDial::CentreX, ClockDial::CentreY, 9, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

} // namespace

void ClockDial::Paint(cairo_t* cr, int frame)
{
    cairo_save(cr);
    PaintCase(cr);
    PaintSector(cr, frame);
    PaintMarks(cr);
    cairo_restore(cr);
}

ClockDial::Area ClockDial::TileArea(int tile)
{
    const ClockTileRect& r = ClockTileRects().at(tile);
    // The stored fractions are single-precision values of whole half-units; rounding
    // recovers those exactly.
    int left = static_cast<int>(std::lround(r.left * Side));
    int top = static_cast<int>(std::lround(r.top * Side));
    return { left, top, static_cast<int>(std::lround(r.right * Side)) - left,
        static_cast<int>(std::lround(r.bottom * Side)) - top };
}
