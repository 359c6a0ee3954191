/*
 * Holds the colour, width and style used for drawing lines, with changes going through the
 * graphics tool base.
 */
#pragma once

#include "toolkit/Colors.h"
#include "toolkit/TGraphicsTool.h"

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

/// How outlines and lines are drawn. Width 0 draws as 1.
class TPen : public TGraphicsTool {
public:
    TColor Color() const { return m_color; }
    void SetColor(TColor color) { Set(m_color, color); }
    int Width() const { return m_width; }
    void SetWidth(int width) { Set(m_width, width); }
    TPenStyle Style() const { return m_style; }
    void SetStyle(TPenStyle style) { Set(m_style, style); }
    void Assign(const TPen& other)
    {
        // The fields are written directly, so Changed runs once, after all three have their new
        // values, and even when none of them differs.
        m_color = other.m_color;
        m_width = other.m_width;
        m_style = other.m_style;
        Changed();
    }

private:
    TColor m_color { clBlack };
    int m_width { 1 };
    TPenStyle m_style { psSolid };
};
