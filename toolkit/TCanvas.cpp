/*
 * Draws shapes, text and graphics through cairo on the context its CanvasTarget supplies; without
 * a context the drawing calls draw nothing. Plain boxes go through FillBox on whole pixels, while
 * curves and polygons build a path that FillAndStroke fills and outlines. Text is measured and
 * drawn by the shared TextEngine. MoveTo, LineTo and TextOut share the pen position. The cairo
 * context keeps its state between calls, so a method that sets a dash, clip or transform puts it
 * back before it returns.
 */
#include "toolkit/TCanvas.h"

#include "toolkit/CairoColor.h"
#include "toolkit/CanvasTarget.h"
#include "toolkit/GraphicCache.h"
#include "toolkit/TGraphic.h"
#include "toolkit/TextEngine.h"

#include <algorithm>
#include <cmath>

namespace {

// The canvas speaks in edges (left, top, right, bottom), as its drawing calls do.
void FillBox(cairo_t* cr, TColor color, int left, int top, int right, int bottom)
{
    FillColorBox(cr, color, left, top, right - left, bottom - top);
}

bool Fills(TBrush& brush)
{
    return brush.Style() != bsClear;
}
bool Strokes(TPen& pen)
{
    return pen.Style() != psClear;
}
// A width of 0 or less still draws one pixel; only psClear turns the pen off.
int PenWidth(TPen& pen)
{
    return std::max(1, pen.Width());
}

// The lengths are in canvas units and do not grow with the pen's width. Any style not listed
// clears the dash, which is why callers pass psSolid to reset it.
void SetDash(cairo_t* cr, TPenStyle style)
{
    static const double dash[] = { 6, 2 };
    static const double dot[] = { 1, 1 };
    static const double dashDot[] = { 6, 2, 1, 2 };
    static const double dashDotDot[] = { 6, 2, 1, 2, 1, 2 };
    switch (style) {
    case psDash:
        cairo_set_dash(cr, dash, 2, 0);
        break;
    case psDot:
        cairo_set_dash(cr, dot, 2, 0);
        break;
    case psDashDot:
        cairo_set_dash(cr, dashDot, 4, 0);
        break;
    case psDashDotDot:
        cairo_set_dash(cr, dashDotDot, 6, 0);
        break;
    default:
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
    }
}

// Fills the current path with the brush, then outlines it with the pen `width` wide (none
// when 0), and leaves no path behind. Only shapes that have always honoured the pen's
// dashes pass `dashed`.
void FillAndStroke(cairo_t* cr, TBrush& brush, TPen& pen, double width, bool dashed)
{
    if (Fills(brush)) {
        SetSourceColor(cr, brush.Color());
        // A plain cairo_fill would consume the path that the outline still needs.
        cairo_fill_preserve(cr);
    }
    if (width > 0) {
        SetSourceColor(cr, pen.Color());
        if (dashed)
            SetDash(cr, pen.Style());
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        if (dashed)
            SetDash(cr, psSolid);
    }
    // With no outline the filled path would otherwise remain and become part of the next shape.
    cairo_new_path(cr);
}

} // namespace

TCanvas::TCanvas()
    : m_target(std::make_unique<CanvasTarget>())
{
}

// Defined here because unique_ptr needs the complete CanvasTarget to delete it, and the header
// only declares that class.
TCanvas::~TCanvas() = default;

