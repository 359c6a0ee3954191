#pragma once
// The classic 3-D edges the controls are drawn with.

#include "toolkit/Colors.h"
#include "toolkit/TRect.h"

class TCanvas;

enum class FrameKind {
    Raised,  ///< a button at rest: light top-left, dark bottom-right, two pixels
    Pressed, ///< a button held down: a dark one-pixel edge
    Sunken,  ///< a field (edit box, check box square): dark top-left, light bottom-right
    Etched,  ///< a group box's groove
    Flat,    ///< one dark pixel all round
};

/// Draws the edge inside `rect` with the canvas's pen (the pen is left changed) and returns
/// the rectangle inside the edge.
TRect DrawFrame3D(TCanvas& canvas, const TRect& rect, FrameKind kind);

/// Fills `rect` solidly with `color`; the brush is left solid in that colour.
void FillSolid(TCanvas& canvas, const TRect& rect, TColor color);

/// A filled triangle pointing up (up = true) or down, centred in `rect`, in `color`.
void DrawArrow(TCanvas& canvas, const TRect& rect, bool up, TColor color);
