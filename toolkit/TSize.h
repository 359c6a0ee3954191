/*
 * A plain value pair, zero by default, equal when both members match.
 */
#pragma once

/// An extent in pixels.
struct TSize {
    int cx { 0 };
    int cy { 0 };

    constexpr TSize() = default;
    constexpr TSize(int cx_, int cy_)
        : cx(cx_)
        , cy(cy_)
    {
    }
    constexpr bool operator==(const TSize&) const = default;
};
