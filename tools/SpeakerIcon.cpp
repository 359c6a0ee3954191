#include "tools/SpeakerIcon.h"

#include "controlbar/BarColors.h"

#include <initializer_list>
#include <numbers>

void SpeakerIcon::Paint(cairo_t* cr)
{
    cairo_save(cr);
    // The speaker sits on the control bar, so its background is the bar's colour.
    cairo_set_source_rgb(
        cr, GetRValue(kBarColor) / 255.0, GetGValue(kBarColor) / 255.0, GetBValue(kBarColor) / 255.0);
    cairo_paint(cr);

    cairo_set_source_rgb(cr, 0x38 / 255.0, 0x42 / 255.0, 0x4C / 255.0);
    // Magnet box and cone.
    cairo_move_to(cr, 30, 72);
    cairo_line_to(cr, 62, 72);
    cairo_line_to(cr, 104, 34);
    cairo_line_to(cr, 104, 158);
    cairo_line_to(cr, 62, 120);
    cairo_line_to(cr, 30, 120);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);

    // Three waves, centred on the cone's mouth.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 10);
    const double spread = std::numbers::pi / 4;
    for (double radius : { 24.0, 46.0, 68.0 }) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 104, 96, radius, -spread, spread);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}
