// mkbitmaps: draws the control bar's bitmaps (the clock tiles of every frame and the
// speaker) into a folder, with a manifest for mkarchive.
// Usage: mkbitmaps FOLDER  -> FOLDER/*.bmp and FOLDER/bitmaps.manifest
#include "controlbar/ClockFrames.h"
#include "tools/BmpWriter.h"
#include "tools/ClockDial.h"
#include "tools/SpeakerIcon.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface Paint(int side, void (*painter)(cairo_t*, int), int frame)
{
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side), &cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    painter(cr, frame);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

bool SameArea(cairo_surface_t* a, cairo_surface_t* b, const ClockDial::Area& r)
{
    int stride = cairo_image_surface_get_stride(a);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    for (int y = r.top; y < r.top + r.height; ++y) {
        for (int x = r.left; x < r.left + r.width; ++x) {
            // Compare colour only: the top byte of an RGB24 pixel is undefined.
            std::uint32_t ca, cb;
            std::memcpy(&ca, pa + y * stride + x * 4, 4);
            std::memcpy(&cb, pb + y * stride + x * 4, 4);
            if ((ca & 0xFFFFFF) != (cb & 0xFFFFFF))
                return false;
        }
    }
    return true;
}

// Writes every tile picture the frame table names, each checked against the whole dial of
// every frame that shows it, and lists them in the manifest.
bool WriteClockTiles(const std::filesystem::path& folder, std::ostream& manifest)
{
    std::vector<Surface> dials;
    for (int frame = 0; frame < kClockFrameCount; ++frame)
        dials.push_back(Paint(ClockDial::Side, ClockDial::Paint, frame));

    std::set<std::pair<int, int>> written;
    for (int frame = 0; frame < kClockFrameCount; ++frame) {
        for (int tile = 0; tile < kClockTileCount; ++tile) {
            int source = ClockTileChangeFrame(frame, tile);
            ClockDial::Area r = ClockDial::TileArea(tile);
            // The bar shows this tile's picture in this frame, so it must look exactly as
            // the whole dial of this frame would there.
            if (!SameArea(dials[frame].get(), dials[source].get(), r)) {
                std::fprintf(stderr, "mkbitmaps: tile %d of frame %d differs from its picture of frame %d\n",
                    tile, frame, source);
                return false;
            }
            if (!written.insert({ tile, source }).second)
                continue;
            char file[32];
            std::snprintf(file, sizeof file, "clock_%d_%02X.bmp", tile, source);
            if (!BmpWriter::Save(dials[source].get(), r.left, r.top, r.width, r.height, folder / file)) {
                std::fprintf(stderr, "mkbitmaps: cannot write %s\n", (folder / file).c_str());
                return false;
            }
            manifest << ClockTileName(frame, tile) << '\t' << file << '\n';
        }
    }
    return true;
}

bool WriteSpeaker(const std::filesystem::path& folder, std::ostream& manifest)
{
    Surface speaker = Paint(
        SpeakerIcon::Side, [](cairo_t* cr, int) { SpeakerIcon::Paint(cr); }, 0);
    if (!BmpWriter::Save(speaker.get(), 0, 0, SpeakerIcon::Side, SpeakerIcon::Side, folder / "speaker.bmp")) {
        std::fprintf(stderr, "mkbitmaps: cannot write the speaker\n");
        return false;
    }
    // The member name is UTF-8 here, as in every manifest: std\_głośnik.bmp.
    manifest << "std\\_g\xC5\x82o\xC5\x9Bnik.bmp\tspeaker.bmp\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkbitmaps FOLDER\n");
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream manifest(folder / "bitmaps.manifest", std::ios::binary | std::ios::trunc);
    if (!WriteClockTiles(folder, manifest) || !WriteSpeaker(folder, manifest))
        return 1;
    manifest.close();
    if (!manifest) {
        std::fprintf(stderr, "mkbitmaps: cannot write the manifest\n");
        return 1;
    }
    return 0;
}
