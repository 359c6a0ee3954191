#pragma once

#include "toolkit/TPoint.h"
#include "toolkit/TRect.h"

class TPanel;
class TWinControl;

/// The module's settings panel lent to a host form: moved onto it and shown while the loan
/// lasts, then given back to its own parent with its bounds and visibility, so the module's
/// form frees it as its owner. Lent to a dialog it is edited by the therapist; lent to the
/// main window, outside its client area, the host types stored settings into it.
class PanelLoan {
public:
    /// panel may be null (then nothing moves); at is the panel's place on to.
    PanelLoan(TPanel* panel, TWinControl* to, TPoint at);
    ~PanelLoan();
    PanelLoan(const PanelLoan&) = delete;
    PanelLoan& operator=(const PanelLoan&) = delete;

private:
    TPanel* m_panel;
    TWinControl* m_homeParent = nullptr;
    TRect m_homeBounds;
    bool m_homeVisible = false;
};
