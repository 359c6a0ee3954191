#pragma once

#include "toolkit/TCustomControl.h"

/// What check boxes and radio buttons share: a 13-pixel mark beside the caption, over the
/// control's colour; Space or a click works it, and it is a tab stop. Alignment
/// taRightJustify (the default) puts the caption right of the mark, taLeftJustify left of it.
/// The caption's accelerator mark is not drawn (StripAccelChars).
class TCheckControl : public TCustomControl {
public:
    explicit TCheckControl(TComponent* owner);

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);

    void KeyDown(WORD& key, TShiftState shift) override;

    /// Where the mark and the caption (as drawn) go, in client coordinates.
    TRect MarkRect() const;
    TRect CaptionRect();

protected:
    static constexpr int kMarkSize = 13;

    void Paint() override;
    /// Draws the mark (box or circle) in its state into `rect`.
    virtual void PaintMark(TCanvas& canvas, const TRect& rect) = 0;

private:
    TAlignment m_alignment { taRightJustify };
};
