/*
 * Lets a windowed control draw its client area through its own canvas. PaintWindow receives the
 * target for the whole control, has the base class draw the border if there is one, then binds
 * m_canvas to the same cairo context, moved and clipped to the client area, before calling Paint.
 */
#include "toolkit/TCustomControl.h"

#include "toolkit/CairoStateGuard.h"
#include "toolkit/CanvasTarget.h"
#include "toolkit/TargetRestorer.h"

TCustomControl::TCustomControl(TComponent* owner)
    : TWinControl(owner)
{
}

TCustomControl::~TCustomControl() = default;

void TCustomControl::Paint()
{
    m_canvas.Brush().SetStyle(bsSolid);
    m_canvas.FillRect(ClientRect());
}

void TCustomControl::PaintWindow(TCanvas& target)
{
    const CanvasTarget& outer = target.Target();
    cairo_t* cr = outer.Context();
    if (!cr)
        return;
    TPoint offset = ClientOffset();
    TRect client = ClientRect();
    if (offset.x > 0 || offset.y > 0 || client.Width() + offset.x < Width()
        || client.Height() + offset.y < Height())
        TWinControl::PaintWindow(target); // the border around the client area
    CairoStateGuard state(cr);
    TargetRestorer restore(m_canvas.Target());
    cairo_translate(cr, offset.x, offset.y);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, client.Width(), client.Height());
    cairo_clip(cr);
    // The clip moves into client coordinates: with an offset of 2, a left edge of 0 becomes -2 and
    // the intersection brings it back to 0.
    TRect clip = outer.Clip().Offset(-offset.x, -offset.y).Intersect(client);
    m_canvas.Target().Bind(
        cr, outer.Surface(), TPoint(outer.Origin().x + offset.x, outer.Origin().y + offset.y), clip);
    // Reset before Paint, so colours left on the canvas by the previous painting do not carry
    // over.
    m_canvas.Font().Assign(Font());
    m_canvas.Brush().SetColor(Color());
    m_canvas.Brush().SetStyle(bsSolid);
    Paint();
}
