/*
 * A single-line edit box whose caret and selection are two positions in the text, m_caret and
 * m_anchor; they are equal when nothing is selected. Typing and deleting go through
 * ReplaceSelection and SetTextFromEditing to SetCaption, which calls back CaptionChanged and so
 * raises OnChange. The m_editing flag tells such edits from text set by code. Mouse and arrow keys
 * move the caret through MoveCaret, and the horizontal scroll is brought up to date when the box
 * is painted.
 */
#include "toolkit/TEdit.h"

#include "toolkit/Frame3D.h"
#include "toolkit/TUpDown.h"

#include <algorithm>

TEdit::TEdit(TComponent* owner)
    : TCustomControl(owner)
{
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
    SetTabStop(true);
    SetCursor(crIBeam);
}

TEdit::~TEdit()
{
    // The up-down control refers back to this edit box and has to be told before the box is gone.
    if (m_upDown)
        m_upDown->AssociateDestroyed();
}

void TEdit::SetBorderStyle(TFormBorderStyle style)
{
    m_borderStyle = style == bsNone ? bsNone : bsSingle;
    Invalidate();
}

void TEdit::SetCtl3D(bool ctl3D)
{
    m_ctl3D = ctl3D;
    Invalidate();
}

int TEdit::SelStart() const
{
    return std::min(m_caret, m_anchor);
}
int TEdit::SelLength() const
{
    return std::abs(m_caret - m_anchor);
}

void TEdit::SetSelStart(int start)
{
    m_caret = m_anchor = std::clamp(start, 0, int(Text().size()));
    Invalidate();
}

void TEdit::SetSelLength(int length)
{
    // The anchor goes to the left end and the caret to the right, whichever way the selection was
    // made. With the caret at 2 and the anchor at 5, a length of 1 gives anchor 2 and caret 3.
    m_anchor = SelStart();
    m_caret = std::clamp(m_anchor + std::max(0, length), 0, int(Text().size()));
    Invalidate();
}

AnsiString TEdit::SelText() const
{
    return Text().substr(size_t(SelStart()), size_t(SelLength()));
}

void TEdit::SelectAll()
{
    m_anchor = 0;
    m_caret = int(Text().size());
    Invalidate();
}

void TEdit::CaptionChanged()
{
    if (!m_editing) {
        // Text set by code: the caret goes to the start, as the system's edit box does.
        m_caret = m_anchor = 0;
        m_scroll = 0;
    }
    Invalidate();
    Change();
}

void TEdit::Change()
{
    if (OnChange)
        OnChange(this);
}

void TEdit::SetTextFromEditing(const AnsiString& text, int caret)
{
    m_editing = true;
    // The caret is placed before SetCaption, because that call runs OnChange and a handler may
    // read the selection. m_editing keeps CaptionChanged from sending the caret back to the start.
    m_caret = m_anchor = caret;
    m_modified = true;
    SetCaption(text);
    m_editing = false;
}

void TEdit::ReplaceSelection(const AnsiString& with)
{
    AnsiString text = Text();
    int const start = SelStart();
    text.replace(size_t(start), size_t(SelLength()), with);
    // The caret lands behind the inserted text; with an empty string it stays where the removed
    // text began.
    SetTextFromEditing(text, start + int(with.size()));
}

void TEdit::MoveCaret(int position, bool extend)
{
    m_caret = std::clamp(position, 0, int(Text().size()));
    if (!extend)
        m_anchor = m_caret;
    Invalidate();
}

