#pragma once
// Test support: a PNG file the test wrote, read back for its pixels (link cairo).

#include "toolkit/Colors.h"

#include <cairo.h>

#include <cstdint>
#include <string>

/// A PNG file decoded once for many pixel reads.
class PngPicture {
public:
    explicit PngPicture(const std::string& path)
        : m_surface(cairo_image_surface_create_from_png(path.c_str()))
    {
        cairo_surface_flush(m_surface);
    }
    ~PngPicture() { cairo_surface_destroy(m_surface); }
    PngPicture(const PngPicture&) = delete;
    PngPicture& operator=(const PngPicture&) = delete;

    /// The value At answers outside the picture or when the file did not decode; no colour.
    static constexpr TColor kNoPixel { 0xFFFFFFFF };

    /// True when the file decoded.
    bool Ok() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    /// The size in pixels; 0 when the file did not decode.
    int Width() const { return Ok() ? cairo_image_surface_get_width(m_surface) : 0; }
    int Height() const { return Ok() ? cairo_image_surface_get_height(m_surface) : 0; }
    /// How the decoded pixels are kept (RGB24 for a picture without alpha, ARGB32 with it).
    cairo_format_t Format() const { return cairo_image_surface_get_format(m_surface); }

    /// The pixel at x, y as decoded: 0xAARRGGBB, premultiplied; 0 outside the picture.
    std::uint32_t Argb(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= Width() || y >= Height())
            return 0;
        const unsigned char* row
            = cairo_image_surface_get_data(m_surface) + y * cairo_image_surface_get_stride(m_surface);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    /// The colour at x, y as a person looking at it sees it (TColor, 0x00BBGGRR), or kNoPixel
    /// outside the picture.
    TColor At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= Width() || y >= Height())
            return kNoPixel;
        const std::uint32_t argb = Argb(x, y);
        return RGB(std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb));
    }

private:
    cairo_surface_t* m_surface;
};
