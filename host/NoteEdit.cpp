/*
 * Keeps the note as one string edited only at its end, and wraps it afresh at each painting.
 * KeyDown handles Return and Backspace, KeyPress adds printable bytes, and both go through
 * SetText, which asks for a repaint. Paint shows the last lines that fit and draws the caret while
 * the box has the focus.
 */
#include "host/NoteEdit.h"

#include "toolkit/Colors.h"
#include "toolkit/Keys.h"

#include <vector>

namespace {

constexpr int kPadding = 4;

/// The text's lines as they show in width: at its line breaks, and between words where a
/// line would be wider (a word wider than the box stands alone).
std::vector<AnsiString> Wrapped(TCanvas& canvas, const AnsiString& text, int width)
{
    // Holds at least one line on return, an empty one for an empty text, so Paint can use
    // lines.back() unchecked.
    std::vector<AnsiString> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        AnsiString paragraph = text.substr(start, end == AnsiString::npos ? AnsiString::npos : end - start);
        AnsiString line;
        std::size_t at = 0;
        // With <= a space at the end still yields an empty last word: "ab " gives "ab" and "",
        // joined to "ab " again, so the caret moves on after a typed space.
        while (at <= paragraph.size()) {
            std::size_t space = paragraph.find(' ', at);
            AnsiString word = paragraph.substr(at, space == AnsiString::npos ? AnsiString::npos : space - at);
            AnsiString longer = line.empty() ? word : line + " " + word;
            // A word that starts a line is not measured, so one wider than the box never pushes an
            // empty line before it.
            if (!line.empty() && canvas.TextWidth(longer) > width) {
                lines.push_back(line);
                longer = word;
            }
            line = longer;
            if (space == AnsiString::npos)
                break;
            at = space + 1;
        }
        lines.push_back(line);
        if (end == AnsiString::npos)
            return lines;
        start = end + 1;
    }
}

} // namespace

TNoteEdit::TNoteEdit(TComponent* owner)
    : TCustomControl(owner)
{
    SetColor(clWindow);
    SetTabStop(true);
}

void TNoteEdit::SetText(const AnsiString& text)
{
    m_text = text;
    Invalidate();
}

bool TNoteEdit::WantsKey(WORD key) const
{
    return key == VK_RETURN || key == VK_BACK;
}

void TNoteEdit::KeyDown(WORD& key, TShiftState shift)
{
    TCustomControl::KeyDown(key, shift);
    if (key == VK_RETURN) {
        SetText(m_text + "\n");
        key = 0;
    } else if (key == VK_BACK) {
        if (!m_text.empty())
            SetText(m_text.substr(0, m_text.size() - 1));
        key = 0;
    }
}

void TNoteEdit::KeyPress(char& key)
{
    TCustomControl::KeyPress(key);
    // Where char is signed, a letter such as 0xB9 would be negative and pass for a control
    // character below.
    const auto byte = static_cast<unsigned char>(key);
    // Control characters are keys (Return and Backspace above, Tab and Esc the form's).
    if (byte < 0x20 || byte == 0x7F)
        return;
    SetText(m_text + AnsiString(1, key));
    key = 0;
}

void TNoteEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TCustomControl::MouseDown(button, shift, x, y);
    SetFocus();
}

void TNoteEdit::DoEnter()
{
    TCustomControl::DoEnter();
    Invalidate();
}

void TNoteEdit::DoExit()
{
    TCustomControl::DoExit();
    Invalidate();
}

void TNoteEdit::Paint()
{
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
    canvas.Brush().SetColor(clGray);
    canvas.FrameRect(ClientRect());
    canvas.Font() = Font();
    canvas.Brush().SetStyle(bsClear);
    const std::vector<AnsiString> lines = Wrapped(canvas, m_text, ClientWidth() - 2 * kPadding);
    const int lineHeight = canvas.TextHeight("Xg");
    // At least one line is drawn however low the box is; the caret's place below relies on that.
    const int fitting = std::max((ClientHeight() - 2 * kPadding) / lineHeight, 1);
    // With 10 lines and room for 4, drawing starts at index 6.
    const std::size_t first = lines.size() > static_cast<std::size_t>(fitting) ? lines.size() - fitting : 0;
    int top = kPadding;
    for (std::size_t l = first; l < lines.size(); ++l, top += lineHeight)
        canvas.TextOut(kPadding, top, lines[l]);
    if (!Focused())
        return;
    // The caret after the last character.
    const int caretX = kPadding + canvas.TextWidth(lines.back());
    canvas.Pen().SetColor(clBlack);
    // The loop left top one line below the last line drawn, so the caret goes back up by
    // lineHeight.
    canvas.MoveTo(caretX, top - lineHeight + 1);
    canvas.LineTo(caretX, top - 1);
}
