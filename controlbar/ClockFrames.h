#pragma once
// The dial clock's frame table: which bitmap each of the eight tiles shows in each of the
// 61 frames, and where the tiles lie on the dial.

#include "toolkit/Types.h"

#include <array>

/// Frames 0 (time used up) .. 60 (all time left).
constexpr int kClockFrameCount = 61;
constexpr int kClockTileCount = 8;

/// The frame in which the picture of tile t was last changed, as of frame f; the tile's
/// bitmap is named after it. f in 0..60, t in 0..7; anything else gives -1.
int ClockTileChangeFrame(int frame, int tile);

/// The archive member name of tile t in frame f, "std\clock_<t>_<HH>.bmp" with HH the
/// change frame in two upper-case hexadecimal digits; empty for an index out of range.
/// The names live in a table built once, so the clock can compare them every tick
/// without formatting any.
const AnsiString& ClockTileName(int frame, int tile);

/// A tile's rectangle as fractions of the clock's side, stored as single-precision values.
struct ClockTileRect {
    float left, top, right, bottom;
};

/// Top band, bottom band, left band, right band, then the upper-left, upper-right,
/// lower-left and lower-right quadrants, on a 192-unit design square.
const std::array<ClockTileRect, kClockTileCount>& ClockTileRects();
