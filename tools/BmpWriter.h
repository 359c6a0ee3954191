#pragma once
// Saves part of a Cairo picture as a 24-bit uncompressed BMP: rows bottom-up, blue,
// green, red, each row padded to 4 bytes; what the toolkit's bitmap decoder reads.

#include <cairo.h>

#include <filesystem>

class BmpWriter {
public:
    /// Writes the width x height area at (left, top) of surface (an image surface in
    /// CAIRO_FORMAT_RGB24 or ARGB32, read as opaque) to path. false when the area lies
    /// outside the surface or the file cannot be written.
    static bool Save(cairo_surface_t* surface, int left, int top, int width, int height,
        const std::filesystem::path& path);
};
