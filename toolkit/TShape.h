#pragma once

#include "toolkit/TBrush.h"
#include "toolkit/TGraphicControl.h"
#include "toolkit/TPen.h"

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

/// A filled outline: the brush fills it, the pen draws its edge. The outline lies wholly
/// inside the bounds, whatever the pen width, so a wide frame grows inwards.
class TShape : public TGraphicControl {
public:
    /// 65 x 65, white solid brush, black pen 1 wide.
    explicit TShape(TComponent* owner);

    /// Changing the brush or the pen repaints the shape.
    TBrush& Brush() { return m_brush; }
    TPen& Pen() { return m_pen; }
    TShapeType Shape() const { return m_shape; }
    void SetShape(TShapeType shape);

    /// The rectangle the outline is drawn on (pen centred on its edge pixels), in client
    /// coordinates; a square kind keeps the smaller side, centred.
    TRect OutlineRect() const;

protected:
    void Paint() override;

private:
    TBrush m_brush;
    TPen m_pen;
    TShapeType m_shape { stRectangle };
};
