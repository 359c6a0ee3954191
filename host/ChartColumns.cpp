/*
 * Sorts chart values into pixel columns, and tells from running totals and gaps whether they lie
 * far enough apart to be marked singly.
 */
#include "host/ChartColumns.h"

#include <algorithm>
#include <cmath>

ChartColumns::ChartColumns(int width)
    : m_columns(static_cast<std::size_t>(std::max(width, 0)))
{
}

void ChartColumns::Add(double x, double value)
{
    if (m_columns.empty() || !std::isfinite(x))
        return;
    int at = std::clamp(static_cast<int>(std::floor(x)), 0, Width() - 1);
    Column& column = m_columns[static_cast<std::size_t>(at)];
    if (column.Count == 0) {
        column.Min = column.Max = value;
        ++m_filled;
    }
    column.Min = std::min(column.Min, value);
    column.Max = std::max(column.Max, value);
    column.Sum += value;
    ++column.Count;
    ++m_count;
}

bool ChartColumns::Sparse(int spacing) const
{
    // More values than filled columns means some column holds two, so no scan is needed.
    if (m_count != m_filled)
        return false;
    // Starting one spacing left of the plot lets column 0 pass: with a spacing of 12, 0 - (-12) is
    // not below 12.
    int last = -spacing;
    for (int x = 0; x < Width(); ++x) {
        if (m_columns[static_cast<std::size_t>(x)].Count == 0)
            continue;
        if (x - last < spacing)
            return false;
        last = x;
    }
    return true;
}
