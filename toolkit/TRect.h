/*
 * An integer rectangle and the helpers that build and combine it. The edges are half-open, so
 * sizes are plain differences and neighbours can share an edge without overlapping. Operations
 * return new values, and edges in the wrong order are kept as given and count as empty.
 */
#pragma once

#include "toolkit/TPoint.h"

/// A rectangle in pixels: Left and Top are inside, Right and Bottom just outside.
struct TRect {
    int Left { 0 };
    int Top { 0 };
    int Right { 0 };
    int Bottom { 0 };

    constexpr TRect() = default;
    constexpr TRect(int l, int t, int r, int b)
        : Left(l)
        , Top(t)
        , Right(r)
        , Bottom(b)
    {
    }

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    // Rect(0, 0, 10, 10) holds (9, 9) but not (10, 10).
    constexpr bool Contains(TPoint p) const
    {
        return p.x >= Left && p.x < Right && p.y >= Top && p.y < Bottom;
    }
    constexpr TRect Offset(int dx, int dy) const
    {
        return TRect(Left + dx, Top + dy, Right + dx, Bottom + dy);
    }
    // Moves all four sides, so the width changes by 2 * dx. Negative values shrink: a width of 10
    // with dx -6 becomes -2, which is empty.
    constexpr TRect Inflate(int dx, int dy) const
    {
        return TRect(Left - dx, Top - dy, Right + dx, Bottom + dy);
    }
    constexpr TRect Intersect(const TRect& o) const
    {
        TRect r(Left > o.Left ? Left : o.Left, Top > o.Top ? Top : o.Top, Right < o.Right ? Right : o.Right,
            Bottom < o.Bottom ? Bottom : o.Bottom);
        // Rectangles that don't overlap give the all-zero one, not crossed edges.
        if (r.IsEmpty())
            return TRect();
        return r;
    }
    constexpr bool operator==(const TRect&) const = default;
};

constexpr TRect Rect(int left, int top, int right, int bottom)
{
    return TRect(left, top, right, bottom);
}
constexpr TRect Bounds(int left, int top, int width, int height)
{
    return TRect(left, top, left + width, top + height);
}
/// The smallest rectangle holding both (an empty one counts as nothing).
constexpr TRect UnionRect(const TRect& a, const TRect& b)
{
    // Otherwise an all-zero rectangle would stretch the union to the origin.
    if (b.IsEmpty())
        return a;
    if (a.IsEmpty())
        return b;
    return TRect(a.Left < b.Left ? a.Left : b.Left, a.Top < b.Top ? a.Top : b.Top,
        a.Right > b.Right ? a.Right : b.Right, a.Bottom > b.Bottom ? a.Bottom : b.Bottom);
}
