/*
 * Shrinks a picture to fit a square box and encodes it as a JPEG in memory. JpegFitting picks the
 * output size, averages a block of source pixels for each output pixel and hands the packed R, G,
 * B rows to EncodeJpegRgb, which drives libjpeg and can also be called alone. The vector given to
 * the encoder must hold width * height * 3 bytes, as it is stepped through row by row with no
 * padding.
 */
#include "toolkit/JpegWriter.h"

#include "toolkit/TGraphic.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// The mean colour of the source pixels that fall into one pixel of the smaller picture, so
// that a photo made small keeps its detail instead of sparkling.
std::uint32_t AreaMean(const TGraphic& picture, int x0, int y0, int x1, int y1)
{
    std::uint64_t r { 0 }, g { 0 }, b { 0 }, n { 0 };
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            std::uint32_t p = picture.PixelAt(x, y);
            r += p >> 16 & 0xFF;
            g += p >> 8 & 0xFF;
            b += p & 0xFF;
            ++n;
        }
    }
    // An empty rectangle gives black instead of a division by zero.
    n = std::max<std::uint64_t>(n, 1);
    return std::uint32_t(r / n) << 16 | std::uint32_t(g / n) << 8 | std::uint32_t(b / n);
}

} // namespace

std::string EncodeJpegRgb(
    int width, int height, const std::vector<unsigned char>& rgb, int quality, const std::vector<unsigned char>& exif)
{
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Markers go between jpeg_start_compress and the first scanline.
    if (!exif.empty())
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), unsigned(exif.size()));
    for (int y = 0; y < height; ++y) {
        auto row = const_cast<JSAMPROW>(rgb.data() + std::size_t(y) * std::size_t(width) * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The buffer and its size are final only after jpeg_finish_compress; libjpeg allocated it with
    // malloc, so it is copied and freed here.
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

std::string JpegFitting(const TGraphic& picture, int box)
{
    if (picture.Empty() || box < 1)
        return {};
    const int w = picture.Width();
    const int h = picture.Height();
    // The tighter side decides: 4000 x 3000 in a box of 800 gives min(0.2, 0.267), so 800 x 600.
    const double scale = std::min(1.0, std::min(double(box) / w, double(box) / h));
    const int outWidth = std::max(1, int(w * scale + 0.5));
    const int outHeight = std::max(1, int(h * scale + 0.5));

    std::vector<unsigned char> rgb;
    rgb.reserve(std::size_t(outWidth) * outHeight * 3);
    for (int y = 0; y < outHeight; ++y) {
        // Neighbouring blocks meet without gap or overlap: 5 rows made into 2 give 0..2 and 2..5,
        // ends excluded.
        const int y0 = int(std::int64_t(y) * h / outHeight);
        const int y1 = std::max(y0 + 1, int(std::int64_t(y + 1) * h / outHeight));
        for (int x = 0; x < outWidth; ++x) {
            const int x0 = int(std::int64_t(x) * w / outWidth);
            const int x1 = std::max(x0 + 1, int(std::int64_t(x + 1) * w / outWidth));
            std::uint32_t p = AreaMean(picture, x0, y0, x1, y1);
            rgb.insert(rgb.end(), { (unsigned char)(p >> 16), (unsigned char)(p >> 8), (unsigned char)p });
        }
    }
    return EncodeJpegRgb(outWidth, outHeight, rgb, 90);
}
