#pragma once

#include "toolkit/TSpeedButton.h"

/// A button of the control bar: a plain filled rectangle with the caption centred in it
/// and a frame, with no pressed, hot or disabled look of its own. Everything that changes
/// its look is set from outside by the bar.
class ControlButton : public TSpeedButton {
public:
    /// Face colour button face, 100 x 20, a black one-pixel frame.
    explicit ControlButton(TComponent* owner);

    /// Pen width of the frame in pixels.
    int FrameWidth() const { return m_frameWidth; }
    /// Takes effect at the next paint; the bar repaints after changing it.
    void SetFrameWidth(int width) { m_frameWidth = width; }
    /// Pen colour of the frame.
    TColor FrameColor() const { return m_frameColor; }
    /// Takes effect at the next paint, like SetFrameWidth.
    void SetFrameColor(TColor color) { m_frameColor = color; }

protected:
    /// Fills inside a 3-pixel border, draws the caption centred with the drawing surface's
    /// font (not the control's font) on the face colour, then the frame.
    void Paint() override;

private:
    int m_frameWidth = 1;
    TColor m_frameColor = clBlack;
};
