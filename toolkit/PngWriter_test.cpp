#include "toolkit/PngWriter.h"

#include "testsupport/PngPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// Writes the surface under name and reads it back: the same format and every pixel the
// same (an RGB24 pixel without its unused byte). Takes the surface.
void ExpectRoundTrip(cairo_surface_t* written, const std::string& name)
{
    std::string path = OutputPath(name);
    ASSERT_TRUE(WriteSurfacePng(written, path));
    PngPicture read(path);
    cairo_format_t format = cairo_image_surface_get_format(written);
    std::uint32_t mask = format == CAIRO_FORMAT_RGB24 ? 0x00FFFFFFu : 0xFFFFFFFFu;
    EXPECT_EQ(read.Format(), format);
    EXPECT_EQ(read.Width(), cairo_image_surface_get_width(written));
    EXPECT_EQ(read.Height(), cairo_image_surface_get_height(written));
    for (int y = 0; y < cairo_image_surface_get_height(written) && !testing::Test::HasFailure(); ++y) {
        for (int x = 0; x < cairo_image_surface_get_width(written); ++x) {
            if ((read.Argb(x, y) & mask) != (PixelAt(written, x, y) & mask)) {
                ADD_FAILURE() << "pixel " << x << "," << y;
                break;
            }
        }
    }
    cairo_surface_destroy(written);
}

} // namespace

TEST(PngWriter, AnRgbPictureReadsBackPixelForPixel)
{
    // An odd width, so rows of three bytes a pixel do not line up with the surface's stride.
    ExpectRoundTrip(Pattern(CAIRO_FORMAT_RGB24, 301, 67), "png_writer_rgb.png");
}

TEST(PngWriter, AnAlphaPictureKeepsItsTransparency)
{
    cairo_surface_t* surface = Pattern(CAIRO_FORMAT_ARGB32, 40, 20);
    // Clear, half and fully covered pixels, premultiplied as Cairo keeps them.
    SetPixel(surface, 0, 0, 0x00000000u);
    SetPixel(surface, 1, 0, 0x80402010u);
    SetPixel(surface, 2, 0, 0x80808080u);
    SetPixel(surface, 3, 0, 0x01010101u);
    ExpectRoundTrip(surface, "png_writer_alpha.png");
}

TEST(PngWriter, APictureThatCannotBeWrittenGivesFalse)
{
    cairo_surface_t* surface = Pattern(CAIRO_FORMAT_RGB24, 8, 8);
    EXPECT_FALSE(WriteSurfacePng(surface, "/nonexistent-folder/picture.png"));
    EXPECT_FALSE(WriteSurfacePng(nullptr, OutputPath("png_writer_none.png")));
    EXPECT_FALSE(std::filesystem::exists(OutputPath("png_writer_none.png")));
    cairo_surface_destroy(surface);
}

// The colour type a PNG file names in its header (2 for RGB, 3 for a palette).
int ColourType(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    char header[26] {};
    file.read(header, sizeof header);
    return static_cast<unsigned char>(header[25]);
}

TEST(PngWriter, AFewColouredPictureIsWrittenWithAPaletteAndReadsBackTheSame)
{
    // 256 colours take a palette, one more does not; either way every pixel reads back,
    // also in the rows that repeat the one above them, as a form's flat areas do.
    struct Case {
        int colours;
        int colourType;
    };
    for (const Case& c : { Case { 1, 3 }, Case { 256, 3 }, Case { 257, 2 } }) {
        SCOPED_TRACE(c.colours);
        constexpr int kWidth = 401;
        constexpr int kHeight = 41;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Bands of five equal rows, each a row of runs of colours that differ in
                // one channel or another.
                std::uint32_t const n = static_cast<std::uint32_t>((y / 5 * kWidth + x) / 3 % c.colours);
                SetPixel(surface, x, y, 0xFF000000u | (n * 0x010203u & 0x00FFFFFFu));
            }
        }
        std::string const name = "png_writer_colours_" + std::to_string(c.colours) + ".png";
        ExpectRoundTrip(surface, name);
        EXPECT_EQ(ColourType(OutputPath(name)), c.colourType);
    }
}
