#pragma once
// Toolkit-internal: where a TCanvas draws. The painter binds it to a Cairo context that is
// already translated to the canvas's origin and clipped to its area; unbound it only measures.

#include "toolkit/TPoint.h"
#include "toolkit/TRect.h"

#include <cairo.h>

class CanvasTarget {
public:
    /// cr and surface are borrowed; origin is where canvas (0, 0) lies on surface; clip is
    /// the reachable area in canvas coordinates.
    void Bind(cairo_t* cr, cairo_surface_t* surface, TPoint origin, const TRect& clip)
    {
        m_cr = cr;
        m_surface = surface;
        m_origin = origin;
        m_clip = clip;
    }
    void BindLike(const CanvasTarget& other) { *this = other; }
    void Unbind() { *this = CanvasTarget(); }

    cairo_t* Context() const { return m_cr; }
    cairo_surface_t* Surface() const { return m_surface; }
    TPoint Origin() const { return m_origin; }
    const TRect& Clip() const { return m_clip; }

private:
    cairo_t* m_cr { nullptr };
    cairo_surface_t* m_surface { nullptr };
    TPoint m_origin;
    TRect m_clip;
};
