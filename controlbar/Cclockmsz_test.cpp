/*
 * Checks the countdown dial in two layers: first the table that names a bitmap for each frame and
 * tile, then the control that turns a fraction into a frame and loads bitmaps by those names. The
 * control sits on a headless form, and its load counter shows which frame changes cost a reload.
 * Placement is checked without any pictures.
 */
#include "controlbar/Cclockmsz.h"

#include "material/Resdatfile.h"
#include "testsupport/BarTestSupport.h"
#include "testsupport/TempFolder.h"
#include "toolkit/TImage.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace bartest;

TEST(ClockFrames, NamesTheTileThatLastChanged)
{
    // The suffix is the change frame in hexadecimal, not the frame asked for: frame 53 of tile 7
    // gives 33, which is 51, because that picture serves frames 51 to 55. The last two rows step
    // just past each range and expect an empty name.
    struct Case {
        int frame, tile;
        const char* name;
    };
    const Case cases[] = {
        { 0, 0, "std\\clock_0_00.bmp" },
        { 60, 0, "std\\clock_0_3C.bmp" },
        { 60, 1, "std\\clock_1_00.bmp" },
        { 15, 4, "std\\clock_4_0F.bmp" },
        { 16, 4, "std\\clock_4_10.bmp" },
        { 59, 4, "std\\clock_4_10.bmp" },
        { 15, 6, "std\\clock_6_00.bmp" },
        { 30, 6, "std\\clock_6_1E.bmp" },
        { 31, 6, "std\\clock_6_1F.bmp" },
        { 49, 7, "std\\clock_7_31.bmp" },
        { 50, 7, "std\\clock_7_31.bmp" },
        { 53, 7, "std\\clock_7_33.bmp" },
        { 57, 7, "std\\clock_7_38.bmp" },
        { 45, 5, "std\\clock_5_00.bmp" },
        { 46, 5, "std\\clock_5_2E.bmp" },
        { 60, 7, "std\\clock_7_3C.bmp" },
        { 61, 0, "" },
        { 0, 8, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockTileName(c.frame, c.tile), c.name) << c.frame << "/" << c.tile;

    // Neighbouring frames differ in at most two tiles, except five between 59 and 60.
    for (int f = 1; f < kClockFrameCount; ++f) {
        int changes = 0;
        for (int t = 0; t < kClockTileCount; ++t)
            changes += ClockTileName(f, t) != ClockTileName(f - 1, t);
        // Going from 45 to 46, tile 5 moves from 00 to 2E and tile 7 from 2D to 2E, which uses up
        // the limit of two.
        EXPECT_LE(changes, f == 60 ? 5 : 2) << f;
    }
}

TEST(CClock, ShowsTheFrameForAFractionAndReloadsOnlyChangedTiles)
{
    HeadlessForm host(800, 600);
    RESDATFILE archive(WriteClockArchive("zap_clock_test.dat"));
    ASSERT_EQ(archive.Error(), 0);
    auto* clock = new CClock(host.form.get(), archive);
    EXPECT_EQ(clock->Parent(), host.form.get());
    EXPECT_EQ(clock->FrameIndex(), 60);
    EXPECT_EQ(clock->TileLoads(), 8);
    EXPECT_EQ(clock->TileName(0), "std\\clock_0_3C.bmp");

    struct Case {
        float x;
        int frame;
    };
    // The fraction goes to the nearest of 60 steps: 0.0083 x 60 is 0.498 and stays at frame 0,
    // while 0.0085 x 60 is 0.51 and gives frame 1.
    for (Case c : { Case { -0.5f, 0 }, Case { NAN, 0 }, Case { 2.0f, 60 }, Case { 0.0083f, 0 },
             Case { 0.0085f, 1 }, Case { 0.5f, 30 } }) {
        clock->SetFraction(c.x);
        EXPECT_EQ(clock->FrameIndex(), c.frame) << c.x;
    }

    clock->SetFraction(0.5f);
    int loads = clock->TileLoads();
    clock->SetFraction(0.5f);
    EXPECT_EQ(clock->TileLoads(), loads) << "the same frame loads nothing";
    clock->SetFraction(31.0f / 60);
    EXPECT_EQ(clock->TileLoads(), loads + 2) << "frames 30 to 31 change the lower quadrants";
    clock->SetFraction(1.0f);
    // From 31 to 60 the top band and the four quadrants take their 3C pictures; the other three
    // bands keep 00.
    EXPECT_EQ(clock->TileLoads(), loads + 2 + 5);
}

TEST(CClock, MissingTilesKeepTheirPictureAndAreTriedAgain)
{
    HeadlessForm host(800, 600);
    TestArchive only;
    // One of the eight pictures of frame 60 is present, so construction counts a single load.
    only.Add("std\\clock_0_3C.bmp", SolidBmp(2, 0, 0, 255));
    const TempFolder scratch("zap_clock_partial");
    const std::string path = scratch.Path("partial.dat");
    only.Write(path);
    RESDATFILE archive(path);
    auto* clock = new CClock(host.form.get(), archive);
    EXPECT_EQ(clock->TileLoads(), 1);
    EXPECT_EQ(clock->TileName(0), "std\\clock_0_3C.bmp");
    EXPECT_EQ(clock->TileName(1), "");
    clock->SetFraction(0.0f);
    EXPECT_EQ(clock->TileName(0), "std\\clock_0_3C.bmp") << "frame 0's top band is missing";
}

TEST(CClock, PlacesTilesFromTheStoredFractions)
{
    HeadlessForm host(800, 600);
    RESDATFILE archive("/nonexistent/zap.dat");
    auto* clock = new CClock(host.form.get(), archive);
    struct Tile {
        int left, top, width, height;
    };
    // Sizes are differences of truncated edges, so neighbours meet without gaps: 161/192 of 88 is
    // 73.8, cut to 73, which leaves the bottom band 15 high.
    const Tile side88[] = { { 0, 0, 88, 14 }, { 0, 73, 88, 15 }, { 0, 14, 14, 59 }, { 73, 14, 15, 59 },
        { 14, 14, 30, 30 }, { 44, 14, 29, 30 }, { 14, 44, 30, 29 }, { 44, 44, 29, 29 } };
    clock->SetSize(88);
    EXPECT_EQ(clock->Width(), 88);
    EXPECT_EQ(clock->Height(), 88);
    for (int i = 0; i < kClockTileCount; ++i) {
        TImage* t = clock->Tile(i);
        EXPECT_EQ(t->Parent(), clock);
        EXPECT_EQ(t->Left(), side88[i].left) << i;
        EXPECT_EQ(t->Top(), side88[i].top) << i;
        EXPECT_EQ(t->Width(), side88[i].width) << i;
        EXPECT_EQ(t->Height(), side88[i].height) << i;
    }
    clock->SetSize(192);
    EXPECT_EQ(clock->Tile(2)->Width(), 30) << "31/192 is stored slightly low";
    EXPECT_EQ(clock->Tile(4)->Left(), 30);
}
