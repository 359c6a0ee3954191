/*
 * Draws a table of texts that scrolls by whole lines. SetLines stores the content and Measure
 * turns it into column widths, which Paint uses; a change of content or font therefore has to
 * measure again. Keys change the first shown line through ScrollTo, which keeps it in range and
 * asks for a repaint. VisibleLines serves scrolling, paging and painting alike, so they agree on
 * the room left for the position line.
 */
#include "host/TextTable.h"

#include "toolkit/Colors.h"
#include "toolkit/Keys.h"
#include "toolkit/SysUtils.h"

#include <algorithm>

namespace {

// The heading, each line and the position line share this height, so vertical places are multiples
// of it.
constexpr int kLineHeight = 20;
constexpr int kPadding = 5;

} // namespace

TTextTable::TTextTable(TComponent* owner)
    : TCustomControl(owner)
{
    SetColor(clWindow);
    Font().SetName("Arial");
    Font().SetHeight(-12);
}

void TTextTable::SetLines(std::vector<AnsiString> headings, std::vector<std::vector<AnsiString>> lines)
{
    m_headings = std::move(headings);
    m_lines = std::move(lines);
    // The old position could lie beyond the end of the new lines. Measuring has to wait until the
    // new texts are stored.
    m_top = 0;
    Measure();
    Invalidate();
}

void TTextTable::FontChanged()
{
    TCustomControl::FontChanged();
    Measure();
}

void TTextTable::Measure()
{
    TCanvas& canvas = Canvas();
    // Widths hold only for the font they were measured with, so the canvas gets the control's font
    // first, as it does in Paint.
    canvas.Font() = Font();
    m_widths.assign(m_headings.size(), 0);
    for (std::size_t c = 0; c < m_headings.size(); ++c) {
        m_widths[c] = canvas.TextWidth(m_headings[c]);
        // Cells are read without a bounds check, so a line must have at least as many cells as
        // there are headings.
        for (const auto& line : m_lines)
            m_widths[c] = std::max(m_widths[c], canvas.TextWidth(line[c]));
        m_widths[c] += 2 * kPadding;
    }
}

int TTextTable::VisibleLines() const
{
    // One row goes to the heading and, if the lines do not all fit, another to the position line.
    // At a height of 200, 9 lines fit; with 10 lines only 8 are shown.
    int fitting = ClientHeight() / kLineHeight - 1;
    if (LineCount() > fitting)
        --fitting;
    return std::max(fitting, 1);
}

void TTextTable::ScrollTo(int top)
{
    // The inner max keeps the upper bound from falling below 0 when all lines fit. With 10 lines
    // and 8 visible, the top can be 0 to 2.
    top = std::clamp(top, 0, std::max(LineCount() - VisibleLines(), 0));
    if (top == m_top)
        return;
    m_top = top;
    Invalidate();
}

bool TTextTable::WantsKey(WORD key) const
{
    // The same six keys are listed in KeyDown, and the two lists must change together.
    return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT || key == VK_HOME
        || key == VK_END;
}

void TTextTable::KeyDown(WORD& key, TShiftState shift)
{
    TCustomControl::KeyDown(key, shift);
    // A page is one line less than what is visible, so one line stays in view as a link, but it is
    // at least 1 so that the key still moves.
    const int page = std::max(VisibleLines() - 1, 1);
    // Targets and keys are paired by index. A target may lie out of range, as for End, because
    // ScrollTo clamps it.
    const int targets[] = { m_top - 1, m_top + 1, m_top - page, m_top + page, 0, LineCount() };
    const WORD keys[] = { VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END };
    for (std::size_t k = 0; k < std::size(keys); ++k) {
        if (key == keys[k]) {
            ScrollTo(targets[k]);
            // The key is used up even when the table is already at its edge and does not move.
            key = 0;
            return;
        }
    }
}

void TTextTable::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TCustomControl::MouseDown(button, shift, x, y);
    SetFocus();
}

void TTextTable::PaintLine(TCanvas& canvas, const std::vector<AnsiString>& cells, int top)
{
    int left = 0;
    for (std::size_t c = 0; c < cells.size() && c < m_widths.size(); ++c) {
        // The last cell runs to the right edge of the control whatever its measured width.
        const bool last = c + 1 == cells.size();
        const int right = last ? ClientWidth() : left + m_widths[c];
        canvas.TextRect(TRect(left, top, right, top + kLineHeight), left + kPadding,
            top + (kLineHeight - canvas.TextHeight(cells[c])) / 2, cells[c]);
        left = right;
    }
}

void TTextTable::Paint()
{
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(Color());
    canvas.FillRect(ClientRect());
    canvas.Font() = Font();
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(TRect(0, 0, ClientWidth(), kLineHeight));
    // With a clear brush the texts do not paint a background of their own over the heading band.
    canvas.Brush().SetStyle(bsClear);
    PaintLine(canvas, m_headings, 0);
    // Fewer lines than fit may remain below m_top, for instance after the control has grown, and
    // the smaller number keeps the index within m_lines.
    const int shown = std::min(VisibleLines(), LineCount() - m_top);
    for (int l = 0; l < shown; ++l)
        PaintLine(canvas, m_lines[static_cast<std::size_t>(m_top + l)], (l + 1) * kLineHeight);
    // The position line is drawn only when some lines are out of view.
    if (shown >= LineCount())
        return;
    const int top = (VisibleLines() + 1) * kLineHeight;
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(TRect(0, top, ClientWidth(), ClientHeight()));
    // m_top counts from 0 and the text from 1: top 2 with 8 of 10 lines shown reads "wiersze 3–10
    // z 10".
    AnsiString where = Utf8ToCp1250("wiersze " + std::to_string(m_top + 1) + "–"
        + std::to_string(m_top + shown) + " z " + std::to_string(LineCount()) + " (strzałki przewijają)");
    canvas.Brush().SetStyle(bsClear);
    canvas.TextOut(ClientWidth() - canvas.TextWidth(where) - kPadding,
        top + (kLineHeight - canvas.TextHeight(where)) / 2, where);
}
