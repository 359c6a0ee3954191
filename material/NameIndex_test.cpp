/*
 * Checks that NameIndex keeps the position first given for a name until Clear, however often its
 * table grows.
 */
#include "material/NameIndex.h"

#include <gtest/gtest.h>

#include <string>

TEST(NameIndex, KeepsTheFirstPositionOfEachNameByteForByte)
{
    NameIndex index;
    EXPECT_EQ(index.TryEmplace("POZIOM", 0), std::make_pair(std::size_t { 0 }, true));
    EXPECT_EQ(index.TryEmplace("poziom", 1), std::make_pair(std::size_t { 1 }, true));
    EXPECT_EQ(index.TryEmplace("POZIOM", 7), std::make_pair(std::size_t { 0 }, false));
    EXPECT_EQ(index.TryEmplace("", 2), std::make_pair(std::size_t { 2 }, true));
    // The length 3 is given because a plain literal would end at the NUL; the two names differ
    // only behind it.
    EXPECT_EQ(index.TryEmplace(std::string_view("a\0b", 3), 3).second, true);
    EXPECT_EQ(index.TryEmplace(std::string_view("a\0c", 3), 4).second, true);
    EXPECT_EQ(index.Size(), 5u);

    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.TryEmplace("POZIOM", 9), std::make_pair(std::size_t { 9 }, true));
}

// Growing the table many times over keeps every name at its position.
TEST(NameIndex, FindsEveryOneOfManyNames)
{
    NameIndex index;
    constexpr std::size_t kNames = 20000;
    for (std::size_t i = 0; i < kNames; ++i)
        ASSERT_TRUE(index.TryEmplace("ZESTAW_" + std::to_string(i), i).second) << i;
    // Offers each name again with a different position: name 5 is offered 20005 and must still
    // give 5.
    for (std::size_t i = 0; i < kNames; ++i)
        ASSERT_EQ(index.TryEmplace("ZESTAW_" + std::to_string(i), kNames + i).first, i) << i;
    EXPECT_EQ(index.Size(), kNames);
}
