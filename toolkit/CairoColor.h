#pragma once
// Toolkit-internal: a toolkit colour as Cairo's source, and a solid box in it, for every
// place that paints with Cairo directly.

#include "toolkit/Colors.h"

#include <cairo.h>

/// Makes `color` the source of the next fill, stroke or paint on cr.
inline void SetSourceColor(cairo_t* cr, TColor color)
{
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

/// Fills width x height pixels at (x, y) with `color`; an empty box draws nothing. Leaves
/// no path behind.
inline void FillColorBox(cairo_t* cr, TColor color, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    SetSourceColor(cr, color);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_fill(cr);
}
