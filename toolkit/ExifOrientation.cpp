/*
 * Finds the orientation number in a photo's Exif block and rearranges decoded pixels to suit it.
 * The lookup checks the block's prefix and byte order, follows the header's offset to the first
 * directory and scans its entries for the tag. Whatever fails a check yields 1, which the pixel
 * step treats as nothing to do.
 */
#include "toolkit/ExifOrientation.h"

#include <cstring>

namespace {

constexpr std::uint16_t kOrientationTag { 0x0112 };
constexpr std::size_t kTiffStart { 6 }; // after "Exif\0\0"
constexpr std::size_t kEntrySize { 12 };

// Reads the block's numbers in the byte order its TIFF header names; every read is bounded.
struct TiffReader {
    const std::uint8_t* data { nullptr };
    std::size_t size { 0 };
    bool bigEndian { false };

    // Written as a subtraction so that a huge offset from the file cannot wrap the sum.
    bool Has(std::size_t at, std::size_t length) const { return at <= size && length <= size - at; }
    // Does no bounds check itself: callers call Has first or rely on the minimum size tested at
    // entry.
    std::uint32_t Read(std::size_t at, int bytes) const
    {
        std::uint32_t value { 0 };
        for (int i = 0; i < bytes; ++i) {
            int shift = bigEndian ? 8 * (bytes - 1 - i) : 8 * i;
            value |= std::uint32_t(data[at + i]) << shift;
        }
        return value;
    }
};

} // namespace

int ExifOrientation(const std::uint8_t* data, std::size_t size)
{
    // The 8 bytes after the prefix are the TIFF header, which covers the reads at 2 and 4 below.
    if (!data || size < kTiffStart + 8 || std::memcmp(data, "Exif\0\0", kTiffStart) != 0)
        return 1;
    TiffReader tiff { data + kTiffStart, size - kTiffStart };
    if (tiff.data[0] == 'M' && tiff.data[1] == 'M')
        tiff.bigEndian = true;
    else if (tiff.data[0] != 'I' || tiff.data[1] != 'I')
        return 1;
    if (tiff.Read(2, 2) != 42)
        return 1;
    std::size_t directory = tiff.Read(4, 4);
    if (!tiff.Has(directory, 2))
        return 1;
    std::size_t entries = tiff.Read(directory, 2);
    for (std::size_t i = 0; i < entries; ++i) {
        std::size_t entry = directory + 2 + i * kEntrySize;
        // The entry count comes from the file, so an overstated one ends here.
        if (!tiff.Has(entry, kEntrySize))
            return 1;
        if (tiff.Read(entry, 2) != kOrientationTag)
            continue;
        // The value follows tag, type and count (2 + 2 + 4 bytes).
        std::uint32_t value = tiff.Read(entry + 8, 2);
        return value >= 1 && value <= 8 ? int(value) : 1;
    }
    return 1;
}

void ApplyOrientation(int orientation, int& width, int& height, std::vector<std::uint32_t>& pixels)
{
    // The size check keeps every index below inside pixels.
    if (orientation < 2 || orientation > 8 || pixels.size() != std::size_t(width) * std::size_t(height))
        return;
    const int w = width;
    const int h = height;
    const bool swapped = orientation >= 5;
    const int outWidth = swapped ? h : w;
    const int outHeight = swapped ? w : h;
    std::vector<std::uint32_t> turned(pixels.size());
    for (int y = 0; y < outHeight; ++y) {
        for (int x = 0; x < outWidth; ++x) {
            // Where the upright pixel (x, y) sits in the rows as stored.
            int sx = x, sy = y;
            // For orientation 6 on a 16 x 8 picture, upright (7, 0) reads stored (0, 0).
            switch (orientation) {
            case 2: sx = w - 1 - x; break;
            case 3: sx = w - 1 - x; sy = h - 1 - y; break;
            case 4: sy = h - 1 - y; break;
            case 5: sx = y; sy = x; break;
            case 6: sx = y; sy = h - 1 - x; break;
            case 7: sx = w - 1 - y; sy = h - 1 - x; break;
            case 8: sx = w - 1 - y; sy = x; break;
            }
            turned[std::size_t(y) * outWidth + x] = pixels[std::size_t(sy) * w + sx];
        }
    }
    pixels = std::move(turned);
    width = outWidth;
    height = outHeight;
}
