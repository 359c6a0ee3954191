/*
 * Shows a combo box's items in a control that covers the form's whole client area but draws only
 * inside m_list. Covering the form lets it receive clicks beside the list, which close it. m_top
 * is the first item shown and m_hot the highlighted one; MoveHot keeps the highlight in view,
 * while the scroll bar moves m_top alone. Choices go back through the combo box, which raises the
 * events. Either of the two may be destroyed first, so each is told when the other goes.
 */
#include "toolkit/TComboDropList.h"

#include "toolkit/Frame3D.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TForm.h"

#include <algorithm>

namespace {

constexpr int kScrollBarWidth = 16;

}

// The combo box is the owner and frees the list; the parent is set later, in Open, when the form
// is known.
TComboDropList::TComboDropList(TComboBox& combo)
    : TCustomControl(&combo)
    , m_combo(&combo)
{
    SetVisible(false);
}

TComboDropList::~TComboDropList()
{
    // If the list is freed first, the combo box must drop its pointer, or its next DroppedDown
    // call would use a dead object.
    if (m_combo)
        m_combo->DropListDestroyed();
}

int TComboDropList::ItemHeight() const
{
    // Measures on a canvas of its own, because the height is also needed outside painting. The
    // extra 2 leaves a pixel above and below the text.
    TCanvas scratch;
    scratch.Font().Assign(m_combo->Font());
    return scratch.TextHeight("Ag") + 2;
}

int TComboDropList::VisibleRows() const
{
    // Nine items with a DropDownCount of 8 give 8 rows; an empty list still gets one blank row.
    return std::max(1, std::min(m_combo->Items().Count(), m_combo->DropDownCount()));
}

bool TComboDropList::Scrolls() const
{
    return m_combo->Items().Count() > m_combo->DropDownCount();
}

TRect TComboDropList::ScrollBarRect() const
{
    if (!Scrolls())
        return TRect();
    return TRect(m_list.Right - 1 - kScrollBarWidth, m_list.Top + 1, m_list.Right - 1, m_list.Bottom - 1);
}

void TComboDropList::Open()
{
    TForm* form = m_combo ? m_combo->ParentForm() : nullptr;
    if (!form)
        return;
    SetParent(form);
    SetBounds(0, 0, form->ClientWidth(), form->ClientHeight());
    // Goes through screen coordinates because the combo box may sit inside a panel, where its own
    // position is not relative to the form.
    TPoint const comboScreen = m_combo->ClientOrigin();
    TPoint const formScreen = form->ClientOrigin();
    int const left = comboScreen.x - formScreen.x;
    int const comboTop = comboScreen.y - formScreen.y;
    int const height = VisibleRows() * ItemHeight() + 2;
    int top = comboTop + m_combo->Height();
    // Opens upwards only if the list does not fit below and does fit above. In a form 300 high, a
    // combo box at 250 with height 24 and a list of 130 would end at 404, so the list goes to 120.
    // If neither side fits, it stays below.
    if (top + height > form->ClientHeight() && comboTop - height >= 0)
        top = comboTop - height;
    m_list = Bounds(left, top, m_combo->Width(), height);
    // Reset before MoveHot, which then scrolls just far enough: item 8 in eight rows gives a first
    // item of 1.
    m_top = 0;
    m_hot = -1;
    MoveHot(std::max(0, m_combo->ItemIndex()));
    SetVisible(true);
    BringToFront();
    Invalidate();
}

void TComboDropList::Close()
{
    SetVisible(false);
}

void TComboDropList::MoveHot(int index)
{
    int const count = m_combo ? m_combo->Items().Count() : 0;
    if (count == 0) {
        m_hot = -1;
        return;
    }
    m_hot = std::clamp(index, 0, count - 1);
    int const rows = VisibleRows();
    if (m_hot < m_top)
        m_top = m_hot;
    // Puts the highlighted item in the last visible row.
    if (m_hot >= m_top + rows)
        m_top = m_hot - rows + 1;
    Invalidate();
}

