#pragma once

#include "toolkit/TCustomControl.h"
#include "toolkit/TStrings.h"

class TComboDropList;

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

/// A field showing one of its Items with an arrow button that opens the list below it.
/// The user chooses by clicking an item of the open list, with Up/Down/Home/End (open or
/// not; Return takes the highlighted item of an open list, Esc closes it) or, in a drop-down
/// list, by typing an item's first letter. A choice that changes ItemIndex runs OnClick, then OnSelect, then
/// OnChange. Setting ItemIndex or Text in code changes the choice silently, as the system's
/// combo box does: a Text selects the item with exactly that text; a drop-down list without
/// such an item keeps its choice, the other styles show the text with ItemIndex -1.
class TComboBox : public TCustomControl {
public:
    /// 145 x 21, window colour, csDropDown, no items, ItemIndex -1.
    explicit TComboBox(TComponent* owner);
    ~TComboBox() override;

    /// csDropDownList allows only the items; csDropDown (and csSimple) also free text, typed
    /// at the end of the field (Backspace removes the last character) or set by code.
    TComboBoxStyle Style() const { return m_style; }
    void SetStyle(TComboBoxStyle style);
    /// Changing the items keeps ItemIndex when it is still in range, else clears it.
    TStrings& Items() { return m_items; }
    int ItemIndex() const { return m_itemIndex; }
    /// Shows item index; an index out of range selects none (-1) and empties Text.
    void SetItemIndex(int index);
    /// How many items the open list shows before it scrolls.
    int DropDownCount() const { return m_dropDownCount; }
    void SetDropDownCount(int count) { m_dropDownCount = count < 1 ? 1 : count; }
    /// Whether the list is open; opening it raises OnDropDown, closing it OnCloseUp.
    bool DroppedDown() const;
    void SetDroppedDown(bool dropped);
    /// With Ctl3D off the border is one flat pixel.
    bool Ctl3D() const { return m_ctl3D; }
    void SetCtl3D(bool ctl3D);

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

    /// Chooses item index as the user does: when it differs from ItemIndex, selects it and
    /// runs OnClick, OnSelect and OnChange.
    void ChooseItem(int index);
    /// A click of the control itself only opens or closes the list; OnClick marks a choice.
    void Click() override { }

    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    bool WantsKey(WORD key) const override;
    void DoExit() override;

    /// Toolkit-internal: the open list went away with its form.
    void DropListDestroyed() { m_dropList = nullptr; }

protected:
    void Paint() override;
    void CaptionChanged() override;

private:
    void ItemsChanged();
    /// Free-text styles: appends a typed character, or removes the last one for '\b'; OnChange.
    void TypeFreeText(char key);
    void ShowItem();

    TStrings m_items;
    TComboBoxStyle m_style { csDropDown };
    int m_itemIndex { -1 };
    int m_dropDownCount { 8 };
    bool m_ctl3D { true };
    bool m_settingText { false };
    TComboDropList* m_dropList { nullptr };
};
