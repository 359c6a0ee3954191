#pragma once

#include "controlbar/ClockFrames.h"
#include "toolkit/TPanel.h"

#include <array>

class RESDATFILE;
class TImage;

/// The countdown dial of the control bar: a square panel composed of eight bitmap tiles
/// (four bands and four quadrants) that shows one of 61 frames for a fraction 0..1 of the
/// reaction time left. Moving to another frame reloads only the tiles whose bitmap changes.
class CClock : public TPanel {
public:
    /// The tiles are owned by `owner` and placed on the clock; when the owner is a windowed
    /// control the clock is placed on it too. `archive` is where the tile bitmaps come from;
    /// it is not owned and must outlive the clock. Starts at frame 60 (full dial).
    CClock(TComponent* owner, RESDATFILE& archive);

    /// Makes the clock a square of `side` pixels and places the tiles.
    void SetSize(int side);

    /// Shows the frame for x, clamped to 0..1 (not a number counts as 0).
    void SetFraction(float x);

    /// The last fraction set, after clamping.
    float Fraction() const { return m_fraction; }
    /// The frame shown, 0..60.
    int FrameIndex() const { return m_frameIndex; }
    /// The bitmap tile i shows now (empty while none was loaded).
    const AnsiString& TileName(int i) const { return m_tileNames.at(i); }
    /// Tile i (0..7, as in ClockTileRects); owned by the clock's owner.
    TImage* Tile(int i) const { return m_tiles.at(i); }
    /// How many tile bitmaps were loaded so far (each change of a tile counts once).
    int TileLoads() const { return m_tileLoads; }

private:
    std::array<TImage*, kClockTileCount> m_tiles {};
    float m_fraction = 0;
    int m_frameIndex = 0;
    std::array<AnsiString, kClockTileCount> m_tileNames;
    RESDATFILE& m_archive;
    int m_tileLoads = 0;
};
