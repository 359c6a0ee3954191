/*
 * Packs font styles into one unsigned value, one bit for each style, so that sets can be combined,
 * tested and compared cheaply.
 */
#pragma once

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

/// A set of font styles: `TFontStyles() << fsBold`, `style.Contains(fsBold)`.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    // Not explicit, so a single style can be passed where a set is expected.
    constexpr TFontStyles(TFontStyle style)
        : m_bits(style)
    {
    }
    constexpr bool Contains(TFontStyle style) const { return (m_bits & style) != 0; }
    constexpr bool Empty() const { return m_bits == 0; }
    constexpr unsigned Bits() const { return m_bits; }
    constexpr TFontStyles& operator<<(TFontStyle style)
    {
        m_bits |= style;
        return *this;
    }
    constexpr TFontStyles& operator>>(TFontStyle style)
    {
        // Bold and italic make 3; taking out fsBold leaves 2. Removing an absent style changes
        // nothing.
        m_bits &= ~unsigned(style);
        return *this;
    }
    constexpr bool operator==(const TFontStyles&) const = default;

private:
    unsigned m_bits { 0 };
};
