/*
 * Draws one of six outlines with its own pen and brush. Paint() copies both onto the canvas and
 * draws on the rectangle from OutlineRect(), which is where pen width and kind affect the
 * geometry. A new kind, pen or brush setting just invalidates the control.
 */
#include "toolkit/TShape.h"

#include <algorithm>

TShape::TShape(TComponent* owner)
    : TGraphicControl(owner)
{
    SetBounds(0, 0, 65, 65);
    m_brush.OnChange = [this] { Invalidate(); };
    m_pen.OnChange = [this] { Invalidate(); };
}

void TShape::SetShape(TShapeType shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    Invalidate();
}

TRect TShape::OutlineRect() const
{
    // The pen is centred on the outline, so moving the outline in by half the pen width keeps
    // the whole stroke inside the bounds.
    int const penWidth = m_pen.Width();
    int const inset = penWidth / 2;
    // Right and bottom edges are exclusive, hence the + 1: at width 100 and pen 8 the outline runs
    // from 4 to 97, its last pixel is 96 and the stroke ends at 99.
    int width = Width() - penWidth + 1;
    int height = Height() - penWidth + 1;
    // Pen 0 takes the + 1 back, which gives the same rectangle as pen 1.
    if (penWidth == 0) {
        --width;
        --height;
    }
    int left = inset;
    int top = inset;
    if (m_shape == stSquare || m_shape == stRoundSquare || m_shape == stCircle) {
        int const side = std::min(width, height);
        left += (width - side) / 2;
        top += (height - side) / 2;
        width = height = side;
    }
    return Bounds(left, top, width, height);
}

void TShape::Paint()
{
    TCanvas& canvas = Canvas();
    canvas.Pen().Assign(m_pen);
    canvas.Brush().Assign(m_brush);
    TRect const r = OutlineRect();
    switch (m_shape) {
    case stRectangle:
    case stSquare:
        canvas.Rectangle(r);
        return;
    case stRoundRect:
    case stRoundSquare: {
        int const corner = std::min(r.Width(), r.Height()) / 4;
        canvas.RoundRect(r.Left, r.Top, r.Right, r.Bottom, corner, corner);
        return;
    }
    case stEllipse:
    case stCircle:
        canvas.Ellipse(r);
        return;
    }
}
