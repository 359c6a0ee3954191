/*
 * Checks the outline geometry as numbers, then the pixels really drawn. Both tests use a 100 x 60
 * shape at (10, 10), so its pixels run from 10 to 109 across and from 10 to 69 down.
 */
#include "testsupport/ControlsTest.h"
#include "toolkit/TShape.h"

TEST_F(ControlsTest, ShapeOutlineGrowsInwardsWithThePen)
{
    struct Case {
        int penWidth;
        TShapeType type;
        TRect outline;
    };
    // A 100 x 60 shape: the stroke, centred on the outline, always stays within the bounds.
    Case const cases[] = {
        { 1, stRectangle, TRect(0, 0, 100, 60) },
        { 8, stRectangle, TRect(4, 4, 97, 57) },
        { 3, stRectangle, TRect(1, 1, 99, 59) },
        { 0, stRectangle, TRect(0, 0, 100, 60) },
        { 1, stSquare, TRect(20, 0, 80, 60) },
    };
    auto* shape = Make<TShape>(10, 10, 100, 60);
    for (auto const& c : cases) {
        // Width and kind are both set for each row, so no row depends on the one before it.
        shape->Pen().SetWidth(c.penWidth);
        shape->SetShape(c.type);
        EXPECT_EQ(shape->OutlineRect(), c.outline) << "pen " << c.penWidth;
    }
}

TEST_F(ControlsTest, ShapePaintsPenAndBrushInsideItsBounds)
{
    auto* shape = Make<TShape>(10, 10, 100, 60);
    shape->Brush().SetColor(RGB(121, 227, 169));
    shape->Pen().SetColor(RGB(255, 0, 0));
    shape->Pen().SetWidth(8);
    headless->SaveFormPng(*form, OutputPath("shape_pen8.png"));
    EXPECT_EQ(PixelAt(10, 10), RGB(255, 0, 0)) << "the wide pen reaches the corner";
    // The left stroke covers x 10 to 17, which makes 18 the first pixel of the fill.
    EXPECT_EQ(PixelAt(17, 40), RGB(255, 0, 0)) << "and is 8 pixels wide";
    EXPECT_EQ(PixelAt(18, 40), RGB(121, 227, 169));
    EXPECT_EQ(PixelAt(109, 69), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(110, 70), clWhite) << "nothing outside the bounds";

    shape->Brush().SetStyle(bsClear);
    EXPECT_EQ(PixelAt(60, 40), clWhite) << "a clear brush lets the form show through";
    // With brush and pen both clear, even the corner shows the form.
    shape->Pen().SetStyle(psClear);
    EXPECT_EQ(PixelAt(10, 10), clWhite);
}
