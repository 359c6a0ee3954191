#pragma once

#include "toolkit/TBrush.h"
#include "toolkit/TFont.h"
#include "toolkit/TPen.h"
#include "toolkit/TRect.h"
#include "toolkit/TSize.h"
#include "toolkit/TextCode.h"
#include "toolkit/Types.h"

#include <memory>

class TGraphic;
class CanvasTarget;

/// A drawing surface with a pen, a brush and a font. Coordinates are the owner's client
/// coordinates. A control's canvas draws onto its form's picture while the control paints;
/// outside painting it still measures text (TextWidth etc.) but what it draws is not kept.
/// Text is CP1250.
class TCanvas {
public:
    TCanvas();
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen& Pen() { return m_pen; }
    TBrush& Brush() { return m_brush; }
    TFont& Font() { return m_font; }

    /// Fills with the brush (nothing with bsClear).
    void FillRect(const TRect& rect);
    /// A one-pixel outline in the brush colour.
    void FrameRect(const TRect& rect);
    /// Outline with the pen centred on the edge pixels (x1 and x2 - 1), inside filled with
    /// the brush. With a clear pen only the fill is drawn, one pixel smaller.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& rect) { Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void MoveTo(int x, int y) { m_penPos = TPoint(x, y); }
    /// A pen line from the pen position up to, not including, (x, y).
    void LineTo(int x, int y);
    TPoint PenPos() const { return m_penPos; }
    /// A filled polygon through the points, outlined with the pen.
    void Polygon(const TPoint* points, int count);

    /// Text with its cell's top-left corner at (x, y), in the font's colour; the cell is first
    /// filled with the brush unless the brush is clear.
    void TextOut(int x, int y, const AnsiString& text);
    /// TextOut clipped to rect (rect filled with the brush first unless clear); the text is
    /// CP1250 unless code says otherwise.
    void TextRect(const TRect& rect, int x, int y, const std::string& text, TextCode code = TextCode::Cp1250);
    /// Extent of one line of text in the current font, as laid out (logical extent).
    TSize TextExtent(const std::string& text, TextCode code = TextCode::Cp1250);
    int TextWidth(const std::string& text, TextCode code = TextCode::Cp1250)
    {
        return TextExtent(text, code).cx;
    }
    int TextHeight(const AnsiString& text) { return TextExtent(text).cy; }

    /// Draws the graphic at its own size.
    void Draw(int x, int y, TGraphic& graphic);
    /// Draws the graphic scaled into rect; the scaled picture is kept with the graphic, so
    /// drawing it again at the same size costs a copy only.
    void StretchDraw(const TRect& rect, TGraphic& graphic);

    /// The colour of a pixel of the surface drawn on, or 0xFFFFFFFF (no colour) outside it
    /// or when the canvas is not bound to a picture.
    TColor Pixels(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    /// The part of the canvas that drawing reaches, in canvas coordinates.
    TRect ClipRect() const;

    /// Toolkit-internal: where drawing goes. Never null; the default target measures only.
    CanvasTarget& Target() { return *m_target; }

private:
    TPen m_pen;
    TBrush m_brush;
    TFont m_font;
    TPoint m_penPos;
    std::unique_ptr<CanvasTarget> m_target;
};
