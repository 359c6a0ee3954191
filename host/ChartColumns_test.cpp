/*
 * Checks the reduction to columns with evenly spread, rising series of 1 to 10000 values, then
 * with single values placed at the plot's edges and close together. The first test loops over a
 * table of cases and walks the columns of each result. The second adds values step by step to one
 * object, so the order of its calls matters.
 */
#include "host/ChartColumns.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartColumns, BringsAnyNumberOfValuesDownToThePlotsColumns)
{
    const int width = 880;
    struct Case {
        int Count;
        int Filled; ///< columns holding a value
        bool Sparse;
    };
    const Case cases[] = {
        { 1, 1, true },
        { 2, 2, true },
        { width, width, false },
        { 10 * width, width, false },
        { 10000, width, false },
    };
    for (const Case& c : cases) {
        ChartColumns columns(width);
        // Evenly from the first column to the last, the values rising from 0 to 100.
        for (int i = 0; i < c.Count; ++i) {
            // A lone value has no last index to divide by, so it sits mid-plot: 0.5 * 879 + 0.5 =
            // 440.
            double share = c.Count > 1 ? double(i) / (c.Count - 1) : 0.5;
            // The half pixel keeps rounding from dropping a value into the column before; with 880
            // values, value i lands in column i.
            columns.Add(share * (width - 1) + 0.5, 100 * share);
        }
        EXPECT_EQ(columns.Count(), c.Count);
        EXPECT_EQ(columns.Filled(), c.Filled) << c.Count;
        EXPECT_EQ(columns.Sparse(12), c.Sparse) << c.Count;
        int counted = 0;
        double lastMean = -1;
        for (int x = 0; x < width; ++x) {
            const ChartColumns::Column& column = columns.At(x);
            counted += column.Count;
            if (column.Count == 0)
                continue;
            EXPECT_LE(column.Min, column.Mean()) << c.Count << " at " << x;
            EXPECT_LE(column.Mean(), column.Max) << c.Count << " at " << x;
            // The values rise with x, so the column means must too; -1 lies below the first of
            // them.
            EXPECT_GT(column.Mean(), lastMean) << c.Count << " at " << x;
            lastMean = column.Mean();
        }
        EXPECT_EQ(counted, c.Count);
    }
}

TEST(ChartColumns, PutsValuesOffThePlotIntoItsEndColumnsAndSaysWhenMarksWouldCrowd)
{
    ChartColumns columns(100);
    columns.Add(-5, 1);
    columns.Add(140, 3);
    columns.Add(50, 2);
    EXPECT_EQ(columns.At(0).Count, 1);
    EXPECT_EQ(columns.At(99).Max, 3);
    EXPECT_TRUE(columns.Sparse(12));
    columns.Add(58, 4); // 8 columns from the one at 50
    EXPECT_FALSE(columns.Sparse(12));
    EXPECT_TRUE(columns.Sparse(8));
    columns.Add(58.7, 6); // the same column twice
    EXPECT_FALSE(columns.Sparse(1));
    EXPECT_DOUBLE_EQ(columns.At(58).Mean(), 5);
    EXPECT_EQ(ChartColumns(0).Width(), 0);
}

} // namespace
