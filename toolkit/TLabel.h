#pragma once

#include "toolkit/TGraphicControl.h"
#include "toolkit/TextCode.h"

/// One caption, drawn in the font over the label's colour (or over what lies behind it
/// when Transparent). AutoSize (on by default) makes the bounds the caption's real text
/// extent; a right-aligned label keeps its right edge. '&' marks an accelerator (not drawn;
/// "&&" draws '&') unless ShowAccelChar is off.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return m_layout; }
    void SetLayout(TTextLayout layout)
    {
        m_layout = layout;
        Invalidate();
    }
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent)
    {
        m_transparent = transparent;
        Invalidate();
    }
    /// Breaks the caption into lines at spaces to fit the width (and at line breaks).
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wrap);
    bool ShowAccelChar() const { return m_showAccelChar; }
    void SetShowAccelChar(bool show);
    /// How the caption's bytes are read: CP1250 (the default) or UTF-8, for a caption that
    /// names files.
    TextCode CaptionCode() const { return m_code; }
    void SetCaptionCode(TextCode code);

    /// The caption as drawn (accelerator marks resolved).
    AnsiString DisplayText() const;

protected:
    void Paint() override;
    void AdjustSize() override;

private:
    TAlignment m_alignment { taLeftJustify };
    TTextLayout m_layout { tlTop };
    bool m_transparent { false };
    bool m_wordWrap { false };
    bool m_showAccelChar { true };
    TextCode m_code { TextCode::Cp1250 };
};
