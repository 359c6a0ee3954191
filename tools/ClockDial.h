#pragma once
// Draws the countdown dial of the control bar: a stopwatch face on the bar's colour
// whose filled sector shows the share of the time still left.

#include <cairo.h>

class ClockDial {
public:
    /// The dial's design square (192 units) at 2 pixels a unit, so that the tiles' edges,
    /// the middle row at 96.5 units among them, fall between pixels.
    static constexpr int Side = 384;

    /// Where tile (0..7, as the control bar's frame table numbers them) lies on the dial, in pixels.
    struct Area {
        int left, top, width, height;
    };
    static Area TileArea(int tile);

    /// Paints frame (0..60, filled share frame / 60) onto cr, over the whole
    /// Side x Side square. The sector starts at twelve o'clock and grows
    /// counter-clockwise, quadrant by quadrant in the order the frame table changes them
    /// (upper-left, lower-left, lower-right, upper-right), and is centred where the four
    /// quadrant tiles meet, so a tile's picture changes only while the sector's edge
    /// crosses that tile.
    static void Paint(cairo_t* cr, int frame);

    /// The colour of the filled sector, 0xRRGGBB, for checks that measure the share.
    static constexpr unsigned FillColour = 0x2F7BD8;
    /// The centre of the face and the radius of its filled part, in design pixels.
    static constexpr double CentreX = 192, CentreY = 193, FillRadius = 112;
};
