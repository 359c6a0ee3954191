/*
 * Draws the panel from the outside in: each bevel shrinks the rectangle it is given, and what
 * remains is filled and carries the caption. AlignRect takes the same bevel thickness off the
 * client area, so aligned children start where the fill does. The two must agree whenever the
 * bevel drawing changes.
 */
#include "toolkit/TPanel.h"

#include "toolkit/AccelChar.h"
#include "toolkit/CanvasTarget.h"
#include "toolkit/TextEngine.h"

namespace {

// A 3-D frame `width` pixels wide; the rectangle shrinks by it.
void Frame3D(TCanvas& canvas, TRect& r, TColor topLeft, TColor bottomRight, int width)
{
    // A rectangle smaller than the frame stops the loop early, when nothing is left to draw on.
    for (int i = 0; i < width && !r.IsEmpty(); ++i) {
        canvas.Brush().SetColor(topLeft);
        canvas.FillRect(TRect(r.Left, r.Top, r.Right, r.Top + 1));
        canvas.FillRect(TRect(r.Left, r.Top, r.Left + 1, r.Bottom));
        // Drawn second, so this colour wins the bottom-left and top-right corner pixels the edges
        // share.
        canvas.Brush().SetColor(bottomRight);
        canvas.FillRect(TRect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
        canvas.FillRect(TRect(r.Right - 1, r.Top, r.Right, r.Bottom));
        r = r.Inflate(-1, -1);
    }
}

void Bevel(TCanvas& canvas, TRect& r, TBevelCut cut, int width)
{
    if (cut == bvNone)
        return;
    // A spaced bevel draws like a raised one, as it always has.
    if (cut == bvLowered)
        Frame3D(canvas, r, clBtnShadow, clBtnHighlight, width);
    else
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow, width);
}

} // namespace

TPanel::TPanel(TComponent* owner)
    : TCustomControl(owner)
{
    SetColor(clBtnFace);
    SetBounds(0, 0, 185, 41);
}

int TPanel::BevelSize() const
{
    // With a width of 2 and both bevels on this is 4, taken off each side.
    return (m_bevelOuter != bvNone ? m_bevelWidth : 0) + (m_bevelInner != bvNone ? m_bevelWidth : 0);
}

TRect TPanel::AlignRect() const
{
    int b = BevelSize();
    TRect r = ClientRect().Inflate(-b, -b);
    // Bevels wider than the panel would turn the rectangle inside out; it becomes empty instead.
    if (r.Right < r.Left)
        r.Right = r.Left;
    if (r.Bottom < r.Top)
        r.Bottom = r.Top;
    return r;
}

void TPanel::Paint()
{
    TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(bsSolid);
    TRect r = ClientRect();
    Bevel(canvas, r, m_bevelOuter, m_bevelWidth);
    Bevel(canvas, r, m_bevelInner, m_bevelWidth);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(r);
    AnsiString const text = StripAccelChars(Caption());
    if (text.empty())
        return;
    TextEngine& engine = TextEngine::Instance();
    TSize size = engine.Extent(Font(), text);
    int x = r.Left;
    if (m_alignment == taCenter)
        x = r.Left + (r.Width() - size.cx) / 2;
    else if (m_alignment == taRightJustify)
        x = r.Right - size.cx;
    // The height of a fixed letter, not of the caption, keeps the baseline independent of the
    // text. In a rectangle from 1 to 40 a 13-pixel line starts at (41 - 13) / 2 = 14.
    int lineHeight = engine.Extent(Font(), "W").cy;
    int y = (r.Top + r.Bottom - lineHeight) / 2;
    engine.Draw(canvas.Target().Context(), x, y, Font(), text, Enabled() ? Font().Color() : clGrayText);
}
