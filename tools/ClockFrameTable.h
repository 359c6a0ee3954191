#pragma once
// Which bitmap each of the clock's eight tiles shows in each of its 61 frames, and where
// the tiles lie on the dial. The control bar composes the dial from these tiles, so the
// tile generator draws exactly the pictures this table names.

#include "toolkit/Types.h"

class ClockFrameTable {
public:
    static constexpr int Frames = 61; // 0 (no time left) .. 60 (all of it)
    static constexpr int Tiles = 8;   // 0..3 bands top, bottom, left, right; 4..7 quadrants UL, UR, LL, LR

    /// The frame whose picture tile shows in frame (the frame in which the tile last
    /// changed); frame 0..60, tile 0..7.
    static int SourceFrame(int frame, int tile);

    /// The archive member of that picture: "std\clock_<tile>_<HH>.bmp", HH upper-case hex.
    static AnsiString TileName(int frame, int tile);

    /// A tile's place on the dial in half-units of the 192-unit design square, so the
    /// middle row at 96.5 units falls on a whole number: a 384 x 384 grid.
    struct Rect {
        int left, top, width, height;
    };
    static constexpr int DesignSide = 384;
    static Rect TileRect(int tile);
};
