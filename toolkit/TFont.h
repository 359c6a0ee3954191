#pragma once

#include "toolkit/Colors.h"
#include "toolkit/TFontStyles.h"
#include "toolkit/Types.h"

#include <functional>

/// A font description: family name, size, colour and style. Sizes follow the old
/// convention: Height < 0 is the character height in pixels (the em size), Height > 0 the
/// cell height including internal leading; Size is in points at 96 pixels per inch
/// (Height = -round(Size * 96 / 72)). The family names Arial, Verdana and MS Sans Serif are
/// pinned to metric-compatible free fonts (platform/Fonts).
class TFont {
public:
    TFont() = default;
    TFont(const TFont& other) { Assign(other); }
    TFont& operator=(const TFont& other)
    {
        Assign(other);
        return *this;
    }

    const AnsiString& Name() const { return m_name; }
    void SetName(const AnsiString& name);
    /// Points, rounded from Height.
    int Size() const;
    void SetSize(int points);
    int Height() const { return m_height; }
    void SetHeight(int pixels);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles style);
    static constexpr int PixelsPerInch() { return 96; }

    /// Copies name, height, colour and style (not OnChange); fires OnChange when something changed.
    void Assign(const TFont& other);
    /// Whether name, height, colour and style are all equal.
    bool SameAs(const TFont& other) const;

    /// The em size in pixels that text is laid out with (resolves a positive Height from the
    /// family's real ascent and descent).
    double EmPixels() const;

    /// Called after every change.
    std::function<void()> OnChange;

private:
    void Changed();

    AnsiString m_name { "MS Sans Serif" };
    int m_height { -11 };
    TColor m_color { clWindowText };
    TFontStyles m_style;
};
