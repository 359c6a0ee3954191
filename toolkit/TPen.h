#pragma once

#include "toolkit/Colors.h"

#include <functional>

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

/// How outlines and lines are drawn. Width 0 draws as 1.
class TPen {
public:
    TColor Color() const { return m_color; }
    void SetColor(TColor color)
    {
        if (color != m_color) {
            m_color = color;
            Changed();
        }
    }
    int Width() const { return m_width; }
    void SetWidth(int width)
    {
        if (width != m_width) {
            m_width = width;
            Changed();
        }
    }
    TPenStyle Style() const { return m_style; }
    void SetStyle(TPenStyle style)
    {
        if (style != m_style) {
            m_style = style;
            Changed();
        }
    }
    void Assign(const TPen& other)
    {
        m_color = other.m_color;
        m_width = other.m_width;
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

    TColor m_color { clBlack };
    int m_width { 1 };
    TPenStyle m_style { psSolid };
};
