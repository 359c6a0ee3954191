/*
 * Checks PNG loading from memory against pictures encoded on the spot by libpng. Good files are
 * compared by size and packed pixel value; bad ones must raise EInvalidGraphic. The refusal tests
 * go through RefusalOf, which turns the exception into UTF-8 text, so an empty text means the load
 * succeeded.
 */
#include "toolkit/TPNGImage.h"

#include "testsupport/TestPng.h"
#include "toolkit/EInvalidGraphic.h"
#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A PNG file of a width x height picture in the given libpng format, each pixel `pixel`'s
// bytes (in that format's order), or a colour-mapped one with `colormap` when it is given.
Bytes EncodePng(int width, int height, std::uint32_t format, const Bytes& pixel, const Bytes& colormap = {})
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = format;
    // With the colormap flag masked off, the macro gives the channels of one palette entry: 6
    // bytes of RGB are 6 / 3 = 2 entries. Without a colormap the count is 0.
    image.colormap_entries = png_uint_32(colormap.size() / PNG_IMAGE_SAMPLE_CHANNELS(format & ~PNG_FORMAT_FLAG_COLORMAP));
    Bytes pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), pixel.begin(), pixel.end());
    png_alloc_size_t size { 0 };
    const void* map = colormap.empty() ? nullptr : colormap.data();
    // A null buffer makes libpng report only the size needed; the second call then writes the
    // file. A row stride of 0 means tightly packed rows.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, map));
    Bytes file(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, map)) << image.message;
    file.resize(size);
    return file;
}

std::string RefusalOf(const Bytes& data)
{
    TPNGImage png;
    try {
        png.LoadFromMemory(data.data(), data.size());
    } catch (const EInvalidGraphic& e) {
        // A refused load must leave no half-decoded picture behind.
        EXPECT_TRUE(png.Empty());
        // The size refusal is told apart by its kind, not only by its words.
        EXPECT_EQ(e.TooLarge(), Cp1250ToUtf8(e.Message()).find("16 megapikseli") != std::string::npos);
        return Cp1250ToUtf8(e.Message());
    }
    return "";
}

TEST(PngTest, DecodesEveryColourTypeIntoTheToolkitPixelFormat)
{
    struct Case {
        const char* name;
        Bytes file;
        std::uint32_t expected;
    };
    // Expected values are 0xRRGGBB: 200, 40, 10 is C8, 28, 0A. The palette pixels hold index 1, so
    // they take the second entry (10, 200, 30).
    const Case cases[] = {
        { "RGB", EncodePng(5, 3, PNG_FORMAT_RGB, { 200, 40, 10 }), 0xC8280A },
        { "grey", EncodePng(5, 3, PNG_FORMAT_GRAY, { 77 }), 0x4D4D4D },
        { "RGBA, opaque", EncodePng(5, 3, PNG_FORMAT_RGBA, { 1, 2, 3, 255 }), 0x010203 },
        { "RGBA, transparent on white", EncodePng(5, 3, PNG_FORMAT_RGBA, { 0, 0, 0, 0 }), 0xFFFFFF },
        { "palette", EncodePng(5, 3, PNG_FORMAT_RGB_COLORMAP, { 1 }, { 0, 0, 0, 10, 200, 30 }), 0x0AC81E },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPNGImage png;
        png.LoadFromMemory(c.file.data(), c.file.size());
        ASSERT_EQ(png.Width(), 5);
        ASSERT_EQ(png.Height(), 3);
        EXPECT_EQ(png.PixelAt(0, 0), c.expected);
        EXPECT_EQ(png.PixelAt(4, 2), c.expected);
    }
}

TEST(PngTest, HeadersDeclaringMoreThanSixteenMegapixelsAreRefusedBeforeDecoding)
{
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
        bool tooLarge;
    };
    // The cases close in on the limit from both sides: 4096 x 4096 = 16,777,216 still passes, 4097
    // x 4097 = 16,785,409 does not. The long, flat ones show that the product counts, not either
    // side alone.
    for (Case c : { Case { 20000, 20000, true }, Case { 4097, 4097, true }, Case { 1000000, 17, true },
             Case { 4096, 4096, false }, Case { 1000000, 16, false } }) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        std::string header = PngHeaderOnly(c.width, c.height);
        std::string why = RefusalOf(Bytes(header.begin(), header.end()));
        // A size within the limit is refused only for its missing rows.
        EXPECT_EQ(why.find("16 megapikseli") != std::string::npos, c.tooLarge) << why;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(why.rfind("Nieprawidłowy obraz PNG: ", 0), 0u) << why;
    }
}

TEST(PngTest, DamagedFilesRaiseTheToolkitErrorAndLeaveItEmpty)
{
    Bytes good = EncodePng(32, 32, PNG_FORMAT_RGB, { 10, 200, 30 });
    Bytes truncated(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
    Bytes garbage(good.size(), 0x5A);
    // The 8-byte signature plus the 25-byte IHDR chunk, with no picture data after it.
    Bytes header(good.begin(), good.begin() + 33);
    Bytes badChecksum = good;
    // Byte 29 begins the IHDR checksum: 8 signature, 4 length, 4 type and 13 data bytes come
    // before it.
    badChecksum[29] ^= 0xFF;
    Bytes scrambled = good;
    // Starts after the length and type of the chunk following IHDR (33 + 8) and stops before the
    // 12-byte IEND chunk.
    for (std::size_t i = 41; i < scrambled.size() - 12; i += 5)
        scrambled[i] ^= 0xFF;
    for (const Bytes* data : { &truncated, &garbage, &header, &badChecksum, &scrambled }) {
        EXPECT_NE(RefusalOf(*data), "");
    }
    TPNGImage png;
    png.LoadFromMemory(good.data(), good.size());
    // A failed load also drops the picture held before it.
    EXPECT_THROW(png.LoadFromMemory(garbage.data(), garbage.size()), EInvalidGraphic);
    EXPECT_TRUE(png.Empty());
}

} // namespace
