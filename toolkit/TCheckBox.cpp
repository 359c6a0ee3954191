/*
 * Steps a check box through its states and draws its tick. Click only picks the next state;
 * SetState stores it, repaints and then raises the click, so changes by the user and by code take
 * the same path.
 */
#include "toolkit/TCheckBox.h"

#include "toolkit/Frame3D.h"

TCheckBox::TCheckBox(TComponent* owner)
    : TCheckControl(owner)
{
}

void TCheckBox::SetState(TCheckBoxState state)
{
    if (state == m_state)
        return;
    m_state = state;
    Invalidate();
    // The base version is named explicitly: this class's own Click would call SetState again and
    // step the state once more.
    TCheckControl::Click();
}

void TCheckBox::Click()
{
    switch (m_state) {
    case cbUnchecked:
        SetState(cbChecked);
        return;
    case cbChecked:
        SetState(m_allowGrayed ? cbGrayed : cbUnchecked);
        return;
    case cbGrayed:
        SetState(cbUnchecked);
        return;
    }
}

void TCheckBox::PaintMark(TCanvas& canvas, const TRect& rect)
{
    TRect const inside = DrawFrame3D(canvas, rect, FrameKind::Sunken);
    bool const faded = !Enabled() || m_state == cbGrayed;
    FillSolid(canvas, inside, faded ? clBtnFace : clWindow);
    if (m_state == cbUnchecked)
        return;
    // The tick: a three-pixel-thick check mark, as the classic box draws it.
    TColor const ink = faded ? clGrayText : clWindowText;
    canvas.Pen().SetColor(ink);
    canvas.Pen().SetWidth(1);
    int const x = inside.Left + 1;
    int const y = inside.Top + 3;
    // Three one-pixel strokes, each a row lower than the last; the first runs from (x, y + 1) down
    // to (x + 2, y + 3) and up towards (x + 7, y - 2).
    for (int i = 0; i < 3; ++i) {
        canvas.MoveTo(x, y + i + 1);
        canvas.LineTo(x + 2, y + i + 3);
        canvas.LineTo(x + 7, y + i - 2);
    }
}
