#pragma once

#include "toolkit/TCanvas.h"
#include "toolkit/TControl.h"

/// A control without a window of its own: it paints itself onto its parent. Derived kinds
/// override Paint() and draw on Canvas() in their client coordinates.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner);
    ~TGraphicControl() override;

    /// Draws onto the form's picture while Paint() runs; measures text at any time.
    TCanvas& Canvas() { return m_canvas; }

    void PaintControl(TCanvas& target) override;

protected:
    virtual void Paint() { }

private:
    TCanvas m_canvas;
};
