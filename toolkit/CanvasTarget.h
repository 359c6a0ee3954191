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

/// Keeps the Cairo state of a paint step and puts it back when the step ends, also when a
/// paint handler throws.
class CairoStateGuard {
public:
    explicit CairoStateGuard(cairo_t* cr) : m_cr(cr) { cairo_save(m_cr); }
    ~CairoStateGuard() { cairo_restore(m_cr); }
    CairoStateGuard(const CairoStateGuard&) = delete;
    CairoStateGuard& operator=(const CairoStateGuard&) = delete;

private:
    cairo_t* m_cr;
};

/// Puts a canvas target back as it was when the scope ends.
class TargetRestorer {
public:
    explicit TargetRestorer(CanvasTarget& target) : m_target(target), m_saved(target) { }
    ~TargetRestorer() { m_target = m_saved; }
    TargetRestorer(const TargetRestorer&) = delete;
    TargetRestorer& operator=(const TargetRestorer&) = delete;

private:
    CanvasTarget& m_target;
    CanvasTarget m_saved;
};
