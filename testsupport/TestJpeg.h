#pragma once
// Encodes small JPEG pictures for tests that put pictures into archives.

#include "toolkit/JpegWriter.h"

#include <string>
#include <vector>

/// The JPEG file of a width x height picture given as rows of R, G, B bytes, top row first,
/// with `exif` (the contents of an APP1 marker, "Exif\0\0" first) when it is given.
inline std::string EncodeJpeg(int width, int height, const std::vector<unsigned char>& rgb,
    const std::vector<unsigned char>& exif = {})
{
    return EncodeJpegRgb(width, height, rgb, 75, exif);
}

/// The JPEG file of a width x height picture in one colour.
inline std::string SolidJpeg(int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    std::vector<unsigned char> rgb;
    for (int i = 0; i < width * height; ++i)
        rgb.insert(rgb.end(), { r, g, b });
    return EncodeJpeg(width, height, rgb);
}
