#pragma once

#include "toolkit/Colors.h"
#include "toolkit/TGraphicsTool.h"

/// bsClear fills nothing; the hatched styles are drawn as solid.
enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

/// How areas are filled.
class TBrush : public TGraphicsTool {
public:
    TColor Color() const { return m_color; }
    void SetColor(TColor color) { Set(m_color, color); }
    TBrushStyle Style() const { return m_style; }
    void SetStyle(TBrushStyle style) { Set(m_style, style); }
    void Assign(const TBrush& other)
    {
        m_color = other.m_color;
        m_style = other.m_style;
        Changed();
    }

private:
    TColor m_color { clWhite };
    TBrushStyle m_style { bsSolid };
};
