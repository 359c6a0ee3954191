/*
 * A plain pair of coordinates, (0, 0) by default, that also works in constant expressions.
 */
#pragma once

/// A position in pixels.
struct TPoint {
    int x { 0 };
    int y { 0 };

    constexpr TPoint() = default;
    constexpr TPoint(int x_, int y_)
        : x(x_)
        , y(y_)
    {
    }
    constexpr bool operator==(const TPoint&) const = default;
};

constexpr TPoint Point(int x, int y)
{
    return TPoint(x, y);
}
