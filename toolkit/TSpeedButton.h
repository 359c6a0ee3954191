#pragma once

#include "toolkit/TGraphicControl.h"

enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

/// A button without a window of its own: it never takes the focus. It looks pressed while
/// the left mouse button is held on it; with a GroupIndex it stays down (Down) and the other
/// buttons of its group on the same parent come up. A derived kind may replace Paint() and
/// draw with Canvas(), which is the button's own: its font is not reset from Font() before
/// painting, so a replacement paint finds the canvas font as it last set it (the default
/// paint copies Font() into it first, and draws the caption without its accelerator mark).
class TSpeedButton : public TGraphicControl {
public:
    /// 23 x 22, button-face colour, up.
    explicit TSpeedButton(TComponent* owner);

    bool Flat() const { return m_flat; }
    void SetFlat(bool flat);
    /// Buttons with the same non-zero GroupIndex on one parent act together: one down at most.
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int groupIndex) { m_groupIndex = groupIndex; }
    /// Whether the last down button of a group may be brought up again by a click.
    bool AllowAllUp() const { return m_allowAllUp; }
    void SetAllowAllUp(bool allowAllUp) { m_allowAllUp = allowAllUp; }
    /// Stays pressed; only for a button with a GroupIndex.
    bool Down() const { return m_down; }
    void SetDown(bool down);

    /// The button's own drawing surface (hides the one every graphic control has).
    TCanvas& Canvas() { return m_surface; }

    /// How the button is to be drawn now: pressed while held or Down, bsDisabled when disabled.
    TButtonState State() const;

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool ClicksAfterMouseUp() const override { return true; }
    void MouseMove(TShiftState shift, int x, int y) override;
    void PaintControl(TCanvas& target) override;

protected:
    void Paint() override;

private:
    void ReleaseGroup();

    TCanvas m_surface;
    bool m_flat { false };
    int m_groupIndex { 0 };
    bool m_allowAllUp { false };
    bool m_down { false };
    bool m_held { false };
    bool m_pointerInside { false };
};
