// Pens and brushes tell their control of a change once, and only of a real one.

#include "toolkit/TBrush.h"
#include "toolkit/TPen.h"

#include <gtest/gtest.h>

TEST(GraphicsTool, NotifiesOnceForEveryRealChangeAndForAssign)
{
    TPen pen;
    int penChanges = 0;
    pen.OnChange = [&] { ++penChanges; };
    pen.SetColor(clBlack); // already black
    pen.SetWidth(1);       // already 1
    EXPECT_EQ(penChanges, 0);
    pen.SetColor(clRed);
    pen.SetWidth(3);
    pen.SetStyle(psDot);
    pen.SetStyle(psDot);
    EXPECT_EQ(penChanges, 3);
    TPen other;
    pen.Assign(other);
    EXPECT_EQ(penChanges, 4);
    EXPECT_EQ(pen.Color(), clBlack);
    EXPECT_EQ(pen.Width(), 1);

    TBrush brush;
    int brushChanges = 0;
    brush.OnChange = [&] { ++brushChanges; };
    brush.SetColor(clWhite);
    brush.SetStyle(bsClear);
    brush.SetStyle(bsClear);
    EXPECT_EQ(brushChanges, 1);
    EXPECT_EQ(brush.Style(), bsClear);
}
