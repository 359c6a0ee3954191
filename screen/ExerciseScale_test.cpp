#include "screen/ExerciseScale.h"

#include <gtest/gtest.h>

namespace {

TEST(ExerciseScale, GrowsWithTheScreenBeyondTheDesignOneAndWithTheDesktop)
{
    struct Case {
        int width, height;
        double desktop, scale;
    };
    const Case cases[] = {
        { 1920, 1080, 1, 1 },
        { 3840, 2160, 1, 2 },
        { 3840, 2160, 2, 2 }, // the desktop's scale and the size agree
        { 1366, 768, 1, 1 },
        { 1024, 768, 1, 1 },
        { 800, 600, 1, 1 },
        { 2560, 1080, 1, 1 }, // a wide screen of the design height: as it always was
        { 2560, 1440, 1, 4.0 / 3 },
        { 2560, 1600, 2, 2 }, // a high-density laptop: its desktop's scale
        { 1920, 1080, 1.25, 1.25 },
        { 0, 0, 0, 1 },
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ExerciseScale(c.width, c.height, c.desktop), c.scale)
            << c.width << " x " << c.height << " at " << c.desktop;
}

} // namespace