void TCanvas::FillRect(const TRect& rect)
{
    cairo_t* cr = m_target->Context();
    if (!cr || !Fills(m_brush))
        return;
    FillBox(cr, m_brush.Color(), rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void TCanvas::FrameRect(const TRect& r)
{
    cairo_t* cr = m_target->Context();
    if (!cr || r.IsEmpty())
        return;
    // The brush's style is not asked, so a bsClear brush still draws the frame in its colour.
    TColor c = m_brush.Color();
    FillBox(cr, c, r.Left, r.Top, r.Right, r.Top + 1);
    // Right and Bottom are exclusive: a rect from 0 to 10 has its last row at 9.
    FillBox(cr, c, r.Left, r.Bottom - 1, r.Right, r.Bottom);
    FillBox(cr, c, r.Left, r.Top, r.Left + 1, r.Bottom);
    FillBox(cr, c, r.Right - 1, r.Top, r.Right, r.Bottom);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    cairo_t* cr = m_target->Context();
    if (!cr)
        return;
    // With a clear pen, a rectangle from 0 to 10 fills pixels 0 to 8 instead of 0 to 9.
    if (!Strokes(m_pen)) {
        if (Fills(m_brush))
            FillBox(cr, m_brush.Color(), x1, y1, x2 - 1, y2 - 1);
        return;
    }
    if (Fills(m_brush))
        FillBox(cr, m_brush.Color(), x1, y1, x2, y2);
    int w = PenWidth(m_pen);
    // Dashes are drawn only at width 1; a wider dashed pen falls through to the solid bands below.
    if (m_pen.Style() != psSolid && m_pen.Style() != psInsideFrame && w == 1) {
        SetSourceColor(cr, m_pen.Color());
        SetDash(cr, m_pen.Style());
        cairo_set_line_width(cr, 1);
        cairo_new_path(cr);
        // A cairo line is centred on its path, so the half pixel makes it cover whole pixels. From
        // x1 10 to x2 30 the path runs from 10.5 to 29.5 and covers columns 10 and 29.
        cairo_rectangle(cr, x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1);
        cairo_stroke(cr);
        SetDash(cr, psSolid);
        return;
    }
    // The pen is centred on the edge pixels x1 and x2 - 1 (y likewise); drawn as four bands
    // so edges stay on whole pixels.
    int l = x1 - w / 2, t = y1 - w / 2;
    // With w 4, x1 10 and x2 30, l is 8 and r is 31, so the bands cover 8 to 11 and 27 to 30.
    // Halving w and then adding the whole of it keeps odd widths exact: w 3 around 10 covers 9 to
    // 11.
    int r = x2 - 1 - w / 2 + w, b = y2 - 1 - w / 2 + w;
    TColor c = m_pen.Color();
    FillBox(cr, c, l, t, r, t + w);
    FillBox(cr, c, l, b - w, r, b);
    FillBox(cr, c, l, t, l + w, b);
    FillBox(cr, c, r - w, t, r, b);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    cairo_t* cr = m_target->Context();
    if (!cr || x2 <= x1 || y2 <= y1)
        return;
    // The corner sizes are full ellipse diameters, so they are halved, and they are capped at half
    // the box: a corner width of 40 in a box 20 wide gives rx 10.
    double rx = std::min(cornerWidth / 2.0, (x2 - x1) / 2.0),
           ry = std::min(cornerHeight / 2.0, (y2 - y1) / 2.0);
    double w = Strokes(m_pen) ? PenWidth(m_pen) : 0;
    // The path moves in by half the pen so that the outline stays inside the box. With w 4 and x1
    // 10 the path lies at 12 and the ink covers 10 to 14, whereas Rectangle's pen reaches outside
    // its edge.
    double inset = w / 2;
    double l = x1 + inset, t = y1 + inset, r = x2 - inset, b = y2 - inset;
    // Each corner is a quarter of an ellipse around its centre, clockwise from the top left.
    auto corner = [&](double cx, double cy, double from) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // A scale of zero would put the cairo context into an error state, so a square corner uses
        // a tiny radius instead.
        cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
        cairo_arc(cr, 0, 0, 1, from, from + 0.5 * M_PI);
        // The path survives the restore but the scale does not, so the pen is not stretched along
        // with the ellipse.
        cairo_restore(cr);
    };
    cairo_new_path(cr);
    // cairo_arc draws a line from the current point to its own start, which makes the straight
    // sides; closing the path adds the last one.
    corner(l + rx, t + ry, M_PI);
    corner(r - rx, t + ry, 1.5 * M_PI);
    corner(r - rx, b - ry, 0);
    corner(l + rx, b - ry, 0.5 * M_PI);
    cairo_close_path(cr);
    FillAndStroke(cr, m_brush, m_pen, w, false);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    cairo_t* cr = m_target->Context();
    if (!cr || x2 <= x1 || y2 <= y1)
        return;
    double w = Strokes(m_pen) ? PenWidth(m_pen) : 0;
    double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    // Half the pen's width comes off each radius: a box 20 wide with w 2 gives rx 9, and the ink
    // just reaches the box's edge.
    double rx = std::max((x2 - x1 - w) / 2.0, 0.01), ry = std::max((y2 - y1 - w) / 2.0, 0.01);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillAndStroke(cr, m_brush, m_pen, w, true);
}

void TCanvas::LineTo(int x, int y)
{
    cairo_t* cr = m_target->Context();
    TPoint from = m_penPos;
    // The position moves even when nothing is drawn, so the next line starts in the right place.
    m_penPos = TPoint(x, y);
    if (!cr || !Strokes(m_pen))
        return;
    int w = PenWidth(m_pen);
    if (m_pen.Style() == psSolid && (from.x == x || from.y == y)) {
        // Straight lines on whole pixels, the end point left out.
        int l = std::min(from.x, x), r = std::max(from.x, x), t = std::min(from.y, y),
            b = std::max(from.y, y);
        // The start pixel is drawn and the end pixel is not, in either direction: 5 to 10 covers 5
        // to 9, and 10 to 5 covers 6 to 10. A line of no length draws nothing.
        if (from.y == y)
            FillBox(cr, m_pen.Color(), from.x <= x ? l : l + 1, y - w / 2, from.x <= x ? r : r + 1,
                y - w / 2 + w);
        else
            FillBox(cr, m_pen.Color(), x - w / 2, from.y <= y ? t : t + 1, x - w / 2 + w,
                from.y <= y ? b : b + 1);
        return;
    }
    SetSourceColor(cr, m_pen.Color());
    SetDash(cr, m_pen.Style());
    cairo_set_line_width(cr, w);
    cairo_new_path(cr);
    cairo_move_to(cr, from.x + 0.5, from.y + 0.5);
    cairo_line_to(cr, x + 0.5, y + 0.5);
    cairo_stroke(cr);
    SetDash(cr, psSolid);
}

void TCanvas::Polygon(const TPoint* points, int count)
{
    cairo_t* cr = m_target->Context();
    if (!cr || !points || count < 2)
        return;
    cairo_new_path(cr);
    cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
    for (int i = 1; i < count; ++i)
        cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
    // The last point is joined to the first, so callers need not repeat it.
    cairo_close_path(cr);
    // Dashes are not passed on here, so a dashed pen gives a solid outline.
    FillAndStroke(cr, m_brush, m_pen, Strokes(m_pen) ? PenWidth(m_pen) : 0, false);
}

void TCanvas::TextOut(int x, int y, const AnsiString& text)
{
    cairo_t* cr = m_target->Context();
    if (!cr || text.empty())
        return;
    if (Fills(m_brush)) {
        TSize size = TextExtent(text);
        FillBox(cr, m_brush.Color(), x, y, x + size.cx, y + size.cy);
    }
    TextEngine::Instance().Draw(cr, x, y, m_font, text, m_font.Color());
    // The pen ends at the right of the text on the same y, so a caller can carry on from PenPos.
    // Empty text returns earlier and leaves it alone.
    m_penPos = TPoint(x + TextWidth(text), y);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const std::string& text, TextCode code)
{
    cairo_t* cr = m_target->Context();
    if (!cr || rect.IsEmpty())
        return;
    cairo_save(cr);
    // A leftover path would be added to the clip.
    cairo_new_path(cr);
    cairo_rectangle(cr, rect.Left, rect.Top, rect.Width(), rect.Height());
    cairo_clip(cr);
    if (Fills(m_brush))
        FillBox(cr, m_brush.Color(), rect.Left, rect.Top, rect.Right, rect.Bottom);
    TextEngine::Instance().Draw(cr, x, y, m_font, text, m_font.Color(), -1, taLeftJustify, code);
    // Lifts the clip again for later drawing. Unlike TextOut, this method does not move the pen,
    // and it fills the rect even for empty text.
    cairo_restore(cr);
}

TSize TCanvas::TextExtent(const std::string& text, TextCode code)
{
    // No context is needed, so measuring also works while the canvas is not bound to a picture.
    return TextEngine::Instance().Extent(m_font, text, -1, code);
}

void TCanvas::Draw(int x, int y, TGraphic& graphic)
{
    cairo_t* cr = m_target->Context();
    if (!cr || graphic.Empty())
        return;
    cairo_surface_t* source = graphic.Cache().Original();
    if (!source)
        return;
    cairo_set_source_surface(cr, source, x, y);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, graphic.Width(), graphic.Height());
    cairo_fill(cr);
}

