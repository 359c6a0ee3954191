/*
 * Holds a font's setters, its conversions between points and pixels, and its change notice. A
 * value equal to the stored one ends early, so OnChange runs only for a real difference. The point
 * size is not stored but worked out from the height.
 */
#include "toolkit/TFont.h"

#include "toolkit/TextEngine.h"

#include <cmath>

void TFont::SetName(const AnsiString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    Changed();
}

int TFont::Size() const
{
    // Height = -round(Size * 96 / 72), so Size = -Height * 72 / 96, rounded.
    return int(std::lround(-m_height * 72.0 / PixelsPerInch()));
}

void TFont::SetSize(int points)
{
    // 8 points give 10.67 pixels, stored as -11; Size() then turns 11 back into 8.25 and rounds it
    // to 8.
    SetHeight(-int(std::lround(points * double(PixelsPerInch()) / 72.0)));
}

void TFont::SetHeight(int pixels)
{
    if (pixels == m_height)
        return;
    m_height = pixels;
    Changed();
}

void TFont::SetColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    if (style == m_style)
        return;
    m_style = style;
    Changed();
}

void TFont::Assign(const TFont& other)
{
    if (SameAs(other))
        return;
    m_name = other.m_name;
    m_height = other.m_height;
    m_color = other.m_color;
    m_style = other.m_style;
    // One notice covers all four fields, so a listener never sees a half-copied font.
    Changed();
}

bool TFont::SameAs(const TFont& other) const
{
    return m_name == other.m_name && m_height == other.m_height && m_color == other.m_color
        && m_style == other.m_style;
}

double TFont::EmPixels() const
{
    if (m_height < 0)
        return -m_height;
    if (m_height == 0)
        return 11; // the default height
    return TextEngine::Instance().EmForCellHeight(m_name, m_height);
}

void TFont::Changed()
{
    if (OnChange)
        OnChange();
}
