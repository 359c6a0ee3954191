/*
 * Paints a control through its own canvas: PaintControl binds that canvas to the caller's target,
 * loads the control's font and colour, then runs Paint().
 */
#include "toolkit/TGraphicControl.h"

#include "toolkit/CairoStateGuard.h"
#include "toolkit/CanvasTarget.h"
#include "toolkit/TargetRestorer.h"

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner)
{
}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::PaintControl(TCanvas& target)
{
    TargetRestorer restore(m_canvas.Target());
    m_canvas.Target().BindLike(target.Target());
    m_canvas.Font().Assign(Font());
    m_canvas.Brush().SetColor(Color());
    Paint();
}
