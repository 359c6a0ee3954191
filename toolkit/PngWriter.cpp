#include "toolkit/PngWriter.h"

#include <png.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The least compression: a snapshot of a flat-coloured form still comes out small, and
// writing a full-screen one takes a few milliseconds instead of tens.
constexpr int kCompressionLevel = 1;

struct Picture {
    const unsigned char* data;
    int width;
    int height;
    int stride;
    bool alpha;
};

unsigned char Unpremultiply(std::uint32_t channel, std::uint32_t alpha)
{
    return static_cast<unsigned char>((channel * 255 + alpha / 2) / alpha);
}

// One row of the surface's native-endian pixels (0xAARRGGBB) as PNG bytes. Kept apart
// from the writing, so the loops are compiled on their own, with their values in registers.
[[gnu::noinline]] void ConvertRow(const unsigned char* row, int width, bool alpha, unsigned char* out)
{
    if (!alpha && std::endian::native == std::endian::little) {
        // Each pixel as one four-byte store of R, G, B and a byte the next pixel overwrites:
        // the row has room for that last byte.
        for (int x = 0; x < width; ++x, row += 4, out += 3) {
            std::uint32_t pixel;
            std::memcpy(&pixel, row, 4);
            std::uint32_t bytes = __builtin_bswap32(pixel << 8);
            std::memcpy(out, &bytes, 4);
        }
        return;
    }
    for (int x = 0; x < width; ++x, row += 4) {
        std::uint32_t pixel;
        std::memcpy(&pixel, row, 4);
        std::uint32_t r = (pixel >> 16) & 0xFF;
        std::uint32_t g = (pixel >> 8) & 0xFF;
        std::uint32_t b = pixel & 0xFF;
        if (!alpha) {
            out[0] = static_cast<unsigned char>(r);
            out[1] = static_cast<unsigned char>(g);
            out[2] = static_cast<unsigned char>(b);
            out += 3;
            continue;
        }
        std::uint32_t a = pixel >> 24;
        out[0] = a ? Unpremultiply(r, a) : 0;
        out[1] = a ? Unpremultiply(g, a) : 0;
        out[2] = a ? Unpremultiply(b, a) : 0;
        out[3] = static_cast<unsigned char>(a);
        out += 4;
    }
}

// libpng reports its errors by a long jump back here; nothing this function owns needs
// cleaning up, its caller holds the file, the writer and the row.
bool WriteRows(png_structp png, png_infop info, FILE* file, const Picture& picture, unsigned char* row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
        8, picture.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
        PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kCompressionLevel);
    // One cheap filter for every row instead of trying all five on each: "up" turns the
    // rows a form repeats (its flat areas and straight edges) into zeros, which level 1
    // compresses about as well as the default level with every filter does.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) {
        ConvertRow(picture.data + static_cast<std::ptrdiff_t>(y) * picture.stride, picture.width,
            picture.alpha, row);
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}

bool WritePicture(const Picture& picture, const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<unsigned char> row(static_cast<std::size_t>(picture.width) * (picture.alpha ? 4 : 3) + 1);
    bool ok = info && WriteRows(png, info, file, picture, row.data());
    png_destroy_write_struct(&png, &info);
    ok = std::fclose(file) == 0 && ok;
    if (!ok)
        std::remove(path.c_str());
    return ok;
}

} // namespace

bool WriteSurfacePng(cairo_surface_t* surface, const std::string& path)
{
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        return false;
    bool image = cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE;
    cairo_format_t format = image ? cairo_image_surface_get_format(surface) : CAIRO_FORMAT_INVALID;
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32)
        return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_flush(surface);
    Picture picture { cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
        cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface),
        format == CAIRO_FORMAT_ARGB32 };
    if (!picture.data || picture.width <= 0 || picture.height <= 0)
        return false;
    return WritePicture(picture, path);
}
