/*
 * Turns BMP data into an array of 0x00RRGGBB pixels, top row first, and passes it to SetPixels.
 * Decode checks the headers, the size, the palette and the pixel data in that order, each against
 * the buffer before it is read. Bad input leaves through Fail as an EInvalidGraphic, before
 * SetPixels is reached, so a failed decode does not set new pixels.
 */
#include "toolkit/TBitmap.h"

#include "toolkit/EInvalidGraphic.h"
#include "toolkit/SysUtils.h"

#include <cstring>

namespace {

std::uint32_t U32(const std::uint8_t* p)
{
    // Bytes are little-endian: 01 02 00 00 gives 513. The top byte is made unsigned first, because
    // shifting 0x80 or more by 24 would not fit a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}

[[noreturn]] void Fail(const char* why, bool tooLarge = false)
{
    // The messages are UTF-8 in the source and are converted because the toolkit's text is CP1250.
    throw EInvalidGraphic(Utf8ToCp1250(std::string("Nieprawidłowa bitmapa: ") + why), tooLarge);
}

} // namespace

std::unique_ptr<TGraphic> TBitmap::Clone() const
{
    auto copy = std::make_unique<TBitmap>();
    copy->CopyFrom(*this);
    return copy;
}

void TBitmap::SetSize(int width, int height)
{
    // The product is taken in 64 bits, so 65536 by 65536 cannot wrap to 0. A zero side is accepted
    // and gives no pixels.
    if (width < 0 || height < 0 || std::int64_t(width) * height > kMaxPixels)
        Fail("rozmiar poza zakresem");
    SetPixels(width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), 0xFFFFFF));
}

void TBitmap::Decode(const std::uint8_t* data, std::size_t size)
{
    // The 14-byte file header and the 40-byte info header must both be there, which covers each
    // field read below.
    if (!data || size < 14 + 40)
        Fail("za mało danych");
    if (data[0] != 'B' || data[1] != 'M')
        Fail("brak sygnatury BM");
    std::uint32_t pixelOffset = U32(data + 10);
    std::uint32_t headerSize = U32(data + 14);
    // Added in 64 bits, so a huge header size cannot wrap round and pass.
    if (headerSize < 40 || 14 + std::uint64_t(headerSize) > size)
        Fail("nieobsługiwany nagłówek");
    const std::uint8_t* info = data + 14;
    std::int32_t width = std::int32_t(U32(info + 4));
    std::int32_t rawHeight = std::int32_t(U32(info + 8));
    std::uint16_t planes = U16(info + 12);
    std::uint16_t bits = U16(info + 14);
    std::uint32_t compression = U32(info + 16);
    std::uint32_t colorsUsed = U32(info + 32);
    if (planes != 1)
        Fail("liczba płaszczyzn różna od 1");
    if (bits != 24 && bits != 8)
        Fail("obsługiwane są tylko bitmapy 8- i 24-bitowe");
    if (compression != 0)
        Fail("bitmapa skompresowana");
    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN)
        Fail("rozmiar poza zakresem");
    // A height of -10 means ten rows stored top first; 10 means ten rows stored bottom first.
    bool topDown = rawHeight < 0;
    std::int64_t height = topDown ? -std::int64_t(rawHeight) : rawHeight;
    if (std::int64_t(width) * height > kMaxPixels)
        Fail("obraz większy niż 16 megapikseli", true);

    std::uint32_t palette[256] = {};
    std::uint32_t paletteSize = 0;
    if (bits == 8) {
        paletteSize = colorsUsed == 0 ? 256 : colorsUsed;
        if (paletteSize > 256)
            Fail("paleta za duża");
        std::uint64_t paletteStart = 14 + std::uint64_t(headerSize);
        if (paletteStart + paletteSize * 4ULL > size)
            Fail("paleta ucięta");
        for (std::uint32_t i = 0; i < paletteSize; ++i) {
            const std::uint8_t* e = data + paletteStart + i * 4;
            // Each entry is four bytes: blue, green, red and one that is not used.
            palette[i] = (std::uint32_t(e[2]) << 16) | (std::uint32_t(e[1]) << 8) | e[0];
        }
    }

    // Rows are padded to four bytes: 5 pixels of 24 bits are 15 bytes and take 16.
    std::uint64_t stride = ((std::uint64_t(width) * bits + 31) / 32) * 4;
    // The offset is tested first, so the subtraction cannot go below zero.
    if (pixelOffset > size || stride * std::uint64_t(height) > size - pixelOffset)
        Fail("dane obrazu ucięte");

    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    for (std::int64_t row = 0; row < height; ++row) {
        const std::uint8_t* src = data + pixelOffset + std::size_t(row) * stride;
        // In a bottom-up image of height 3, stored row 0 becomes row 2.
        std::int64_t y = topDown ? row : height - 1 - row;
        std::uint32_t* dst = pixels.data() + std::size_t(y) * std::size_t(width);
        if (bits == 24) {
            for (std::int32_t x = 0; x < width; ++x, src += 3)
                dst[x] = (std::uint32_t(src[2]) << 16) | (std::uint32_t(src[1]) << 8) | src[0];
        } else {
            // An index past the palette shows black, as the old viewers did.
            for (std::int32_t x = 0; x < width; ++x)
                dst[x] = src[x] < paletteSize ? palette[src[x]] : 0;
        }
    }
    SetPixels(width, int(height), std::move(pixels));
}
