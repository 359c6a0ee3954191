#pragma once

#include <vector>

/// One series of the progress chart brought down to the plot's pixel columns: every value
/// falls into the column under it, and a column keeps how many fell there, their least,
/// their greatest and their mean. However long the history, the chart then draws at most
/// one short stroke and one line segment per column.
class ChartColumns {
public:
    /// The values of one pixel column.
    struct Column {
        int Count { 0 };
        double Min { 0 };
        double Max { 0 };
        double Sum { 0 };
        /// The mean of the column's values (0 when it has none).
        double Mean() const { return Count > 0 ? Sum / Count : 0; }
    };

    /// width: the columns of the plot (none below 1).
    explicit ChartColumns(int width = 0);

    /// Adds a value at x pixels from the plot's left; an x off the plot goes into its first
    /// or last column.
    void Add(double x, double value);

    /// The plot's columns.
    int Width() const { return static_cast<int>(m_columns.size()); }
    /// Column x (0 = the leftmost).
    const Column& At(int x) const { return m_columns.at(static_cast<std::size_t>(x)); }
    /// The values added.
    int Count() const { return m_count; }
    /// The columns that hold a value.
    int Filled() const { return m_filled; }
    /// Whether every value may be marked on its own: no column holds two, and two filled
    /// columns are at least spacing apart.
    bool Sparse(int spacing) const;

private:
    std::vector<Column> m_columns;
    int m_count { 0 };
    int m_filled { 0 };
};
