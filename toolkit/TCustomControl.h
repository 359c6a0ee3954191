#pragma once

#include "toolkit/TCanvas.h"
#include "toolkit/TWinControl.h"

/// A windowed control that paints itself: derived kinds override Paint() and draw on
/// Canvas() in client coordinates. Children are painted over it afterwards.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* owner);
    ~TCustomControl() override;

    /// Draws onto the form's picture while Paint() runs; measures text at any time.
    TCanvas& Canvas() { return m_canvas; }

protected:
    /// Default: fills the client area with Color.
    virtual void Paint();
    void PaintWindow(TCanvas& canvas) override;

private:
    TCanvas m_canvas;
};
