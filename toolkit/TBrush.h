#pragma once

#include "toolkit/Colors.h"

#include <functional>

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
class TBrush {
public:
    TColor Color() const { return m_color; }
    void SetColor(TColor color)
    {
        if (color != m_color) {
            m_color = color;
            Changed();
        }
    }
    TBrushStyle Style() const { return m_style; }
    void SetStyle(TBrushStyle style)
    {
        if (style != m_style) {
            m_style = style;
            Changed();
        }
    }
    void Assign(const TBrush& other)
    {
        m_color = other.m_color;
        m_style = other.m_style;
        Changed();
    }

    std::function<void()> OnChange;

private:
    void Changed()
    {
        if (OnChange)
            OnChange();
    }

    TColor m_color { clWhite };
    TBrushStyle m_style { bsSolid };
};