void TCanvas::StretchDraw(const TRect& rect, TGraphic& graphic)
{
    cairo_t* cr = m_target->Context();
    if (!cr || graphic.Empty() || rect.IsEmpty())
        return;
    // On a picture painted at a scale the copy is made for the screen's pixels, so it is
    // drawn one to one: sharp, and not scaled again at every paint.
    double pixelsX = 1, pixelsY = 1;
    // Both the context's transform and the surface's device scale can enlarge a unit, so the two
    // are multiplied to get real pixels.
    cairo_user_to_device_distance(cr, &pixelsX, &pixelsY);
    double deviceX = 1, deviceY = 1;
    cairo_surface_get_device_scale(cairo_get_target(cr), &deviceX, &deviceY);
    pixelsX *= deviceX;
    pixelsY *= deviceY;
    const bool oneToOne = pixelsX == 1 && pixelsY == 1;
    // At the graphic's own size the original serves, and no scaled copy is made.
    if (oneToOne && rect.Width() == graphic.Width() && rect.Height() == graphic.Height()) {
        Draw(rect.Left, rect.Top, graphic);
        return;
    }
    // Rounded up so the copy covers the whole rect: 31 units at scale 1.5 are 46.5 pixels, so it
    // is 47 wide.
    cairo_surface_t* scaled = graphic.Cache().Scaled(
        int(std::ceil(rect.Width() * pixelsX)), int(std::ceil(rect.Height() * pixelsY)));
    if (!scaled)
        return;
    // Makes the copy's pixels count in canvas units again; without this, a 45-pixel copy of a
    // 30-unit rect would be taken as 45 units wide.
    cairo_surface_set_device_scale(scaled, pixelsX, pixelsY);
    cairo_set_source_surface(cr, scaled, rect.Left, rect.Top);
    cairo_new_path(cr);
    cairo_rectangle(cr, rect.Left, rect.Top, rect.Width(), rect.Height());
    cairo_fill(cr);
}

