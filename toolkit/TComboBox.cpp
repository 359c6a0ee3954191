/*
 * Keeps a combo box's chosen index, its text and its drop-down list in step. SetItemIndex is the
 * silent way to choose; ChooseItem goes through it and then raises the events, and both keys and
 * clicks in the list end there. Text set from elsewhere comes back through CaptionChanged, which
 * looks up the matching item unless m_settingText says that ShowItem is writing. The list is
 * created on the first opening and afterwards hidden and shown again. While it is open, the arrow
 * keys move its highlight instead of the choice.
 */
#include "toolkit/TComboBox.h"

#include "toolkit/Frame3D.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TComboDropList.h"

#include <algorithm>

namespace {

constexpr int kButtonWidth = 17;

}

TComboBox::TComboBox(TComponent* owner)
    : TCustomControl(owner)
{
    SetBounds(0, 0, 145, 21);
    SetColor(clWindow);
    SetTabStop(true);
    m_items.OnChange = [this] { ItemsChanged(); };
}

TComboBox::~TComboBox()
{
    // The list is owned by this combo box and freed after this body; it must not call back.
    if (m_dropList)
        m_dropList->ComboDestroyed();
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    m_style = style;
    // Free text left over from another style gives way to the chosen item's text, or to an empty
    // field when the index is -1.
    if (m_style == csDropDownList)
        ShowItem();
    Invalidate();
}

void TComboBox::SetCtl3D(bool ctl3D)
{
    m_ctl3D = ctl3D;
    Invalidate();
}

void TComboBox::ShowItem()
{
    // SetCaption leads to CaptionChanged, which would look the text up again. With two equal items
    // that lookup could move the index from one to the other, so the flag holds it off.
    m_settingText = true;
    SetCaption(m_items.Strings(m_itemIndex));
    m_settingText = false;
}

void TComboBox::SetItemIndex(int index)
{
    if (index < 0 || index >= m_items.Count())
        index = -1;
    m_itemIndex = index;
    ShowItem();
    // The highlight follows the new choice; MoveHot clamps -1 to the first item.
    if (m_dropList && m_dropList->IsOpen())
        m_dropList->MoveHot(index);
    Invalidate();
}

void TComboBox::CaptionChanged()
{
    Invalidate();
    if (m_settingText)
        return;
    // Text set from outside: it names an item, or (free styles only) stands on its own.
    int const match = m_items.IndexOf(Caption());
    if (match >= 0) {
        m_itemIndex = match;
        return;
    }
    if (m_style == csDropDownList) {
        // Writes the kept item's text back over the unknown one. The flag set in ShowItem stops
        // this second change from coming round here again.
        ShowItem();
        return;
    }
    m_itemIndex = -1;
}

void TComboBox::ItemsChanged()
{
    // The index is kept by position, not by item: with index 2, removing item 0 leaves 2, which
    // now shows the next item's text. When the index falls out of range, a drop-down list empties
    // its field, while the free styles keep the text they show.
    if (m_itemIndex >= m_items.Count())
        m_itemIndex = -1;
    if (m_itemIndex >= 0 || m_style == csDropDownList)
        ShowItem();
    if (m_dropList && m_dropList->IsOpen())
        m_dropList->Close();
    Invalidate();
}

void TComboBox::ChooseItem(int index)
{
    // This check lets callers step past the ends: Down on item 8 of nine passes 9, Up on item 0
    // passes -1, and neither changes anything or raises an event.
    if (index < 0 || index >= m_items.Count() || index == m_itemIndex)
        return;
    SetItemIndex(index);
    // The base Click raises OnClick; this class's own Click is empty. The index is already set, so
    // the handlers of all three events see the new choice.
    TCustomControl::Click();
    if (OnSelect)
        OnSelect(this);
    if (OnChange)
        OnChange(this);
}

bool TComboBox::DroppedDown() const
{
    return m_dropList && m_dropList->IsOpen();
}

void TComboBox::SetDroppedDown(bool dropped)
{
    // Past this check a request to close means that the list is open, so m_dropList cannot be null
    // below.
    if (dropped == DroppedDown())
        return;
    if (!dropped) {
        m_dropList->Close();
        if (OnCloseUp)
            OnCloseUp(this);
        Invalidate();
        return;
    }
    if (!ParentForm())
        return;
    // Runs before the list is measured, so items added by the handler count towards its height.
    if (OnDropDown)
        OnDropDown(this);
    if (!m_dropList)
        m_dropList = new TComboDropList(*this);
    m_dropList->Open();
    Invalidate();
}

bool TComboBox::WantsKey(WORD key) const
{
    if (key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT)
        return true;
    return DroppedDown() && (key == VK_RETURN || key == VK_ESCAPE);
}

