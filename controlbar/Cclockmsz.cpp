/*
 * Turns a fraction into one of the dial's frames and keeps eight child images in step with it. The
 * constructor ends in SetFraction(1.0f), where the still empty names differ from the wanted ones,
 * so the whole dial is requested. SetSize deals with geometry alone and may come before or after
 * SetFraction.
 */
#include "controlbar/Cclockmsz.h"

#include "controlbar/BarMath.h"
#include "material/Resdatfile.h"
#include "toolkit/TImage.h"

#include <cmath>

CClock::CClock(TComponent* owner, RESDATFILE& archive)
    : TPanel(owner)
    , m_archive(archive)
{
    if (auto* parent = dynamic_cast<TWinControl*>(owner))
        SetParent(parent);
    for (auto& tile : m_tiles) {
        tile = new TImage(owner);
        tile->SetParent(this);
        tile->SetStretch(true);
        tile->SetCenter(true);
        tile->SetAutoSize(false);
    }
    SetParentColor(true);
    SetBevelOuter(bvNone);
    SetFraction(1.0f);
}

void CClock::SetSize(int side)
{
    SetBounds(Left(), Top(), side, side);
    const auto& rects = ClockTileRects();
    for (int i = 0; i < kClockTileCount; ++i) {
        const ClockTileRect& r = rects[i];
        // Width and height are differences of truncated edges, so neighbouring tiles meet exactly:
        // at side 88 the left band ends at 14 and the upper-left quadrant starts there.
        int left = TruncProduct(side, r.left);
        int top = TruncProduct(side, r.top);
        int width = TruncProduct(side, r.right) - left;
        int height = TruncProduct(side, r.bottom) - top;
        m_tiles[i]->SetBounds(left, top, width, height);
    }
}

void CClock::SetFraction(float x)
{
    // Written as a negation because the test is then true for NaN too.
    if (!(x >= 0.0f))
        x = 0.0f;
    if (x > 1.0f)
        x = 1.0f;
    m_fraction = x;
    // Rounds to the nearest frame with an exact half going down: 60x = 30.5 gives 30.99, so frame
    // 30.
    m_frameIndex = TruncExact(60.0L * x + 0.49f);
    for (int i = 0; i < kClockTileCount; ++i) {
        const AnsiString& name = ClockTileName(m_frameIndex, i);
        if (name == m_tileNames[i])
            continue;
        // A tile whose bitmap is missing keeps its old picture and name, so the next
        // fraction tries it again; one that does not decode shows empty and counts as loaded.
        if (m_archive.LoadBitmap(name, m_tiles[i], false) < 0)
            continue;
        m_tileNames[i] = name;
        ++m_tileLoads;
    }
}
