// The clock as the control bar shows it: the bar's own clock picks eight tiles from the
// built archive for each frame, and the painted dial must show a filled share of
// frame / 60, filling the quadrants in the order the frame table changes them. The
// painted frames are written as PNGs to look at.
#include "controlbar/Cclockmsz.h"
#include "material/Resdatfile.h"
#include "testsupport/BarTestSupport.h"
#include "testsupport/PngPicture.h"
#include "toolkit/TImage.h"
#include "tools/ClockDial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSide = 192; // about the clock's size on a full-HD bar

struct Area {
    int left, top, width, height;
};

class Picture {
public:
    explicit Picture(const std::string& png)
        : m_png(png)
    {
    }

    bool Valid() const { return m_png.Ok() && m_png.Width() >= kSide && m_png.Height() >= kSide; }
    /// 0x00RRGGBB.
    std::uint32_t Rgb(int x, int y) const { return m_png.Argb(x, y) & 0xFFFFFF; }

    // How much fill colour an area holds, in pixels: the fill is the only strongly blue part
    // of the dial, and a pixel half covered by it (an anti-aliased rim) counts half. The
    // slightly blue ink of the marks adds the same amount to every frame.
    double FillMass(const Area& a) const
    {
        const double full = (ClockDial::FillColour & 0xFF) - (ClockDial::FillColour >> 16);
        double mass = 0;
        for (int y = a.top; y < a.top + a.height; ++y) {
            for (int x = a.left; x < a.left + a.width; ++x) {
                std::uint32_t p = Rgb(x, y);
                mass += std::max(0, static_cast<int>(p & 0xFF) - static_cast<int>(p >> 16 & 0xFF)) / full;
            }
        }
        return mass;
    }
    int PixelsNear(std::uint32_t rgb, int tolerance) const
    {
        int count = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                std::uint32_t p = Rgb(x, y);
                bool near = true;
                for (int shift : { 0, 8, 16 })
                    near = near
                        && std::abs(
                               static_cast<int>(p >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF))
                            <= tolerance;
                count += near;
            }
        return count;
    }

private:
    PngPicture m_png;
};

std::string PaintFrame(bartest::HeadlessForm& host, CClock& clock, int frame)
{
    clock.SetFraction(frame / 60.0f);
    char name[64];
    std::snprintf(name, sizeof name, "clock_frame_%02d.png", frame);
    std::string path = bartest::OutputPath(name);
    return host.backend->SaveFormPng(*host.form, path) ? path : std::string();
}

TEST(ClockFrames, BarClockFillsFrameSixtiethsQuadrantByQuadrant)
{
    RESDATFILE archive(std::string(ZAP_BIN_DIR) + "/kol_Gapfill.dat");
    ASSERT_EQ(archive.Error(), 0);
    bartest::HeadlessForm host(kSide, kSide);
    auto* clock = new CClock(host.form.get(), archive);
    clock->SetSize(kSide);
    clock->SetLeft(0);
    clock->SetTop(0);
    auto tileArea = [&](int tile) {
        TImage* image = clock->Tile(tile);
        return Area { image->Left(), image->Top(), image->Width(), image->Height() };
    };
    const Area whole { 0, 0, kSide, kSide };
    // The quadrant tiles in the order the sector reaches them from twelve o'clock.
    const int order[4] = { 4, 6, 7, 5 };

    Picture empty(PaintFrame(host, *clock, 0));
    Picture full(PaintFrame(host, *clock, 60));
    ASSERT_TRUE(empty.Valid());
    ASSERT_TRUE(full.Valid());
    EXPECT_EQ(empty.PixelsNear(ClockDial::FillColour, 8), 0);
    EXPECT_GT(full.PixelsNear(ClockDial::FillColour, 8), kSide * kSide / 5);
    // The share of fill in an area, from none at frame 0 to all of it at frame 60.
    auto share = [&](const Picture& dial, const Area& a) {
        double none = empty.FillMass(a);
        return (dial.FillMass(a) - none) / (full.FillMass(a) - none);
    };

    for (int frame : { 0, 7, 15, 30, 38, 45, 52, 60 }) {
        Picture dial(PaintFrame(host, *clock, frame));
        ASSERT_TRUE(dial.Valid()) << "frame " << frame;
        EXPECT_EQ(clock->FrameIndex(), frame);
        EXPECT_NEAR(share(dial, whole), frame / 60.0, 0.01) << "frame " << frame;
        for (int q = 0; q < 4; ++q) {
            double expected = std::clamp((frame - 15 * q) / 15.0, 0.0, 1.0);
            EXPECT_NEAR(share(dial, tileArea(order[q])), expected, 0.03)
                << "frame " << frame << ", tile " << order[q];
        }
    }
}

} // namespace
