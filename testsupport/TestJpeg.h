#pragma once
// Encodes small JPEG pictures for tests that put pictures into archives.

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <string>
#include <vector>

/// The JPEG file of a width x height picture given as rows of R, G, B bytes, top row first,
/// with `exif` (the contents of an APP1 marker, "Exif\0\0" first) when it is given.
inline std::string EncodeJpeg(int width, int height, const std::vector<unsigned char>& rgb,
    const std::vector<unsigned char>& exif = {})
{
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    if (!exif.empty())
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    for (int y = 0; y < height; ++y) {
        auto row = const_cast<JSAMPROW>(rgb.data() + static_cast<std::size_t>(y) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

/// The JPEG file of a width x height picture in one colour.
inline std::string SolidJpeg(int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    std::vector<unsigned char> rgb;
    for (int i = 0; i < width * height; ++i)
        rgb.insert(rgb.end(), { r, g, b });
    return EncodeJpeg(width, height, rgb);
}
