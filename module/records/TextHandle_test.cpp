/*
 * Checks the block layout that a host reads through the raw 32-bit address, and the counting of
 * references on it. Copying a handle takes no reference, so the tests call AddRef for a second
 * holder. Every reference is given back by hand with Release, which nulls just the handle it is
 * called on.
 */
#include "module/records/TextHandle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

TEST(TextHandle, EmptyTextIsTheNullHandle)
{
    TextHandle empty = TextHandle::Make("");
    EXPECT_TRUE(empty.IsNull());
    EXPECT_EQ(empty.Address(), 0u);
    EXPECT_STREQ(empty.CStr(), "");
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_EQ(empty.Text(), "");
    // Both calls stop at the null check, so no count in front of address 0 is touched.
    empty.AddRef();
    empty.Release();
    EXPECT_TRUE(empty.IsNull());
}

TEST(TextHandle, BlockHoldsCountLengthCharsAndNulBelowTwoGigabytes)
{
    const AnsiString text("Poziom=1; \xB9\xEA", 12); // CP1250 bytes stay as they are
    TextHandle h = TextHandle::Make(text);
    ASSERT_FALSE(h.IsNull());
    EXPECT_LT(h.Address(), 0x80000000u);

    // What a host sees when it follows the 4-byte field by hand.
    const char* chars = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(h.Address()));
    std::int32_t count, length;
    std::memcpy(&count, chars - 8, 4);
    std::memcpy(&length, chars - 4, 4);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(length, 12);
    EXPECT_EQ(std::memcmp(chars, text.data(), 12), 0);
    EXPECT_EQ(chars[12], '\0');
    EXPECT_EQ(h.Text(), text);
    h.Release();
}

TEST(TextHandle, LastReleaseFreesSharedHoldersKeepTheText)
{
    TextHandle first = TextHandle::Make("abc");
    // The copy alone leaves the count at 1; without AddRef the first Release would free the block
    // under second.
    TextHandle second = first;
    second.AddRef();
    EXPECT_EQ(first.RefCount(), 2);
    first.Release();
    EXPECT_TRUE(first.IsNull());
    EXPECT_EQ(second.Text(), "abc");
    EXPECT_EQ(second.RefCount(), 1);
    second.Release();
    EXPECT_TRUE(second.IsNull());
}

TEST(TextHandle, ManySizesAllocateAndFreeCleanly)
{
    // Small texts share chunks, large ones map their own memory; both reuse what is freed.
    std::vector<TextHandle> handles;
    // With 8 header bytes and the NUL, 7 makes 16 and fills the smallest class, while 8 makes 17
    // and moves to 32. 65527 makes 65536, the largest class; 65528 gets its own mapping.
    for (std::size_t size : { 1u, 7u, 8u, 23u, 100u, 4000u, 65527u, 65528u, 300000u }) {
        for (int i = 0; i < 50; ++i)
            handles.push_back(TextHandle::Make(AnsiString(size, static_cast<char>('a' + i % 26))));
    }
    std::size_t bad = 0;
    for (const TextHandle& h : handles)
        bad += h.Address() >= 0x80000000u || h.CStr()[h.Length()] != '\0' || h.RefCount() != 1;
    EXPECT_EQ(bad, 0u);
    for (TextHandle& h : handles)
        h.Release();
}
