/*
 * Checks where an image control places pictures of various sizes under its three placement flags,
 * and that AutoSize adopts the picture's size. One control serves all cases in turn, so each case
 * sets every flag anew.
 */
#include "testsupport/ControlsTest.h"
#include "toolkit/TBitmap.h"
#include "toolkit/TImage.h"

#include <memory>

TEST_F(ControlsTest, ImagePlacesItsPictureByStretchProportionalAndCenter)
{
    struct Case {
        int pictureWidth, pictureHeight;
        bool stretch, proportional, center;
        TRect dest;
    };
    // The image is 200 x 100.
    Case const cases[] = {
        { 50, 40, false, false, false, TRect(0, 0, 50, 40) },
        { 50, 40, false, false, true, TRect(75, 30, 125, 70) },
        { 50, 40, true, false, false, TRect(0, 0, 200, 100) },
        { 50, 40, true, true, false, TRect(0, 0, 125, 100) },
        { 50, 40, false, true, false, TRect(0, 0, 50, 40) }, // proportional alone never enlarges
        { 400, 100, false, true, true, TRect(0, 25, 200, 75) },
        { 100, 400, true, true, true, TRect(87, 0, 112, 100) },
    };
    auto* image = Make<TImage>(0, 0, 200, 100);
    EXPECT_TRUE(image->DestRect().IsEmpty());
    for (auto const& c : cases) {
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->SetSize(c.pictureWidth, c.pictureHeight);
        image->Picture().Assign(std::move(bitmap));
        image->SetStretch(c.stretch);
        image->SetProportional(c.proportional);
        image->SetCenter(c.center);
        // The last case shows the rounding: 100 x 400 shrinks to 25 x 100, and (200 - 25) / 2 is
        // cut to 87.
        EXPECT_EQ(image->DestRect(), c.dest)
            << c.pictureWidth << "x" << c.pictureHeight << " stretch " << c.stretch << " proportional "
            << c.proportional << " center " << c.center;
    }
    // The picture of the last case, 100 x 400, is still held, and switching AutoSize on applies
    // its size at once.
    image->SetAutoSize(true);
    EXPECT_EQ(image->BoundsRect(), TRect(0, 0, 100, 400)) << "AutoSize takes the picture's size";
}
