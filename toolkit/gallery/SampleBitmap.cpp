/*
 * Builds a complete uncompressed BMP in memory: 54 header bytes, written field by field in
 * little-endian order, then the pixel rows with their padding.
 */
#include "toolkit/gallery/SampleBitmap.h"

#include <cstdlib>

namespace {

void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

} // namespace

std::vector<std::uint8_t> MakeSampleBitmap(int width, int height)
{
    // Rounds a row up to a multiple of 4 bytes, as BMP requires: width 5 gives 15 colour bytes and
    // 16 stored.
    int const rowBytes = (width * 3 + 3) / 4 * 4;
    std::uint32_t const pixelBytes = std::uint32_t(rowBytes) * std::uint32_t(height);
    std::vector<std::uint8_t> bmp;
    bmp.reserve(54 + pixelBytes);
    bmp.push_back('B');
    bmp.push_back('M');
    putLe(bmp, 54 + pixelBytes, 4);
    putLe(bmp, 0, 4);
    putLe(bmp, 54, 4);
    putLe(bmp, 40, 4);
    putLe(bmp, std::uint32_t(width), 4);
    putLe(bmp, std::uint32_t(height), 4);
    putLe(bmp, 1, 2);
    putLe(bmp, 24, 2);
    putLe(bmp, 0, 4);
    putLe(bmp, pixelBytes, 4);
    putLe(bmp, 3780, 4);
    putLe(bmp, 3780, 4);
    putLe(bmp, 0, 4);
    putLe(bmp, 0, 4);
    for (int row = 0; row < height; ++row) {
        int const y = height - 1 - row; // rows are stored bottom-up
        for (int x = 0; x < width; ++x) {
            // The band widens with the picture: at 100x60 the limit is 5, so pixels with x and y
            // at most 4 apart are white.
            bool const band = std::abs(x - y) < (width + height) / 40 + 1;
            // The divisor falls back to 1 for a single row or column, which avoids dividing by
            // zero.
            bmp.push_back(band ? 255 : std::uint8_t(255 * y / (height > 1 ? height - 1 : 1))); // blue
            bmp.push_back(band ? 255 : std::uint8_t(160));                                     // green
            bmp.push_back(band ? 255 : std::uint8_t(255 * x / (width > 1 ? width - 1 : 1)));   // red
        }
        for (int pad = width * 3; pad < rowBytes; ++pad)
            bmp.push_back(0);
    }
    return bmp;
}
