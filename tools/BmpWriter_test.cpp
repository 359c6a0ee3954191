/*
 * Saves part of a small generated picture and checks the BMP file's header fields and pixel bytes.
 * The colours encode the coordinates, so a shifted area, a flipped row order or swapped channels
 * would show up as wrong values. Le decodes the header numbers, and the pixel offset read from the
 * header locates the rows.
 */
#include "tools/BmpWriter.h"

#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

std::uint32_t Le(const std::string& s, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    // Starts at the highest byte, so 05 00 00 00 reads as 5; the cast prevents sign extension.
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

TEST(BmpWriter, WritesAreaAs24BitBottomUpBgrWithPaddedRows)
{
    // A 7x4 picture; save its 5x3 area at (1, 1), whose rows need one padding byte each.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 7, 4);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x) {
            // Red follows x and green follows y, both at most 180, so neither spills into its
            // neighbour's byte.
            std::uint32_t pixel = 0xFF000000u | (x * 30) << 16 | (y * 60) << 8 | 0x07;
            std::memcpy(data + y * stride + x * 4, &pixel, 4);
        }
    cairo_surface_mark_dirty(surface);
    const TempFolder scratch("bmpwriter");
    const std::filesystem::path path = scratch.Root() / "tile.bmp";
    ASSERT_TRUE(BmpWriter::Save(surface, 1, 1, 5, 3, path));
    // 3 + 5 = 8 exceeds the width of 7; the different path keeps this call away from the saved
    // tile.
    EXPECT_FALSE(BmpWriter::Save(surface, 3, 0, 5, 3, path.string() + "x")) << "area past the right edge";
    cairo_surface_destroy(surface);

    std::ifstream in(path, std::ios::binary);
    std::string bmp((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    std::uint32_t pixels = Le(bmp, 10, 4);
    EXPECT_EQ(Le(bmp, 18, 4), 5u);  // width
    EXPECT_EQ(Le(bmp, 22, 4), 3u);  // positive height: rows bottom-up
    EXPECT_EQ(Le(bmp, 28, 2), 24u); // bits per pixel
    EXPECT_EQ(Le(bmp, 30, 4), 0u);  // uncompressed
    // Five pixels take 15 bytes, padded to 16.
    ASSERT_EQ(bmp.size(), pixels + 3 * 16);
    EXPECT_EQ(Le(bmp, 2, 4), bmp.size());
    for (int row = 0; row < 3; ++row) {
        // Rows 0, 1, 2 map to y 3, 2, 1, since the area starts at y = 1.
        int y = 3 - row; // the first stored row is the bottom one
        for (int col = 0; col < 5; ++col) {
            int x = col + 1;
            std::size_t at = pixels + row * 16 + col * 3;
            EXPECT_EQ(static_cast<unsigned char>(bmp[at]), 0x07);
            EXPECT_EQ(static_cast<unsigned char>(bmp[at + 1]), y * 60);
            EXPECT_EQ(static_cast<unsigned char>(bmp[at + 2]), x * 30);
        }
    }
}

} // namespace
