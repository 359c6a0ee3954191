#include "toolkit/PngWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

std::string OutputPath(const std::string& name)
{
    return std::string(ZAP_TEST_OUTPUT_DIR) + "/" + name;
}

std::uint32_t PixelAt(cairo_surface_t* surface, int x, int y)
{
    cairo_surface_flush(surface);
    std::uint32_t pixel;
    std::memcpy(&pixel,
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + x * 4, 4);
    return pixel;
}

void SetPixel(cairo_surface_t* surface, int x, int y, std::uint32_t pixel)
{
    cairo_surface_flush(surface);
    std::memcpy(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + x * 4,
        &pixel, 4);
    cairo_surface_mark_dirty(surface);
}

// A picture whose every pixel differs from its neighbours, so a wrong row, column, filter
// or channel order shows.
cairo_surface_t* Pattern(cairo_format_t format, int width, int height)
{
    cairo_surface_t* surface = cairo_image_surface_create(format, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t rgb = (static_cast<std::uint32_t>(x * 7 + y) & 0xFF) << 16
                | (static_cast<std::uint32_t>(y * 13) & 0xFF) << 8
                | (static_cast<std::uint32_t>(x ^ y) & 0xFF);
            SetPixel(surface, x, y, 0xFF000000u | rgb);
        }
    }
    return surface;
}

// Every pixel read back equals the one written; RGB24 pixels compare without their unused byte.
void ExpectSamePixels(cairo_surface_t* written, cairo_surface_t* read, std::uint32_t mask)
{
    ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(read), cairo_image_surface_get_width(written));
    ASSERT_EQ(cairo_image_surface_get_height(read), cairo_image_surface_get_height(written));
    for (int y = 0; y < cairo_image_surface_get_height(written); ++y) {
        for (int x = 0; x < cairo_image_surface_get_width(written); ++x)
            ASSERT_EQ(PixelAt(read, x, y) & mask, PixelAt(written, x, y) & mask) << x << "," << y;
    }
}

} // namespace

TEST(PngWriter, AnRgbPictureReadsBackPixelForPixel)
{
    // An odd width, so rows of three bytes a pixel do not line up with the surface's stride.
    cairo_surface_t* surface = Pattern(CAIRO_FORMAT_RGB24, 301, 67);
    std::string path = OutputPath("png_writer_rgb.png");
    ASSERT_TRUE(WriteSurfacePng(surface, path));

    cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_image_surface_get_format(read), CAIRO_FORMAT_RGB24);
    ExpectSamePixels(surface, read, 0x00FFFFFFu);
    cairo_surface_destroy(read);
    cairo_surface_destroy(surface);
}

TEST(PngWriter, AnAlphaPictureKeepsItsTransparency)
{
    cairo_surface_t* surface = Pattern(CAIRO_FORMAT_ARGB32, 40, 20);
    // Clear, half and fully covered pixels, premultiplied as Cairo keeps them.
    SetPixel(surface, 0, 0, 0x00000000u);
    SetPixel(surface, 1, 0, 0x80402010u);
    SetPixel(surface, 2, 0, 0x80808080u);
    SetPixel(surface, 3, 0, 0x01010101u);
    std::string path = OutputPath("png_writer_alpha.png");
    ASSERT_TRUE(WriteSurfacePng(surface, path));

    cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_image_surface_get_format(read), CAIRO_FORMAT_ARGB32);
    ExpectSamePixels(surface, read, 0xFFFFFFFFu);
    cairo_surface_destroy(read);
    cairo_surface_destroy(surface);
}

TEST(PngWriter, APictureThatCannotBeWrittenGivesFalse)
{
    cairo_surface_t* surface = Pattern(CAIRO_FORMAT_RGB24, 8, 8);
    EXPECT_FALSE(WriteSurfacePng(surface, "/nonexistent-folder/picture.png"));
    EXPECT_FALSE(WriteSurfacePng(nullptr, OutputPath("png_writer_none.png")));
    EXPECT_FALSE(std::filesystem::exists(OutputPath("png_writer_none.png")));
    cairo_surface_destroy(surface);
}
