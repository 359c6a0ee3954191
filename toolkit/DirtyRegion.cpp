#include "toolkit/DirtyRegion.h"

#include <algorithm>

namespace {

long long area(const TRect& r)
{
    return r.IsEmpty() ? 0 : (long long)r.Width() * r.Height();
}

bool holds(const TRect& outer, const TRect& inner)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right
        && inner.Bottom <= outer.Bottom;
}

// Painting one rectangle a little larger costs less than going over the controls twice, so
// two are merged when their union wastes at most a quarter of what they cover.
bool worthMerging(const TRect& a, const TRect& b)
{
    long long const together = area(a) + area(b) - area(a.Intersect(b));
    return area(UnionRect(a, b)) * 4 <= together * 5;
}

} // namespace

void DirtyRegion::Add(const TRect& added)
{
    if (added.IsEmpty())
        return;
    TRect area = added;
    // A merged rectangle may now be worth merging with one seen before: go round until none is.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = m_rects.begin(); it != m_rects.end(); ++it) {
            if (holds(*it, area))
                return;
            if (holds(area, *it) || worthMerging(*it, area)) {
                area = UnionRect(area, *it);
                m_rects.erase(it);
                merged = true;
                break;
            }
        }
    }
    m_rects.push_back(area);
    if (int(m_rects.size()) > kMaxRects) {
        TRect const all = Bounds();
        m_rects.assign(1, all);
    }
}

TRect DirtyRegion::Bounds() const
{
    TRect all;
    for (const TRect& r : m_rects)
        all = UnionRect(all, r);
    return all;
}
