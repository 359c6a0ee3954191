#pragma once
// Toolkit-internal: the parts of a form's picture that wait to be painted again.

#include "toolkit/TRect.h"

#include <vector>

/// A few rectangles that together hold every area marked. A rectangle inside one already
/// held adds nothing; two that together cover hardly more than their sum become one; beyond
/// kMaxRects everything becomes the bounding box, so a region never grows without end.
class DirtyRegion {
public:
    static constexpr int kMaxRects { 8 };

    /// Adds area (an empty one adds nothing).
    void Add(const TRect& area);
    void Clear() { m_rects.clear(); }
    bool IsEmpty() const { return m_rects.empty(); }
    /// The rectangles held, none overlapping another's inside entirely.
    const std::vector<TRect>& Rects() const { return m_rects; }
    /// The smallest rectangle holding all of them (empty when the region is).
    TRect Bounds() const;

private:
    std::vector<TRect> m_rects;
};
