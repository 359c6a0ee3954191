#pragma once

#include "toolkit/TGroupBox.h"
#include "toolkit/TStrings.h"

#include <vector>

class TRadioButton;

/// A group box whose items are radio buttons, one per text of Items, laid out in Columns.
/// ItemIndex is the checked one (-1 none). Every change of ItemIndex, by a click or by code,
/// runs OnClick once.
class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* owner);
    ~TRadioGroup() override;

    /// Changing the items rebuilds the buttons; ItemIndex is kept when still valid.
    TStrings& Items() { return m_items; }
    int ItemIndex() const { return m_itemIndex; }
    /// An index out of range checks none (-1).
    void SetItemIndex(int index);
    int Columns() const { return m_columns; }
    void SetColumns(int columns);

    /// The radio button of item index, or null; owned by the group.
    TRadioButton* Buttons(int index) const;

protected:
    void Resize() override;
    void FontChanged() override;

private:
    void RebuildButtons();
    void ArrangeButtons();
    void ButtonClicked(TRadioButton& button);

    TStrings m_items;
    std::vector<TRadioButton*> m_buttons;
    int m_itemIndex { -1 };
    int m_columns { 1 };
    bool m_updating { false };
};
