/*
 * Places a mark and a caption side by side, paints both and turns Space into a click. Paint fills
 * the background, leaves the mark to the derived class's PaintMark, then draws the caption with a
 * clear brush. MarkRect and CaptionRect hold the layout, so Paint and outside callers agree on it.
 */
#include "toolkit/TCheckControl.h"

#include "toolkit/AccelChar.h"
#include "toolkit/Frame3D.h"

TCheckControl::TCheckControl(TComponent* owner)
    : TCustomControl(owner)
{
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
}

void TCheckControl::SetAlignment(TAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    Invalidate();
}

void TCheckControl::KeyDown(WORD& key, TShiftState shift)
{
    // The base runs first, so a key that it sets to zero no longer clicks. Zero marks a key as
    // used.
    TCustomControl::KeyDown(key, shift);
    if (key == VK_SPACE) {
        key = 0;
        Click();
    }
}

TRect TCheckControl::MarkRect() const
{
    int const top = (ClientHeight() - kMarkSize) / 2;
    int const left = m_alignment == taLeftJustify ? ClientWidth() - kMarkSize : 0;
    return Bounds(left, top, kMarkSize, kMarkSize);
}

TRect TCheckControl::CaptionRect()
{
    TSize const extent = Canvas().TextExtent(StripAccelChars(Caption()));
    TRect const mark = MarkRect();
    // With the mark at the left, the caption starts at 13 + 4 = 17.
    int const left = m_alignment == taLeftJustify ? 0 : mark.Right + 4;
    int const top = (ClientHeight() - extent.cy) / 2;
    return Bounds(left, top, extent.cx, extent.cy);
}

void TCheckControl::Paint()
{
    TCanvas& canvas = Canvas();
    FillSolid(canvas, ClientRect(), Color());
    PaintMark(canvas, MarkRect());

    TRect const text = CaptionRect();
    canvas.Brush().SetStyle(bsClear);
    if (!Enabled())
        canvas.Font().SetColor(clGrayText);
    canvas.TextOut(text.Left, text.Top, StripAccelChars(Caption()));
    // The brush is still clear here, so the focus rectangle does not cover the caption.
    if (Focused() && !Caption().empty()) {
        canvas.Pen().SetStyle(psDot);
        canvas.Pen().SetWidth(1);
        canvas.Pen().SetColor(clWindowText);
        canvas.Rectangle(text.Inflate(1, 0));
        canvas.Pen().SetStyle(psSolid);
    }
}
