#include "toolkit/PngWriter.h"

#include <png.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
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
    /// Per row: whether it repeats the row above it (see MarkRepeatedRows).
    std::vector<bool> repeatsAbove {};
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

// Most rows of a form repeat the one above them (its flat areas): such a row needs neither
// its colours gathered again nor converting again, as the row written last still holds it.
void MarkRepeatedRows(Picture& picture)
{
    picture.repeatsAbove.assign(static_cast<std::size_t>(picture.height), false);
    std::size_t const bytes = static_cast<std::size_t>(picture.width) * 4;
    for (int y = 1; y < picture.height; ++y) {
        const unsigned char* row = picture.data + static_cast<std::ptrdiff_t>(y) * picture.stride;
        picture.repeatsAbove[static_cast<std::size_t>(y)]
            = std::memcmp(row, row - picture.stride, bytes) == 0;
    }
}

bool SameAsRowAbove(const Picture& picture, int y)
{
    return picture.repeatsAbove[static_cast<std::size_t>(y)];
}

// The colours of an opaque picture of at most 256 of them, each with its index in the
// palette. Such a picture (a form without photographs) is written as indices into the palette:
// a third of the bytes to compress, so it is written in a fraction of the time and comes out
// smaller, while every pixel reads back as it was.
class ColourIndex {
public:
    static constexpr int kMaxColours = 256;

    /// Gathers the picture's colours; false when it has more than kMaxColours.
    bool Gather(const Picture& picture)
    {
        for (int y = 0; y < picture.height; ++y) {
            const unsigned char* row = picture.data + static_cast<std::ptrdiff_t>(y) * picture.stride;
            if (SameAsRowAbove(picture, y))
                continue;
            std::uint32_t last = ~0u;
            for (int x = 0; x < picture.width; ++x, row += 4) {
                std::uint32_t const colour = Colour(row);
                // Neighbours mostly share a colour: only a new one is looked up.
                if (colour != last && Find(colour) < 0 && !Add(colour))
                    return false;
                last = colour;
            }
        }
        return true;
    }

    /// One row of the picture as palette indices.
    void IndexRow(const unsigned char* row, int width, unsigned char* out) const
    {
        std::uint32_t last = ~0u;
        unsigned char index = 0;
        for (int x = 0; x < width; ++x, row += 4) {
            std::uint32_t const colour = Colour(row);
            if (colour != last)
                index = static_cast<unsigned char>(Find(colour));
            last = colour;
            out[x] = index;
        }
    }

    int Count() const { return m_count; }
    /// The palette's colours as 0x00RRGGBB.
    const std::uint32_t* Colours() const { return m_colours; }

private:
    // Four slots a colour keep the probe runs short.
    static constexpr std::uint32_t kSlots = 4 * kMaxColours;

    static std::uint32_t Colour(const unsigned char* pixel)
    {
        std::uint32_t value;
        std::memcpy(&value, pixel, 4);
        return value & 0x00FFFFFFu;
    }
    static std::uint32_t Slot(std::uint32_t colour) { return (colour * 2654435761u) >> 22; }

    /// The colour's index, or -1 when it is not in the palette.
    int Find(std::uint32_t colour) const
    {
        for (std::uint32_t slot = Slot(colour);; slot = (slot + 1) % kSlots) {
            if (m_entry[slot] == 0 || m_keys[slot] == colour)
                return m_entry[slot] - 1;
        }
    }

    bool Add(std::uint32_t colour)
    {
        if (m_count == kMaxColours)
            return false;
        std::uint32_t slot = Slot(colour);
        while (m_entry[slot] != 0)
            slot = (slot + 1) % kSlots;
        m_keys[slot] = colour;
        m_entry[slot] = static_cast<std::uint16_t>(m_count + 1);
        m_colours[m_count++] = colour;
        return true;
    }

    std::uint32_t m_keys[kSlots] {};
    std::uint16_t m_entry[kSlots] {}; ///< the index of the slot's colour + 1; 0 for a free slot
    std::uint32_t m_colours[kMaxColours] {};
    int m_count { 0 };
};

// libpng reports its errors by a long jump back here; nothing this function owns needs
// cleaning up, its caller holds the file, the writer, the palette and the row.
bool WriteRows(png_structp png, png_infop info, FILE* file, const Picture& picture,
    const ColourIndex* palette, unsigned char* row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    int const colourType = palette ? PNG_COLOR_TYPE_PALETTE
        : picture.alpha            ? PNG_COLOR_TYPE_RGB_ALPHA
                                   : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
        8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kCompressionLevel);
    if (palette) {
        png_color colours[ColourIndex::kMaxColours];
        for (int i = 0; i < palette->Count(); ++i) {
            std::uint32_t const c = palette->Colours()[i];
            colours[i]
                = { static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c) };
        }
        png_set_PLTE(png, info, colours, palette->Count());
        // The indices come from the palette itself; checking each again costs as much as
        // compressing it.
        png_set_check_for_invalid_index(png, 0);
        // Filters do little for indices, which stand for colours, not amounts.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    } else {
        // One cheap filter for every row instead of trying all five on each: "up" turns the
        // rows a form repeats (its flat areas and straight edges) into zeros, which level 1
        // compresses about as well as the default level with every filter does.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    }
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) {
        const unsigned char* source = picture.data + static_cast<std::ptrdiff_t>(y) * picture.stride;
        // A row like the one above is in `row` still: libpng only reads it.
        if (!SameAsRowAbove(picture, y)) {
            if (palette)
                palette->IndexRow(source, picture.width, row);
            else
                ConvertRow(source, picture.width, picture.alpha, row);
        }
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
    auto palette = std::make_unique<ColourIndex>();
    bool const indexed = !picture.alpha && palette->Gather(picture);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<unsigned char> row(static_cast<std::size_t>(picture.width) * (picture.alpha ? 4 : 3) + 1);
    bool ok = info && WriteRows(png, info, file, picture, indexed ? palette.get() : nullptr, row.data());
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
    MarkRepeatedRows(picture);
    return WritePicture(picture, path);
}
