#include "controlbar/ClockFrames.h"

#include <cstdio>

int ClockTileChangeFrame(int f, int tile)
{
    if (f < 0 || f >= kClockFrameCount || tile < 0 || tile >= kClockTileCount)
        return -1;
    // The full dial of frame 60 redraws the top band and all four quadrants.
    if (f == 60)
        return (tile == 1 || tile == 2 || tile == 3) ? 0 : 0x3C;
    switch (tile) {
    // Counting up from the empty dial of frame 0, the quadrants fill one after the other
    // (so, as the time runs out, they empty in the reverse order).
    case 4: // upper-left quadrant fills first
        return f <= 15 ? f : 0x10;
    case 6: // then the lower-left
        return f <= 15 ? 0 : f <= 30 ? f : 0x1F;
    case 7: // then the lower-right, whose last pictures repeat
        if (f <= 30)
            return 0;
        if (f <= 49)
            return f;
        if (f == 50)
            return 0x31;
        return f <= 55 ? 0x33 : 0x38;
    case 5: // and the upper-right last
        return f <= 45 ? 0 : f;
    default: // the bands
        return 0;
    }
}

const AnsiString& ClockTileName(int frame, int tile)
{
    using FrameNames = std::array<AnsiString, kClockTileCount>;
    static const std::array<FrameNames, kClockFrameCount> names = [] {
        std::array<FrameNames, kClockFrameCount> table;
        for (int f = 0; f < kClockFrameCount; ++f) {
            for (int t = 0; t < kClockTileCount; ++t) {
                char name[32];
                std::snprintf(name, sizeof name, "std\\clock_%d_%02X.bmp", t, ClockTileChangeFrame(f, t));
                table[f][t] = name;
            }
        }
        return table;
    }();
    static const AnsiString none;
    if (frame < 0 || frame >= kClockFrameCount || tile < 0 || tile >= kClockTileCount)
        return none;
    return names[frame][tile];
}

const std::array<ClockTileRect, kClockTileCount>& ClockTileRects()
{
    // Single-precision values of 31/192, 161/192, 32/192 and 96.5/192; 31/192 lands
    // slightly below its exact value, which decides pixel edges at some sides.
    constexpr float k31 = 0.16145833f;
    constexpr float k161 = 0.83854169f;
    constexpr float k32 = 0.16666667f;
    constexpr float kMid = 0.50260419f;
    static const std::array<ClockTileRect, kClockTileCount> rects { {
        { 0.0f, 0.0f, 1.0f, k32 },
        { 0.0f, k161, 1.0f, 1.0f },
        { 0.0f, k32, k31, k161 },
        { k161, k32, 1.0f, k161 },
        { k31, k32, 0.5f, kMid },
        { 0.5f, k32, k161, kMid },
        { k31, kMid, 0.5f, k161 },
        { 0.5f, kMid, k161, k161 },
    } };
    return rects;
}
