/*
 * Draws control edges, solid fills and arrows through a TCanvas. DrawFrame3D builds a frame from
 * one-pixel rings drawn by edge, and returns what is left inside them for the caller's content.
 * The functions set the pen or brush they need and do not restore it, so callers must set their
 * own afterwards.
 */
#include "toolkit/Frame3D.h"

#include "toolkit/TCanvas.h"

#include <algorithm>

namespace {

// One-pixel edge: top and left in `topLeft`, bottom and right in `bottomRight`.
void edge(TCanvas& canvas, const TRect& r, TColor topLeft, TColor bottomRight)
{
    if (r.IsEmpty())
        return;
    TPen& pen = canvas.Pen();
    pen.SetStyle(psSolid);
    pen.SetWidth(1);
    pen.SetColor(topLeft);
    canvas.MoveTo(r.Left, r.Bottom - 1);
    canvas.LineTo(r.Left, r.Top);
    canvas.LineTo(r.Right - 1, r.Top);
    // The pen is at the top-right corner here, so the second colour carries on from there down and
    // then left.
    pen.SetColor(bottomRight);
    canvas.LineTo(r.Right - 1, r.Bottom - 1);
    canvas.LineTo(r.Left - 1, r.Bottom - 1);
}

} // namespace

TRect DrawFrame3D(TCanvas& canvas, const TRect& rect, FrameKind kind)
{
    switch (kind) {
    case FrameKind::Raised:
        edge(canvas, rect, clBtnHighlight, cl3DDkShadow);
        edge(canvas, rect.Inflate(-1, -1), cl3DLight, clBtnShadow);
        return rect.Inflate(-2, -2);
    case FrameKind::Pressed:
        edge(canvas, rect, cl3DDkShadow, cl3DDkShadow);
        edge(canvas, rect.Inflate(-1, -1), clBtnShadow, clBtnFace);
        return rect.Inflate(-2, -2);
    case FrameKind::Sunken:
        edge(canvas, rect, clBtnShadow, clBtnHighlight);
        edge(canvas, rect.Inflate(-1, -1), cl3DDkShadow, cl3DLight);
        return rect.Inflate(-2, -2);
    case FrameKind::Etched:
        // The light ring sits one pixel right and down of the dark one. They cross at two corners,
        // and the dark ring, drawn second, wins there.
        edge(canvas, TRect(rect.Left + 1, rect.Top + 1, rect.Right, rect.Bottom), clBtnHighlight,
            clBtnHighlight);
        edge(canvas, TRect(rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1), clBtnShadow, clBtnShadow);
        return rect.Inflate(-2, -2);
    case FrameKind::Flat:
        edge(canvas, rect, clWindowFrame, clWindowFrame);
        return rect.Inflate(-1, -1);
    }
    return rect;
}

void FillSolid(TCanvas& canvas, const TRect& rect, TColor color)
{
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(color);
    canvas.FillRect(rect);
}

void DrawArrow(TCanvas& canvas, const TRect& rect, bool up, TColor color)
{
    // The base is 2 * half wide and the height is half. A 16 x 16 rectangle at the origin gives
    // half = 4, so the up arrow has its tip at (8, 5) and its base from (4, 9) to (12, 9).
    int const half = std::max(1, std::min(rect.Width() / 2 - 1, rect.Height() - 2) / 2 + 1);
    int const cx = rect.Left + rect.Width() / 2;
    int const cy = rect.Top + rect.Height() / 2;
    int const tip = up ? cy - half / 2 - 1 : cy + half / 2 + 1;
    int const base = up ? tip + half : tip - half;
    TPoint const points[] = { TPoint(cx - half, base), TPoint(cx + half, base), TPoint(cx, tip) };
    canvas.Pen().SetStyle(psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(color);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(color);
    canvas.Polygon(points, 3);
}
