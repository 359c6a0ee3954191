/*
 * Exercises SmallVector on both sides of its inline bound, where storage moves from the object to
 * the heap. Small inline sizes of 2 and 4 make a few pushes enough to cross it.
 */
#include "model/SmallVector.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Letters = SmallVector<char, 4>;

// Eleven letters pass through capacities 4, 8 and 16. Comparing after each push catches an element
// lost at either move.
TEST(SmallVector, GrowsPastItsInlineSlotsKeepingOrder)
{
    Letters letters;
    std::string pushed;
    for (char c = 'a'; c <= 'k'; ++c) {
        letters.push_back(c);
        pushed += c;
        EXPECT_EQ(std::string(letters.begin(), letters.end()), pushed);
    }
    EXPECT_GE(letters.capacity(), letters.size());
    EXPECT_EQ(letters.front(), 'a');
    EXPECT_EQ(letters.back(), 'k');
    // Index 11 is the first one past the eleven elements.
    EXPECT_THROW(letters.at(11), std::out_of_range);

    letters.clear();
    EXPECT_TRUE(letters.empty());
    EXPECT_EQ(letters.capacity(), Letters::InlineCapacity);
    letters.push_back('z');
    EXPECT_EQ(letters, std::vector<char> { 'z' });
}

TEST(SmallVector, CopiesAreDeepAndMovesLeaveTheSourceEmpty)
{
    // Both sides of the inline bound: copies and moves must not share elements either way.
    for (std::size_t size : { 3, 9 }) {
        SmallVector<std::string, 4> words;
        for (std::size_t i = 0; i < size; ++i)
            words.push_back("w" + std::to_string(i));
        const std::vector<std::string> expected(words.begin(), words.end());

        SmallVector<std::string, 4> copy = words;
        // Writing to the copy would show up in words if the two shared storage.
        copy[0] = "changed";
        EXPECT_EQ(words, expected) << size;

        SmallVector<std::string, 4> moved = std::move(words);
        EXPECT_EQ(moved, expected) << size;
        EXPECT_TRUE(words.empty()) << size;

        copy = moved;
        EXPECT_EQ(copy, expected) << size;
        moved = std::move(copy);
        EXPECT_EQ(moved, expected) << size;
        EXPECT_TRUE(copy.empty()) << size;
    }
}

TEST(SmallVector, EmplaceBackOfAnOwnElementSurvivesTheGrowth)
{
    SmallVector<std::string, 2> words { "alpha", "beta" };
    // Both inline slots are taken, so this push grows the list while its argument still refers to
    // an element being moved.
    words.emplace_back(words[0]);
    words.pop_back();
    words.push_back(words.back());
    EXPECT_EQ(words, (std::vector<std::string> { "alpha", "beta", "beta" }));
}

} // namespace
