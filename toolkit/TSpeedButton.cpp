/*
 * Tracks the press and group state of a button and draws it. The mouse methods set m_held and
 * m_pointerInside, SetDown() sets m_down, and State() reduces these and Enabled() to the one value
 * Paint() draws from. Each mouse method updates its state before it calls the base class, so
 * handlers run from there see the new state.
 */
#include "toolkit/TSpeedButton.h"

#include "toolkit/AccelChar.h"
#include "toolkit/CanvasTarget.h"
#include "toolkit/Frame3D.h"
#include "toolkit/TWinControl.h"

#include <typeinfo>

TSpeedButton::TSpeedButton(TComponent* owner)
    : TGraphicControl(owner)
{
    SetBounds(0, 0, 23, 22);
    // A button face is the system's, not its parent's colour.
    SetColor(clBtnFace);
}

void TSpeedButton::SetFlat(bool flat)
{
    if (flat == m_flat)
        return;
    m_flat = flat;
    Invalidate();
}

void TSpeedButton::SetDown(bool down)
{
    // Without a group the request turns into false, so SetDown(true) on an ungrouped button that
    // is up ends at the next check.
    if (m_groupIndex == 0)
        down = false;
    if (down == m_down)
        return;
    m_down = down;
    if (down)
        ReleaseGroup();
    Invalidate();
}

void TSpeedButton::ReleaseGroup()
{
    TWinControl* parent = Parent();
    if (!parent || m_groupIndex == 0)
        return;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* other = dynamic_cast<TSpeedButton*>(parent->Controls(i));
        if (other && other != this && other->m_groupIndex == m_groupIndex && other->m_down) {
            other->m_down = false;
            other->Invalidate();
        }
    }
}

TButtonState TSpeedButton::State() const
{
    // The order ranks the states: disabled hides Down, and Down hides a press in progress.
    if (!Enabled())
        return bsDisabled;
    if (m_down)
        return bsExclusive;
    if (m_held && m_pointerInside)
        return bsDown;
    return bsUp;
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft && Enabled()) {
        m_held = true;
        m_pointerInside = true;
        Invalidate();
    }
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y)
{
    if (m_held) {
        bool const inside = ClientRect().Contains(TPoint(x, y));
        // Repaints when the pointer crosses the edge, not on every move; dragging back in shows
        // the button pressed again.
        if (inside != m_pointerInside) {
            m_pointerInside = inside;
            Invalidate();
        }
    }
    TGraphicControl::MouseMove(shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft && m_held) {
        m_held = false;
        // The place of the release decides: letting go outside leaves Down as it was.
        if (m_groupIndex != 0 && ClientRect().Contains(TPoint(x, y))) {
            if (!m_down)
                SetDown(true);
            else if (m_allowAllUp)
                SetDown(false);
        }
        // An ungrouped button never gets to SetDown() here, yet it still has to be redrawn as up.
        Invalidate();
    }
    TGraphicControl::MouseUp(button, shift, x, y);
}

void TSpeedButton::PaintControl(TCanvas& target)
{
    // As every graphic control, but on the button's own canvas, whose font stays as set.
    m_surface.Target().BindLike(target.Target());
    // Paint() leaves this brush at bsClear, so colour and style are set again before the next
    // paint.
    m_surface.Brush().SetColor(Color());
    m_surface.Brush().SetStyle(bsSolid);
    Paint();
    m_surface.Target().Unbind();
}

void TSpeedButton::Paint()
{
    TCanvas& canvas = Canvas();
    TRect const r = ClientRect();
    TButtonState const state = State();
    bool const pressed = state == bsDown || state == bsExclusive;
    FillSolid(canvas, r, Color());
    if (!m_flat || pressed)
        DrawFrame3D(canvas, r, pressed ? FrameKind::Pressed : FrameKind::Raised);
    canvas.Font().Assign(Font());
    if (state == bsDisabled)
        canvas.Font().SetColor(clGrayText);
    canvas.Brush().SetStyle(bsClear);
    AnsiString const text = StripAccelChars(Caption());
    TSize const extent = canvas.TextExtent(text);
    int const shiftBy = pressed ? 1 : 0;
    // A caption 9 wide on a button 23 wide starts at 7, or at 8 while pressed, so it moves with
    // the face.
    canvas.TextOut((r.Width() - extent.cx) / 2 + shiftBy, (r.Height() - extent.cy) / 2 + shiftBy, text);
}
