/*
 * Fits a caption's bounds to its text and paints it, leaving both measuring and drawing to the
 * shared TextEngine. Setters that can change the text's extent run AdjustSize before Invalidate,
 * while a new alignment only repaints. AdjustSize and Paint measure DisplayText with the same
 * font, wrap width and code, so an auto-sized box matches what is drawn in it.
 */
#include "toolkit/TLabel.h"

#include "toolkit/AccelChar.h"
#include "toolkit/CanvasTarget.h"
#include "toolkit/TextEngine.h"

TLabel::TLabel(TComponent* owner)
    : TGraphicControl(owner)
{
    m_autoSize = true;
    SetBounds(0, 0, 65, 17);
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    Invalidate();
}

void TLabel::SetWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    AdjustSize();
    Invalidate();
}

void TLabel::SetShowAccelChar(bool show)
{
    m_showAccelChar = show;
    AdjustSize();
    Invalidate();
}

void TLabel::SetCaptionCode(TextCode code)
{
    m_code = code;
    AdjustSize();
    Invalidate();
}

AnsiString TLabel::DisplayText() const
{
    return m_showAccelChar ? StripAccelChars(Caption()) : Caption();
}

void TLabel::AdjustSize()
{
    if (!m_autoSize)
        return;
    // An empty caption still takes one line, as wide as a space.
    AnsiString shown = DisplayText();
    const AnsiString text = shown.empty() ? AnsiString(1, ' ') : shown;
    TSize size = TextEngine::Instance().Extent(Font(), text, m_wordWrap ? Width() : -1, m_code);
    int left = Left();
    // Keeps the right edge in place: at left 100 and width 65, a 40 pixel text moves left to 125,
    // and the edge stays at 165. A wrapped label keeps its width, so it needs no shift.
    if (m_alignment == taRightJustify && !m_wordWrap)
        left += Width() - size.cx;
    SetBounds(left, Top(), m_wordWrap ? Width() : size.cx, size.cy);
}

void TLabel::Paint()
{
    TCanvas& canvas = Canvas();
    if (!m_transparent) {
        canvas.Brush().SetColor(Color());
        canvas.Brush().SetStyle(bsSolid);
        canvas.FillRect(ClientRect());
    }
    AnsiString text = DisplayText();
    if (text.empty())
        return;
    cairo_t* cr = canvas.Target().Context();
    TextEngine& engine = TextEngine::Instance();
    int wrap = m_wordWrap ? Width() : -1;
    TSize size = engine.Extent(Font(), text, wrap, m_code);
    int x = 0;
    if (!m_wordWrap) {
        if (m_alignment == taRightJustify)
            x = Width() - size.cx;
        else if (m_alignment == taCenter)
            x = (Width() - size.cx) / 2;
    }
    // A text higher than the box gets a negative y: bottom layout with height 17 and text 30
    // starts at -13.
    int y = 0;
    if (m_layout == tlCenter)
        y = (Height() - size.cy) / 2;
    else if (m_layout == tlBottom)
        y = Height() - size.cy;
    TColor color = Enabled() ? Font().Color() : clGrayText;
    engine.Draw(cr, x, y, Font(), text, color, wrap, m_alignment, m_code);
}
