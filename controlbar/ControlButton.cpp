/*
 * Paints the button from properties set elsewhere, in a fixed order: face, caption, then frame.
 */
#include "controlbar/ControlButton.h"

ControlButton::ControlButton(TComponent* owner)
    : TSpeedButton(owner)
{
    SetColor(clBtnFace);
    SetBounds(Left(), Top(), 100, 20);
}

void ControlButton::Paint()
{
    TCanvas& canvas = Canvas();
    const int w = Width();
    const int h = Height();

    canvas.Brush().SetColor(Color());
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(TRect(3, 3, w - 3, h - 3));

    TSize extent = canvas.TextExtent(Caption());
    canvas.TextOut((w - extent.cx) / 2, (h - extent.cy) / 2, Caption());

    const int fw = m_frameWidth;
    canvas.Pen().SetColor(m_frameColor);
    canvas.Pen().SetWidth(fw);
    canvas.Pen().SetStyle(psSolid);
    // The clear brush keeps Rectangle from filling over the caption. Insetting by half the pen
    // width keeps the stroke inside the button: 2 pixels at width 4.
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(fw / 2, fw / 2, w - fw / 2, h - fw / 2);
}
