#pragma once

#include "toolkit/TControl.h"

#include <vector>

/// A windowed control: it holds other controls, can take the keyboard focus and gets keys.
/// Controls(i) lists the graphic children first, then the windowed ones, each group from
/// bottom to top (the order they are painted in).
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    /// Destroys the controls still placed on it (whoever owns them).
    ~TWinControl() override;

    int ControlCount() const { return int(m_graphic.size() + m_windowed.size()); }
    /// Null for an index out of range.
    TControl* Controls(int index) const;
    /// The topmost visible child whose bounds hold p (client coordinates), or null.
    /// Disabled children count only with allowDisabled.
    TControl* ControlAtPos(TPoint p, bool allowDisabled = false) const;

    /// Inset of the client area inside the bounds on every side.
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width);
    TRect ClientRect() const override;
    TPoint ClientOffset() const override;

    /// Lays out aligned children again (alTop, alBottom, alLeft, alRight, alClient); those
    /// that move are marked for painting, where they were and where they go.
    void Realign();

    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool tabStop) { m_tabStop = tabStop; }
    /// Position among the windowed siblings in tab order (0 first).
    int TabOrder() const;
    void SetTabOrder(int order);

    /// Showing, enabled, and its form can take input.
    virtual bool CanFocus() const;
    /// Gives this control the keyboard focus in its form (and makes that form active when
    /// it is showing). Raises OnExit on the old control, then OnEnter on this one.
    void SetFocus();
    bool Focused() const;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    bool IsWindowed() const override { return true; }
    void PaintControl(TCanvas& canvas) override;

    /// Toolkit-internal key entry points: raise the events, then the control's own handling.
    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyUp(WORD& key, TShiftState shift);
    virtual void KeyPress(char& key);
    /// Whether the control handles this key itself rather than the form's dialog keys
    /// (Tab, Return, Esc, arrows). An edit box wants arrows, for example.
    virtual bool WantsKey(WORD key) const
    {
        (void)key;
        return false;
    }
    virtual void DoEnter();
    virtual void DoExit();

    /// Windowed children in tab order.
    std::vector<TWinControl*> TabList() const;
    /// The next focusable control after `current` in tab order within this control (wraps).
    TWinControl* FindNextControl(TWinControl* current, bool forward) const;

protected:
    /// Paints the control itself (children come after). Default fills with Color.
    virtual void PaintWindow(TCanvas& canvas);
    /// The client area left for aligned children (a panel keeps its bevels out).
    virtual TRect AlignRect() const { return ClientRect(); }
    void Resize() override;
    void ColorChanged() override;
    void FontChanged() override;

private:
    friend class TControl;

    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void MoveToFront(TControl* control);
    void MoveToBack(TControl* control);
    /// A child's bounds, visibility or alignment changed.
    void ChildChanged(TControl* control);
    /// Marks area (client coordinates) for painting.
    void InvalidateClientArea(const TRect& area);

    std::vector<TControl*> m_graphic;
    std::vector<TWinControl*> m_windowed;
    std::vector<TWinControl*> m_tabOrder;
    int m_borderWidth { 0 };
    bool m_tabStop { false };
    bool m_aligning { false };
};
