/*
 * Draws a captioned etched frame and keeps aligned children clear of the caption. CaptionHeight
 * measures the current font and AlignRect derives the children's area from it, so FontChanged must
 * realign them. Paint works in layers: background, frame, then the caption over the frame.
 */
#include "toolkit/TGroupBox.h"

#include "toolkit/AccelChar.h"
#include "toolkit/Frame3D.h"
#include "toolkit/TextEngine.h"

TGroupBox::TGroupBox(TComponent* owner)
    : TCustomControl(owner)
{
    SetBounds(0, 0, 185, 105);
}

int TGroupBox::CaptionHeight() const
{
    // Measured in the box's font directly: its canvas carries that font only while painting.
    return TextEngine::Instance().Extent(Font(), "Ag").cy;
}

void TGroupBox::FontChanged()
{
    TCustomControl::FontChanged();
    Realign();
}

TRect TGroupBox::AlignRect() const
{
    TRect r = ClientRect();
    return TRect(r.Left + 2, r.Top + CaptionHeight() + 2, r.Right - 2, r.Bottom - 2);
}

void TGroupBox::Paint()
{
    TCanvas& canvas = Canvas();
    TRect const client = ClientRect();
    FillSolid(canvas, client, Color());
    AnsiString const caption = StripAccelChars(Caption());
    TSize const extent = canvas.TextExtent(caption);
    // The frame's top edge runs through the middle of the caption: a text height of 13 puts it at
    // y = 6.
    int const frameTop = extent.cy / 2;
    DrawFrame3D(
        canvas, TRect(client.Left, client.Top + frameTop, client.Right, client.Bottom), FrameKind::Etched);
    if (caption.empty())
        return;
    // The caption interrupts the top edge: its background covers the groove.
    TRect const text = Bounds(8, 0, extent.cx + 4, extent.cy);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(text);
    canvas.Brush().SetStyle(bsClear);
    if (!Enabled())
        canvas.Font().SetColor(clGrayText);
    // The cleared strip is four pixels wider than the text, leaving a gap of two on either side.
    canvas.TextOut(text.Left + 2, text.Top, caption);
}
