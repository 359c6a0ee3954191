#pragma once

#include "toolkit/TCheckControl.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

/// A box that is checked or not. A click (or Space) toggles it; every change of Checked,
/// by the user or by code, then runs OnClick once, so rules tied to a box also follow when
/// code changes it.
class TCheckBox : public TCheckControl {
public:
    /// 97 x 17, unchecked.
    explicit TCheckBox(TComponent* owner);

    bool Checked() const { return m_state == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return m_state; }
    void SetState(TCheckBoxState state);
    /// Whether a click passes through the grayed state.
    bool AllowGrayed() const { return m_allowGrayed; }
    void SetAllowGrayed(bool allowGrayed) { m_allowGrayed = allowGrayed; }

    /// Toggles (unchecked → checked → grayed when allowed → unchecked); OnClick follows.
    void Click() override;

protected:
    void PaintMark(TCanvas& canvas, const TRect& rect) override;

private:
    TCheckBoxState m_state { cbUnchecked };
    bool m_allowGrayed { false };
};
