// The clock as the control bar composes it: eight tiles from the archive, chosen by the
// frame table, must show a dial whose filled share is frame / 60, filling the quadrants
// in the order the table changes them. The composed frames are written as PNGs to look at.
#include "assets/ArchiveMember.h"
#include "material/Resdatfile.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TBitmap.h"
#include "tools/ClockDial.h"
#include "tools/ClockFrameTable.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int Side = ClockFrameTable::DesignSide;

// The dial of frame from the archive's tiles; empty when a tile is missing or has the wrong size.
std::vector<std::uint32_t> ComposeFrame(RESDATFILE& archive, int frame)
{
    std::vector<std::uint32_t> dial(Side * Side, 0);
    for (int tile = 0; tile < ClockFrameTable::Tiles; ++tile) {
        AnsiString name = ClockFrameTable::TileName(frame, tile);
        std::vector<std::uint8_t> bytes = ArchiveMember(archive, name);
        if (bytes.empty())
            return {};
        TBitmap bitmap;
        bitmap.LoadFromMemory(bytes.data(), bytes.size());
        ClockFrameTable::Rect r = ClockFrameTable::TileRect(tile);
        if (bitmap.Width() != r.width || bitmap.Height() != r.height)
            return {};
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                dial[(r.top + y) * Side + r.left + x] = bitmap.PixelAt(x, y);
    }
    return dial;
}

// How much fill colour an area holds, in pixels: the fill is the only strongly blue part
// of the dial, and a pixel half covered by it (its anti-aliased rim) counts half. The
// slightly blue ink of the marks adds the same amount to every frame.
double FillMass(const std::vector<std::uint32_t>& dial, const ClockFrameTable::Rect& r)
{
    const double full = (ClockDial::FillColour & 0xFF) - (ClockDial::FillColour >> 16);
    double mass = 0;
    for (int y = r.top; y < r.top + r.height; ++y) {
        for (int x = r.left; x < r.left + r.width; ++x) {
            std::uint32_t p = dial[y * Side + x];
            mass += std::max(0, static_cast<int>(p & 0xFF) - static_cast<int>(p >> 16 & 0xFF)) / full;
        }
    }
    return mass;
}

int FillColouredPixels(const std::vector<std::uint32_t>& dial)
{
    return static_cast<int>(std::count(dial.begin(), dial.end(), ClockDial::FillColour));
}

void WritePng(const std::vector<std::uint32_t>& dial, int frame)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Side, Side);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < Side; ++y)
        std::memcpy(data + y * stride, &dial[y * Side], Side * 4);
    cairo_surface_mark_dirty(surface);
    char name[64];
    std::snprintf(name, sizeof name, "/clock_frame_%02d.png", frame);
    cairo_surface_write_to_png(surface, (std::string(ZAP_TEST_OUTPUT_DIR) + name).c_str());
    cairo_surface_destroy(surface);
}

TEST(ClockFrames, ComposedDialFillsFrameSixtiethsQuadrantByQuadrant)
{
    RESDATFILE archive(std::string(ZAP_BIN_DIR) + "/kol_Gapfill.dat");
    ASSERT_EQ(archive.Error(), 0);
    const ClockFrameTable::Rect whole { 0, 0, Side, Side };
    // Quadrants in the order the sector reaches them from twelve o'clock.
    const int order[4] = { 4, 6, 7, 5 };

    std::vector<std::uint32_t> emptyDial = ComposeFrame(archive, 0);
    std::vector<std::uint32_t> fullDial = ComposeFrame(archive, 60);
    ASSERT_FALSE(emptyDial.empty());
    ASSERT_FALSE(fullDial.empty());
    EXPECT_EQ(FillColouredPixels(emptyDial), 0);
    EXPECT_GT(FillColouredPixels(fullDial), Side * Side / 5);
    // The share of fill in an area, from nothing at frame 0 to all of it at frame 60.
    auto share = [&](const std::vector<std::uint32_t>& dial, const ClockFrameTable::Rect& r) {
        double empty = FillMass(emptyDial, r);
        return (FillMass(dial, r) - empty) / (FillMass(fullDial, r) - empty);
    };

    for (int frame : { 0, 7, 15, 30, 38, 45, 52, 60 }) {
        std::vector<std::uint32_t> dial = ComposeFrame(archive, frame);
        ASSERT_FALSE(dial.empty()) << "frame " << frame;
        WritePng(dial, frame);
        EXPECT_NEAR(share(dial, whole), frame / 60.0, 0.01) << "frame " << frame;
        for (int q = 0; q < 4; ++q) {
            double expected = std::clamp((frame - 15 * q) / 15.0, 0.0, 1.0);
            EXPECT_NEAR(share(dial, ClockFrameTable::TileRect(order[q])), expected, 0.03)
                << "frame " << frame << ", tile " << order[q];
        }
    }
}

} // namespace