int TComboDropList::ItemAt(TPoint p) const
{
    TRect const rows(m_list.Left + 1, m_list.Top + 1, m_list.Right - 1, m_list.Bottom - 1);
    if (!rows.Contains(p) || ScrollBarRect().Contains(p))
        return -1;
    int const index = m_top + (p.y - rows.Top) / ItemHeight();
    // The blank row of an empty list has no item behind it, so it counts as no hit.
    return index < m_combo->Items().Count() ? index : -1;
}

void TComboDropList::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TCustomControl::MouseDown(button, shift, x, y);
    if (!m_combo || button != mbLeft)
        return;
    TPoint const p(x, y);
    TRect const bar = ScrollBarRect();
    if (bar.Contains(p)) {
        // The upper half of the bar scrolls up a page, the lower half down.
        int const rows = VisibleRows();
        int const count = m_combo->Items().Count();
        bool const up = p.y < bar.Top + bar.Height() / 2;
        // Stops at the last full page: with nine items and eight rows, a page down from 0 is cut
        // from 8 to 1. The highlight stays on its item even if that scrolls out of view.
        m_top = std::clamp(m_top + (up ? -rows : rows), 0, std::max(0, count - rows));
        Invalidate();
        return;
    }
    int const index = ItemAt(p);
    TComboBox& combo = *m_combo;
    // Hidden, not freed: the toolkit still routes this mouse press to the list.
    combo.SetDroppedDown(false);
    // Chosen after closing, so handlers find the list closed. A click beside the rows gives -1 and
    // only closes it.
    if (index >= 0)
        combo.ChooseItem(index);
}

void TComboDropList::MouseMove(TShiftState shift, int x, int y)
{
    TCustomControl::MouseMove(shift, x, y);
    int const index = ItemAt(TPoint(x, y));
    if (index >= 0 && index != m_hot) {
        // Set directly, as a row under the mouse is already in view and needs no scrolling.
        m_hot = index;
        Invalidate();
    }
}

void TComboDropList::Paint()
{
    if (!m_combo)
        return;
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(m_combo->Font());
    FillSolid(canvas, m_list, m_combo->Color());
    TRect const inside = DrawFrame3D(canvas, m_list, FrameKind::Flat);
    TRect const bar = ScrollBarRect();
    int const right = bar.IsEmpty() ? inside.Right : bar.Left;
    int const itemHeight = ItemHeight();
    TStrings& items = m_combo->Items();
    int const rows = VisibleRows();
    // The second condition keeps the blank row of an empty list from reading an item.
    for (int row = 0; row < rows && m_top + row < items.Count(); ++row) {
        int const index = m_top + row;
        TRect const r(inside.Left, inside.Top + row * itemHeight, right, inside.Top + (row + 1) * itemHeight);
        bool const hot = index == m_hot;
        FillSolid(canvas, r, hot ? clHighlight : m_combo->Color());
        canvas.Font().SetColor(hot ? clHighlightText : m_combo->Font().Color());
        // Set again for each row, after its fill, so the text leaves the row colour behind it.
        canvas.Brush().SetStyle(bsClear);
        canvas.TextRect(r, r.Left + 2, r.Top + 1, items[index]);
    }
    if (bar.IsEmpty())
        return;
    FillSolid(canvas, bar, clBtnFace);
    // Halves the bar just as MouseDown does, so each arrow matches its click area; with an odd
    // height the lower half gets the spare pixel.
    TRect const upper(bar.Left, bar.Top, bar.Right, bar.Top + bar.Height() / 2);
    TRect const lower(bar.Left, upper.Bottom, bar.Right, bar.Bottom);
    DrawArrow(canvas, DrawFrame3D(canvas, upper, FrameKind::Raised), true, clBtnText);
    DrawArrow(canvas, DrawFrame3D(canvas, lower, FrameKind::Raised), false, clBtnText);
}
