/*
 * Keeps one radio button per item and mirrors the checked one in m_itemIndex. A change of the
 * items rebuilds the buttons; a user's click arrives through ButtonClicked, a change by code
 * through SetItemIndex, and both finish with the group's own Click. While the group itself alters
 * the buttons, m_updating makes ButtonClicked ignore their handlers, so one change is not reported
 * twice.
 */
#include "toolkit/TRadioGroup.h"

#include "toolkit/TRadioButton.h"

#include <algorithm>

TRadioGroup::TRadioGroup(TComponent* owner)
    : TGroupBox(owner)
{
    m_items.OnChange = [this] { RebuildButtons(); };
}

// Has to happen in this destructor: the members that ButtonClicked uses are already destroyed when
// the base destructors run.
TRadioGroup::~TRadioGroup()
{
    // The buttons are owned (and freed) by the group; nothing must call back into it then.
    for (TRadioButton* button : m_buttons)
        button->OnClick = nullptr;
}

TRadioButton* TRadioGroup::Buttons(int index) const
{
    if (index < 0 || index >= int(m_buttons.size()))
        return nullptr;
    return m_buttons[size_t(index)];
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index < -1 || index >= m_items.Count())
        index = -1;
    if (index == m_itemIndex)
        return;
    // Stored before the buttons change and before Click, so a handler reading ItemIndex gets the
    // new value.
    m_itemIndex = index;
    m_updating = true;
    for (int i = 0; i < int(m_buttons.size()); ++i)
        m_buttons[size_t(i)]->SetChecked(i == index);
    m_updating = false;
    Click();
}

void TRadioGroup::SetColumns(int columns)
{
    columns = std::clamp(columns, 1, 16);
    if (columns == m_columns)
        return;
    m_columns = columns;
    ArrangeButtons();
}

void TRadioGroup::ButtonClicked(TRadioButton& button)
{
    if (m_updating)
        return;
    auto it = std::find(m_buttons.begin(), m_buttons.end(), &button);
    // The button has already unchecked its siblings by now, so only the index remains to be
    // recorded.
    if (it == m_buttons.end() || int(it - m_buttons.begin()) == m_itemIndex)
        return;
    m_itemIndex = int(it - m_buttons.begin());
    Click();
}

void TRadioGroup::RebuildButtons()
{
    m_updating = true;
    // Buttons are dropped from the end whichever item was deleted; the captions are assigned anew
    // below. The choice therefore stays with the index, not with the text.
    while (int(m_buttons.size()) > m_items.Count()) {
        delete m_buttons.back();
        m_buttons.pop_back();
    }
    while (int(m_buttons.size()) < m_items.Count()) {
        auto* button = new TRadioButton(this);
        button->SetParent(this);
        button->SetParentColor(true);
        button->OnClick = [this](TObject* sender) { ButtonClicked(*static_cast<TRadioButton*>(sender)); };
        m_buttons.push_back(button);
    }
    // The chosen item no longer exists, so nothing is chosen.
    if (m_itemIndex >= m_items.Count())
        m_itemIndex = -1;
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        m_buttons[size_t(i)]->SetCaption(m_items[i]);
        m_buttons[size_t(i)]->SetChecked(i == m_itemIndex);
    }
    m_updating = false;
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons()
{
    int const count = int(m_buttons.size());
    if (count == 0)
        return;
    // Columns fill top to bottom; rows share the height under the caption evenly, the
    // remainder split above and below.
    int const perColumn = (count + m_columns - 1) / m_columns;
    int const buttonWidth = (Width() - 10) / m_columns;
    int const textHeight = CaptionHeight();
    int const space = Height() - textHeight - 5;
    // With a height of 110, a caption of 13 and 3 rows, space is 92: each row gets 30, and half of
    // the remaining 2 moves the first row from 14 to 15.
    int const buttonHeight = std::max(1, space / perColumn);
    int const topMargin = textHeight + 1 + (space % perColumn) / 2;
    for (int i = 0; i < count; ++i) {
        m_buttons[size_t(i)]->SetBounds((i / perColumn) * buttonWidth + 8,
            (i % perColumn) * buttonHeight + topMargin, buttonWidth, buttonHeight);
    }
}

void TRadioGroup::Resize()
{
    TGroupBox::Resize();
    ArrangeButtons();
}

void TRadioGroup::FontChanged()
{
    TGroupBox::FontChanged();
    ArrangeButtons();
}
