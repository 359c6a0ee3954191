#include "toolkit/ExifOrientation.h"

#include "testsupport/TestJpeg.h"
#include "toolkit/TJPEGImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The Exif block of a phone's photo naming only its orientation, in either byte order.
Bytes ExifBlock(int orientation, bool bigEndian)
{
    auto put16 = [bigEndian](Bytes& b, unsigned v) {
        b.push_back(std::uint8_t(bigEndian ? v >> 8 : v));
        b.push_back(std::uint8_t(bigEndian ? v : v >> 8));
    };
    auto put32 = [&](Bytes& b, unsigned v) {
        put16(b, bigEndian ? v >> 16 : v & 0xFFFF);
        put16(b, bigEndian ? v & 0xFFFF : v >> 16);
    };
    Bytes b { 'E', 'x', 'i', 'f', 0, 0 };
    b.push_back(bigEndian ? 'M' : 'I');
    b.push_back(bigEndian ? 'M' : 'I');
    put16(b, 42);
    put32(b, 8);
    put16(b, 2);
    // An entry before the orientation, as cameras write the maker first.
    put16(b, 0x010F);
    put16(b, 2);
    put32(b, 4);
    put32(b, 0);
    put16(b, 0x0112);
    put16(b, 3);
    put32(b, 1);
    put16(b, unsigned(orientation));
    put16(b, 0);
    put32(b, 0);
    return b;
}

// A 16 x 8 photo, its left half red and its right half blue as the sensor stored it, with
// the Exif block given.
Bytes PhotoWithExif(const Bytes& exif)
{
    std::vector<unsigned char> rgb;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            rgb.insert(rgb.end(), { std::uint8_t(x < 8 ? 255 : 0), 0, std::uint8_t(x < 8 ? 0 : 255) });
    std::string file = EncodeJpeg(16, 8, rgb, exif);
    return Bytes(file.begin(), file.end());
}

bool Red(std::uint32_t pixel)
{
    return (pixel >> 16 & 0xFF) > 200 && (pixel & 0xFF) < 60;
}

TEST(ExifOrientationTest, PhonePhotosAreTurnedUpright)
{
    struct Case {
        int orientation;
        int width, height;
        // Where the red half ends up: a corner pixel that must be red and one that must not.
        int redX, redY, blueX, blueY;
    };
    const Case cases[] = {
        { 1, 16, 8, 0, 0, 15, 0 },
        { 2, 16, 8, 15, 0, 0, 0 },
        { 3, 16, 8, 15, 7, 0, 7 },
        { 4, 16, 8, 0, 7, 15, 7 },
        { 5, 8, 16, 0, 0, 0, 15 },
        { 6, 8, 16, 7, 0, 7, 15 },
        { 7, 8, 16, 7, 15, 7, 0 },
        { 8, 8, 16, 0, 15, 0, 0 },
        { 9, 16, 8, 0, 0, 15, 0 }, // no such orientation: left as stored
    };
    for (bool bigEndian : { false, true }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "orientation " << c.orientation << ", big-endian " << bigEndian);
            Bytes file = PhotoWithExif(ExifBlock(c.orientation, bigEndian));
            TJPEGImage jpeg;
            jpeg.LoadFromMemory(file.data(), file.size());
            ASSERT_EQ(jpeg.Width(), c.width);
            ASSERT_EQ(jpeg.Height(), c.height);
            EXPECT_TRUE(Red(jpeg.PixelAt(c.redX, c.redY)));
            EXPECT_FALSE(Red(jpeg.PixelAt(c.blueX, c.blueY)));
            EXPECT_EQ(jpeg.FullWidth(), c.width);
            EXPECT_EQ(jpeg.FullHeight(), c.height);

            // At half the scale the picture is turned the same way and knows its full size.
            TJPEGImage half;
            half.SetScaleBox(4);
            half.LoadFromMemory(file.data(), file.size());
            ASSERT_EQ(half.Width(), c.width / 2);
            ASSERT_EQ(half.Height(), c.height / 2);
            EXPECT_TRUE(Red(half.PixelAt(c.redX / 2, c.redY / 2)));
            EXPECT_FALSE(Red(half.PixelAt(c.blueX / 2, c.blueY / 2)));
            EXPECT_EQ(half.FullWidth(), c.width);
            EXPECT_EQ(half.FullHeight(), c.height);
        }
    }
}

TEST(ExifOrientationTest, DamagedBlocksMeanUpright)
{
    Bytes good = ExifBlock(6, false);
    ASSERT_EQ(ExifOrientation(good.data(), good.size()), 6);
    Bytes cut(good.begin(), good.end() - 10);
    Bytes farDirectory = good;
    farDirectory[10] = 0xF0;
    // The orientation's entry said to be a byte past the block's end.
    Bytes entryOutside = good;
    entryOutside[10] = std::uint8_t(good.size() - 6 - 13);
    Bytes notExif = good;
    notExif[0] = 'X';
    Bytes badOrder = good;
    badOrder[6] = 'Q';
    for (const Bytes* block : { &cut, &farDirectory, &entryOutside, &notExif, &badOrder })
        EXPECT_EQ(ExifOrientation(block->data(), block->size()), 1);
    EXPECT_EQ(ExifOrientation(nullptr, 0), 1);
}

} // namespace
