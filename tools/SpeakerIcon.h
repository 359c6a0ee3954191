#pragma once
// Draws the control bar's speaker picture: a loudspeaker with sound waves on the bar's colour.

#include <cairo.h>

class SpeakerIcon {
public:
    static constexpr int Side = 192;
    /// Paints the icon over a Side x Side square of cr.
    static void Paint(cairo_t* cr);
};
