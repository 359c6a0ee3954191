#pragma once

#include "host/ChartColumns.h"
#include "module/records/TrnResults.h"
#include "platform/MaterialLevels.h"
#include "toolkit/TCustomControl.h"
#include "toolkit/TPoint.h"
#include "toolkit/TRect.h"

#include <vector>

typedef struct _cairo cairo_t;

/// The patient's progress at a glance, over calendar time (oldest on the left, date ticks
/// by days, weeks, months or years as they fit, so breaks between trainings show): the
/// score and the share of correct answers on the left axis (points and percent), the level
/// reached (1 to 23) on the right one, and a legend above. A training without a task has
/// no values; it is marked on the date axis instead. Each series is brought down to the
/// plot's pixel columns whenever the history or the size changes: a line through the
/// columns' means, a stroke from their least to their greatest value, and a mark per
/// training only where trainings lie several pixels apart. Drawn with Cairo, anti-aliased.
class TProgressChart : public TCustomControl {
public:
    explicit TProgressChart(TComponent* owner);

    /// Shows these trainings' records, newest first (as the store gives them).
    void SetHistory(const std::vector<TRN_RESULTS>& newestFirst);
    /// The trainings the chart shows.
    int PointCount() const { return static_cast<int>(m_points.size()); }

    /// The area inside the axes, in client coordinates.
    TRect PlotArea() const;
    /// Where training index (0 = the oldest) at value (on the left axis) is drawn.
    TPoint PointAt(int index, double value) const;
    /// The left axis runs from AxisLow() to 100.
    double AxisLow() const { return m_low; }
    /// Whether each training gets a mark of its own (they lie far enough apart).
    bool Marked() const { return m_marked; }

    static constexpr TColor ScoreColor = 0xBF5F1F;   ///< RGB 31, 95, 191 (blue)
    static constexpr TColor CorrectColor = 0x3C9628; ///< RGB 40, 150, 60 (green)
    static constexpr TColor LevelColor = 0x1E78D2;   ///< RGB 210, 120, 30 (orange)
    /// The levels of the exercise, the right axis's range.
    static constexpr int kLevels = kMaterialLevels;

protected:
    void Paint() override;
    void Resize() override;

private:
    struct Point {
        double Date;
        bool Task;
        double Score;
        double Correct; ///< percent
        double Level;
    };
    /// A series and the axis it is read on.
    struct Series {
        ChartColumns Columns;
        TColor Color;
        bool RightAxis;
    };
    /// Brings every series down to the plot's columns.
    void Aggregate();
    /// x of a date, in pixels from the plot's left.
    double DateX(double date) const;
    double LeftY(double value) const;
    double RightY(double level) const;
    /// y of a value of the series, on its axis.
    double Y(const Series& series, double value) const;
    void PaintAxes(TCanvas& canvas);
    void PaintDates(TCanvas& canvas);
    void PaintNoTask();
    /// Each column's least to greatest value, light.
    void PaintSpread(cairo_t* cr, const Series& series);
    /// The line through the columns' means, with the marks where there is room.
    void PaintLine(cairo_t* cr, const Series& series);
    void PaintLegend(TCanvas& canvas);

    std::vector<Point> m_points; ///< oldest first
    double m_low { 0 };
    double m_first { 0 }; ///< the date at the plot's left end
    double m_last { 0 };  ///< the date at its right end
    std::vector<Series> m_series;
    ChartColumns m_noTask;
    bool m_marked { true };
};
