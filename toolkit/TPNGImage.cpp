#include "toolkit/TPNGImage.h"

#include "toolkit/EInvalidGraphic.h"
#include "toolkit/SysUtils.h"

#include <png.h>

#include <string>

namespace {

// Releases what the reader holds however the decoding ends.
struct ImageGuard {
    png_image& image;
    ~ImageGuard() { png_image_free(&image); }
};

[[noreturn]] void Refuse(const std::string& reason, bool tooLarge = false)
{
    throw EInvalidGraphic(Utf8ToCp1250("Nieprawidłowy obraz PNG: " + reason), tooLarge);
}

} // namespace

std::unique_ptr<TGraphic> TPNGImage::Clone() const
{
    auto copy = std::make_unique<TPNGImage>();
    copy->CopyFrom(*this);
    return copy;
}

void TPNGImage::Decode(const std::uint8_t* data, std::size_t size)
{
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0)
        Refuse("to nie jest plik PNG");
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    ImageGuard guard { image };
    if (!png_image_begin_read_from_memory(&image, data, size))
        Refuse(image.message);
    // The header alone says how large the picture is: a hostile one is refused here, before
    // the reader inflates a single row.
    if (std::int64_t(image.width) * image.height > kMaxPixels) {
        std::string const size = std::to_string(image.width) + "x" + std::to_string(image.height);
        Refuse("obraz " + size + " większy niż 16 megapikseli", true);
    }
    image.format = PNG_FORMAT_BGR;
    // Transparent parts are shown as they would be on the white of a page.
    png_color white { 255, 255, 255 };
    std::vector<std::uint8_t> bgr(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, &white, bgr.data(), 0, nullptr))
        Refuse(image.message);
    std::vector<std::uint32_t> pixels(std::size_t(image.width) * image.height);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = std::uint32_t(bgr[i * 3]) | std::uint32_t(bgr[i * 3 + 1]) << 8
            | std::uint32_t(bgr[i * 3 + 2]) << 16;
    SetPixels(int(image.width), int(image.height), std::move(pixels));
}
