#pragma once

#include "toolkit/TCustomControl.h"

class TComboBox;

/// Toolkit-internal: the open list of a combo box. It lies over the whole form, so a click
/// anywhere outside the list closes it (and goes no further), and draws only the list.
/// Owned by the combo box, placed on the combo box's form, hidden while the list is closed.
class TComboDropList final : public TCustomControl {
public:
    explicit TComboDropList(TComboBox& combo);
    ~TComboDropList() override;

    /// Opens below the combo box (above it when there is no room below), the current item
    /// highlighted.
    void Open();
    void Close();
    bool IsOpen() const { return Visible(); }

    /// The highlighted item; moving it scrolls the list when needed.
    int HotIndex() const { return m_hot; }
    void MoveHot(int index);
    /// The first item shown.
    int TopIndex() const { return m_top; }
    /// The list's rectangle in the form's client coordinates.
    TRect ListRect() const { return m_list; }

    bool CanFocus() const override { return false; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void Click() override { }

    /// The combo box is being destroyed (it owns this list, which goes next).
    void ComboDestroyed() { m_combo = nullptr; }

protected:
    void Paint() override;

private:
    int ItemHeight() const;
    int VisibleRows() const;
    bool Scrolls() const;
    TRect ScrollBarRect() const;
    /// The item under form point p, or -1.
    int ItemAt(TPoint p) const;

    TComboBox* m_combo;
    TRect m_list;
    int m_hot { -1 };
    int m_top { 0 };
};
