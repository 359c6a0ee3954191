#pragma once

#include "toolkit/TCheckControl.h"

/// One choice among the radio buttons on the same parent: checking it unchecks its siblings.
/// A click (or Space) checks it; becoming checked, by the user or by code, runs OnClick
/// once. Arrow keys move the choice to the previous or next sibling.
class TRadioButton : public TCheckControl {
public:
    /// 113 x 17, unchecked.
    explicit TRadioButton(TComponent* owner);

    bool Checked() const { return m_checked; }
    /// Checking unchecks the other radio buttons of the parent, then runs OnClick.
    void SetChecked(bool checked);

    /// Checks the button (OnClick follows only when it was not checked).
    void Click() override;
    void KeyDown(WORD& key, TShiftState shift) override;
    bool WantsKey(WORD key) const override;

protected:
    void PaintMark(TCanvas& canvas, const TRect& rect) override;

private:
    bool m_checked { false };
};