void TComboBox::KeyDown(WORD& key, TShiftState shift)
{
    TCustomControl::KeyDown(key, shift);
    bool const open = DroppedDown();
    if (key == VK_F4 || (key == VK_DOWN && shift.Contains(ssAlt))) {
        SetDroppedDown(!open);
        key = 0;
        return;
    }
    if (open) {
        // The highlight is read before Return closes the list. Closing first means that the choice
        // events find the list already closed; a highlight of -1, from an empty list, is ignored
        // by ChooseItem.
        int const hot = m_dropList->HotIndex();
        switch (key) {
        case VK_UP:
        case VK_LEFT:
            m_dropList->MoveHot(std::max(0, hot - 1));
            break;
        case VK_DOWN:
        case VK_RIGHT:
            m_dropList->MoveHot(std::min(m_items.Count() - 1, hot + 1));
            break;
        case VK_HOME:
            m_dropList->MoveHot(0);
            break;
        case VK_END:
            m_dropList->MoveHot(m_items.Count() - 1);
            break;
        case VK_RETURN:
            SetDroppedDown(false);
            ChooseItem(hot);
            break;
        case VK_ESCAPE:
            SetDroppedDown(false);
            break;
        default:
            return;
        }
        key = 0;
        return;
    }
    if (key == VK_BACK && m_style != csDropDownList) {
        TypeFreeText('\b');
        key = 0;
        return;
    }
    switch (key) {
    case VK_UP:
    case VK_LEFT:
        // With nothing chosen, Up starts at item 0, just as Down does through -1 + 1.
        ChooseItem(m_itemIndex < 0 ? 0 : m_itemIndex - 1);
        break;
    case VK_DOWN:
    case VK_RIGHT:
        ChooseItem(m_itemIndex + 1);
        break;
    case VK_HOME:
        ChooseItem(0);
        break;
    case VK_END:
        ChooseItem(m_items.Count() - 1);
        break;
    default:
        return;
    }
    key = 0;
}

void TComboBox::TypeFreeText(char key)
{
    AnsiString text = Text();
    if (key == '\b') {
        // Backspace in an empty field changes nothing, so OnChange stays quiet.
        if (text.empty())
            return;
        text.pop_back();
    } else {
        text += key;
    }
    SetCaption(text); // names an item or stands on its own
    if (OnChange)
        OnChange(this);
}

void TComboBox::KeyPress(char& key)
{
    // The casts to unsigned char below matter where char is signed: accented letters of a
    // single-byte code page are then negative and would pass for control characters.
    TCustomControl::KeyPress(key);
    // Backspace is taken as a key (KeyDown), as in an edit box.
    if (m_style != csDropDownList && static_cast<unsigned char>(key) >= 0x20) {
        TypeFreeText(key);
        key = 0;
        return;
    }
    if (static_cast<unsigned char>(key) < 0x20 || m_items.Count() == 0)
        return;
    // The next item (after the current one, wrapping) that starts with the letter typed.
    char const wanted = LowerChar(key);
    int const count = m_items.Count();
    int const from = DroppedDown() ? m_dropList->HotIndex() : m_itemIndex;
    for (int step = 1; step <= count; ++step) {
        // Adding count keeps the remainder from going negative. With nine items, from -1 the first
        // step gives (-1 + 1 + 9) % 9 = 0, and from 8 it wraps to 18 % 9 = 0. The last step comes
        // back to the starting item, so a sole match stays where it is.
        int const index = ((from < 0 ? -1 : from) + step + count) % count;
        AnsiString const& text = m_items[index];
        if (!text.empty() && LowerChar(text[0]) == wanted) {
            if (DroppedDown())
                m_dropList->MoveHot(index);
            else
                ChooseItem(index);
            break;
        }
    }
    // The letter is used up even when no item starts with it.
    key = 0;
}

void TComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TCustomControl::MouseDown(button, shift, x, y);
    if (button == mbLeft && Enabled())
        SetDroppedDown(!DroppedDown());
}

void TComboBox::DoExit()
{
    SetDroppedDown(false);
    TCustomControl::DoExit();
}

void TComboBox::Paint()
{
    TCanvas& canvas = Canvas();
    TRect const client = ClientRect();
    FillSolid(canvas, client, Color());
    TRect const inside = DrawFrame3D(canvas, client, m_ctl3D ? FrameKind::Sunken : FrameKind::Flat);

    // In a very narrow control the button shrinks to the space inside the frame instead of
    // reaching over its left edge.
    int const buttonWidth = std::min(kButtonWidth, inside.Width());
    TRect const button(inside.Right - buttonWidth, inside.Top, inside.Right, inside.Bottom);
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(button);
    bool const open = DroppedDown();
    TRect const face = DrawFrame3D(canvas, button, open ? FrameKind::Pressed : FrameKind::Raised);
    DrawArrow(canvas, face, false, Enabled() ? clBtnText : clGrayText);

    TRect const field(inside.Left + 1, inside.Top + 1, button.Left - 1, inside.Bottom - 1);
    int const textHeight = canvas.TextHeight("Ag");
    int const top = inside.Top + (inside.Height() - textHeight) / 2;
    canvas.Font().Assign(Font());
    if (!Enabled())
        canvas.Font().SetColor(clGrayText);
    if (Focused() && !open) {
        canvas.Brush().SetColor(clHighlight);
        canvas.FillRect(field);
        canvas.Font().SetColor(clHighlightText);
    }
    // A clear brush lets the text keep the highlight or field colour behind it.
    canvas.Brush().SetStyle(bsClear);
    canvas.TextRect(field, field.Left + 1, top, Text());
}
