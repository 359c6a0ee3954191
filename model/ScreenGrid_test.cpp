/*
 * Pins the layout to exact pixels for an 800 x 600 form, then checks what Apply does to real
 * controls. The first tests call Compute alone and need no form; the ScreenGridApply tests use the
 * fixture's settings and controls. The last one covers CPolozenia::Zastosuj, through which the
 * picture gets its place.
 */
#include "model/ScreenGrid.h"

#include "testsupport/TaskLayoutFixture.h"

#include <gtest/gtest.h>

namespace {

// Full in group mode, worked through: the keyboard takes 600 / 8 = 75, the side is 300 - 75 - 16 =
// 209, the top 75 + 10 = 85, and the left (800 - 209) / 2 + 8 = 303 with the half dropped.
TEST(ScreenGrid, PictureSquareAndKeyboardAreaByKeyboardAndMode)
{
    const struct {
        KeyboardKind kind;
        bool single;
        int parentHeight;
        int top, left, side;
    } cases[] = {
        // 800 x 600: a = 100 in single-sentence mode.
        { KeyboardKind::None, false, 3, 13, 267, 281 },
        { KeyboardKind::None, true, 3, 43, 247, 321 }, // down by H/20, smaller by H/10
        { KeyboardKind::Full, false, 75, 85, 303, 209 },
        { KeyboardKind::Full, true, 75, 85, 253, 309 },
        { KeyboardKind::BelowPicture, false, 42, 16, 303, 210 },
        { KeyboardKind::BelowPicture, true, 42, 16, 253, 310 },
    };
    for (const auto& c : cases) {
        const ScreenGrid g = ScreenGrid::Compute(800, 600, c.kind, c.single);
        EXPECT_EQ(g.ParentHeight, c.parentHeight);
        EXPECT_EQ(g.Obrazek.Top, c.top) << static_cast<int>(c.kind) << c.single;
        EXPECT_EQ(g.Obrazek.Left, c.left) << static_cast<int>(c.kind) << c.single;
        EXPECT_EQ(g.Obrazek.Width, c.side) << static_cast<int>(c.kind) << c.single;
        EXPECT_EQ(g.Obrazek.Height, c.side);
    }
}

TEST(ScreenGrid, RowsStepByTheRowSpacing)
{
    const ScreenGrid group = ScreenGrid::Compute(800, 600, KeyboardKind::Full, false);
    const int tops[] = { 305, 357, 409, 461 }; // 305 + r * 0.87 * 60, truncated
    for (int r = 0; r < 4; ++r) {
        // The step is 52.2 pixels, so the last row lies at 461.6 and is cut to 461; rounding to
        // nearest would give 462.
        EXPECT_EQ(group.SentenceRows[r].Top, tops[r]);
        EXPECT_EQ(group.SentenceRows[r].Height, 60);
        EXPECT_EQ(group.SentenceRows[r].Width, 800);
        EXPECT_EQ(group.CellTops[r], tops[r] + 6); // (60 - (30 + 6)) / 4
    }
    // Single-sentence mode moves the rows down by a + a / 3.
    EXPECT_EQ(ScreenGrid::Compute(800, 600, KeyboardKind::None, true).SentenceRows[0].Top, 305 + 100 + 33);
}

TEST(ScreenGrid, ATinyFormGetsNoNegativeSizes)
{
    const ScreenGrid g = ScreenGrid::Compute(20, 20, KeyboardKind::BelowPicture, false);
    // The side comes out at 10 - 1 - 48 = -39 before it is raised to 0; the left edge is then 20 /
    // 2 + 8 = 18.
    EXPECT_EQ(g.Obrazek.Width, 0);
    EXPECT_GE(g.Obrazek.Left, 0);
}

using ScreenGridApply = TaskLayoutTest;

TEST_F(ScreenGridApply, PlacesPictureAndFrameAndEmptiesEveryRow)
{
    MakeForm(800, 600);
    // Leftover texts in the third and fourth rows stand in for an earlier task; without them,
    // empty captions afterwards would prove nothing.
    controls.LZdanie[2]->SetCaption("stare");
    controls.EtykietyLiter[3][14]->SetCaption("x");
    settings.Obrazek = false;
    const ScreenGrid g = LayOutGrid(true);
    EXPECT_EQ(controls.PParent->BoundsRect(), Bounds(0, 0, 800, 75));
    EXPECT_EQ(controls.Image->BoundsRect(), Bounds(303, 85, 209, 209));
    // The frame reaches 8 pixels out on each side: 303 - 8, 85 - 8, and 209 + 16 for both width
    // and height.
    EXPECT_EQ(controls.RamkaObrazka->BoundsRect(), Bounds(295, 77, 225, 225));
    EXPECT_FALSE(controls.RamkaObrazka->Visible());
    EXPECT_EQ(controls.LZdanie[2]->Caption(), "");
    EXPECT_FALSE(controls.LZdanie[2]->Visible());
    EXPECT_EQ(controls.EtykietyLiter[3][14]->Caption(), "");
    EXPECT_EQ(controls.Kratki[3][14]->Top(), g.CellTops[3]);
    EXPECT_FALSE(controls.Kratki[3][14]->Visible());

    // A second layout of the same controls shows that the frame's visibility is set anew each
    // time, not just switched off.
    settings.Obrazek = true;
    LayOutGrid(true);
    EXPECT_TRUE(controls.RamkaObrazka->Visible());
}

TEST_F(ScreenGridApply, KeyboardKindFollowsTheAids)
{
    settings.Litery = true;
    EXPECT_EQ(KeyboardKindFor(settings, true), KeyboardKind::Full);
    // Without a keyboard the aid makes no difference, and the layout reserves no key area.
    EXPECT_EQ(KeyboardKindFor(settings, false), KeyboardKind::None);
    settings.Litery = false;
    EXPECT_EQ(KeyboardKindFor(settings, true), KeyboardKind::None);
    settings.Rozsypanka = true;
    EXPECT_EQ(KeyboardKindFor(settings, true), KeyboardKind::BelowPicture);
}

/// A label of a class of its own is not the label class.
class TOwnLabel : public TLabel {
public:
    using TLabel::TLabel;
};

// The match is on the exact class: a plain label and the picture take the rectangle, while a class
// derived from TLabel and a shape keep their bounds. Null is accepted and does nothing.
TEST_F(ScreenGridApply, ZastosujMovesOnlyPicturesAndLabels)
{
    MakeForm(800, 600);
    CPolozenia rect;
    rect.Top = 10;
    rect.Left = 20;
    rect.Width = 30;
    rect.Height = 40;
    auto* label = Make<TLabel>(controls.CenterPanel);
    // With automatic sizing on, the label could change its own size and hide the effect of the
    // rectangle.
    label->SetAutoSize(false);
    auto* own = Make<TOwnLabel>(controls.CenterPanel);
    own->SetAutoSize(false);
    own->SetBounds(1, 2, 3, 4);
    auto* shape = Make<TShape>(controls.CenterPanel);
    shape->SetBounds(1, 2, 3, 4);
    // The casts give the list a single element type, which the braces cannot deduce from mixed
    // pointers.
    for (TComponent* c : { static_cast<TComponent*>(label), static_cast<TComponent*>(controls.Image),
             static_cast<TComponent*>(own), static_cast<TComponent*>(shape),
             static_cast<TComponent*>(nullptr) })
        rect.Zastosuj(c);
    // Bounds takes left before top, so Left = 20 and Top = 10 appear in that order.
    EXPECT_EQ(label->BoundsRect(), Bounds(20, 10, 30, 40));
    EXPECT_EQ(controls.Image->BoundsRect(), Bounds(20, 10, 30, 40));
    EXPECT_EQ(own->BoundsRect(), Bounds(1, 2, 3, 4));
    EXPECT_EQ(shape->BoundsRect(), Bounds(1, 2, 3, 4));
}

} // namespace
