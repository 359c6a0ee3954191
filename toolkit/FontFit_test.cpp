#include "toolkit/FontFit.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Every threshold (the largest size that fits, low - 1 for none) from every guess, in and out
// of the range: the answer is the threshold, each size is tried once, and a right guess costs
// two tries (one where the threshold is an end of the range).
TEST(FontFit, FindsTheLargestFittingSizeFromAnyGuessTryingEachSizeOnce)
{
    constexpr int kLow = 1;
    constexpr int kHigh = 40;
    for (int threshold = kLow - 1; threshold <= kHigh; ++threshold) {
        for (int guess = kLow - 5; guess <= kHigh + 5; ++guess) {
            SCOPED_TRACE("threshold " + std::to_string(threshold) + ", guess " + std::to_string(guess));
            std::multiset<int> tried;
            int const found = LargestFittingSize(kLow, kHigh, guess, [&](int size) {
                tried.insert(size);
                return size <= threshold;
            });
            EXPECT_EQ(found, threshold);
            for (int size : tried) {
                EXPECT_EQ(tried.count(size), 1u) << "size " << size;
                EXPECT_TRUE(size >= kLow && size <= kHigh) << "size " << size;
            }
            if (guess == threshold) {
                EXPECT_LE(tried.size(), 2u);
            }
        }
    }
}

TEST(FontFit, AnEmptyRangeTriesNothing)
{
    bool tried = false;
    EXPECT_EQ(LargestFittingSize(5, 4, 5, [&](int) { return tried = true; }), 4);
    EXPECT_FALSE(tried);
}

TEST(FontFit, GuessesByProportion)
{
    struct Case {
        int size;
        int extent;
        int room;
        int guess;
    };
    const Case cases[] = {
        { 10, 100, 250, 25 }, // grows to fill the room
        { 10, 100, 99, 9 },   // rounds down
        { 40, 400, 10, 1 },   // never below 1
        { 10, 100, 0, 1 },    // no room
        { 10, 0, 250, 10 },   // nothing to scale by
        { 1000, 1, 2000000000, 2147483647 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProportionalSize(c.size, c.extent, c.room), c.guess)
            << c.size << " " << c.extent << " " << c.room;
}

} // namespace
