/*
 * Feeds lists of rectangles to a fresh DirtyRegion, one Add at a time, and compares what it ends
 * up holding with a table. The single test body runs once for each row. The comparison is of whole
 * vectors, so a row's expected rectangles must stand in the order the region keeps them.
 */
#include "toolkit/DirtyRegion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RegionCase {
    const char* what;
    std::vector<TRect> added;
    std::vector<TRect> held;
};

class DirtyRegionTest : public ::testing::TestWithParam<RegionCase> { };

TEST_P(DirtyRegionTest, HoldsEveryAreaInFewRectangles)
{
    const RegionCase& c = GetParam();
    DirtyRegion region;
    for (const TRect& r : c.added)
        region.Add(r);
    EXPECT_EQ(region.Rects(), c.held) << c.what;
    // Computed from the raw input, so merging or collapsing may not lose or widen the overall
    // extent.
    TRect bounds;
    for (const TRect& r : c.added)
        bounds = UnionRect(bounds, r);
    EXPECT_EQ(region.Bounds(), bounds) << c.what;
}

// One rectangle more than kMaxRects. The 90-pixel gaps keep neighbours from merging: a union of
// 1100 against 200 covered. Only the count limit can then reduce them to one.
std::vector<TRect> ManySmallOnesApart()
{
    std::vector<TRect> rects;
    for (int i = 0; i <= DirtyRegion::kMaxRects; ++i)
        rects.push_back(Bounds(i * 100, 0, 10, 10));
    return rects;
}

INSTANTIATE_TEST_SUITE_P(Cases, DirtyRegionTest,
    ::testing::Values(RegionCase { "nothing", {}, {} },
        RegionCase { "an empty area adds nothing", { TRect(5, 5, 5, 9) }, {} },
        RegionCase { "one area", { Bounds(1, 2, 3, 4) }, { Bounds(1, 2, 3, 4) } },
        RegionCase { "one inside another", { Bounds(0, 0, 100, 100), Bounds(10, 10, 5, 5) },
            { Bounds(0, 0, 100, 100) } },
        RegionCase { "one holding an earlier one", { Bounds(10, 10, 5, 5), Bounds(0, 0, 100, 100) },
            { Bounds(0, 0, 100, 100) } },
        RegionCase { "two far apart stay two (a clock and a letter cell)",
            { Bounds(0, 0, 10, 10), Bounds(500, 500, 10, 10) },
            { Bounds(0, 0, 10, 10), Bounds(500, 500, 10, 10) } },
        RegionCase { "two side by side become one", { Bounds(0, 0, 10, 10), Bounds(10, 0, 10, 10) },
            { Bounds(0, 0, 20, 10) } },
        RegionCase { "a third joining two merged ones",
            { Bounds(0, 0, 10, 10), Bounds(20, 0, 10, 10), Bounds(10, 0, 10, 10) },
            { Bounds(0, 0, 30, 10) } },
        RegionCase { "too many become their bounds", ManySmallOnesApart(),
            { TRect(0, 0, DirtyRegion::kMaxRects * 100 + 10, 10) } }));

} // namespace
