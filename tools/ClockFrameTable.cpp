#include "tools/ClockFrameTable.h"

#include <cstdio>

int ClockFrameTable::SourceFrame(int frame, int tile)
{
    // Frame 60 is the fresh dial: every tile but the three static bands shows its own picture.
    if (frame == 60)
        return (tile == 1 || tile == 2 || tile == 3) ? 0 : 60;
    switch (tile) {
    case 4: // upper-left quadrant empties last
        return frame <= 15 ? frame : 16;
    case 6: // lower-left
        return frame <= 15 ? 0 : frame <= 30 ? frame : 31;
    case 7: // lower-right
        if (frame <= 30)
            return 0;
        if (frame <= 49)
            return frame;
        return frame == 50 ? 49 : frame <= 55 ? 51 : 56;
    case 5: // upper-right empties first
        return frame <= 45 ? 0 : frame;
    default: // the bands
        return 0;
    }
}

AnsiString ClockFrameTable::TileName(int frame, int tile)
{
    char name[32];
    std::snprintf(name, sizeof name, "std\\clock_%d_%02X.bmp", tile, SourceFrame(frame, tile));
    return name;
}

ClockFrameTable::Rect ClockFrameTable::TileRect(int tile)
{
    // Design units x2: bands 32 high at the top, 31 at the bottom and the sides; the
    // quadrants meet at (96, 96.5).
    static constexpr Rect rects[Tiles] = {
        { 0, 0, 384, 64 },    // top band
        { 0, 322, 384, 62 },  // bottom band
        { 0, 64, 62, 258 },   // left band
        { 322, 64, 62, 258 }, // right band
        { 62, 64, 130, 129 },   // upper-left
        { 192, 64, 130, 129 },  // upper-right
        { 62, 193, 130, 129 },  // lower-left
        { 192, 193, 130, 129 }, // lower-right
    };
    return rects[tile];
}
