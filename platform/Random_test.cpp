/*
 * Checks the draws against the same recurrence computed alongside, then that reseeding repeats a
 * draw.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

TEST(Random, FollowsTheLinearCongruentialSequence)
{
    Srand(1);
    // state 1 -> 22695478 -> ... ; the result is bits 16..30 of each new state.
    std::uint32_t state = 1;
    for (int i = 0; i < 5; ++i) {
        state = state * 22695477u + 1u;
        EXPECT_EQ(Rand(), static_cast<int>((state >> 16) & 0x7FFF));
    }
    Srand(12345);
    int first = Rand();
    Srand(12345);
    EXPECT_EQ(Rand(), first);
    Srand(1);
    // 22695478 / 65536 is 346, rounded down.
    EXPECT_EQ(Rand(), 346);
}
