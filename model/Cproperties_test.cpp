/*
 * Checks some default settings and the two level operations. A table drives both operations in
 * level mode and in set mode, at the ends of the range and inside it.
 */
#include "model/Cproperties.h"

#include <gtest/gtest.h>

TEST(CProperties, DefaultsKeepDetectionOppositeToAnalysis)
{
    CProperties p;
    EXPECT_EQ(p.Poziom, 1);
    EXPECT_EQ(p.ProgNizszy, 60);
    EXPECT_EQ(p.ProgWyzszy, 80);
    EXPECT_EQ(p.MinLiczbaZadan, 3);
    EXPECT_NE(p.Analiza, p.Detekcja);
}

TEST(CProperties, LevelOperationsMoveWithinTheirRange)
{
    // The row { false, true, 23, 21, true, 22 } reads: level mode, step up, 23 levels, start at
    // 21, moved, now 22.
    struct Case {
        bool set;
        bool up;
        int count;
        int start;
        bool moved;
        int after;
    } cases[] = {
        { false, true, 23, 22, false, 22 },
        { false, true, 23, 21, true, 22 },
        { false, true, 1, 0, false, 0 },
        { false, true, 0, 0, false, 0 }, // no levels at all
        { false, false, 0, 0, false, 0 },
        { false, false, 0, 5, true, 4 },
        { true, true, 3, 1, true, 2 },
        { true, true, 3, 2, false, 2 },
        { true, false, 0, 0, false, 0 },
        { true, false, 0, 2, true, 1 },
    };
    for (const Case& c : cases) {
        CProperties p;
        p.Zestaw = c.set;
        // References pick the field that should move, so one loop body serves both modes.
        int& moving = c.set ? p.Kategoria : p.Poziom;
        int& other = c.set ? p.Poziom : p.Kategoria;
        moving = c.start;
        // A stray step would turn this 7 into 6 or 8.
        other = 7;
        bool moved = c.up ? p.PodniesPoziom(c.count) : p.ObnizPoziom();
        EXPECT_EQ(moved, c.moved) << c.set << c.up << c.start;
        EXPECT_EQ(moving, c.after) << c.set << c.up << c.start;
        EXPECT_EQ(other, 7) << "only the value of the working mode moves";
    }
}