bool TEdit::WantsKey(WORD key) const
{
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

void TEdit::KeyDown(WORD& key, TShiftState shift)
{
    // The base class gets the key first, and the switch below reads whatever value it leaves in
    // `key`.
    TCustomControl::KeyDown(key, shift);
    bool const extend = shift.Contains(ssShift);
    bool const selection = SelLength() > 0;
    switch (key) {
    case VK_LEFT:
        // Without Shift, an arrow key collapses a selection to its edge instead of stepping. With
        // anchor 1 and caret 4, Left goes to 1 and Right to 4.
        MoveCaret(selection && !extend ? SelStart() : m_caret - 1, extend);
        break;
    case VK_RIGHT:
        MoveCaret(selection && !extend ? SelStart() + SelLength() : m_caret + 1, extend);
        break;
    case VK_HOME:
        MoveCaret(0, extend);
        break;
    case VK_END:
        MoveCaret(int(Text().size()), extend);
        break;
    case VK_BACK:
    case VK_DELETE:
        if (m_readOnly)
            break;
        if (!selection) {
            int const target = key == VK_BACK ? m_caret - 1 : m_caret + 1;
            if (target < 0 || target > int(Text().size()))
                break;
            // Moving the anchor selects the one character to delete, so both keys share
            // ReplaceSelection. In "abc" with the caret at 2, Backspace sets the anchor to 1 and
            // leaves "ac"; Delete sets it to 3 and leaves "ab".
            m_anchor = target;
        }
        ReplaceSelection(AnsiString());
        break;
    case VK_UP:
    case VK_DOWN:
        // Returning here leaves `key` unchanged, so the caller can still act on it, whereas
        // handled keys are set to 0.
        if (!m_upDown || !m_upDown->ArrowKeys())
            return;
        m_upDown->Step(key == VK_UP ? btNext : btPrev);
        break;
    default:
        return;
    }
    key = 0;
}

void TEdit::KeyPress(char& key)
{
    TCustomControl::KeyPress(key);
    auto const byte = static_cast<unsigned char>(key);
    // Control characters (Backspace, Return, Esc, Tab) are keys, handled above or by the form.
    if (byte < 0x20 || byte == 0x7F || m_readOnly)
        return;
    // Counts the text that remains once the selection is replaced. With a limit of 5, five
    // characters and two of them selected, the length is 3 and the key is accepted. A limit of 0
    // means none.
    int const length = int(Text().size()) - SelLength();
    if (m_maxLength > 0 && length >= m_maxLength)
        return;
    ReplaceSelection(AnsiString(1, key));
    key = 0;
}

int TEdit::BorderInset() const
{
    if (m_borderStyle == bsNone)
        return 0;
    return m_ctl3D ? 2 : 1;
}

int TEdit::TextLeft() const
{
    return BorderInset() + 1 - m_scroll;
}

int TEdit::PositionAt(int x)
{
    TCanvas& canvas = Canvas();
    // Mouse input arrives outside painting, so the canvas may not have the control's current font
    // for measuring.
    canvas.Font().Assign(Font());
    AnsiString const& text = Text();
    int const target = x - TextLeft();
    int previous = 0;
    for (size_t i = 1; i <= text.size(); ++i) {
        int const width = canvas.TextWidth(text.substr(0, i));
        // The caret goes to the nearer side of a character. With prefix widths of 8 and 16, a
        // target of 3 is below 4 and gives position 0, while 5 is below 12 and gives position 1.
        if (target < (previous + width) / 2)
            return int(i) - 1;
        previous = width;
    }
    return int(text.size());
}

void TEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft && shift.Contains(ssDouble)) {
        SelectAll();
    } else if (button == mbLeft) {
        MoveCaret(PositionAt(x), shift.Contains(ssShift));
        m_selecting = true;
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TEdit::MouseMove(TShiftState shift, int x, int y)
{
    // The drag keeps the anchor from the button press and moves the caret. A move without the left
    // button ends it, since there is no button-up handling here.
    if (m_selecting && shift.Contains(ssLeft))
        MoveCaret(PositionAt(x), true);
    else
        m_selecting = false;
    TCustomControl::MouseMove(shift, x, y);
}

void TEdit::DoEnter()
{
    if (m_autoSelect)
        SelectAll();
    TCustomControl::DoEnter();
}

void TEdit::ScrollToCaret(TCanvas& canvas)
{
    // Leaves out the border and one pixel on both sides: a client width of 121 with a border of 2
    // gives 115. A caret at 130 then needs a scroll of 15. The minimum of 1 keeps the range
    // positive in a very narrow box.
    int const visible = std::max(1, ClientWidth() - 2 * BorderInset() - 2);
    int const caretX = canvas.TextWidth(Text().substr(0, size_t(m_caret)));
    if (caretX - m_scroll > visible)
        m_scroll = caretX - visible;
    if (caretX < m_scroll)
        m_scroll = caretX;
}

void TEdit::Paint()
{
    TCanvas& canvas = Canvas();
    TRect const client = ClientRect();
    FillSolid(canvas, client, Color());
    if (m_borderStyle == bsSingle)
        DrawFrame3D(canvas, client, m_ctl3D ? FrameKind::Sunken : FrameKind::Flat);

    // Has to come before TextLeft, which subtracts m_scroll.
    ScrollToCaret(canvas);
    AnsiString const& text = Text();
    int const top = (client.Height() - canvas.TextHeight("Ag")) / 2;
    int const left = TextLeft();
    bool const focused = Focused();
    if (!Enabled())
        canvas.Font().SetColor(clGrayText);
    canvas.Brush().SetStyle(bsClear);
    canvas.TextOut(left, top, text);
    // The selected part is drawn a second time over the full text, in highlight colours, starting
    // at the width of the text before it. Without focus the selection is kept but not shown.
    if (focused && SelLength() > 0) {
        int const from = left + canvas.TextWidth(text.substr(0, size_t(SelStart())));
        AnsiString const selected = SelText();
        canvas.Brush().SetStyle(bsSolid);
        canvas.Brush().SetColor(clHighlight);
        canvas.Font().SetColor(clHighlightText);
        canvas.TextOut(from, top, selected);
    }
    if (focused) {
        // A steady caret: a blinking one would make every picture of the screen differ.
        int const x = left + canvas.TextWidth(text.substr(0, size_t(m_caret)));
        canvas.Pen().SetStyle(psSolid);
        canvas.Pen().SetWidth(1);
        canvas.Pen().SetColor(clWindowText);
        canvas.MoveTo(x, top);
        canvas.LineTo(x, top + canvas.TextHeight("Ag"));
    }
}
