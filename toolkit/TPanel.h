#pragma once

#include "toolkit/TCustomControl.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

/// A container with optional 3-D bevels (outer, then inner, each BevelWidth wide) and a
/// caption drawn in the middle (Alignment left/right/centre, vertically centred) without its
/// accelerator mark (StripAccelChars).
/// Aligned children are kept inside the bevels.
class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* owner);

    TBevelCut BevelInner() const { return m_bevelInner; }
    void SetBevelInner(TBevelCut bevel)
    {
        m_bevelInner = bevel;
        Realign();
        Invalidate();
    }
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut bevel)
    {
        m_bevelOuter = bevel;
        Realign();
        Invalidate();
    }
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int width)
    {
        m_bevelWidth = width < 1 ? 1 : width;
        Realign();
        Invalidate();
    }
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment)
    {
        m_alignment = alignment;
        Invalidate();
    }

protected:
    void Paint() override;
    TRect AlignRect() const override;

private:
    int BevelSize() const;

    TBevelCut m_bevelInner { bvNone };
    TBevelCut m_bevelOuter { bvRaised };
    int m_bevelWidth { 1 };
    TAlignment m_alignment { taCenter };
};