TColor TCanvas::Pixels(int x, int y) const
{
    cairo_surface_t* surface = m_target->Surface();
    if (!surface || !m_target->Clip().Contains(TPoint(x, y)))
        return 0xFFFFFFFF;
    // A picture painted at a device scale has that many pixels per unit.
    double scaleX = 1, scaleY = 1;
    cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
    // The origin turns canvas coordinates into surface ones before scaling: x 10 with origin 5 at
    // scale 2 reads column 30.
    int sx = int((x + m_target->Origin().x) * scaleX), sy = int((y + m_target->Origin().y) * scaleY);
    // The clip test above is in canvas units; this one keeps the direct memory read below inside
    // the image.
    if (sx < 0 || sy < 0 || sx >= cairo_image_surface_get_width(surface)
        || sy >= cairo_image_surface_get_height(surface))
        return 0xFFFFFFFF;
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::uint32_t v = *reinterpret_cast<const std::uint32_t*>(
        data + std::size_t(sy) * std::size_t(cairo_image_surface_get_stride(surface)) + std::size_t(sx) * 4);
    // The surface's pixel has red in bits 16 to 23 and blue lowest; the top byte is dropped.
    return RGB(std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v));
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    cairo_t* cr = m_target->Context();
    if (cr)
        FillBox(cr, color, x, y, x + 1, y + 1);
}

TRect TCanvas::ClipRect() const
{
    return m_target->Clip();
}
