/*
 * Walks one stream through writing, seeking, reading, overwriting and shrinking, each step relying
 * on the position the last one left.
 */
#include "toolkit/TMemoryStream.h"

#include <gtest/gtest.h>

TEST(TMemoryStream, WritesReadsAndSeeksWithinItsBytes)
{
    TMemoryStream s;
    EXPECT_EQ(s.Write("abcdef", 6), 6u);
    EXPECT_EQ(s.Size(), 6u);
    s.Seek(2, TMemoryStream::SeekOrigin::Beginning);
    // The zero fill ends the four bytes read, so they compare as a string.
    char buf[8] = {};
    EXPECT_EQ(s.Read(buf, 8), 4u);
    EXPECT_STREQ(buf, "cdef");
    EXPECT_EQ(s.Read(buf, 1), 0u);
    EXPECT_EQ(s.Seek(-100, TMemoryStream::SeekOrigin::Current), 0u);
    // 6 + 100 is clamped to the size, 6.
    EXPECT_EQ(s.Seek(100, TMemoryStream::SeekOrigin::End), 6u);
    s.SetPosition(1);
    s.Write("XYZZY", 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.Memory()), s.Size()), "aXYZZY");
    s.SetSize(2);
    EXPECT_EQ(s.Position(), 2u);
    EXPECT_FALSE(s.LoadFromFile("/nonexistent/file"));
}
